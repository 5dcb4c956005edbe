// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/FormDibujo01_Exp.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace FormDibujo01_Exp {
namespace {

using Dibujo01_Exp::Regla;

// Draws one row of a fast-exponentiation trace as two lines of boxes, the bits of M and those left
// in Mtemp. irAPaso() picks the row and keeps its bits; leyenda(), tamanoPara(), pintar() and
// zonaResaltada() then read that state without changing it. Measuring, painting and highlighting
// take their geometry from disponer(), given the same bit count, first line and legend, so their
// results match. The legend changes with the row, so the width needed can change with it.
QFont negrita(QFont f) {
    f.setBold(true);
    return f;
}

const QString kPosicion = QStringLiteral("Posición");

// A column of labels, then one box a bit of M, the highest on the left.
struct Disposicion {
    // `caja` is the side of a square box and `etiquetas` the width of the label column with its
    // margins; each y is the top of its line, measured from the top of the picture.
    qreal h = 0, margen = 0, caja = 0, etiquetas = 0;
    qreal ancho = 0, alto = 0;
    qreal yPosiciones = 0, yM = 0, yMtemp = 0, yLeyenda = 0;
};

Disposicion disponer(const QFont& fuente, const QPaintDevice* dispositivo, int bits, const QString& primera,
                     const QString& leyenda) {
    const QFontMetricsF p(fuente, dispositivo), b(negrita(fuente), dispositivo);
    Disposicion d;
    d.h = b.height();
    d.margen = std::ceil(p.averageCharWidth());
    // 30 is the highest bit position of a non-negative 32-bit M, so its width serves for every
    // position number; the second term keeps the box tall enough for a bold digit.
    d.caja = std::ceil(std::max(p.horizontalAdvance(QStringLiteral("30")) + d.margen, d.h + d.margen));
    for (const QString& e : {kPosicion, QStringLiteral("M"), QStringLiteral("Mtemp")})
        d.etiquetas = std::max(d.etiquetas, b.horizontalAdvance(e));
    d.etiquetas += 2 * d.margen;
    // The title and the legend can be wider than the boxes, so the widest of the three decides.
    // With etiquetas 60, three boxes of 24 and margen 8, the boxes need 60 + 72 + 16 = 148.
    d.ancho = std::max({d.etiquetas + bits * d.caja, b.horizontalAdvance(primera), b.horizontalAdvance(leyenda)}) + 2 * d.margen;
    // Each top builds on the one before, so the order matters. With margen 8, h 16 and caja 24 the
    // tops are 32, 48, 80 and 112, and the height is 136.
    d.yPosiciones = d.margen + d.h + d.margen;
    d.yM = d.yPosiciones + d.h;
    d.yMtemp = d.yM + d.caja + d.margen;
    d.yLeyenda = d.yMtemp + d.caja + d.margen;
    d.alto = d.yLeyenda + d.h + d.margen;
    return d;
}

QString primeraLinea(const std::optional<Dibujo01_Exp::Bits>& b) {
    if (!b) return QStringLiteral("M en binario");
    return QStringLiteral("M = %1 = %2 en binario").arg(b->M).arg(QString::fromStdString(b->bits));
}

// Without bits the layout still gets room for one box, so the empty picture has a sensible size.
int bitsDe(const std::optional<Dibujo01_Exp::Bits>& b) { return b ? b->largo() : 1; }

} // namespace

// Going to -1 fills bits_ at once, so the picture can be measured and painted before a row is
// chosen. A null trace leaves bits_ empty.
BitsM::BitsM(std::shared_ptr<const traza::Traza> traza) : traza_(std::move(traza)) { irAPaso(-1); }

QString BitsM::titulo() const { return QStringLiteral("M en binario"); }

void BitsM::irAPaso(int paso) {
    fila_ = std::max(paso, -1);
    if (!traza_) return;
    // Not stepping: M alone, as the starting row gives it.
    bits_ = Dibujo01_Exp::bits(*traza_, fila_ >= 0 ? static_cast<std::size_t>(fila_) : 0);
    // Row 0 was read only for its bits. With the mark at -1 no box in pintar() counts as current
    // or as already read.
    if (bits_ && fila_ < 0) bits_->marcado = -1;
}

QString BitsM::leyenda() const {
    if (!bits_) return QStringLiteral("Sin cálculo todavía.");
    if (fila_ < 0) return QStringLiteral("Paso a paso, cada fila marca el bit de M que trata.");
    const Dibujo01_Exp::Bits& b = *bits_;
    switch (b.regla) {
    case Regla::inicio: return QStringLiteral("Fila inicial: Mtemp = M; aún no se ha tratado ningún bit.");
    // For M = 5 the rows after the first are: factor at bit 0 (Mtemp 4), square to bit 1 (Mtemp
    // 2), square to bit 2 (Mtemp 1), factor at bit 2 (Mtemp 0).
    case Regla::factor:
        return QStringLiteral("El bit %1 de M es 1: X toma el factor Atemp y Mtemp pierde ese 1.").arg(b.marcado);
    case Regla::cuadrado:
        return QStringLiteral("Atemp se eleva al cuadrado y Mtemp se divide entre 2: pasa al bit %1 de M.").arg(b.marcado);
    }
    return {};
}

QSize BitsM::tamanoPara(int ancho, const QFont& fuente) const {
    const Disposicion d = disponer(fuente, nullptr, bitsDe(bits_), primeraLinea(bits_), leyenda());
    // `ancho` is a minimum: a wider picture asks for more, and rounding up keeps the last fraction
    // of a pixel from being cut.
    return {std::max(ancho, static_cast<int>(std::ceil(d.ancho))), static_cast<int>(std::ceil(d.alto))};
}

