// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 01: fast modular exponentiation.
#include "shell/VentanaPractica.h"

#include <memory>

namespace Ui {
// Declares a practice window that holds its generated widgets through a pointer to a
// forward-declared type, so code including this header does not need the ui header.
class TForm01_Exp;
}

class TForm01_Exp : public VentanaPractica {
    Q_OBJECT
public:
    explicit TForm01_Exp(QWidget* parent = nullptr);
    ~TForm01_Exp() override;
    colocacion::Lugar lugar() override;

protected:
    void activar() override;  // act_rejilla

private:
    void limpiar_rejilla();
    void Calc_expresionClick();

    std::unique_ptr<Ui::TForm01_Exp> ui;
};
