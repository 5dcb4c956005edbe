// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 02a: Euclid's greatest common divisor.
#include "shell/VentanaPractica.h"

#include <memory>

namespace Ui {
// The window's widgets live in this generated type, which is only named here; the destructor is
// defined in the .cpp, where the type is complete, as unique_ptr requires.
class TForm02_MCD;
}

class TForm02_MCD : public VentanaPractica {
    Q_OBJECT
public:
    explicit TForm02_MCD(QWidget* parent = nullptr);
    ~TForm02_MCD() override;
    colocacion::Lugar lugar() override;

protected:
    void activar() override;  // act_rejilla

private:
    void limpiar_rejilla();
    void Calc_expresionClick();

    std::unique_ptr<Ui::TForm02_MCD> ui;
};
