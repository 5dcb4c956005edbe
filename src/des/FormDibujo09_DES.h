// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DES round drawn (Dibujo09_DES's model): the Feistel round with the
// round's values, from L and R through E, the sum with the subkey, the eight
// S-boxes and P to the sum with L and the swap, and under it the key
// schedule's C and D halves with the round's rotation and PC-2. The part the
// round's current step explains is highlighted.
#include "des/Dibujo09_DES.h"
#include "platform/Pasos.h"
#include "widgets/Dibujo.h"

#include <memory>

namespace FormDibujo09_DES {

class Ronda : public dibujo::Dibujo {
public:
    explicit Ronda(Dibujo09_DES::Ronda ronda);

    QString titulo() const override;
    QSize tamanoPara(int ancho, const QFont& fuente) const override;
    void pintar(dibujo::Lienzo& lienzo, const QSize& sitio) const override;
    // `paso`: the row of the round's sub-computation (0 the first, E); -1
    // highlights nothing.
    void irAPaso(int paso) override;
    std::optional<QRectF> zonaResaltada(const QSize& sitio, const QFont& fuente) const override;

    const Dibujo09_DES::Ronda& ronda() const { return ronda_; }
    Dibujo09_DES::Resalte resalte() const { return resalte_; }

private:
    Dibujo09_DES::Ronda ronda_;
    Dibujo09_DES::Resalte resalte_;
};

// The picture of the round of table row `fila` of the block's trace; null
// for a row that is no round.
std::unique_ptr<dibujo::Dibujo> crear(const traza::Traza& t, int fila);

// The record's picture beside a sub-computation: the round's, beside its
// function f ("R = L XOR f(R, K)", the first one a round row offers); null
// beside any other.
std::unique_ptr<dibujo::Dibujo> junto_al_calculo(const traza::Traza& t, int fila, const pasos::CalculoOfrecido& ofrecido);

} // namespace FormDibujo09_DES
