// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/FormDibujoRegistros.h"

#include "widgets/Texto.h"

#include <QFontMetricsF>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace FormDibujoRegistros {

namespace {

using DibujoRegistros::PasoGeffe;
using DibujoRegistros::PasoMassey;
using DibujoRegistros::Registro;
using DibujoRegistros::Tramo;

// The cast to qlonglong picks one overload of toString(); where std::int64_t is a plain long, the
// call would otherwise be ambiguous. Spanish grouping applies, so 12345 reads "12.345".
QString num(std::int64_t n) { return QLocale(QLocale::Spanish).toString(static_cast<qlonglong>(n)); }
QString bit(char c) { return QString(QLatin1Char(c)); }

// The sizes of a register's drawing in a font.
struct Medidas {
    qreal h;       // a line of text
    // The larger of two digits' width and 1.3 lines. With a line of 20 and a digit 10 wide, that
    // is max(20, 26) = 26, beside a cell height of 28 and a drop of 24.
    qreal celda;   // a cell's width
    qreal alto;    // a cell's height
    qreal bajada;  // from the cells down to the feedback line
    explicit Medidas(const QFontMetricsF& fm)
        : h(fm.height()), celda(std::max(fm.horizontalAdvance(QStringLiteral("0")) * 2, fm.height() * 1.3)), alto(fm.height() * 1.4),
          bajada(fm.height() * 1.2) {}
};

// An omitted stretch: its length; the taps it holds go in the caption.
QString textoOmitido(const Tramo& t) { return QStringLiteral("…%1…").arg(num(t.largo())); }

// The cells' layout: the stretches and each one's width.
struct Fila {
    std::vector<Tramo> tramos;
    // In drawing order. pintarRegistro() walks tramos again and takes one entry per cell or box,
    // so both must be filled and read in the same sequence.
    std::vector<qreal> anchos;  // one per place: a cell, or an omitted stretch's box
    qreal total = 0;
};

// Fits the register into `ancho` by asking for fewer and fewer cells. The result can still be
// wider than `ancho` once the lower bound is reached, so a caller must read `total` to know the
// real width.
Fila disponer(const Registro& r, qreal ancho, const QFontMetricsF& fm) {
    const Medidas m(fm);
    auto medir = [&](std::int32_t celdas) {
        Fila f;
        f.tramos = DibujoRegistros::tramos(r, celdas);
        for (const Tramo& t : f.tramos) {
            if (t.omitido)
                f.anchos.push_back(fm.horizontalAdvance(textoOmitido(t)) + m.h);
            else
                for (std::int32_t p = t.desde; p <= t.hasta; ++p) f.anchos.push_back(m.celda);
        }
        for (qreal a : f.anchos) f.total += a;
        return f;
    };
    const std::int32_t menos = 2 + DibujoRegistros::kLugaresOmitido;
    // The first guess treats each place as one cell wide. The bound `menos` also catches a zero or
    // negative width, which is how anchoMinimoRegistro() gets the narrowest layout.
    std::int32_t celdas = std::max<std::int32_t>(menos, static_cast<std::int32_t>(ancho / m.celda));
    // The guess can be too wide because an omitted box is as wide as its text. For 260 units and
    // cells of 26 it starts at 10, and tries 9, 8 and so on while the total exceeds 260.
    Fila f = medir(celdas);
    while (f.total > ancho && celdas > menos) f = medir(--celdas);
    return f;
}

// Room left and right of the cells: the output arrow with its text, the
// feedback coming back up.
qreal margenIzquierdo(const QString& salida, const QFontMetricsF& fm) { return fm.horizontalAdvance(salida) + fm.height() * 2.5; }
qreal margenDerecho(const QFontMetricsF& fm) { return fm.height() * 2.5; }

} // namespace

// The height that pintarRegistro() returns and both tamanoPara() and zonaResaltada() add up: title
// 1.2 lines, cells 1.4, drop 1.2 and 1.2 below, 5 lines in all. A line of 20 gives 100. A change
// to the vertical layout of pintarRegistro() has to be matched here.
qreal altoRegistro(const QFont& fuente) {
    const QFontMetricsF fm(fuente);
    const Medidas m(fm);
    return m.h * 1.2 + m.alto + m.bajada + m.h * 1.2;
}

