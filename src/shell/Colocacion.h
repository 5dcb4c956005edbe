// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the pieces a window adds to its form go.
#include <QRect>
#include <QSize>

class QBoxLayout;
class QDialog;
class QLabel;
class QLayout;
class QString;
class QVBoxLayout;
class QWidget;

namespace colocacion {

// Where a window's form takes the panels its aids add (each window names it,
// see VentanaPractica::lugar): the step panel goes at `indice` in the column
// `columna` (-1: at its end) and the practice row right after it; the practice
// table takes the step grid's place in `rejilla`, the layout that holds the
// grid. A window that names no column gets them in its panel.
struct Lugar {
    QBoxLayout* columna = nullptr;
    int indice = -1;
    QLayout* rejilla = nullptr;
};

// The place right after `ancla` (a widget or a layout) in `columna`, the
// practice table beside the grid in `rejilla`.
Lugar despuesDe(QBoxLayout* columna, QWidget* ancla, QLayout* rejilla);
Lugar despuesDe(QBoxLayout* columna, QLayout* ancla, QLayout* rejilla);

// Puts `nuevo` at `lugar`'s place in its column, or in the window's panel
// when it names no column.
void colocar(QDialog* ventana, const Lugar& lugar, QWidget* nuevo);

// The panel at the bottom of the window's layout where a window puts the
// extra lines that belong to no particular place.
QVBoxLayout* panel(QDialog* ventana);

// Puts `nuevo` right after `ancla` in `caja`, the box layout that holds it.
void colocarDespues(QBoxLayout* caja, QWidget* ancla, QWidget* nuevo);

// Where a window of frame size `deseado` (never under `minimo` where the screen
// allows) opens next to `ventana` (a frame rectangle) on `pantalla`, leaving
// `evitar` (a rectangle of `ventana`, the explanation line; may be empty)
// uncovered: beside `ventana`, on the side with more room, when `minimo`
// fits there; otherwise over `ventana`, in the widest part of the screen
// beyond `evitar` (right, left, below or above it; without `evitar`, beyond
// `ventana`), against the screen's edge on that side; always on the screen.
QRect sitioSinTapar(const QRect& pantalla, const QRect& ventana, const QRect& evitar, const QSize& deseado, const QSize& minimo);

// Keeps a result line at least as large as it is when it shows `muestra` (a
// result at its widest), in whatever font it has, so that the window opens
// with the room the result needs and does not grow when it appears.
void reservarSitio(QLabel* etiqueta, const QString& muestra);

} // namespace colocacion
