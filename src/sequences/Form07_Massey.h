// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 07: the Berlekamp-Massey algorithm and the continuation of the sequence.
#include "shell/VentanaPractica.h"

#include <memory>

namespace Ui {
class TForm07_Massey;
}

class TForm07_Massey : public VentanaPractica {
    Q_OBJECT
public:
    explicit TForm07_Massey(QWidget* parent = nullptr);
    ~TForm07_Massey() override;
    colocacion::Lugar lugar() override;

protected:
    void activar() override;  // RellenarRejillaClick
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void RellenarRejillaClick();
    void CalcularClick();
    void iniciar_rejilla();
    // Shows the trace's table in the grid and publishes the trace.
    void mostrar(std::shared_ptr<const traza::Traza> t);

    std::unique_ptr<Ui::TForm07_Massey> ui;
};
