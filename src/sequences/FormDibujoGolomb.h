// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plots of Golomb's postulates (models in DibujoGolomb): AC(k) over
// every shift with -1/N and the first shift that differs, and the runs of
// each length against the expected halving with G2's tolerance. What the
// window's record offers as "Ver dibujo"; AC is worked out when its plot is
// opened, not with the window's check.
#include "platform/Traza.h"
#include "sequences/DibujoGolomb.h"
#include "widgets/Dibujo.h"

#include <memory>
#include <vector>

namespace FormDibujoGolomb {

class DibujoAutocorrelacion : public dibujo::Dibujo {
public:
    explicit DibujoAutocorrelacion(DibujoGolomb::Autocorrelacion modelo);
    QString titulo() const override;
    QSize tamanoPara(int ancho, const QFont& fuente) const override;
    void pintar(dibujo::Lienzo& lienzo, const QSize& sitio) const override;
    const DibujoGolomb::Autocorrelacion& modelo() const { return modelo_; }
    // The plot's area for the values within a picture of `sitio`.
    QRectF area(const QSize& sitio, const QFont& fuente) const;

private:
    DibujoGolomb::Autocorrelacion modelo_;
};

class DibujoRachas : public dibujo::Dibujo {
public:
    DibujoRachas(DibujoGolomb::Rachas modelo, QString tolerancia);
    QString titulo() const override;
    QSize tamanoPara(int ancho, const QFont& fuente) const override;
    void pintar(dibujo::Lienzo& lienzo, const QSize& sitio) const override;
    void irAPaso(int fila) override;  // the runs table's row: its length is marked
    int marcada() const { return marcada_; }
    const DibujoGolomb::Rachas& modelo() const { return modelo_; }

private:
    DibujoGolomb::Rachas modelo_;
    QString tolerancia_;
    int marcada_ = -1;
};

std::vector<dibujo::DibujoOfrecido> dibujosGolomb(std::shared_ptr<const traza::Traza> t);

} // namespace FormDibujoGolomb
