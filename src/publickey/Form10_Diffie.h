// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 10: Diffie-Hellman key agreement.
#include "shell/VentanaPractica.h"

#include <memory>

namespace Ui {
class TForm10_Diffie;
}
class NotaClave;

// The ui pointer owns the generated form object, while nota_ is a plain pointer to a child widget,
// which Qt deletes together with this window.
class TForm10_Diffie : public VentanaPractica {
    Q_OBJECT
public:
    explicit TForm10_Diffie(QWidget* parent = nullptr);
    ~TForm10_Diffie() override;
    colocacion::Lugar lugar() override;

private:
    void CalcularClick();
    void Cambio();

    NotaClave* nota_ = nullptr;  // P not prime

    std::unique_ptr<Ui::TForm10_Diffie> ui;
};
