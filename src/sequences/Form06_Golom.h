// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 06: Golomb's randomness postulates.
#include "shell/VentanaPractica.h"

#include <memory>

namespace Ui {
// Declares the Golomb window, whose button checks the typed sequence against the postulates and
// fills the grid with its runs.
class TForm06_Golom;
}

class TForm06_Golom : public VentanaPractica {
    Q_OBJECT
public:
    explicit TForm06_Golom(QWidget* parent = nullptr);
    ~TForm06_Golom() override;
    colocacion::Lugar lugar() override;

private:
    void iniciar_rejilla();
    void ComprobarClick();

    std::unique_ptr<Ui::TForm06_Golom> ui;
};
