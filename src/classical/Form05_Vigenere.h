// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 05: Vigenere cipher.
#include "classical/FormMemo.h"
#include "classical/P05_Vigenere.h"
#include "shell/VentanaPractica.h"

#include <memory>

namespace Ui {
// A practice window whose two click handlers and operar() work with an input memo, an output memo
// and a flag for the direction.
class TForm05_Vigenere;
}

class TForm05_Vigenere : public VentanaPractica {
    Q_OBJECT
public:
    explicit TForm05_Vigenere(QWidget* parent = nullptr);
    // Defined where Ui::TForm05_Vigenere is complete: the unique_ptr below cannot delete a type
    // that is only declared.
    ~TForm05_Vigenere() override;
    colocacion::Lugar lugar() override;

private:
    void CifrarClick();
    void DescifrarClick();
    void operar(QPlainTextEdit* entrada, QPlainTextEdit* salida, bool descifrar);

    std::unique_ptr<Ui::TForm05_Vigenere> ui;
    CamposCifrado campos_;
};
