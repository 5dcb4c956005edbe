// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 12: the Merkle-Hellman knapsack cipher.
#include "publickey/P12_Mochila.h"
#include "shell/VentanaPractica.h"

#include <memory>

namespace Ui {
class TForm12_Mochila;
}
class NotaClave;

class TForm12_Mochila : public VentanaPractica {
    Q_OBJECT
public:
    explicit TForm12_Mochila(QWidget* parent = nullptr);
    ~TForm12_Mochila() override;
    colocacion::Lugar lugar() override;

protected:
    void activar() override;  // ActualizarRejilla

private:
    void iniciar_rejilla();
    void ActualizarRejilla();
    void CifrarClick();
    void DescifrarClick();

    // Enciphers or deciphers what the fields hold, shows the trace and
    // publishes it; a failure leaves on screen what the trace got to.
    void ejecutar(bool cifrando);
    // Shows what the trace holds: Vect_Ai and Label8 as far as it got, the rows
    // (and the growing grid's empty row while the trace is unfinished), and
    // for a finished one the outputs and the key note.
    void mostrar(const traza::Traza& t, bool terminada);
    // The key note and the round-trip button, below the form's controls.
    void anadirAyudas();

    NotaClave* nota_ = nullptr;
    bool ultimaFueCifrar_ = true;

    std::unique_ptr<Ui::TForm12_Mochila> ui;
};
