// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Usar la salida como entrada": the button that carries a window's last
// output to where the opposite operation reads it.
#include <QPushButton>

class QDialog;

class BotonIdaVuelta : public QPushButton {
    Q_OBJECT
public:
    // Never the default button, after `anterior` in the tab order, and enabled
    // only while `salida` is shown. It goes beside `vecino` when given (see
    // colocacion::colocarDespues), in the window's panel otherwise.
    BotonIdaVuelta(QDialog* ventana, QWidget* anterior, QWidget* salida, QWidget* vecino = nullptr);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* salida_;
    QDialog* ventana_;
};
