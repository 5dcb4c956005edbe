// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving a window's step grid: "&Guardar tabla…" and Ctrl+S ask for a file
// and write the table there as CSV or HTML.
#include <QString>

#include <functional>

class QWidget;
class StringGrid;

namespace registro {
struct Practica;
}

namespace guardado {

// Asks for a file name and saves the grid's table there; a failure is shown in
// the message box. Does nothing when the student cancels. With the window's
// record, the file is offered under its menu entry's name and its inputs and
// results head the table; without, the caption alone does.
void guardarTabla(StringGrid* rejilla, const registro::Practica* practica = nullptr);

// Replaceable for tests: the file chooser (returns the chosen path, empty when
// cancelled); empty: the file dialog.
using ElegirArchivo = std::function<QString(QWidget* padre)>;
void setElegirArchivo(ElegirArchivo f);

} // namespace guardado
