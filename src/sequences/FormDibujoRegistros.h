// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the shift registers (models in DibujoRegistros): Geffe's
// three registers with the combining function at the current step, and the
// register of Massey's C(D) at the current row, or at the end the register
// that generates the sequence with its continuation. What the windows'
// records offer as "Ver dibujo".
#include "platform/Traza.h"
#include "sequences/DibujoRegistros.h"
#include "widgets/Dibujo.h"

#include <memory>
#include <vector>

namespace FormDibujoRegistros {

// A register drawn at `origen` across `ancho` pixels: its caption above, the
// cells (the omitted stretches as boxes with their lengths), the taps down to
// the feedback sum that enters position L, and the output from position 1
// with `salida` written beside it (marked when `marcada`). Returns its height.
qreal pintarRegistro(dibujo::Lienzo& l, const QPointF& origen, qreal ancho, const DibujoRegistros::Registro& r,
                     const QString& titulo, const QString& salida, bool marcada);
// Its height in `fuente`, and the least width it can be drawn in.
qreal altoRegistro(const QFont& fuente);
qreal anchoMinimoRegistro(const DibujoRegistros::Registro& r, const QString& salida, const QFont& fuente);

class DibujoGeffe : public dibujo::Dibujo {
public:
    explicit DibujoGeffe(std::unique_ptr<DibujoRegistros::Geffe> modelo);
    QString titulo() const override;
    QSize tamanoPara(int ancho, const QFont& fuente) const override;
    void pintar(dibujo::Lienzo& lienzo, const QSize& sitio) const override;
    void irAPaso(int paso) override;  // the output bit; -1: the first
    std::optional<QRectF> zonaResaltada(const QSize& sitio, const QFont& fuente) const override;
    const DibujoRegistros::PasoGeffe& actual() const { return actual_; }

private:
    std::unique_ptr<DibujoRegistros::Geffe> modelo_;
    DibujoRegistros::PasoGeffe actual_;
};

class DibujoMassey : public dibujo::Dibujo {
public:
    explicit DibujoMassey(std::shared_ptr<const traza::Traza> t);
    QString titulo() const override;
    QSize tamanoPara(int ancho, const QFont& fuente) const override;
    void pintar(dibujo::Lienzo& lienzo, const QSize& sitio) const override;
    void irAPaso(int fila) override;  // the table row; -1: the end
    std::optional<QRectF> zonaResaltada(const QSize& sitio, const QFont& fuente) const override;
    const DibujoRegistros::PasoMassey& actual() const { return actual_; }

private:
    std::shared_ptr<const traza::Traza> traza_;
    DibujoRegistros::PasoMassey actual_;
};

// The records' offers.
std::vector<dibujo::DibujoOfrecido> dibujosGeffe(std::shared_ptr<const traza::Traza> t);
std::vector<dibujo::DibujoOfrecido> dibujosMassey(std::shared_ptr<const traza::Traza> t);

} // namespace FormDibujoRegistros
