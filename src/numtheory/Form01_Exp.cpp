// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Form01_Exp.h"

#include "numtheory/FormComun.h"
#include "numtheory/P01_Exp.h"
#include "numtheory/Pasos01_Exp.h"
#include "numtheory/Ejercicios01_Exp.h"
#include "numtheory/FormDibujo01_Exp.h"
#include "shell/Registro.h"
#include "ui_Form01_Exp.h"

// Runs the fast exponentiation window. The constructor sets up the widgets and wires the buttons;
// a click then clears the table, computes a trace from A, M and N, writes it below the titles that
// activar puts in row 0, publishes it and shows the result. The registration at the end describes
// the window to the rest of the program, along with its examples, steps, practice and drawings.
TForm01_Exp::TForm01_Exp(QWidget* parent) : VentanaPractica(parent), ui(std::make_unique<Ui::TForm01_Exp>()) {
    montar(*ui);
    alPulsar(ui->Calc_expresion, [this] { Calc_expresionClick(); });
    alCerrar(ui->Menu_principal);
}

TForm01_Exp::~TForm01_Exp() = default;

// Under the grid.
colocacion::Lugar TForm01_Exp::lugar() {
    return colocacion::despuesDe(ui->disposicionVentana, ui->rejilla, ui->disposicionVentana);
}

void TForm01_Exp::activar() {
    // The arguments are column, row and text, so the three titles lie side by side in row 0.
    ui->rejilla->setCell(0, 0, QStringLiteral("X"));
    ui->rejilla->setCell(1, 0, QStringLiteral("Atemp"));
    ui->rejilla->setCell(2, 0, QStringLiteral("Mtemp"));
}

void TForm01_Exp::limpiar_rejilla() {
    // Starts at row 1 to keep the column titles. The null trace that follows withdraws the one
    // published by the previous run, which no longer matches the emptied table.
    ui->rejilla->clearRows(1, ui->rejilla->rowCount() - 1);
    publicar(nullptr);
}

void TForm01_Exp::Calc_expresionClick() {
    if (hayCampoVacio({ui->a, ui->m, ui->n})) return;
    conTrampaConversion([this] {
        limpiar_rejilla();
        const auto A = enteroDe(ui->a);
        const auto M = enteroDe(ui->m);
        const auto N = enteroDe(ui->n);
        ui->Label3->setVisible(true);
        // The texts as typed go along with the converted numbers. What comes back holds both a
        // trace and a possible failure, so a run that stops part way still has rows to show.
        const auto c = P01_Exp::calcular({{"a", textoDe(ui->a)}, {"m", textoDe(ui->m)}, {"n", textoDe(ui->n)}}, A, M, N);
        // The rows produced stay on screen when the computation stops part way.
        form_comun::escribir_tabla(ui->rejilla, *c.traza->tabla, 1);
        publicar(c.traza);
        // Rethrown only after the rows are written and published, and still inside
        // conTrampaConversion. The result text below is therefore set only when the run had no
        // failure.
        if (c.fallo) std::rethrow_exception(c.fallo);
        ui->Label3->setText(form_comun::resultado(*c.traza, "Label3"));
    });
}

// What the menu, the printout, the tooltips and the help know of this exercise.
namespace {
// The initialiser runs for its side effect, during static initialisation, so nothing in this unit
// has to call it. The names given as strings must match the widget names used above, such as
// "Label3" and "rejilla".
const bool registrada = registro::registrar({
    .entrada = "Exp",
    .ventana = "Form01_Exp",
    .crear = registro::fabrica<TForm01_Exp>(),
    .principal = "Calc_expresion",
    .cerrar = "Menu_principal",
    .primero = "a",
    .campos = {{"a", "A", registro::entero("Base A. "), limites::kCorto},
        {"m", "M", registro::entero("Exponente M: 0 o positivo. "), limites::kCorto},
        {"n", "N", registro::entero("Módulo N (distinto de 0 si M > 0). "), limites::kCorto}},
    .resultados = {{"Label3", ""}},
    .ayuda = ":/ayuda/Form01_Exp.html",
    .rejilla = "rejilla",
    .ejemplos = Pasos01_Exp::ejemplos,
    .pasosTraza = registro::PasosPorFilas{Pasos01_Exp::explicar},
    .calculosTraza = [](const traza::Traza&, int) { return std::vector<pasos::CalculoOfrecido>{}; },
    .practica = registro::Ejercitar{
        .plantilla = registro::siempre(Ejercicios01_Exp::plantilla),
        .comprobar = P01_Exp::comprobar,
        .resolver = [](const pasos::Campos& campos, std::optional<std::uint64_t>) { return P01_Exp::resolver(campos); },
        .ejercicio = Ejercicios01_Exp::ejercicio,
        .enunciado = Ejercicios01_Exp::enunciado,
    },
    .dibujos = FormDibujo01_Exp::ofrecidos,
});
} // namespace
