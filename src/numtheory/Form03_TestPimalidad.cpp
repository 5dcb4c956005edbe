// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Form03_TestPimalidad.h"

#include "numtheory/FormComun.h"
#include "numtheory/P03_TestPimalidad.h"
#include "numtheory/Pasos03_TestPimalidad.h"
#include "shell/Colocacion.h"
#include "shell/NotaClave.h"
#include "numtheory/Ejercicios03_TestPimalidad.h"
#include "shell/Registro.h"
#include "widgets/Texto.h"
#include "ui_Form03_TestPimalidad.h"

#include <algorithm>

// Runs the primality test window. A click clears the old rows and note, tests N with the bases
// that the percentage allows, and turns the outcome into a trace. The labels, the grid and the
// note are then filled from that trace by result name, and the trace is published last. The
// registration at the end ties the window to its examples, explanations, calculations and
// practice.
TForm03_TestPimalidad::TForm03_TestPimalidad(QWidget* parent)
    : VentanaPractica(parent), ui(std::make_unique<Ui::TForm03_TestPimalidad>()) {
    montar(*ui);
    // Beside the verdict: whether a base proved N composite or too few bases
    // were tried.
    nota_ = new NotaClave(this);
    colocacion::colocarDespues(ui->disposicionVentana, ui->Label3, nota_);
    alPulsar(ui->Calc_expresion, [this] { Calc_expresionClick(); });
    alCerrar(ui->Menu_principal);
}

TForm03_TestPimalidad::~TForm03_TestPimalidad() = default;

// Under the grid.
colocacion::Lugar TForm03_TestPimalidad::lugar() {
    return colocacion::despuesDe(ui->disposicionVentana, ui->rejilla, ui->disposicionVentana);
}

void TForm03_TestPimalidad::limpiar_rejilla() {
    // Clears from row 0, since this grid has no title row; the trace is also written from row 0.
    ui->rejilla->clearRows(0, ui->rejilla->rowCount() - 1);
    publicar(nullptr);
}

void TForm03_TestPimalidad::Calc_expresionClick() {
    if (hayCampoVacio({ui->n, ui->fracc})) return;
    conTrampaConversion([this] {
        limpiar_rejilla();
        // Empties the note at once, so that a failure further down does not leave the previous
        // verdict's explanation beside the label.
        nota_->mostrar({});
        const auto N = enteroDe(ui->n);
        const auto pct = enteroDe(ui->fracc);
        ui->Label3->setVisible(true);
        // The test runs first and its outcome is handed to trazar. No bases are passed here,
        // unlike in a numbered exercise, so test_lehman chooses them and two clicks on the same N
        // may list different ones.
        const auto t = P03_TestPimalidad::trazar({{"n", textoDe(ui->n)}, {"fracc", textoDe(ui->fracc)}}, N,
                                                 P03_TestPimalidad::test_lehman(N, pct));
        ui->repet->setText(form_comun::resultado(*t, "repet"));
        ui->f->setVisible(true);
        ui->f->setText(form_comun::resultado(*t, "f"));
        // Sized before writing, so that there is a row for each base tested; the grid does not
        // shrink below kFilasRejilla when there are few.
        ui->rejilla->setRowCount(std::max<int>(P03_TestPimalidad::kFilasRejilla, static_cast<int>(t->filas())));
        form_comun::escribir_tabla(ui->rejilla, *t->tabla, 0);
        ui->Label3->setText(form_comun::resultado(*t, "Label3"));
        const QString nota = form_comun::resultado(*t, "NotaClave");
        // An empty text becomes an empty list, not a list with one blank entry, so that no note is
        // shown.
        nota_->mostrar(nota.isEmpty() ? QStringList{} : QStringList{nota});
        ui->Label5->setVisible(true);
        ui->Label5->setText(form_comun::resultado(*t, "Label5"));
        // Published once the widgets are filled; until then the null trace from limpiar_rejilla
        // stands.
        publicar(t);
    });
}

// What the menu, the printout, the tooltips and the help know of this exercise.
namespace {
// Runs during static initialisation. Practice passes Ejercicios03_TestPimalidad::resolver
// directly, because it needs the exercise number to give the whole class the same bases.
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
    .ejemplos = Pasos03_TestPimalidad::ejemplos,
    .pasosTraza = registro::PasosPorFilas{Pasos03_TestPimalidad::explicar},
    .calculosTraza = Pasos03_TestPimalidad::calculos,
    .practica = registro::Ejercitar{
        .plantilla = registro::siempre(Ejercicios03_TestPimalidad::plantilla),
        .comprobar = P03_TestPimalidad::comprobar,
        .resolver = Ejercicios03_TestPimalidad::resolver,
        .ejercicio = Ejercicios03_TestPimalidad::ejercicio,
        .enunciado = Ejercicios03_TestPimalidad::enunciado,
    },
});
} // namespace
