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

// The file to save another output in (a picture): the chooser above when a
// test set one, else the file dialog titled `titulo` for the one type
// `filtro` ("Imagen PNG (*.png)"), offering `propuesto` with the extension
// `sufijo`, which a name typed without one gets. Empty when cancelled.
QString elegirRuta(QWidget* padre, const QString& titulo, const QString& filtro, const QString& sufijo, const QString& propuesto);

} // namespace guardado
