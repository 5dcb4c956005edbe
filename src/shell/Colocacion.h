// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the pieces a window adds to its form go.
class QDialog;
class QVBoxLayout;
class QWidget;

namespace colocacion {

// The panel at the bottom of the window's layout where a window puts the
// extra lines that belong to no particular place.
QVBoxLayout* panel(QDialog* ventana);

// Puts `nuevo` right after `ancla` in the box layout that holds `ancla`, or in
// the panel when no box layout holds it.
void colocarDespues(QDialog* ventana, QWidget* ancla, QWidget* nuevo);

} // namespace colocacion