// Laying out for width 0 forces the shortest arrangement disponer() can give; the margins are the
// ones pintarRegistro() subtracts before its own layout.
qreal anchoMinimoRegistro(const Registro& r, const QString& salida, const QFont& fuente) {
    const QFontMetricsF fm(fuente);
    return margenIzquierdo(salida, fm) + disponer(r, 0, fm).total + margenDerecho(fm);
}

// Draws one register with `origen` as its top left corner and returns the height used, so that the
// caller can move down. The layout is worked out again on each call from the painter's current
// font, and `marcada` highlights position 1 and the output's text.
qreal pintarRegistro(dibujo::Lienzo& l, const QPointF& origen, qreal ancho, const Registro& r, const QString& titulo,
                     const QString& salida, bool marcada) {
    QPainter& p = l.pintor();
    const QFontMetricsF fm(p.font(), p.device());
    const Medidas m(fm);
    const dibujo::Colores& c = l.colores();
    const qreal izq = margenIzquierdo(salida, fm), der = margenDerecho(fm);
    const Fila fila = disponer(r, ancho - izq - der, fm);

    l.texto(QRectF(origen.x(), origen.y(), ancho, m.h), fm.elidedText(titulo, Qt::ElideRight, ancho), Qt::AlignLeft | Qt::AlignVCenter);
    const qreal y = origen.y() + m.h * 1.2;
    const qreal x0 = origen.x() + izq;

    // The cells, and where each tapped one stands.
    std::vector<qreal> tomasX;
    qreal x = x0;
    std::size_t lugar = 0;
    // Both stay at x0 if no cell for position 1 or L is drawn, as in an empty register; the output
    // arrow and the feedback then meet at the same point.
    qreal xPrimera = x0, xUltima = x0;
    for (const Tramo& t : fila.tramos) {
        if (t.omitido) {
            // An omitted stretch uses up a single entry of `anchos` however many positions it
            // covers. Its taps are not added to tomasX, so no line goes down from the box.
            const qreal w = fila.anchos[lugar++];
            p.save();
            p.setPen(QPen(c.texto, 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(x, y, w, m.alto));
            p.restore();
            l.texto(QRectF(x, y, w, m.alto), textoOmitido(t));
            x += w;
            continue;
        }
        for (std::int32_t pos = t.desde; pos <= t.hasta; ++pos) {
            const qreal w = fila.anchos[lugar++];
            // Positions count from 1, and the binary search needs `tomas` in ascending order; out
            // of order, some taps would be missed.
            const bool toma = std::binary_search(r.tomas.begin(), r.tomas.end(), pos);
            // Position 3 reads estado[2]. A position past the end of the state gets a blank
            // instead of reading out of range.
            const char b = static_cast<std::size_t>(pos) <= r.estado.size() ? r.estado[static_cast<std::size_t>(pos - 1)] : ' ';
            l.caja(QRectF(x, y, w, m.alto), bit(b), pos == 1 && marcada, toma);
            if (toma) tomasX.push_back(x + w / 2);
            if (pos == 1) xPrimera = x;
            if (pos == r.L) xUltima = x + w;
            x += w;
        }
    }
    const qreal medio = y + m.alto / 2;

    // The output, from position 1.
    const qreal xSalida = origen.x() + fm.horizontalAdvance(salida) + m.h * 0.5;
    l.flecha(QPointF(xPrimera, medio), QPointF(xSalida, medio));
    l.texto(QRectF(origen.x(), y, fm.horizontalAdvance(salida), m.alto), salida, Qt::AlignLeft | Qt::AlignVCenter,
            marcada ? c.serie : QColor());

    // The taps down to the feedback line, which goes back up into position L.
    const qreal yBus = y + m.alto + m.bajada * 0.7;
    // The line goes up 1.5 lines to the right of the last cell (0.6 of a margin of 2.5), which
    // leaves one line's width for the feedback bit written beside it.
    const qreal xVuelta = xUltima + der * 0.6;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c.serie, 1.5));
    for (qreal tx : tomasX) {
        p.drawLine(QPointF(tx, y + m.alto), QPointF(tx, yBus));
        p.setBrush(c.serie);
        p.drawEllipse(QPointF(tx, yBus), 2.5, 2.5);
    }
    // tomasX is filled from left to right, so its front is the leftmost visible tap. With none,
    // the horizontal line has no length and only the rise into position L remains.
    const qreal xDesde = tomasX.empty() ? xVuelta : tomasX.front();
    p.drawLine(QPointF(xDesde, yBus), QPointF(xVuelta, yBus));
    p.drawLine(QPointF(xVuelta, yBus), QPointF(xVuelta, medio));
    p.restore();
    l.flecha(QPointF(xVuelta, medio), QPointF(xUltima, medio), c.serie);
    // The sum's value beside the line going up.
    const QString fb = bit(r.realimentacion);
    l.texto(QRectF(xVuelta + m.h * 0.2, yBus - m.h, fm.horizontalAdvance(fb) + 2, m.h), fb, Qt::AlignLeft | Qt::AlignVCenter, c.serie);
    return altoRegistro(p.font());
}

