// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving a window's step grid: "&Guardar tabla…" and Ctrl+S ask for a file
// and write the table there as CSV or HTML.
#include <QString>

#include <functional>

class QWidget;
class StringGrid;

namespace guardado {

// Asks for a file name and saves the grid's table there; a failure is shown in
// the message box. Does nothing when the student cancels.
void guardarTabla(StringGrid* rejilla);

// Replaceable for tests: the file chooser (returns the chosen path, empty when
// cancelled).
using ElegirArchivo = std::function<QString(QWidget* padre)>;
void setElegirArchivo(ElegirArchivo f);

} // namespace guardado
