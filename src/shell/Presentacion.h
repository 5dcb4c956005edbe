// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How every window of the program presents itself, whatever the desktop's
// font and size: fonts that follow the system font, room kept for the
// results a window shows later, results the student can select and copy.
class QWidget;

namespace presentacion {

// A font size written in a form (headings, formula letters) is a size at the
// default 9-point font: with a larger application font it grows in
// proportion, so headings stay larger than the text around them. String
// grids keep their own sizes.
void escalarFuentes(QWidget* ventana);

// Gives the font families the forms name their kind as a style hint
// (monospaced, serif), so that a system without those faces substitutes its
// own monospaced or serif one instead of its default sans serif.
void sugerirEstilos(QWidget* ventana);

// The control keeps its room in the layout while hidden.
void conservarSitio(QWidget* control);

// Controls hidden in the form (the results) keep their room in the layout
// while hidden, so the window does not jump when they appear; hidden labels
// are the window's outputs and can be selected with the mouse without
// taking the focus or entering the tab order.
void prepararSalidas(QWidget* ventana);

} // namespace presentacion