// ---------------------------------------------------------------------------

namespace {

// A line of text across the picture, cut with "…" when it does not fit.
void linea(dibujo::Lienzo& l, qreal x, qreal& y, qreal ancho, const QString& texto, const QColor& color = {}) {
    const QFontMetricsF fm(l.pintor().font(), l.pintor().device());
    l.texto(QRectF(x, y, ancho, fm.height()), fm.elidedText(texto, Qt::ElideRight, ancho), Qt::AlignLeft | Qt::AlignVCenter, color);
    y += fm.height() * 1.3;
}

// A row of bit boxes after a caption; the box `marcada` (-1: none) marked.
qreal filaDeBits(dibujo::Lienzo& l, qreal x, qreal y, qreal ancho, const QString& rotulo, const QString& bits, int marcada) {
    const QFontMetricsF fm(l.pintor().font(), l.pintor().device());
    const Medidas m(fm);
    const qreal w = fm.horizontalAdvance(rotulo) + m.h * 0.5;
    l.texto(QRectF(x, y, w, m.alto), rotulo, Qt::AlignLeft | Qt::AlignVCenter);
    qreal cx = x + w;
    // Boxes that would cross the right edge are dropped whole. With x = 0, a width of 200, a
    // caption of 60 and cells of 26, five boxes fit (the last ends at 190) and the sixth, ending
    // at 216, is left out.
    for (int i = 0; i < bits.size() && cx + m.celda <= x + ancho; ++i, cx += m.celda)
        l.caja(QRectF(cx, y, m.celda, m.alto), bits.mid(i, 1), i == marcada, i == marcada);
    return m.alto;
}

const qreal kMargen = 8;

// The bits that left Massey's register last (at most 8), beside its output.
QString textoSalidos(const PasoMassey& m) {
    if (m.salidos.empty()) return QStringLiteral("←");
    // With 10 bits out, substr(2) keeps the last 8; with fewer than 8 the whole string is shown.
    const std::size_t n = std::min<std::size_t>(m.salidos.size(), 8);
    return QStringLiteral("…%1 ←").arg(QString::fromLatin1(m.salidos.substr(m.salidos.size() - n)));
}

// "3 tomas (posiciones L - e + 1)".
QString tomas(const Registro& r) {
    // The position formula reverses the exponents: for L = 4, the term D^4 taps position 1 and D^1
    // taps position 4.
    const auto n = static_cast<std::int64_t>(r.tomas.size());
    return QStringLiteral("%1 %2 (posición L − e + 1 por cada término D^e)").arg(num(n), n == 1 ? QStringLiteral("toma") : QStringLiteral("tomas"));
}

} // namespace

// The model is used at once to load step 0, so it must not be null; dibujosGeffe() checks that
// before building the drawing.
DibujoGeffe::DibujoGeffe(std::unique_ptr<DibujoRegistros::Geffe> modelo) : modelo_(std::move(modelo)) { actual_ = modelo_->en(0); }

QString DibujoGeffe::titulo() const { return QStringLiteral("Registros del generador"); }

// A negative step, meaning no step chosen, shows step 0. The state is kept in actual_, which the
// size, the painting and the highlighted zone all read.
void DibujoGeffe::irAPaso(int paso) { actual_ = modelo_->en(paso < 0 ? 0 : paso); }

