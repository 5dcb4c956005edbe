// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing a window's step grid: "&Imprimir tabla…" and Ctrl+P open the print
// dialog (a printer, or a PDF file) and print the table under its heading.
#include <functional>

class QPrinter;
class QString;
class QWidget;
class StringGrid;

namespace registro {
struct Practica;
}

namespace impresion {

// Opens the print dialog and prints the table; a failure is shown in the
// message box. Does nothing when the student cancels. With the window's
// record, the document is named after its menu entry and its inputs and
// results head the table; without, the caption alone does.
void imprimirTabla(StringGrid* rejilla, const registro::Practica* practica = nullptr);

// Replaceable for tests: the print dialog (returns false when cancelled).
using PrepararImpresora = std::function<bool(QPrinter& impresora, QWidget* padre)>;
void setPrepararImpresora(PrepararImpresora f);
// Runs the print dialog (or its replacement) for another printout, the
// dialog titled for what it prints ("Imprimir hoja de ejercicios").
bool elegirImpresora(QPrinter& impresora, QWidget* padre, const QString& titulo);

} // namespace impresion
