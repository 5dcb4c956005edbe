// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 12: the Merkle-Hellman knapsack cipher.
#include "publickey/P12_Mochila.h"
#include "widgets/FilasDeRejilla.h"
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

protected:
    void activar() override;  // ActualizarRejilla

private:
    void iniciar_rejilla();
    void ActualizarRejilla();
    void CifrarClick();
    void DescifrarClick();

    P12_Mochila::vector_mochila leerMochila() const;
    // The public vector, shown in Vect_Ai.
    P12_Mochila::Publico vectorPublico(const P12_Mochila::vector_mochila& E, std::int32_t W, std::int32_t N);
    std::function<void(const P12_Mochila::Fila&)> escribirFila();
    void mostrarSalida(const P12_Mochila::Salida& salida);
    // The key note and the round-trip button, below the form's controls.
    void anadirAyudas();
    void anotar(const P12_Mochila::vector_mochila& E, std::int32_t N, std::int32_t W);

    NotaClave* nota_ = nullptr;
    FilasDeRejilla<5> filas_;  // the steps shown in Rejilla
    bool ultimaFueCifrar_ = true;

    std::unique_ptr<Ui::TForm12_Mochila> ui;
};
