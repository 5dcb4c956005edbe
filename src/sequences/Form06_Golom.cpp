// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/Form06_Golom.h"

#include "platform/Conversion.h"
#include "sequences/P06_Golom.h"
#include "sequences/Pasos06_Golom.h"
#include "sequences/Ejercicios06_Golom.h"
#include "sequences/FormDibujoGolomb.h"
#include "shell/Registro.h"
#include "widgets/Texto.h"
#include "ui_Form06_Golom.h"

TForm06_Golom::TForm06_Golom(QWidget* parent) : VentanaPractica(parent), ui(std::make_unique<Ui::TForm06_Golom>()) {
    montar(*ui);
    alPulsar(ui->Comprobar, [this] { ComprobarClick(); });
    alCerrar(ui->Menu_principal);
}

TForm06_Golom::~TForm06_Golom() = default;

// Under the grid.
colocacion::Lugar TForm06_Golom::lugar() {
    return colocacion::despuesDe(ui->disposicionVentana, ui->Rejilla, ui->disposicionVentana);
}

void TForm06_Golom::iniciar_rejilla() {
    StringGrid* r = ui->Rejilla;
    // Emptied before it shrinks, so that no row of the last check waits below
    // the bottom to reappear as the table grows.
    r->clearRows(0, r->rowCount() - 1);
    r->setRowCount(2);
    r->setColumnCount(5);
    const std::vector<std::string> cabecera = P06_Golom::cabecera();
    for (std::size_t c = 0; c < cabecera.size(); ++c) r->setCell(static_cast<int>(c), 0, texto::aQt(cabecera[c]));
}

void TForm06_Golom::ComprobarClick() {
    using namespace P06_Golom;
    // An empty sequence has no runs to cut, and any character but 0 and 1 makes
    // the results meaningless: both are refused before anything changes.
    if (hayCampoVacio({ui->Sec})) return;
    const std::string s = textoDe(ui->Sec);
    validar_secuencia(s);
    // G3 first, shown last: a sequence too long to check leaves the window
    // as it was.
    const ResultadoG3 g3 = postulado_g3(s);

    ui->G1->setVisible(true);
    ui->G2->setVisible(true);
    ui->G3->setVisible(true);
    ui->Rejilla->setVisible(true);
    ui->Label_G3->setVisible(false);
    iniciar_rejilla();

    traza::Traza t = traza_g1(s, textoDe(ui->Rango_racha));
    ui->Label_G1->setVisible(true);
    ui->Label_G1->setText(texto::aQt(t.resultado("Label_G1")->texto));
    ui->G1->setText(texto::aQt(t.resultado("G1")->texto));

    // A sequence of 0 and 1 always has a run, so the tolerance is needed, and
    // a failed conversion stops the check with G2 and G3 as they were.
    const TablaRachas tabla = contar_rachas(s);
    double tolerancia = 0;
    try {
        tolerancia = conversion::texto_a_real(t.entrada("Rango_racha"));
    } catch (...) {
        publicar(std::make_shared<const traza::Traza>(std::move(t)));
        throw;
    }
    traza_g2_g3(t, tabla, tolerancia, g3);
    for (std::size_t f = 0; f < t.filas(); ++f) {
        QStringList celdas;
        for (int c = 0; c < t.tabla->columnas(); ++c) celdas << texto::aQt(t.tabla->texto(f, c));
        ui->Rejilla->writeGrowingRow(celdas);
    }
    ui->G2->setText(texto::aQt(t.resultado("G2")->texto));
    ui->Rejilla->finishGrowing();

    if (const traza::Celda* par = t.resultado("Label_G3")) {
        ui->Label_G3->setText(texto::aQt(par->texto));
        ui->Label_G3->setVisible(true);
    }
    ui->G3->setText(texto::aQt(t.resultado("G3")->texto));
    publicar(std::make_shared<const traza::Traza>(std::move(t)));
}

// What the menu, the printout, the tooltips and the help know of this exercise.
namespace {
const bool registrada = registro::registrar({
    .entrada = "PostuladosGolom",
    .ventana = "Form06_Golom",
    .crear = registro::fabrica<TForm06_Golom>(),
    .principal = "Comprobar",
    .cerrar = "Menu_principal",
    .primero = "Sec",
    .campos = {{"Sec", "Secuencia", "Un periodo de la secuencia: caracteres 0 y 1.", limites::kGolomb, limites::Unidad::bits},
        {"Rango_racha", "Rango racha", "Tolerancia de G2: número real con coma o punto decimal (por ejemplo 1,0).", limites::kCorto}},
    .resultados = {{"G1", ""}, {"Label_G1", ""}, {"G2", ""}, {"G3", ""}, {"Label_G3", ""}},
    .ayuda = ":/ayuda/Form06_Golom.html",
    .rejilla = "Rejilla",
    .ejemplos = Pasos06_Golom::ejemplos,
    .pasosTraza = registro::PasosPorFilas{Pasos06_Golom::explicar},
    .calculosTraza = Pasos06_Golom::calculos,
    .practica = registro::Ejercitar{
        .plantilla = registro::siempre(Ejercicios06_Golom::plantilla),
        .comprobar = P06_Golom::comprobar,
        .resolver = [](const pasos::Campos& campos, std::optional<std::uint64_t>) { return P06_Golom::resolver(campos); },
        .ejercicio = Ejercicios06_Golom::ejercicio,
        .enunciado = Ejercicios06_Golom::enunciado,
    },
    .dibujos = FormDibujoGolomb::dibujosGolomb,
});
} // namespace
