// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Usar la salida como entrada": the button that carries a window's last
// output to where the opposite operation reads it.
#include <QPushButton>

class QBoxLayout;
class QDialog;

class BotonIdaVuelta : public QPushButton {
    Q_OBJECT
public:
    // Never the default button, after `anterior` in the tab order, and enabled
    // only while `salida` is shown. It goes right after `vecino` in `caja`, the
    // form's layout that holds it, when given; in the window's panel otherwise.
    BotonIdaVuelta(QDialog* ventana, QWidget* anterior, QWidget* salida, QBoxLayout* caja = nullptr, QWidget* vecino = nullptr);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* salida_;
    QDialog* ventana_;
};
