// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture of a computation (a register, a plot, a round), drawn with Qt's
// painter from a model that reads the computation's trace, and the helpers
// every picture paints with.
//
// A picture lays itself out for the width it is given, in the font it is
// given (its texts are measured, never assumed), and paints with the colours
// of the palette it is handed, so that it reads in a light and in a dark
// palette, at any font size and screen scale. It may follow the window's
// step: irAPaso() moves what it shows to that step.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>


namespace dibujo {

// The colours a picture paints with, from a palette: texts and lines in the
// palette's text colour over its base, and the marks in tints chosen against
// them (colores.h), so every one reads at 4.5:1 in light and dark palettes.
struct Colores {
    QColor fondo;       // the picture's background (the palette's base)
    QColor texto;       // texts and lines
    QColor relleno;     // the fill of a plain box (a register's cell)
    QColor marca;       // the fill of a marked box (the current step's bit), text on it reads
    QColor serie;       // a plot's values, taps and feedback lines (navy, or its tint)
    QColor otra;        // a second series beside the first (dark green, or its tint)
    QColor aviso;       // where something fails (dark red, or its tint)
    QColor referencia;  // a reference line or band (the expected value), grey
    static Colores de(const QPalette& paleta);
};

// A text the picture painted: the box it was given and the box its glyphs
// need, so that a test can see that no text is cut.
struct TextoPintado {
    QString texto;
    QRectF caja;
    QRectF necesita;
};

// The painter of a picture with its colours and its helpers. It records every
// text it paints (textos()).
class Lienzo {
public:
    Lienzo(QPainter& pintor, const QPalette& paleta);

    QPainter& pintor() { return pintor_; }
    const Colores& colores() const { return colores_; }
    // The painter's font metrics: the line height and a text's width.
    qreal alto() const;
    qreal ancho(const QString& texto) const;

    // `texto` within `caja` (Qt::Alignment flags), in `color` (the text
    // colour when invalid).
    void texto(const QRectF& caja, const QString& texto, int alineacion = Qt::AlignCenter, const QColor& color = {});
    // A box with a text in it: marked boxes filled with the mark's colour,
    // the others with the plain fill; a thicker border when `resaltada`.
    void caja(const QRectF& caja, const QString& texto, bool marcada = false, bool resaltada = false);
    // A line and an arrow from `desde` to `hasta`, in `color` (the text
    // colour when invalid).
    void flecha(const QPointF& desde, const QPointF& hasta, const QColor& color = {});

    const std::vector<TextoPintado>& textos() const { return textos_; }

private:
    QPainter& pintor_;
    Colores colores_;
    std::vector<TextoPintado> textos_;
};

// A picture. Coordinates are logical pixels from (0, 0).
class Dibujo {
public:
    virtual ~Dibujo();
    // The caption of the picture (its window, the name its file is offered under).
    virtual QString titulo() const = 0;
    // The size the picture takes when given `ancho` pixels across in
    // `fuente`: its height, and its width (`ancho`, or more when it cannot
    // be drawn narrower; the pane then scrolls).
    virtual QSize tamanoPara(int ancho, const QFont& fuente) const = 0;
    // Paints the picture into `sitio` (its size as tamanoPara gave it), in
    // the painter's font.
    virtual void pintar(Lienzo& lienzo, const QSize& sitio) const = 0;
    // Moves the picture to step `paso` of the window (the table row or the
    // step number its stepping goes by; -1: not stepping, the whole
    // computation). Does nothing by default.
    virtual void irAPaso(int paso);
    // Where the current step's highlight lies in the picture laid out in
    // `sitio` (its size as tamanoPara gave it) in `fuente`, in the
    // picture's coordinates, so that the pane can scroll it into view; none
    // by default, and none when nothing is highlighted.
    virtual std::optional<QRectF> zonaResaltada(const QSize& sitio, const QFont& fuente) const;
};

// A picture a window offers for the computation it shows: its name in the
// menu and how to build it (the model may be computed here, once).
struct DibujoOfrecido {
    QString nombre;
    std::function<std::unique_ptr<Dibujo>()> construir;
};

// The picture painted at `ancho` pixels across (or wider when it needs) in
// `fuente` and `paleta`, on the palette's base, at `escala` device pixels a
// pixel; the texts it painted go to `textos` when given.
QImage imagen(const Dibujo& dibujo, int ancho, const QFont& fuente, const QPalette& paleta, qreal escala = 1,
              std::vector<TextoPintado>* textos = nullptr);

} // namespace dibujo
