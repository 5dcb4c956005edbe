// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help page of an exercise (F1), in a window of its own beside it: it
// opens next to the exercise, not over it, so the worked example and the
// exercise can be read side by side; the exercise stays usable.
#include <QDialog>
#include <QRect>
#include <QString>

namespace registro {
struct Practica;
}

class VentanaAyuda : public QDialog {
    Q_OBJECT
public:
    VentanaAyuda(QWidget* ventana, const registro::Practica& practica);

    // Opens (or brings to the front) the help page of the window, whose
    // record is `practica`.
    static void mostrar(QWidget* ventana, const registro::Practica& practica);

    // Where the help goes beside an exercise window (frame rectangles): on the
    // side of the screen with the most room, `deseado` wide when that room
    // allows and never narrower than `minimo`, inside the screen.
    static QRect sitioJunto(const QRect& ejercicio, const QRect& pantalla, const QSize& deseado, const QSize& minimo);

    // A help page with the section on the limits of the record's fields.
    static QString conLimites(QString html, const registro::Practica& practica);
};
