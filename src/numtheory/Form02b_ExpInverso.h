// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 02b: modular inverse by the extended Euclidean algorithm.
#include "shell/VentanaPractica.h"

#include <memory>

namespace Ui {
class TForm02b_ExpInverso;
}

class TForm02b_ExpInverso : public VentanaPractica {
    Q_OBJECT
public:
    explicit TForm02b_ExpInverso(QWidget* parent = nullptr);
    ~TForm02b_ExpInverso() override;
    colocacion::Lugar lugar() override;

protected:
    void activar() override;  // act_rejilla

private:
    void limpiar_rejilla();
    void Calc_expresionClick();

    std::unique_ptr<Ui::TForm02b_ExpInverso> ui;
};
