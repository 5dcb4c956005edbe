// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 09: DES encryption and decryption of one block, with its trace.
#include "des/DES_Motor.h"
#include "shell/VentanaPractica.h"

#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QWidget;

class NotaClave;

namespace Ui {
class TForm09_DES;
}

class TForm09_DES : public VentanaPractica {
    Q_OBJECT
public:
    explicit TForm09_DES(QWidget* parent = nullptr);
    ~TForm09_DES() override;
    colocacion::Lugar lugar() override;

protected:
    void activar() override { ActualizarRejilla(); }

private:
    void ActualizarRejilla() { iniciar_rejilla(); }
    void iniciar_rejilla();
    void CifrarClick() { mostrar_bloque(DES_Motor::Sentido::cifrar); }
    void DescifrarClick() { mostrar_bloque(DES_Motor::Sentido::descifrar); }
    void mostrar_bloque(DES_Motor::Sentido sentido);
    // The hexadecimal lines, the round-trip button and the hexadecimal input
    // box, after the form's controls.
    void anadirAyudas();
    void reservarSitio();
    QList<QLabel*> lineasHex() const;
    // A note beside a field, for a text that is no block in hexadecimal.
    NotaClave* notaJunto(const char* nombre, QWidget* campo);
    // The box toggled: the fields rewritten in the other form, the window reset.
    void EntradaHexadecimalClick();
    // The bytes of a field as the engine takes them: the characters typed, or
    // the 16 hexadecimal digits read as 8 bytes (nothing, with the field's
    // note shown, when they are not).
    std::optional<std::string> bytesDe(const std::string& texto, NotaClave* nota) const;

    QLabel* TextoHexadecimal_ = nullptr;
    QLabel* ClaveHexadecimal_ = nullptr;
    QLabel* SalidaHexadecimal_ = nullptr;
    QCheckBox* EntradaHexadecimal_ = nullptr;
    NotaClave* NotaTextoHexadecimal_ = nullptr;
    NotaClave* NotaClaveHexadecimal_ = nullptr;

    std::unique_ptr<Ui::TForm09_DES> ui;
};
