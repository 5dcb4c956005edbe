// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Dibujo.h"

#include "widgets/Colores.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace dibujo {

// Turns a palette into a set of colours, wraps a painter with them in a Lienzo that draws texts,
// boxes and arrows, and renders a whole picture to an image off screen. In imagen() the picture is
// first asked for its size in a font, then painted at that size with the same font set on the
// painter, so measuring and painting agree. The drawing helpers put the painter's state back when
// they finish, and every text that isn't empty is logged with the box it was given and the box it
// needed.
Colores Colores::de(const QPalette& paleta) {
    Colores c;
    c.fondo = paleta.color(QPalette::Base);
    c.texto = paleta.color(QPalette::Text);
    // Boxes stand on the base with a faint tint; the text on them keeps its
    // contrast.
    c.relleno = colores::fondoPara(paleta.color(QPalette::AlternateBase), c.texto, 4.5);
    c.marca = colores::fondoMarcado(paleta);
    c.serie = colores::textoSobre(QColor(0, 0, 128), c.fondo, 4.5);
    c.otra = colores::textoSobre(QColor(0, 100, 0), c.fondo, 4.5);
    c.aviso = colores::textoSobre(QColor(178, 0, 0), c.fondo, 4.5);
    c.referencia = colores::textoSobre(QColor(110, 110, 110), c.fondo, 3);
    return c;
}

Lienzo::Lienzo(QPainter& pintor, const QPalette& paleta) : pintor_(pintor), colores_(Colores::de(paleta)) {}

qreal Lienzo::alto() const { return QFontMetricsF(pintor_.font(), pintor_.device()).height(); }

qreal Lienzo::ancho(const QString& texto) const {
    return QFontMetricsF(pintor_.font(), pintor_.device()).horizontalAdvance(texto);
}

void Lienzo::texto(const QRectF& caja, const QString& texto, int alineacion, const QColor& color) {
    if (texto.isEmpty()) return;
    pintor_.save();
    pintor_.setPen(color.isValid() ? color : colores_.texto);
    QRectF necesita;
    // Qt writes the bounds the text takes into `necesita`; they can be larger than `caja`.
    pintor_.drawText(caja, alineacion, texto, &necesita);
    pintor_.restore();
    textos_.push_back({texto, caja, necesita});
}

void Lienzo::caja(const QRectF& r, const QString& t, bool marcada, bool resaltada) {
    pintor_.save();
    pintor_.setPen(QPen(colores_.texto, resaltada ? 3 : 1));
    pintor_.setBrush(marcada ? colores_.marca : colores_.relleno);
    pintor_.drawRect(r);
    pintor_.restore();
    if (!t.isEmpty()) texto(r, t);
}

void Lienzo::flecha(const QPointF& desde, const QPointF& hasta, const QColor& color) {
    const QColor c = color.isValid() ? color : colores_.texto;
    pintor_.save();
    pintor_.setRenderHint(QPainter::Antialiasing);
    pintor_.setPen(QPen(c, 1.5));
    pintor_.drawLine(desde, hasta);
    // Runs back from the tip, so turning its angle by 25 degrees each way gives the two barbs
    // behind `hasta`. With both points equal there is no direction, and no head is drawn.
    const QLineF linea(hasta, desde);
    if (linea.length() > 0) {
        const qreal punta = std::max<qreal>(6, alto() / 3);
        const QLineF a = QLineF::fromPolar(punta, linea.angle() + 25).translated(hasta);
        const QLineF b = QLineF::fromPolar(punta, linea.angle() - 25).translated(hasta);
        QPainterPath camino(hasta);
        camino.lineTo(a.p2());
        camino.lineTo(b.p2());
        camino.closeSubpath();
        pintor_.fillPath(camino, c);
    }
    pintor_.restore();
}

Dibujo::~Dibujo() = default;

void Dibujo::irAPaso(int) {}

std::optional<QRectF> Dibujo::zonaResaltada(const QSize&, const QFont&) const { return std::nullopt; }

QImage imagen(const Dibujo& dibujo, int ancho, const QFont& fuente, const QPalette& paleta, qreal escala,
              std::vector<TextoPintado>* textos) {
    const QSize tamano = dibujo.tamanoPara(ancho, fuente);
    // Rounded up so that a fractional scale cuts nothing: 101 pixels at 1.5 are 151.5, so 152.
    QImage img(QSize(static_cast<int>(std::ceil(tamano.width() * escala)), static_cast<int>(std::ceil(tamano.height() * escala))),
               QImage::Format_ARGB32_Premultiplied);
    // Lets the picture paint in logical pixels while Qt maps them to the larger image.
    img.setDevicePixelRatio(escala);
    img.fill(paleta.color(QPalette::Base));
    QPainter p(&img);
    p.setFont(fuente);
    Lienzo lienzo(p, paleta);
    dibujo.pintar(lienzo, tamano);
    p.end();
    if (textos) *textos = lienzo.textos();
    return img;
}

} // namespace dibujo