QSize DibujoGeffe::tamanoPara(int ancho, const QFont& fuente) const {
    const QFontMetricsF fm(fuente);
    qreal minimo = 0;
    // The widest register at the current step rules, measured with a sample label, since "x1 = 0"
    // stands in for either bit value.
    for (std::size_t i = 0; i < 3; ++i)
        minimo = std::max(minimo, anchoMinimoRegistro(actual_.registros[i], QStringLiteral("x%1 = 0").arg(i + 1), fuente));
    minimo = std::max(minimo, fm.horizontalAdvance(QStringLiteral("Salida: ")) + 4 * Medidas(fm).celda);
    // One line for the step, three registers with half a line after each, four lines for the
    // formulas and their gap, and the output row. With a line of 20 that is 8 + 26 + 330 + 104 +
    // 28 + 8 = 504.
    const qreal alto = kMargen + fm.height() * 1.3 + 3 * (altoRegistro(fuente) + fm.height() * 0.5) + 4 * fm.height() * 1.3 +
                       fm.height() * 1.4 + kMargen;
    // The width can exceed the one asked for when the registers do not fit in it even with their
    // cells omitted.
    return {std::max(ancho, static_cast<int>(std::ceil(minimo + 2 * kMargen))), static_cast<int>(std::ceil(alto))};
}

// The order and spacing of what is drawn here is repeated by hand in tamanoPara() and
// zonaResaltada(); a line added or moved must be carried over to both.
void DibujoGeffe::pintar(dibujo::Lienzo& l, const QSize& sitio) const {
    const QFontMetricsF fm(l.pintor().font(), l.pintor().device());
    const qreal ancho = sitio.width() - 2 * kMargen;
    qreal y = kMargen;
    const PasoGeffe& g = actual_;
    linea(l, kMargen, y, ancho, QStringLiteral("Paso %1 de %2").arg(num(g.paso), num(modelo_->bits())));
    static const char* const nombres[] = {"Registro 1 (selector)", "Registro 2", "Registro 3"};
    for (std::size_t i = 0; i < 3; ++i) {
        const Registro& r = g.registros[i];
        const QString titulo = QStringLiteral("%1: L = %2, tomas en %3").arg(QString::fromLatin1(nombres[i]), num(r.L),
                                                                          r.tomas.empty() ? QStringLiteral("ninguna") : [&] {
                                                                              QStringList t;
                                                                              for (std::int32_t p : r.tomas) t << num(p);
                                                                              return t.join(QStringLiteral(", "));
                                                                          }());
        // The register whose bit comes out is marked: register 3 when x1 is 1, register 2 otherwise.
        const bool elegido = i == 0 || (g.x[0] == '1' ? i == 2 : i == 1);
        y += pintarRegistro(l, QPointF(kMargen, y), ancho, r, titulo, QStringLiteral("x%1 = %2").arg(i + 1).arg(bit(g.x[i])), elegido);
        y += fm.height() * 0.5;
    }
    // The products modulo 2 are 1 only when both bits are. For x1 = 1, x2 = 1, x3 = 0 the line
    // reads z = 1 + 1 + 0 = 0, which is x3: with x1 = 1 the two terms holding x2 cancel out.
    const char x1x2 = g.x[0] == '1' && g.x[1] == '1' ? '1' : '0', x1x3 = g.x[0] == '1' && g.x[2] == '1' ? '1' : '0';
    linea(l, kMargen, y, ancho, QStringLiteral("Función combinadora: z = x2 + x1·x2 + x1·x3 (módulo 2)"));
    linea(l, kMargen, y, ancho,
          QStringLiteral("z = %1 + %2 + %3 = %4").arg(bit(g.x[1]), bit(x1x2), bit(x1x3), bit(g.z)), l.colores().serie);
    linea(l, kMargen, y, ancho,
          g.x[0] == '1' ? QStringLiteral("Como x1 = 1, sale el bit del registro 3.") : QStringLiteral("Como x1 = 0, sale el bit del registro 2."));
    y += fm.height() * 0.2;
    // This step's bit is appended last, so its index equals anteriores.size(), the count
    // zonaResaltada() uses to find the box.
    const QString bits = QString::fromLatin1(g.anteriores) + bit(g.z);
    filaDeBits(l, kMargen, y, ancho, QStringLiteral("Salida: "), bits, static_cast<int>(bits.size()) - 1);
}

