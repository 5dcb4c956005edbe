// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help page of an exercise (F1), in a window of its own beside it: it
// opens next to the exercise, not over it, so the worked example and the
// exercise can be read side by side; the exercise stays usable.
#include <QDialog>
#include <QPoint>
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
    // record is `practica`, leaving `explicacion` (its explanation line; may
    // be null) in view.
    static void mostrar(QWidget* ventana, const registro::Practica& practica, const QWidget* explicacion = nullptr);

    // Where the help goes beside an exercise window (frame rectangles), `deseado`
    // wide where the room allows and never narrower than `minimo`, inside the
    // screen: beside the exercise, on the side with the most room, whenever
    // both fit on the screen (the exercise moving sideways, only as far as
    // that needs, when its sides are too narrow); otherwise over the exercise,
    // leaving its explanation line `explicacion` (may be empty) uncovered.
    struct Sitio {
        QRect ayuda;
        QPoint ejercicio;  // where the exercise's frame goes (its top left)
    };
    static Sitio sitioJunto(const QRect& ejercicio, const QRect& explicacion, const QRect& pantalla, const QSize& deseado,
                            const QSize& minimo);

    // A help page with the section on the limits of the record's fields.
    static QString conLimites(QString html, const registro::Practica& practica);
};
