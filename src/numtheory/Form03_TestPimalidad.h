// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 03: the Lehman-Peralta primality test.
#include "shell/VentanaPractica.h"

#include <memory>

// Declares the practice window for the primality test; its form is owned through a type left
// incomplete here, so the destructor must be defined where that type is complete.
class NotaClave;

namespace Ui {
class TForm03_TestPimalidad;
}

class TForm03_TestPimalidad : public VentanaPractica {
    Q_OBJECT
public:
    explicit TForm03_TestPimalidad(QWidget* parent = nullptr);
    ~TForm03_TestPimalidad() override;
    colocacion::Lugar lugar() override;

private:
    void limpiar_rejilla();
    void Calc_expresionClick();

    std::unique_ptr<Ui::TForm03_TestPimalidad> ui;
    NotaClave* nota_ = nullptr;
};
