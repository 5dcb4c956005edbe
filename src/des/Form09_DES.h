// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 09: DES encryption and decryption of one block, with its trace.
#include "des/DES_Motor.h"
#include "shell/VentanaPractica.h"

#include <memory>

class QLabel;

namespace Ui {
class TForm09_DES;
}

class TForm09_DES : public VentanaPractica {
    Q_OBJECT
public:
    explicit TForm09_DES(QWidget* parent = nullptr);
    ~TForm09_DES() override;

protected:
    void activar() override { ActualizarRejilla(); }

private:
    void ActualizarRejilla() { iniciar_rejilla(); }
    void iniciar_rejilla();
    void CifrarClick() { mostrar_bloque(DES_Motor::Sentido::cifrar); }
    void DescifrarClick() { mostrar_bloque(DES_Motor::Sentido::descifrar); }
    void mostrar_bloque(DES_Motor::Sentido sentido);
    // The hexadecimal lines and the round-trip button, below the form's controls.
    void anadirAyudas();
    QList<QLabel*> lineasHex() const;

    QLabel* TextoHexadecimal_ = nullptr;
    QLabel* ClaveHexadecimal_ = nullptr;
    QLabel* SalidaHexadecimal_ = nullptr;

    std::unique_ptr<Ui::TForm09_DES> ui;
};
