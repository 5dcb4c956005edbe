// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 10b: ElGamal encryption of one number.
#include "shell/VentanaPractica.h"

#include <memory>

namespace Ui {
class TForm10b_Elgamal;
}
class NotaClave;

class TForm10b_Elgamal : public VentanaPractica {
    Q_OBJECT
public:
    explicit TForm10b_Elgamal(QWidget* parent = nullptr);
    ~TForm10b_Elgamal() override;
    colocacion::Lugar lugar() override;

private:
    void CifrarClick();
    void DescifrarClick();
    void Cambio();

    // Enciphers or deciphers what the fields hold, shows the trace's lines and
    // publishes it.
    void ejecutar(bool cifrando);
    void mostrarResultados(bool visibles);
    // The key note and the round-trip button, below the form's controls.
    void anadirAyudas();

    NotaClave* nota_ = nullptr;

    std::unique_ptr<Ui::TForm10b_Elgamal> ui;
};