std::optional<QRectF> DibujoGeffe::zonaResaltada(const QSize& sitio, const QFont& fuente) const {
    // The line z = … and the output bit of this step at the end of the output
    // row, laid out as pintar() lays them.
    const QFontMetricsF fm(fuente);
    const Medidas m(fm);
    // Skips the step's line, the three registers and the combining formula. With a line of 20, yZ
    // is 8 + 26 + 330 + 26 = 390, the row starts at 390 + 52 + 4 = 446, and the zone is 84 high.
    const qreal yZ = kMargen + fm.height() * 1.3 + 3 * (altoRegistro(fuente) + fm.height() * 0.5) + fm.height() * 1.3;
    const qreal yFila = yZ + 2 * fm.height() * 1.3 + fm.height() * 0.2;
    const int marcada = static_cast<int>(actual_.anteriores.size());
    const qreal derecha = sitio.width() - kMargen;
    // The zone is held inside the right margin, however many bits come before this one.
    const qreal x = std::min(kMargen + fm.horizontalAdvance(QStringLiteral("Salida: ")) + m.h * 0.5 + marcada * m.celda, derecha - m.celda);
    return QRectF(x, yZ, m.celda, yFila + m.alto - yZ);
}

// ---------------------------------------------------------------------------

DibujoMassey::DibujoMassey(std::shared_ptr<const traza::Traza> t) : traza_(std::move(t)) { irAPaso(-1); }

QString DibujoMassey::titulo() const { return QStringLiteral("Registro de C(D)"); }

void DibujoMassey::irAPaso(int fila) {
    // If the model gives nothing for the row, the drawing stays on the step it already showed. The
    // trace is dereferenced unchecked, so it must not be null.
    if (auto p = DibujoRegistros::massey(*traza_, fila)) actual_ = std::move(*p);
}

QSize DibujoMassey::tamanoPara(int ancho, const QFont& fuente) const {
    const QFontMetricsF fm(fuente);
    // The sample caption reserves room for an index of five digits, so this part of the minimum
    // does not change from step to step.
    const qreal minimo = std::max(anchoMinimoRegistro(actual_.registro, textoSalidos(actual_), fuente),
                                  fm.horizontalAdvance(QStringLiteral("Secuencia desde s00000: ")) + 4 * Medidas(fm).celda);
    // Two caption lines, the register, four lines and the row of bits; with a line of 20, 8 + 52 +
    // 100 + 104 + 28 + 8 = 300. Both the step view and the final view are drawn within this one
    // height.
    const qreal alto = kMargen + 2 * fm.height() * 1.3 + altoRegistro(fuente) + 4 * fm.height() * 1.3 + fm.height() * 1.4 + kMargen;
    return {std::max(ancho, static_cast<int>(std::ceil(minimo + 2 * kMargen))), static_cast<int>(std::ceil(alto))};
}

// Two views share the captions and the register: the final one goes on to show the continuation
// and returns early, the step one compares the prediction with the bit that enters.
void DibujoMassey::pintar(dibujo::Lienzo& l, const QSize& sitio) const {
    const PasoMassey& m = actual_;
    const qreal ancho = sitio.width() - 2 * kMargen;
    qreal y = kMargen;
    const QString C = texto::aQt(m.polinomio);
    const QString salidos = textoSalidos(m);
    if (m.final) {
        linea(l, kMargen, y, ancho, QStringLiteral("Registro que genera la secuencia: C(D) = %1, L = %2").arg(C, num(m.registro.L)));
        linea(l, kMargen, y, ancho, QStringLiteral("Estado: los últimos %1 bits de la secuencia; %2").arg(num(m.registro.L), tomas(m.registro)));
    } else {
        linea(l, kMargen, y, ancho, QStringLiteral("Paso n = %1: el registro de C(D) = %2, L = %3").arg(num(m.n), C, num(m.registro.L)));
        // The state is the L bits before s_n: for n = 10 and L = 4, s6 … s9. L = 0 and L = 1 have
        // their own wording because a range would make no sense for them.
        linea(l, kMargen, y, ancho,
              m.registro.L == 0 ? QStringLiteral("Estado: vacío (L = 0); predice 0.")
                : m.registro.L == 1 ? QStringLiteral("Estado: s%1; %2").arg(num(m.n - 1), tomas(m.registro))
                                    : QStringLiteral("Estado: s%1 … s%2; %3").arg(num(m.n - m.registro.L), num(m.n - 1), tomas(m.registro)));
    }
    // The title is empty, since the lines above already describe the register, but its 1.2 lines
    // of height are still taken.
    y += pintarRegistro(l, QPointF(kMargen, y), ancho, m.registro, QString(), salidos, false);
    const dibujo::Colores& c = l.colores();
    if (m.final) {
        filaDeBits(l, kMargen, y, ancho, QStringLiteral("Continuación: "), QString::fromLatin1(m.continuacion), -1);
        // filaDeBits() does not move `y`: 1.4 lines clear the boxes and 0.2 more separate the
        // text.
        y += QFontMetricsF(l.pintor().font(), l.pintor().device()).height() * 1.6;
        linea(l, kMargen, y, ancho,
              m.largo_continuacion > 0 ? QStringLiteral("La ventana muestra %1 bits de continuación en la línea de resultados.").arg(num(m.largo_continuacion))
                                       : QStringLiteral("Los bits que salen de la realimentación continúan la secuencia."));
        return;
    }
    const char prediccion = m.registro.realimentacion;
    linea(l, kMargen, y, ancho, QStringLiteral("El registro predice %1; entra s%2 = %3.").arg(bit(prediccion), num(m.n), bit(m.sn)));
    // The sum is modulo 2, so Δ is 1 exactly when prediction and bit differ: a prediction of 1
    // with s_n = 0 gives 1. The value shown comes from the model and is not worked out here.
    linea(l, kMargen, y, ancho, QStringLiteral("Discrepancia: Δ = s%1 + predicción = %2").arg(num(m.n), bit(m.delta)),
          m.delta == '1' ? c.aviso : c.serie);
    linea(l, kMargen, y, ancho,
          m.delta == '1' ? QStringLiteral("Tras el paso: C(D) = %1, L = %2").arg(texto::aQt(m.despues), num(m.L_despues))
                         : QStringLiteral("Δ = 0: C(D) y L no cambian."));
    // The row begins at s_n itself, which is why box 0 is the marked one.
    filaDeBits(l, kMargen, y, ancho, QStringLiteral("Secuencia desde s%1: ").arg(num(m.n)), QString::fromLatin1(m.entrantes), 0);
}

