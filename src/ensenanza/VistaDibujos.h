// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of an exercise window: "Ver dibujo" in the step panel's row
// opens, in a window of its own beside the exercise, the picture its record
// offers for the computation shown (a menu when it offers several). The
// picture follows the window: stepping moves it to the current step (the
// table row when the window steps by rows, the step number when by marks;
// -1 while not stepping), and a new computation rebuilds it from the new
// trace. Its window saves it as PNG ("Guardar imagen…", through the tables'
// save dialog) and prints it ("Imprimir…", through their print dialog).
#include "shell/Registro.h"

#include <QDialog>
#include <QPointer>

class PanelDibujo;
class PanelPasos;

// A picture's window: not modal, belongs to the exercise window (and closes
// with it), deletes itself when closed.
class VentanaDibujo : public QDialog {
    Q_OBJECT
public:
    VentanaDibujo(QDialog* ejercicio, const registro::Practica& practica, const QString& nombre, PanelPasos* pasos);

    PanelDibujo* panel() const { return panel_; }
    const QString& nombre() const { return nombre_; }
    // The window's step as the picture takes it (see the header's comment).
    int pasoActual() const;

private:
    void construir();  // the picture from the window's trace now
    void guardar();
    void imprimir();

    QDialog* ejercicio_;
    const registro::Practica& practica_;
    QString nombre_;
    QPointer<PanelPasos> pasos_;
    PanelDibujo* panel_;
};

namespace vista_dibujos {

// Adds "Ver dibujo" to the window's step panel when the record offers
// pictures (after the window's controls in the tab order; never the default
// button). Call after the step view is in place.
void instalar(QDialog* ventana, const registro::Practica& practica);

// The picture window named `nombre` the window has open, or null.
VentanaDibujo* abierta(const QWidget* ventana, const QString& nombre);

// Opens (or raises) the window of picture `nombre` of `ventana`.
VentanaDibujo* abrir(QDialog* ventana, const registro::Practica& practica, const QString& nombre);

} // namespace vista_dibujos
