// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fast exponentiation's picture drawn (Dibujo01_Exp's model): M in binary,
// one box a bit with its position above, the current row's bit marked, the
// bits already read in dashed boxes, and the row's Mtemp under the bits of M
// it holds.
#include "numtheory/Dibujo01_Exp.h"
#include "platform/Traza.h"
#include "widgets/Dibujo.h"

#include <memory>
#include <optional>
#include <vector>

namespace FormDibujo01_Exp {

class BitsM : public dibujo::Dibujo {
public:
    explicit BitsM(std::shared_ptr<const traza::Traza> traza);

    QString titulo() const override;
    QSize tamanoPara(int ancho, const QFont& fuente) const override;
    void pintar(dibujo::Lienzo& lienzo, const QSize& sitio) const override;
    // `paso`: the table row (0 the starting row); -1: M alone, no bit marked.
    void irAPaso(int paso) override;
    std::optional<QRectF> zonaResaltada(const QSize& sitio, const QFont& fuente) const override;

    const std::optional<Dibujo01_Exp::Bits>& bits() const { return bits_; }
    QString leyenda() const;

private:
    std::shared_ptr<const traza::Traza> traza_;
    int fila_ = -1;  // the table row shown, -1 none
    std::optional<Dibujo01_Exp::Bits> bits_;
};

// What the record offers for "Ver dibujo": this picture of the trace.
std::vector<dibujo::DibujoOfrecido> ofrecidos(std::shared_ptr<const traza::Traza> traza);

} // namespace FormDibujo01_Exp