std::optional<QRectF> DibujoMassey::zonaResaltada(const QSize&, const QFont& fuente) const {
    if (actual_.final) return std::nullopt;  // the end marks no bit
    // The prediction, the discrepancy and s_n, the first box of the
    // sequence's row, laid out as pintar() lays them.
    const QFontMetricsF fm(fuente);
    const Medidas m(fm);
    // Starts below the two captions and the register, and the row comes three lines further down.
    // With a line of 20 the zone runs from 160 to 238 + 28 = 266.
    const qreal yPrediccion = kMargen + 2 * fm.height() * 1.3 + altoRegistro(fuente);
    const qreal yFila = yPrediccion + 3 * fm.height() * 1.3;
    // The caption must be the same text pintar() gives to filaDeBits(), with the same half line
    // after it, or the zone would end off the first box.
    const qreal xBit = kMargen + fm.horizontalAdvance(QStringLiteral("Secuencia desde s%1: ").arg(num(actual_.n))) + m.h * 0.5;
    return QRectF(kMargen, yPrediccion, xBit + m.celda - kMargen, yFila + m.alto - yPrediccion);
}

// ---------------------------------------------------------------------------

std::vector<dibujo::DibujoOfrecido> dibujosGeffe(std::shared_ptr<const traza::Traza> t) {
    // The null check has to come first, as the others read the trace. A trace without a generated
    // sequence, or with an empty one, offers no drawing.
    if (!t || !t->resultado("SecGenerada") || t->resultado("SecGenerada")->texto.empty()) return {};
    // The lambda holds its own shared pointer, so the trace outlives the caller's copy, and the
    // model is built only when the drawing is opened. The return type is spelled out because
    // nullptr and the concrete pointer would not deduce to one type.
    return {{QStringLiteral("Registros del generador"), [t]() -> std::unique_ptr<dibujo::Dibujo> {
                 auto modelo = DibujoRegistros::Geffe::de(t);
                 if (!modelo) return nullptr;
                 return std::make_unique<DibujoGeffe>(std::move(modelo));
             }}};
}

std::vector<dibujo::DibujoOfrecido> dibujosMassey(std::shared_ptr<const traza::Traza> t) {
    // Working out row 0 serves as the test of whether the trace can be drawn at all; its result is
    // thrown away and the drawing computes its own step when opened.
    if (!t || !DibujoRegistros::massey(*t, 0)) return {};
    return {{QStringLiteral("Registro de C(D)"), [t] { return std::make_unique<DibujoMassey>(t); }}};
}

} // namespace FormDibujoRegistros
