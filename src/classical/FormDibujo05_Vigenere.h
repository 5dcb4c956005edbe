// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Vigenère table drawn (Dibujo05_Vigenere's model): 27 rows (the key
// letters) by 27 columns (the text letters), with the current step's row,
// column and letter found highlighted and a line saying what it reads there.
#include "classical/Dibujo05_Vigenere.h"
#include "platform/Traza.h"
#include "widgets/Dibujo.h"

#include <memory>
#include <optional>
#include <vector>

namespace FormDibujo05_Vigenere {

class Tabla : public dibujo::Dibujo {
public:
    explicit Tabla(std::shared_ptr<const traza::Traza> traza);

    QString titulo() const override;
    QSize tamanoPara(int ancho, const QFont& fuente) const override;
    void pintar(dibujo::Lienzo& lienzo, const QSize& sitio) const override;
    // `paso`: the step view's step, a trace column (0 the first); -1
    // highlights nothing.
    void irAPaso(int paso) override;
    std::optional<QRectF> zonaResaltada(const QSize& sitio, const QFont& fuente) const override;

    // The step shown, if any, and the sentence above the table for it.
    const std::optional<Dibujo05_Vigenere::Paso>& paso() const { return paso_; }
    QString leyenda() const;

private:
    std::shared_ptr<const traza::Traza> traza_;
    int numero_ = -1;
    std::optional<Dibujo05_Vigenere::Paso> paso_;
};

// What the record offers for "Ver dibujo": this picture of the trace.
std::vector<dibujo::DibujoOfrecido> ofrecidos(std::shared_ptr<const traza::Traza> traza);

} // namespace FormDibujo05_Vigenere
