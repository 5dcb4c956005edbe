// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the pieces a window adds to its form go.
class QDialog;
class QLabel;
class QString;
class QVBoxLayout;
class QWidget;

namespace colocacion {

// The panel at the bottom of the window's layout where a window puts the
// extra lines that belong to no particular place.
QVBoxLayout* panel(QDialog* ventana);

// Puts `nuevo` right after `ancla` in the box layout that holds `ancla`, or in
// the panel when no box layout holds it.
void colocarDespues(QDialog* ventana, QWidget* ancla, QWidget* nuevo);

// Keeps a result line at least as large as it is when it shows `muestra` (a
// result at its widest), in whatever font it has, so that the window opens
// with the room the result needs and does not grow when it appears.
void reservarSitio(QLabel* etiqueta, const QString& muestra);

} // namespace colocacion
