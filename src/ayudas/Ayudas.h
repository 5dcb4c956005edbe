// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The aids every exercise window gets when it is opened from its record, next
// to what the window itself does:
// - "&Guardar tabla…" and "&Imprimir tabla…" in the step grid's context menu,
//   and Ctrl+S / Ctrl+P in the window, for the window's step grid;
// - F1: the help page of the exercise, in a window beside it;
// - a tooltip on every input field saying what it takes, and its limit;
// - the step view and practice the record offers.
// This is the one place that opens and equips a window from its record, so it
// sits above the teaching features (ensenanza) and the output (salida); the
// main menu below them is handed abrir() by the program (main.cpp). The
// pieces some windows add themselves live in the shell: NotaClave (the key
// note), BotonIdaVuelta (the round-trip button), colocacion (where they go).
#include <QString>

class QDialog;
class QWidget;
class StringGrid;

namespace registro {
struct Practica;
}

namespace ayudas {

// Opens the record's window (not shown yet) with every aid the record asks
// for: the limits of its fields, the grid actions, the shortcuts, F1, the
// tooltips, the step view and practice. The caller owns the window.
QDialog* abrir(const registro::Practica& practica, QWidget* padre = nullptr);

// The window's step grid (the one its record names), or null.
StringGrid* rejillaDe(QWidget* ventana, const registro::Practica& practica);

// A tooltip's text broken at blanks into lines of at most `columnas`
// characters (a longer word keeps a line of its own).
QString enLineas(const QString& texto, int columnas = 60);

} // namespace ayudas
