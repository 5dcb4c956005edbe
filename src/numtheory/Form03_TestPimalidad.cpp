// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Form03_TestPimalidad.h"

#include "numtheory/NotaLehman.h"
#include "numtheory/P03_TestPimalidad.h"
#include "numtheory/Pasos03_TestPimalidad.h"
#include "shell/Colocacion.h"
#include "shell/NotaClave.h"
#include "numtheory/Ejercicios03_TestPimalidad.h"
#include "shell/Registro.h"
#include "widgets/Texto.h"
#include "ui_Form03_TestPimalidad.h"

#include <algorithm>

namespace {

// The grid keeps at least its design-time rows; more when more bases are tried.
constexpr int kFilasRejilla = 30;

} // namespace

TForm03_TestPimalidad::TForm03_TestPimalidad(QWidget* parent)
    : VentanaPractica(parent), ui(std::make_unique<Ui::TForm03_TestPimalidad>()) {
    montar(*ui);
    // Beside the verdict: whether a base proved N composite or too few bases
    // were tried.
    nota_ = new NotaClave(this);
    colocacion::colocarDespues(this, ui->Label3, nota_);
    alPulsar(ui->Calc_expresion, [this] { Calc_expresionClick(); });
    alCerrar(ui->Menu_principal);
}

TForm03_TestPimalidad::~TForm03_TestPimalidad() = default;

void TForm03_TestPimalidad::limpiar_rejilla() { ui->rejilla->clearRows(0, ui->rejilla->rowCount() - 1); }

void TForm03_TestPimalidad::Calc_expresionClick() {
    if (hayCampoVacio({ui->n, ui->fracc})) return;
    conTrampaConversion([this] {
        limpiar_rejilla();
        nota_->mostrar({});
        const auto N = enteroDe(ui->n);
        const auto pct = enteroDe(ui->fracc);
        ui->Label3->setVisible(true);
        const auto r = P03_TestPimalidad::test_lehman(N, pct);
        ui->repet->setText(texto::aQt(r.repeticion));
        ui->f->setVisible(true);
        ui->f->setText(texto::aQt(r.texto_iteraciones));
        ui->rejilla->setRowCount(std::max<int>(kFilasRejilla, static_cast<int>(r.lineas.size())));
        for (std::size_t i = 0; i < r.lineas.size(); ++i)
            ui->rejilla->setCell(0, static_cast<int>(i), texto::aQt(r.lineas[i]));
        ui->Label3->setText(ui->n->text() + texto::aQt(r.conclusion));
        const auto nota = NotaLehman::nota(N, r);
        nota_->mostrar(nota.empty() ? QStringList{} : QStringList{texto::aQt(nota)});
        ui->Label5->setVisible(true);
        ui->Label5->setText(QString::number(ui->rejilla->rowCount()) + " filas");
    });
}

// What the menu, the printout, the tooltips and the help know of this exercise.
namespace {
const bool registrada = registro::registrar({
    .entrada = "TestPrimalidad",
    .ventana = "Form03_TestPimalidad",
    .crear = registro::fabrica<TForm03_TestPimalidad>(),
    .principal = "Calc_expresion",
    .cerrar = "Menu_principal",
    .primero = "n",
    .campos = {{"n", "N", registro::entero("Número N que se somete al test. "), limites::kCorto},
        {"fracc", "Porcentaje", registro::entero("Porcentaje de las bases 2 … N − 1 que se prueban (como mucho 1000 bases). "), limites::kCorto}},
    .resultados = {{"f", ""}, {"repet", ""}, {"Label3", ""}, {"NotaClave", "Nota: "}},
    .ayuda = ":/ayuda/Form03_TestPimalidad.html",
    .rejilla = "rejilla",
    .columnasArchivo = {"Base a: a^((N-1)/2) (mod N)"},
    .explicar = Pasos03_TestPimalidad::explicar,
    .calculos = Pasos03_TestPimalidad::calculos,
    .ejemplos = Pasos03_TestPimalidad::ejemplos,
    .plantilla = Ejercicios03_TestPimalidad::plantilla,
    .ejercicio = Ejercicios03_TestPimalidad::ejercicio,
    .solucionNumerada = Ejercicios03_TestPimalidad::solucion_numerada,
});
} // namespace
