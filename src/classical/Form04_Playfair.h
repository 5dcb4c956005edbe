// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 04: Playfair cipher.
#include "classical/FormMemo.h"
#include "classical/P04_Playfair.h"
#include "shell/VentanaPractica.h"

#include <memory>

namespace Ui {
// Declares the Playfair window, whose activation and buttons all lead to crear_matriz, so the grid
// and the stored matrix follow the key; the Ui class is only named here, keeping the generated
// header out of its users.
class TForm04_Playfair;
}

class TForm04_Playfair : public VentanaPractica {
    Q_OBJECT
public:
    explicit TForm04_Playfair(QWidget* parent = nullptr);
    ~TForm04_Playfair() override;

protected:
    void activar() override { crear_matriz(); }

private:
    void crear_matriz();
    void CifrarClick();
    void DescifrarClick();
    using Operacion = std::string (*)(const P04_Playfair::Matriz&, std::string_view);
    // Reads one memo and overwrites the other.
    void operar(QPlainTextEdit* entrada, QPlainTextEdit* salida, Operacion operacion);

    std::unique_ptr<Ui::TForm04_Playfair> ui;
    CamposCifrado campos_;
    P04_Playfair::Matriz matriz_{};  // the current matrix, the one the grid shows
};
