// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 11b: the RSA window with a key drawn at random for every encipherment.
#include "publickey/Form11_RSA.h"

class TForm11b_RSA_Aleat : public TForm11_RSA {
    Q_OBJECT
public:
    explicit TForm11b_RSA_Aleat(QWidget* parent = nullptr);

protected:
    // Draws a new key and writes P, Q and E into their fields.
    P11_RSA::Clave claveParaCifrar() override;
};
