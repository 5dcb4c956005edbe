// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/FormDibujoGolomb.h"

#include "sequences/P06_Golom.h"
#include "widgets/Texto.h"

#include <QFontMetricsF>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace FormDibujoGolomb {

namespace {

// Draws two pictures of a Golomb check: the autocorrelation at each shift, and the runs of each
// length against the number expected. dibujosGolomb decides from the trace which pictures to offer
// and hands out functions that build the model and its drawing on request. A drawing first says
// what size it wants for a width and font, then paints into the size it is given. Heights are
// counted in lines of text in both places, so a line added to the painting must be added to the
// size too.
const qreal kMargen = 8;

// Groups the digits in the Spanish way, 1000000 as 1.000.000, so a point here separates thousands
// while in real it marks the decimals.
QString num(std::int64_t n) { return QLocale(QLocale::Spanish).toString(static_cast<qlonglong>(n)); }
// A value as the window writes it (three decimals, the point).
QString real(double x) { return QString::fromLatin1(P06_Golom::formato_real(x)); }

// Measures with the painter's own font and device, so the widths also hold where the resolution is
// not the screen's.
QFontMetricsF metricas(dibujo::Lienzo& l) { return QFontMetricsF(l.pintor().font(), l.pintor().device()); }

// A line of text across the picture, cut with "…" when it does not fit.
void linea(dibujo::Lienzo& l, qreal x, qreal& y, qreal ancho, const QString& texto, const QColor& color = {}) {
    const QFontMetricsF fm = metricas(l);
    l.texto(QRectF(x, y, ancho, fm.height()), fm.elidedText(texto, Qt::ElideRight, ancho), Qt::AlignLeft | Qt::AlignVCenter, color);
    // y is the caller's, moved down 1.3 lines so that successive calls stack their texts.
    y += fm.height() * 1.3;
}

// A legend entry: a small swatch in `color`, then its text; returns its width.
qreal leyenda(dibujo::Lienzo& l, qreal x, qreal y, const QColor& color, const QString& texto, bool linea = false) {
    const QFontMetricsF fm = metricas(l);
    // The swatch sets the other distances: with a line height of 20 it is 14 wide, the text starts
    // 35 to the right, and the width returned is 35, the text and a gap of 20.
    const qreal lado = fm.height() * 0.7;
    QPainter& p = l.pintor();
    if (linea) {
        p.save();
        p.setPen(QPen(color, 2, Qt::DashLine));
        p.drawLine(QPointF(x, y + fm.height() / 2), QPointF(x + 2 * lado, y + fm.height() / 2));
        p.restore();
    } else {
        p.fillRect(QRectF(x + lado / 2, y + (fm.height() - lado) / 2, lado, lado), color);
    }
    const qreal w = fm.horizontalAdvance(texto) + 2;
    l.texto(QRectF(x + 2.5 * lado, y, w, fm.height()), texto, Qt::AlignLeft | Qt::AlignVCenter);
    return 2.5 * lado + w + fm.height();
}

} // namespace

// ---------------------------------------------------------------------------
// AC(k)
// ---------------------------------------------------------------------------

DibujoAutocorrelacion::DibujoAutocorrelacion(DibujoGolomb::Autocorrelacion modelo) : modelo_(std::move(modelo)) {}

QString DibujoAutocorrelacion::titulo() const { return QStringLiteral("Autocorrelación AC(k)"); }

// Leaves room on the left for "-1.000", the widest label of the axis. Above go two lines of text
// and the label of the failing shift; below, the shifts and three legend lines. With a line height
// of 20 that is 84 above and 112 below. The plot keeps at least 40 each way, however small the
// picture.
QRectF DibujoAutocorrelacion::area(const QSize& sitio, const QFont& fuente) const {
    const QFontMetricsF fm(fuente);
    const qreal izq = kMargen + fm.horizontalAdvance(QStringLiteral("-1.000")) + fm.height() * 0.6;
    const qreal arriba = kMargen + 2 * fm.height() * 1.3 + fm.height() * 1.2;
    const qreal abajo = fm.height() * 1.3 + 3 * fm.height() * 1.3 + kMargen;
    return QRectF(izq, arriba, std::max<qreal>(40, sitio.width() - izq - kMargen - fm.height()), std::max<qreal>(40, sitio.height() - arriba - abajo));
}

