// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 08: the Geffe generator.
#include "shell/VentanaPractica.h"

#include <memory>

namespace Ui {
// Declares the Geffe window, which generates a sequence from three registers and clears it when a
// polynomial or a seed changes.
class TForm08_Geffe;
}

class TForm08_Geffe : public VentanaPractica {
    Q_OBJECT
public:
    explicit TForm08_Geffe(QWidget* parent = nullptr);
    ~TForm08_Geffe() override;
    colocacion::Lugar lugar() override;

private:
    void CalcularClick();
    void Cambio();

    std::unique_ptr<Ui::TForm08_Geffe> ui;
};
