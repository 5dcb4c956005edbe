// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saving and printing a picture (dibujo::Dibujo): "Guardar imagen…" writes a
// PNG file the student chooses in the save dialog the tables use; "Imprimir…"
// prints it through the tables' print dialog, within 15 mm margins, across as
// many pages as its height takes. Nothing is written without the student
// choosing a file or a printer.
#include <QString>

class QFont;
class QPalette;
class QWidget;

namespace dibujo {
class Dibujo;
}

namespace imagen {

// Asks for a PNG file (offered as `propuesto`) and saves the picture there,
// laid out `ancho` pixels across in `fuente` and `paleta`, at twice the
// screen's resolution; a failure is shown in the message box.
void guardar(const dibujo::Dibujo& dibujo, QWidget* ventana, const QString& propuesto, int ancho, const QFont& fuente,
             const QPalette& paleta);

// Opens the print dialog and prints the picture, laid out for the page's
// width in `fuente` on white paper (the light palette: the screen's dark
// one would waste ink); a failure is shown in the message box.
void imprimir(const dibujo::Dibujo& dibujo, QWidget* ventana, const QString& documento, const QFont& fuente);

// The palette a printed picture uses: dark texts on white.
QPalette paletaDePapel();

} // namespace imagen