// Adds the same bands as area to a plot of 12 lines or 30% of the width, whichever is more: with a
// line height of 20 and a width of 1000, 84 + 300 + 112 = 496.
QSize DibujoAutocorrelacion::tamanoPara(int ancho, const QFont& fuente) const {
    const QFontMetricsF fm(fuente);
    const qreal minimo = fm.horizontalAdvance(QStringLiteral("-1.000")) + 24 * fm.height();
    const int w = std::max(ancho, static_cast<int>(std::ceil(minimo)));
    const qreal alto = kMargen + 2 * fm.height() * 1.3 + fm.height() * 1.2 + std::max<qreal>(12 * fm.height(), w * 0.3) +
                       fm.height() * 1.3 + 3 * fm.height() * 1.3 + kMargen;
    return {w, static_cast<int>(std::ceil(alto))};
}

// Paints from top to bottom with y as the running position. The two lines of text must fit in the
// height that area keeps above the plot, since the plot's place does not depend on y.
void DibujoAutocorrelacion::pintar(dibujo::Lienzo& l, const QSize& sitio) const {
    const QFontMetricsF fm = metricas(l);
    const dibujo::Colores& c = l.colores();
    QPainter& p = l.pintor();
    const qreal ancho = sitio.width() - 2 * kMargen;
    const std::int64_t N = modelo_.N();
    qreal y = kMargen;
    linea(l, kMargen, y, ancho, QStringLiteral("AC(k) para cada desplazamiento k = 1 … %1 (N = %2)").arg(num(N - 1), num(N)));
    const auto dif = modelo_.primeraDiferencia();
    linea(l, kMargen, y, ancho,
          dif ? QStringLiteral("G3 no se cumple: AC(%1) = %2 y AC(%3) = %4 difieren.")
                    .arg(num(*dif - 1), real(modelo_.acAnterior()), num(*dif), real(modelo_.acDiferencia()))
              : QStringLiteral("G3 se cumple: AC(k) vale lo mismo en todos los desplazamientos."),
          dif ? c.aviso : c.serie);

    const QRectF a = area(sitio, p.font());
    // Turns a value into a height, 1 at the top and -1 at the bottom: 0.5 falls a quarter of the
    // way down.
    auto yDe = [&a](double v) { return a.top() + (1 - v) / 2 * a.height(); };
    // The frame and the lines at 1, 0 and -1.
    p.save();
    p.setPen(QPen(c.referencia, 1));
    p.drawRect(a);
    for (double v : {1.0, 0.0, -1.0}) {
        p.drawLine(QPointF(a.left() - fm.height() * 0.3, yDe(v)), QPointF(a.right(), yDe(v)));
        const QString t = real(v);
        l.texto(QRectF(kMargen, yDe(v) - fm.height() / 2, a.left() - kMargen - fm.height() * 0.4, fm.height()), t,
                Qt::AlignRight | Qt::AlignVCenter);
    }
    p.restore();

    // Each pixel column: AC's least to greatest value over its shifts.
    const int columnas = std::max(1, static_cast<int>(a.width()));
    // Asks for no more columns than the plot has pixels across. The width is then divided by the
    // number received, which must not be 0; sequences of fewer than two characters, with no shift
    // to show, are kept out by dibujosGolomb.
    const auto cols = modelo_.columnas(columnas);
    const qreal paso = a.width() / static_cast<qreal>(cols.size());
    auto xDe = [&](std::int64_t k) {
        // The column holding shift k.
        const auto it = std::lower_bound(cols.begin(), cols.end(), k, [](const auto& col, std::int64_t v) { return col.hasta < v; });
        return a.left() + (static_cast<qreal>(it - cols.begin()) + 0.5) * paso;
    };
    p.save();
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const qreal x = a.left() + static_cast<qreal>(i) * paso;
        const qreal arriba = yDe(cols[i].maximo), abajo = yDe(cols[i].minimo);
        // Columns wider than 4 pixels leave a quarter free on either side; narrower ones touch and
        // are at least 1 pixel wide. The extra pixel above and below keeps a column visible when
        // its least and greatest values are equal.
        p.fillRect(QRectF(x + (paso > 4 ? paso * 0.25 : 0), arriba - 1, paso > 4 ? paso * 0.5 : std::max<qreal>(1, paso), abajo - arriba + 2),
                   c.serie);
    }
    // -1/N, dashed, over the values.
    p.setPen(QPen(c.otra, 2, Qt::DashLine));
    p.drawLine(QPointF(a.left(), yDe(modelo_.referencia())), QPointF(a.right(), yDe(modelo_.referencia())));
    // Where G3 stops.
    if (dif) {
        p.setPen(QPen(c.aviso, 2));
        const qreal x = xDe(*dif);
        p.drawLine(QPointF(x, a.top() - fm.height() * 0.2), QPointF(x, a.bottom()));
        const QString t = QStringLiteral("k = %1").arg(num(*dif));
        const qreal w = fm.horizontalAdvance(t) + 4;
        // Centred on the line, but held inside the margins so that a shift near either end keeps
        // its whole label.
        const qreal xt = std::clamp(x - w / 2, kMargen, sitio.width() - kMargen - w);
        l.texto(QRectF(xt, a.top() - fm.height() * 1.2, w, fm.height()), t, Qt::AlignCenter, c.aviso);
    }
    p.restore();

    // The first and last shifts under the axis, and the legend.
    y = a.bottom() + fm.height() * 0.2;
    const QString uno = QStringLiteral("k = 1"), ultimo = QStringLiteral("k = %1").arg(num(N - 1));
    l.texto(QRectF(a.left(), y, fm.horizontalAdvance(uno) + 2, fm.height()), uno, Qt::AlignLeft | Qt::AlignVCenter);
    const qreal wu = fm.horizontalAdvance(ultimo) + 2;
    l.texto(QRectF(a.right() - wu, y, wu, fm.height()), ultimo, Qt::AlignRight | Qt::AlignVCenter);
    y += fm.height() * 1.3;
    qreal x = kMargen;
    // Fewer columns than the N - 1 shifts means that some column covers several, as 999 shifts on
    // 500 columns do, and its bar then spans a range.
    x += leyenda(l, x, y, c.serie, cols.size() < static_cast<std::size_t>(N - 1) ? QStringLiteral("AC(k): mínimo y máximo de cada columna")
                                                                                  : QStringLiteral("AC(k)"));
    y += fm.height() * 1.3;
    leyenda(l, kMargen, y, c.otra, QStringLiteral("−1/N = %1, el valor de una m-secuencia").arg(real(modelo_.referencia())), true);
    // area keeps room for this third line whether or not it is drawn, so the plot has the same
    // size in both cases.
    if (dif) {
        y += fm.height() * 1.3;
        leyenda(l, kMargen, y, c.aviso, QStringLiteral("primer k con AC(k) distinto de AC(k − 1)"), true);
    }
}