void BitsM::pintar(dibujo::Lienzo& lienzo, const QSize& sitio) const {
    QPainter& pintor = lienzo.pintor();
    const QFont propia = pintor.font();
    const int n = bitsDe(bits_);
    const Disposicion d = disponer(propia, pintor.device(), n, primeraLinea(bits_), leyenda());
    const dibujo::Colores& c = lienzo.colores();
    // Centres the picture, but starts at the left edge when the place is too narrow. A place of
    // 400 and a picture of 200 with margen 8 give x0 = 108.
    const qreal x0 = std::max<qreal>(0, (sitio.width() - d.ancho) / 2) + d.margen;
    const qreal xBits = x0 + d.etiquetas;
    const qreal anchoTexto = d.ancho - 2 * d.margen;
    const Qt::Alignment izquierda = Qt::AlignLeft | Qt::AlignVCenter;

    // Bold has to be set here because disponer() measured the labels, title and legend in bold.
    pintor.setFont(negrita(propia));
    lienzo.texto(QRectF(x0, d.margen, anchoTexto, d.h), primeraLinea(bits_), izquierda);
    lienzo.texto(QRectF(x0, d.yPosiciones, d.etiquetas, d.h), kPosicion, izquierda);
    lienzo.texto(QRectF(x0, d.yM, d.etiquetas, d.caja), QStringLiteral("M"), izquierda);
    lienzo.texto(QRectF(x0, d.yMtemp, d.etiquetas, d.caja), QStringLiteral("Mtemp"), izquierda);
    lienzo.texto(QRectF(x0, d.yLeyenda, anchoTexto, d.h), leyenda(), izquierda);
    pintor.setFont(propia);
    if (!bits_) return;
    const Dibujo01_Exp::Bits& b = *bits_;
    // Box of bit position `p` (0: the lowest, on the right).
    auto sitioDe = [&](int p, qreal y) { return QRectF(xBits + (n - 1 - p) * d.caja, y, d.caja, d.caja); };
    for (int p = 0; p < n; ++p) {
        const bool marcado = p == b.marcado;
        // The positions line is only h high, so the bottom of the square is pulled up by caja - h.
        lienzo.texto(sitioDe(p, d.yPosiciones).adjusted(0, 0, 0, d.h - d.caja), QString::number(p));
        const QString bit(QChar::fromLatin1(b.bit(p)));
        if (b.marcado >= 0 && p < b.marcado) {
            // A bit already read: a dashed box on the background.
            pintor.save();
            pintor.setPen(QPen(c.texto, 1, Qt::DashLine));
            pintor.setBrush(Qt::NoBrush);
            pintor.drawRect(sitioDe(p, d.yM));
            pintor.restore();
            lienzo.texto(sitioDe(p, d.yM), bit);
            continue;
        }
        // The box is drawn without text and the digit separately, so that the marked digit can be
        // bold.
        lienzo.caja(sitioDe(p, d.yM), QString(), marcado, marcado);
        pintor.setFont(marcado ? negrita(propia) : propia);
        lienzo.texto(sitioDe(p, d.yM), bit);
        pintor.setFont(propia);
    }
    // Mtemp holds the bits of M from the marked one up (a factor row has just
    // cleared the lowest of them).
    if (fila_ < 0) return;  // not stepping: M alone
    const std::string mtemp = Dibujo01_Exp::binario(b.mtemp);
    // Mtemp is M shifted down to the marked bit, so its lowest digit belongs under that bit. For M
    // = 13 (1101) with bit 2 marked after a square, Mtemp = 3 (11) goes under bits 2 and 3. A row
    // without a mark starts at bit 0.
    const int desde = std::max(b.marcado, 0);
    for (int i = 0; i < static_cast<int>(mtemp.size()) && desde + i < n; ++i) {
        const int p = desde + i;
        lienzo.caja(sitioDe(p, d.yMtemp), QString(QChar::fromLatin1(mtemp[mtemp.size() - 1 - static_cast<std::size_t>(i)])),
                    p == b.marcado, false);
    }
}

std::optional<QRectF> BitsM::zonaResaltada(const QSize& sitio, const QFont& fuente) const {
    if (!bits_ || fila_ < 0 || bits_->marcado < 0) return std::nullopt;
    // The marked bit of M and its Mtemp below, where pintar() draws them.
    const int n = bitsDe(bits_);
    const Disposicion d = disponer(fuente, nullptr, n, primeraLinea(bits_), leyenda());
    // Repeats the centring of pintar(); a change to one has to be made in the other, or the
    // highlight leaves the marked bit.
    const qreal xBits = std::max<qreal>(0, (sitio.width() - d.ancho) / 2) + d.margen + d.etiquetas;
    return QRectF(xBits + (n - 1 - bits_->marcado) * d.caja, d.yM, d.caja, d.yMtemp + d.caja - d.yM);
}

std::vector<dibujo::DibujoOfrecido> ofrecidos(std::shared_ptr<const traza::Traza> traza) {
    // The lambda keeps its own shared_ptr, so the trace stays alive for as long as the offer does,
    // and each call makes a new picture.
    return {{QStringLiteral("M en binario"), [traza] { return std::make_unique<BitsM>(traza); }}};
}

} // namespace FormDibujo01_Exp
