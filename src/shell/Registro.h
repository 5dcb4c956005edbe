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
// window from the record (ayudas::abrir), which equips it with the aids the
// record asks for. Nothing here names an exercise.
//
// The optional parts (the step explanations, the sub-computations, the worked
// examples, and whatever comes next) are left empty by an exercise that does
// not offer them; a reader checks them before calling.
#include "platform/Correccion.h"
#include "platform/Limites.h"
#include "platform/Pasos.h"
#include "platform/Traza.h"
#include "widgets/Dibujo.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class QDialog;
class QWidget;

namespace registro {

// An input field: its objectName, the name the printout and the messages give
// it, its tooltip and the longest input it takes, counted in `unidad`
// (0: no limit of its own; the sizes are platform/Limites').
struct Campo {
    QString nombre;
    QString etiqueta;
    QString ayuda;
    std::int64_t limite = 0;
    limites::Unidad unidad = limites::Unidad::caracteres;
};

// A control whose text is a result (a label or an output field), with what
// the printout writes before it (may be empty).
struct Resultado {
    QString nombre;
    QString prefijo;
};

using Fabrica = std::function<QDialog*(QWidget* padre)>;

// Stepping through the rows of the window's step table: the sentence for
// table row `fila` (0: the first row under the header), "" for none.
struct PasosPorFilas {
    std::function<std::string(const traza::Traza&, std::size_t fila)> explicar;
};
// Stepping through steps that are not the table's rows (the pairs of a
// cipher, the bits of a generator): what step `paso` (from 0) marks on screen,
// an empty list past the last one, and its sentence.
struct PasosPorMarcas {
    std::function<pasos::Marcas(const traza::Traza&, int paso)> marcas;
    std::function<std::string(const traza::Traza&, int paso)> explicar;
};
// How a window is stepped through its trace: not at all, by rows or by marks.
using Pasos = std::variant<std::monostate, PasosPorFilas, PasosPorMarcas>;

// The sub-computations offered for table row `fila` (-1: those of the window
// as a whole).
using Calculos = std::function<std::vector<pasos::CalculoOfrecido>(const traza::Traza&, int fila)>;

// Practice on the window's step table.
struct Ejercitar {
    // How the practice table is laid out and marked, for the solution it
    // practises (its trace): an exercise may give some rows whole, or the
    // columns that restate what this computation read.
    std::function<correccion::Plantilla(const traza::Traza& solucion)> plantilla;
    // The main action's checks, exactly as the window makes them: throws a
    // std::exception whose what() is the message the window shows (UTF-8)
    // when the window would refuse these inputs.
    std::function<void(const pasos::Campos&)> comprobar;
    // The trace the main action gives for these inputs (after `comprobar`).
    // With `numero`, the values the computation draws itself (bases, primes)
    // come from the numbered exercise and are listed in the trace's
    // `sorteados`; without, they are drawn as the window draws them.
    std::function<traza::Traza(const pasos::Campos&, std::optional<std::uint64_t> numero)> resolver;
    // The inputs of numbered exercise `numero`, as the student would type
    // them (empty: no numbered exercises).
    std::function<pasos::Campos(std::uint64_t numero)> ejercicio{};
    // What a sheet tells the student to do with a numbered exercise's inputs,
    // one sentence in UTF-8 ("Calcula 69^10 (mod 33) por el método rápido,
    // rellenando la tabla."); empty: the sheet's general one.
    std::function<std::string(const pasos::Campos& campos)> enunciado{};
    // The hint on cell (fila, columna) of the practice table (its rows from
    // 0 under the header), for the student's text there (Windows-1252).
    // Empty: the stepping's sentence for the row, its values still to find
    // left out in the rule.
    std::function<correccion::Pista(const traza::Traza& solucion, int fila, int columna, const std::string& respuesta)> pista{};
    // The practice table stands beside the grid, which stays as the window
    // shows it (a grid that is no step table, such as a cipher's matrix):
    // the solution's trace holds the table practised, under its own header.
    bool junto = false;
    // A button of the window that practice presses before it starts, as the
    // student would, so that the grid beside the table is the one of the
    // inputs practised (objectName; empty: none).
    QString preparar{};
};

// The pictures offered for the computation a trace holds ("Ver dibujo"),
// which they may keep and read as the student steps; empty: none for it.
using Dibujos = std::function<std::vector<dibujo::DibujoOfrecido>(std::shared_ptr<const traza::Traza>)>;

// The picture a sub-computation's window shows beside its steps, for
// `ofrecido`, one of those offered at table row (or step) `fila` of the trace
// (-1: no row chosen); it follows that window's stepping
// (irAPaso gets the sub-computation's row, -1 while not stepping). Null: none.
using DibujoCalculo =
    std::function<std::unique_ptr<dibujo::Dibujo>(const traza::Traza&, int fila, const pasos::CalculoOfrecido& ofrecido)>;

struct Practica {
    QString entrada;  // objectName of the main-menu entry that opens the window
    QString ventana;  // objectName of the window
    Fabrica crear{};
    // objectNames of the main action's button (the window's default button),
    // of the button that closes the window, and of the field that has the
    // focus when the window opens.
    QString principal{};
    QString cerrar{};
    QString primero{};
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

    // Optional parts, each group complete or absent.
    // The worked examples.
    std::function<std::vector<pasos::Ejemplo>()> ejemplos{};
    // Stepping, sub-computations and practice, read from the window's trace
    // (VentanaPractica::traza()).
    Pasos pasosTraza{};
    Calculos calculosTraza{};
    std::optional<Ejercitar> practica{};
    Dibujos dibujos{};
    DibujoCalculo dibujoCalculo{};
};

// Adds a record. A second record for a menu entry or a window that already
// has one is refused and kept aside in `rechazados` (the contract test fails
// on it). Returns whether it was added, so that it can initialise a static
// constant.
bool registrar(Practica practica);

// The refused records' "entry / window", in the order they came.
QStringList rechazados();

// A practice layout that is the same for every solution.
inline std::function<correccion::Plantilla(const traza::Traza&)> siempre(correccion::Plantilla (*plantilla)()) {
    return [plantilla](const traza::Traza&) { return plantilla(); };
}

template <class Ventana>
Fabrica fabrica() {
    return [](QWidget* padre) -> QDialog* { return new Ventana(padre); };
}

// The record of a menu entry or of a window (by objectName), or null. The menu
// opens its entries by the first; the shell never looks a window's record up
// (it equips the window with the record in hand).
const Practica* porEntrada(const QString& entrada);
const Practica* porVentana(const QString& ventana);

// Every record, ordered by window name.
std::vector<const Practica*> todas();

// The tooltip of a number field: what it is, then the shared wording of every
// field read by the integer conversion.
QString entero(const QString& que);

} // namespace registro