// ---------------------------------------------------------------------------
// Runs
// ---------------------------------------------------------------------------

namespace {

struct Grupos {
    qreal barra, ancho;  // a bar's width, a length's group
    std::size_t caben;   // lengths drawn
};

// Starts from the narrowest group that holds two bars or the longest length's number, then widens
// it if there is room. Without lengths, caben is 0 and nothing is drawn.
Grupos medirGrupos(const DibujoGolomb::Rachas& r, qreal anchoArea, const QFontMetricsF& fm) {
    Grupos g{};
    g.barra = std::max<qreal>(6, fm.height() * 0.6);
    std::int64_t mayor = 1;
    for (const auto& l : r.longitudes) mayor = std::max(mayor, l.k);
    g.ancho = std::max(2 * g.barra + fm.height() * 0.8, fm.horizontalAdvance(num(mayor)) + fm.height() * 0.5);
    // Few lengths take wider groups, up to six lines' height each.
    if (!r.longitudes.empty())
        g.ancho = std::max(g.ancho, std::min(anchoArea / static_cast<qreal>(r.longitudes.size()), fm.height() * 6));
    // Has to follow the final width of the group. With a line height of 20 and 3 lengths on 600
    // pixels, the share of 200 is cut to 120, and the bar takes 30, since 30% would be 36.
    g.barra = std::max(g.barra, std::min(g.ancho * 0.3, fm.height() * 1.5));
    // The cast drops a group that fits only in part: groups of 44 on 600 pixels give 13. The floor
    // of 1 draws the first length even in a narrower area.
    g.caben = std::min(r.longitudes.size(), static_cast<std::size_t>(std::max<qreal>(1, anchoArea / g.ancho)));
    return g;
}

} // namespace

