// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercise records: everything the menu and the aids know of an exercise.
//
// Each exercise registers one record, next to its window class, in its own
// folder:
//     const bool registrada = registro::registrar({
//         .entrada = "<menu entry>", .ventana = "<window objectName>",
//         .crear = registro::fabrica<TWindowClass>(), ...});
// The main menu enables exactly the entries some record names, and opens its
// window through the record's factory; the aids find a window's record by its
// objectName. Nothing here names an exercise.
//
// The optional parts (the step explanations, the sub-computations, the worked
// examples, and whatever comes next) are left empty by an exercise that does
// not offer them; a reader checks them before calling.
#include "platform/Correccion.h"
#include "platform/Pasos.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace registro {

// An input field: its objectName, the name the printout gives it and its
// tooltip.
struct Campo {
    QString nombre;
    QString etiqueta;
    QString ayuda;
};

// A control whose text is a result (a label or an output field), with what
// the printout writes before it (may be empty).
struct Resultado {
    QString nombre;
    QString prefijo;
};

using Fabrica = std::function<QDialog*(QWidget* padre)>;

struct Practica {
    QString entrada;  // objectName of the main-menu entry that opens the window
    QString ventana;  // objectName of the window
    Fabrica crear{};
    std::vector<Campo> campos{};          // in the order the printout lists them
    std::vector<Resultado> resultados{};  // in the order the printout lists them
    QString ayuda{};                      // resource path of the help page
    QString rejilla{};                    // objectName of the step grid; empty when there is none
    // Names of the grid's columns for a saved file, when the grid itself has
    // no header row.
    QStringList columnasArchivo{};
    // Captions of the rows of a transposed grid (one long text per row, read
    // letter by letter down the rows), which prints in blocks of columns.
    QStringList filasTraspuestas{};

    // Optional parts.
    // The sentence for grid row `fila` (the header row is 0 when the grid has
    // one), "" when there is none.
    std::function<std::string(const pasos::Estado&, int fila)> explicar{};
    // The sub-computations offered for a row; fila == -1: those of the window
    // as a whole.
    std::function<std::vector<pasos::CalculoOfrecido>(const pasos::Estado&, int fila)> calculos{};
    // The worked examples.
    std::function<std::vector<pasos::Ejemplo>()> ejemplos{};
    // For a window whose steps are not its grid rows: what step `paso` (from
    // 0) marks on screen, an empty list past the last one; `explicar` then
    // takes the step number (see Pasos.h).
    std::function<pasos::Marcas(const pasos::Estado&, int paso)> marcas{};
    // Practice: how the step grid's practice table is laid out and marked
    // (empty: the window offers no practice).
    std::function<correccion::Plantilla()> plantilla{};
    // The inputs of numbered exercise `numero`, as the student would type
    // them (empty: no numbered exercises).
    std::function<pasos::Campos(std::uint64_t numero)> ejercicio{};
    // For a window whose computation draws values of its own: the solution
    // rows of numbered exercise `numero` when `campos` are its inputs, so the
    // whole class practises the same table; nothing otherwise.
    std::function<std::optional<pasos::Celdas>(std::uint64_t numero, const pasos::Campos& campos)> solucionNumerada{};
};

// Adds a record (a second one for the same menu entry replaces the first).
// Returns true, so that it can initialise a static constant.
bool registrar(Practica practica);

template <class Ventana>
Fabrica fabrica() {
    return [](QWidget* padre) -> QDialog* { return new Ventana(padre); };
}

// The record of a menu entry or of a window (by objectName), or null.
const Practica* porEntrada(const QString& entrada);
const Practica* porVentana(const QString& ventana);

// Every record, ordered by window name.
std::vector<const Practica*> todas();

// The tooltip of a number field: what it is, then the shared wording of every
// field read by the integer conversion.
QString entero(const QString& que);

} // namespace registro
