// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Form02b_ExpInverso.h"

#include "numtheory/FormComun.h"
#include "numtheory/P02b_ExpInverso.h"
#include "numtheory/Pasos02b_ExpInverso.h"
#include "numtheory/Unit_FuncionesComunes.h"
#include "numtheory/Ejercicios02b_ExpInverso.h"
#include "shell/Registro.h"
#include "widgets/Mensajes.h"
#include "ui_Form02b_ExpInverso.h"

// Runs the modular inverse window. A click first tests that A and B are coprime and computes the
// whole trace, and only then clears the old table, writes the new rows, publishes the trace and
// shows the result. Input that is turned down therefore leaves the previous run on screen. The
// registration at the end ties the window to its examples, explanations and practice.
TForm02b_ExpInverso::TForm02b_ExpInverso(QWidget* parent)
    : VentanaPractica(parent), ui(std::make_unique<Ui::TForm02b_ExpInverso>()) {
    montar(*ui);
    alPulsar(ui->Calc_expresion, [this] { Calc_expresionClick(); });
    alCerrar(ui->Menu_principal);
}

// Defaulted here and not in the class, because deleting the widgets through unique_ptr needs their
// complete type, which comes from the ui header included above.
TForm02b_ExpInverso::~TForm02b_ExpInverso() = default;

// Under the grid.
colocacion::Lugar TForm02b_ExpInverso::lugar() {
    return colocacion::despuesDe(ui->disposicionVentana, ui->rejilla, ui->disposicionVentana);
}

void TForm02b_ExpInverso::activar() {
    // Eight titles, one for each column of the practice table; the loop bound below has to follow
    // the length of this list.
    const char* cabecera[] = {"i", "Gi-1", "Gi", "Gi+1", "Ci", "Xi", "Xi-1", "Xi-2"};
    for (int col = 0; col < 8; ++col) ui->rejilla->setCell(col, 0, QString::fromLatin1(cabecera[col]));
}

void TForm02b_ExpInverso::limpiar_rejilla() {
    // Clears from row 1, so the titles written by activar survive between runs.
    ui->rejilla->clearRows(1, ui->rejilla->rowCount() - 1);
    publicar(nullptr);
}

void TForm02b_ExpInverso::Calc_expresionClick() {
    if (hayCampoVacio({ui->a, ui->b})) return;
    conTrampaConversion([this] {
        const auto A = enteroDe(ui->a);
        const auto B = enteroDe(ui->b);
        // B has an inverse modulo A only when their greatest common divisor is 1. With A = 12 and
        // B = 8 it is 4, so the message is shown and the click ends with the table and the
        // published trace as they were.
        if (Unit_FuncionesComunes::mcd(A, B) != 1) {
            mensajes::mostrar(QString::fromStdString(P02b_ExpInverso::kNoPrimosEntreSi), this);
            return;
        }
        // Computed before the screen changes: a pair without an inverse that
        // passes the test above (A = 1, B = 0) is reported with nothing touched.
        const auto t = P02b_ExpInverso::calcular({{"a", textoDe(ui->a)}, {"b", textoDe(ui->b)}}, A, B);
        // From here on the screen changes. Clearing also publishes a null trace, so it has to come
        // before the new trace is published, or it would withdraw it.
        limpiar_rejilla();
        ui->Label14->setVisible(true);
        form_comun::escribir_tabla(ui->rejilla, *t->tabla, 1);
        publicar(t);
        ui->Label14->setText(form_comun::resultado(*t, "Label14"));
    });
}

// What the menu, the printout, the tooltips and the help know of this exercise.
namespace {
// Registers the window during static initialisation. Field "a" is the modulus and "b" the number
// to invert, the same keys that the click handler passes to calcular and that the exercises fill
// in.
const bool registrada = registro::registrar({
    .entrada = "ExpInversa",
    .ventana = "Form02b_ExpInverso",
    .crear = registro::fabrica<TForm02b_ExpInverso>(),
    .principal = "Calc_expresion",
    .cerrar = "Menu_principal",
    .primero = "a",
    .campos = {{"a", "A", registro::entero("Módulo A: primo con B. "), limites::kCorto}, {"b", "B", registro::entero("Número B que se invierte módulo A. "), limites::kCorto}},
    .resultados = {{"Label14", ""}},
    .ayuda = ":/ayuda/Form02b_ExpInverso.html",
    .rejilla = "rejilla",
    .ejemplos = Pasos02b_ExpInverso::ejemplos,
    .pasosTraza = registro::PasosPorFilas{Pasos02b_ExpInverso::explicar},
    .calculosTraza = [](const traza::Traza&, int) { return std::vector<pasos::CalculoOfrecido>{}; },
    .practica = registro::Ejercitar{
        .plantilla = registro::siempre(Ejercicios02b_ExpInverso::plantilla),
        .comprobar = P02b_ExpInverso::comprobar,
        .resolver = [](const pasos::Campos& campos, std::optional<std::uint64_t>) { return P02b_ExpInverso::resolver(campos); },
        .ejercicio = Ejercicios02b_ExpInverso::ejercicio,
        .enunciado = Ejercicios02b_ExpInverso::enunciado,
    },
});
} // namespace