DibujoRachas::DibujoRachas(DibujoGolomb::Rachas modelo, QString tolerancia) : modelo_(std::move(modelo)), tolerancia_(std::move(tolerancia)) {}

QString DibujoRachas::titulo() const { return QStringLiteral("Rachas por longitud"); }

// A row is the index of a length. Rows outside the list become -1, which no index in pintar
// equals, so no group is marked.
void DibujoRachas::irAPaso(int fila) { marcada_ = fila >= 0 && static_cast<std::size_t>(fila) < modelo_.longitudes.size() ? fila : -1; }

QSize DibujoRachas::tamanoPara(int ancho, const QFont& fuente) const {
    const QFontMetricsF fm(fuente);
    const qreal minimo = fm.horizontalAdvance(QStringLiteral("1.000.000")) + 20 * fm.height();
    const int w = std::max(ancho, static_cast<int>(std::ceil(minimo)));
    // Counts the bands of pintar: three lines of text, the plot, two lines under the axis and
    // three of legend. With a line height of 20 and a width of 1000 that is 8 + 78 + 300 + 52 + 78
    // + 8 = 524.
    const qreal alto = kMargen + 3 * fm.height() * 1.3 + std::max<qreal>(12 * fm.height(), w * 0.3) + 2 * fm.height() * 1.3 +
                       3 * fm.height() * 1.3 + kMargen;
    return {w, static_cast<int>(std::ceil(alto))};
}

