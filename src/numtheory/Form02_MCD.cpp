// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Form02_MCD.h"

#include "numtheory/FormComun.h"
#include "numtheory/P02_MCD.h"
#include "numtheory/Pasos02_MCD.h"
#include "numtheory/Ejercicios02_MCD.h"
#include "shell/Registro.h"
#include "ui_Form02_MCD.h"

// Runs the greatest common divisor window. A click empties the table, reads A and B, has Euclid's
// algorithm computed as a trace, writes its rows below the titles, publishes it and takes the
// result text from that same trace. The table, the published steps and the label thus share one
// source. The registration at the end ties the window to its examples, explanations and practice.
TForm02_MCD::TForm02_MCD(QWidget* parent) : VentanaPractica(parent), ui(std::make_unique<Ui::TForm02_MCD>()) {
    montar(*ui);
    alPulsar(ui->Calc_expresion, [this] { Calc_expresionClick(); });
    alCerrar(ui->Menu_principal);
}

TForm02_MCD::~TForm02_MCD() = default;

// Under the grid.
colocacion::Lugar TForm02_MCD::lugar() {
    return colocacion::despuesDe(ui->disposicionVentana, ui->rejilla, ui->disposicionVentana);
}

void TForm02_MCD::activar() {
    // The titles are in the order of the trace's columns; the loop bound of 4 must change together
    // with this list.
    const char* cabecera[] = {"i", "Gi-1", "Gi", "Gi+1"};
    for (int col = 0; col < 4; ++col) ui->rejilla->setCell(col, 0, QString::fromLatin1(cabecera[col]));
}

void TForm02_MCD::limpiar_rejilla() {
    // Row 0 holds the titles and is left alone; the published trace is withdrawn along with the
    // rows it described.
    ui->rejilla->clearRows(1, ui->rejilla->rowCount() - 1);
    publicar(nullptr);
}

void TForm02_MCD::Calc_expresionClick() {
    if (hayCampoVacio({ui->a, ui->b})) return;
    conTrampaConversion([this] {
        // Clearing comes before the numbers are read, so if a conversion throws, the table stays
        // empty instead of showing rows for other inputs.
        limpiar_rejilla();
        const auto A = enteroDe(ui->a);
        const auto B = enteroDe(ui->b);
        ui->Label3->setVisible(true);
        const auto t = P02_MCD::calcular({{"a", textoDe(ui->a)}, {"b", textoDe(ui->b)}}, A, B);
        // The last argument is the grid row where the trace starts: 1, just below the titles.
        form_comun::escribir_tabla(ui->rejilla, *t->tabla, 1);
        publicar(t);
        ui->Label3->setText(form_comun::resultado(*t, "Label3"));
    });
}

// What the menu, the printout, the tooltips and the help know of this exercise.
namespace {
// Evaluated during static initialisation. The calculation hook returns an empty list, so this
// window offers no separate calculations for its steps.
const bool registrada = registro::registrar({
    .entrada = "MCD",
    .ventana = "Form02_MCD",
    .crear = registro::fabrica<TForm02_MCD>(),
    .principal = "Calc_expresion",
    .cerrar = "Menu_principal",
    .primero = "a",
    .campos = {{"a", "A", registro::entero("Primer número A. "), limites::kCorto}, {"b", "B", registro::entero("Segundo número B. "), limites::kCorto}},
    .resultados = {{"Label3", ""}},
    .ayuda = ":/ayuda/Form02_MCD.html",
    .rejilla = "rejilla",
    .ejemplos = Pasos02_MCD::ejemplos,
    .pasosTraza = registro::PasosPorFilas{Pasos02_MCD::explicar},
    .calculosTraza = [](const traza::Traza&, int) { return std::vector<pasos::CalculoOfrecido>{}; },
    .practica = registro::Ejercitar{
        .plantilla = registro::siempre(Ejercicios02_MCD::plantilla),
        .comprobar = P02_MCD::comprobar,
        .resolver = [](const pasos::Campos& campos, std::optional<std::uint64_t>) { return P02_MCD::resolver(campos); },
        .ejercicio = Ejercicios02_MCD::ejercicio,
        .enunciado = Ejercicios02_MCD::enunciado,
    },
});
} // namespace