// Unlike the other drawing, places the plot from y, after the lines of text above it, and gives it
// the height that remains.
void DibujoRachas::pintar(dibujo::Lienzo& l, const QSize& sitio) const {
    const QFontMetricsF fm = metricas(l);
    const dibujo::Colores& c = l.colores();
    QPainter& p = l.pintor();
    const qreal ancho = sitio.width() - 2 * kMargen;
    const auto& r = modelo_;
    qreal y = kMargen;
    linea(l, kMargen, y, ancho, QStringLiteral("Rachas de cada longitud k: %1 en total; se esperan total / 2^k").arg(num(r.total)));
    linea(l, kMargen, y, ancho, QStringLiteral("Tolerancia (Rango racha): %1").arg(tolerancia_));
    QStringList fallan;
    for (const auto& lg : r.longitudes)
        if (lg.falla()) fallan << num(lg.k);
    linea(l, kMargen, y, ancho,
          r.cumple ? QStringLiteral("G2 se cumple en todas las longitudes.")
                   : QStringLiteral("G2 no se cumple en %1 %2.").arg(fallan.size() == 1 ? QStringLiteral("la longitud") : QStringLiteral("las longitudes"),
                                                                      fallan.join(QStringLiteral(", "))),
          r.cumple ? c.serie : c.aviso);

    // The scale: linear for small counts, else logarithmic (the halving is
    // then a straight descent).
    double mayor = 1;
    // Takes in the top of the tolerance band as well as the totals, so that neither leaves the
    // plot. Starting from 1 keeps the divisions in escala away from 0.
    for (const auto& lg : r.longitudes) mayor = std::max({mayor, static_cast<double>(lg.total), lg.esperadas + r.tolerancia});
    const bool logaritmica = mayor > 32;
    const qreal izq = kMargen + fm.horizontalAdvance(num(static_cast<std::int64_t>(std::ceil(mayor)))) + fm.height() * 0.6;
    const qreal altoArea = sitio.height() - y - 2 * fm.height() * 1.3 - 3 * fm.height() * 1.3 - kMargen;
    const QRectF a(izq, y + fm.height() * 0.5, sitio.width() - izq - kMargen, std::max<qreal>(40, altoArea - fm.height() * 0.5));
    auto escala = [&](double v) {
        // The lower edge of a band can be negative: 0.5 expected with a tolerance of 1 gives -0.5,
        // which is drawn on the axis.
        v = std::max(0.0, v);
        // The 1 added gives a count of 0 a place at the bottom of the logarithmic scale. With
        // mayor = 255, a count of 15 stands at 4 / 8, halfway up.
        return logaritmica ? std::log2(1 + v) / std::log2(1 + mayor) : v / mayor;
    };
    auto yDe = [&](double v) { return a.bottom() - escala(v) * a.height(); };

    p.save();
    p.setPen(QPen(c.referencia, 1));
    p.drawLine(a.bottomLeft(), a.bottomRight());
    p.drawLine(a.bottomLeft(), a.topLeft());
    // The logarithmic axis is marked at 0 and then in steps of 16: mayor = 300 gives 0, 1, 16 and
    // 256. The linear one has two marks, 0 and 6 for mayor = 6.5.
    std::vector<double> marcas{0};
    if (logaritmica)
        for (double v = 1; v <= mayor; v *= 16) marcas.push_back(v);
    else
        marcas.push_back(std::floor(mayor));
    for (double v : marcas) {
        p.drawLine(QPointF(a.left() - fm.height() * 0.3, yDe(v)), QPointF(a.left(), yDe(v)));
        l.texto(QRectF(kMargen, yDe(v) - fm.height() / 2, a.left() - kMargen - fm.height() * 0.4, fm.height()),
                num(static_cast<std::int64_t>(v)), Qt::AlignRight | Qt::AlignVCenter);
    }
    p.restore();

    const Grupos g = medirGrupos(r, a.width(), fm);
    for (std::size_t i = 0; i < g.caben; ++i) {
        const auto& lg = r.longitudes[i];
        const qreal x = a.left() + static_cast<qreal>(i) * g.ancho;
        // Painted before the rest of the group, which would otherwise be hidden under it.
        if (static_cast<int>(i) == marcada_) p.fillRect(QRectF(x, a.top(), g.ancho, a.height()), c.marca);
        // The expected number with the tolerance either side.
        QColor banda = c.referencia;
        banda.setAlpha(90);
        const qreal yAlto = yDe(lg.esperadas + r.tolerancia), yBajo = yDe(lg.esperadas - r.tolerancia);
        // y grows downwards, so the larger value has the smaller y. The minimum of 1 pixel keeps
        // the band visible with a tolerance of 0.
        p.fillRect(QRectF(x + 1, yAlto, g.ancho - 2, std::max<qreal>(1, yBajo - yAlto)), banda);
        p.save();
        p.setPen(QPen(c.referencia, 2));
        p.drawLine(QPointF(x + 1, yDe(lg.esperadas)), QPointF(x + g.ancho - 1, yDe(lg.esperadas)));
        p.restore();
        // Zeros beside ones.
        const qreal x0 = x + (g.ancho - 2 * g.barra) / 2;
        // Both bars rise from the axis instead of being stacked, as heights on a logarithmic scale
        // do not add up.
        p.fillRect(QRectF(x0, yDe(static_cast<double>(lg.ceros)), g.barra, a.bottom() - yDe(static_cast<double>(lg.ceros))), c.serie);
        p.fillRect(QRectF(x0 + g.barra, yDe(static_cast<double>(lg.unos)), g.barra, a.bottom() - yDe(static_cast<double>(lg.unos))), c.otra);
        // The total, a dot: red where the length fails.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(lg.falla() ? c.aviso : c.texto);
        // Sits where the two bars meet, at the height of the total, and is drawn after them so
        // that they do not cover it.
        p.drawEllipse(QPointF(x + g.ancho / 2, yDe(static_cast<double>(lg.total))), fm.height() * 0.22, fm.height() * 0.22);
        p.restore();
        const QString k = num(lg.k);
        l.texto(QRectF(x, a.bottom() + fm.height() * 0.15, g.ancho, fm.height()), k, Qt::AlignCenter,
                lg.falla() ? c.aviso : QColor());
    }
    y = a.bottom() + fm.height() * 1.3;
    // The notice takes the place of the axis caption, so the legend below stays where it is: 20
    // lengths with room for 13 report 7 left out.
    if (g.caben < r.longitudes.size())
        linea(l, kMargen, y, ancho,
              QStringLiteral("Se dibujan las %1 primeras longitudes; %2 más no caben.").arg(num(static_cast<std::int64_t>(g.caben)),
                                                                                          num(static_cast<std::int64_t>(r.longitudes.size() - g.caben))));
    else
        linea(l, kMargen, y, ancho, logaritmica ? QStringLiteral("Longitud k (escala logarítmica)") : QStringLiteral("Longitud k"));
    qreal x = kMargen;
    x += leyenda(l, x, y, c.serie, QStringLiteral("rachas de ceros"));
    leyenda(l, x, y, c.otra, QStringLiteral("rachas de unos"));
    y += fm.height() * 1.3;
    x = kMargen;
    x += leyenda(l, x, y, c.texto, QStringLiteral("total"));
    leyenda(l, x, y, c.aviso, QStringLiteral("total de una longitud que falla"));
    y += fm.height() * 1.3;
    leyenda(l, kMargen, y, c.referencia, QStringLiteral("esperadas ± tolerancia"));
}

// ---------------------------------------------------------------------------

std::vector<dibujo::DibujoOfrecido> dibujosGolomb(std::shared_ptr<const traza::Traza> t) {
    std::vector<dibujo::DibujoOfrecido> r;
    if (!t) return r;
    // A trace can lack G3: the window also publishes one when the tolerance cannot be converted,
    // before G2 and G3 are added.
    if (t->resultado("G3") && t->entrada("Sec").size() >= 2)
        r.push_back({QStringLiteral("Autocorrelación AC(k)"), [t]() -> std::unique_ptr<dibujo::Dibujo> {
                         // The model is built when the drawing is asked for. The function holds
                         // its own share of the trace, which therefore lives on if the window
                         // publishes another; without a model it returns null.
                         auto m = DibujoGolomb::Autocorrelacion::de(*t);
                         if (!m) return nullptr;
                         return std::make_unique<DibujoAutocorrelacion>(std::move(*m));
                     }});
    // Builds the runs just to learn whether there are any to offer; the function below builds them
    // again for the drawing.
    if (DibujoGolomb::rachas(*t))
        r.push_back({QStringLiteral("Rachas por longitud"), [t]() -> std::unique_ptr<dibujo::Dibujo> {
                         auto m = DibujoGolomb::rachas(*t);
                         if (!m) return nullptr;
                         return std::make_unique<DibujoRachas>(std::move(*m), texto::aQt(t->entrada("Rango_racha")));
                     }});
    return r;
}

} // namespace FormDibujoGolomb
