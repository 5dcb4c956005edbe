// SPDX-License-Identifier: GPL-3.0-or-later
#include "des/FormDibujo09_DES.h"

#include "des/P09_DES.h"
#include "des/Pasos09_DES.h"
#include "widgets/Texto.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace FormDibujo09_DES {
namespace {

using Dibujo09_DES::Parte;

QString q(const std::string& s) { return texto::aQt(s); }
QString n(int v) { return QString::number(v); }

// The bits are written in the fixed-width font of the window's size, so
// that groups line up.
QFont fija(const QFont& fuente) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (fuente.pointSizeF() > 0) f.setPointSizeF(fuente.pointSizeF());
    else if (fuente.pixelSize() > 0) f.setPixelSize(fuente.pixelSize());
    return f;
}

// Where everything goes, from the two fonts' metrics: a column of labels on
// the left, then the round's rows, each as wide as the eight S-box columns
// (or the two halves, whichever is wider), with the lines of L and R beside.
struct Disposicion {
    qreal h = 0;       // line height (the taller font's)
    qreal margen = 0;  // around the picture and inside boxes
    qreal etiquetas = 0;  // width of the labels' column
    qreal canal = 0;      // width of the gutters L and R run down
    qreal col = 0, hueco = 0;  // an S-box column and the gap between two
    qreal ancho = 0, x0 = 0;   // the rows' width and left edge
    qreal mitad = 0;           // a half's box
    qreal titulo = 0;          // height of the title line

    // A row's left edge for column j of 8, and for the left or right half.
    qreal xCol(int j) const { return x0 + j * (col + hueco); }
    qreal xMitad(int lado) const { return lado == 0 ? x0 : x0 + ancho - mitad; }
    qreal total() const { return x0 + ancho + canal + margen; }
};

const char* const kEtiquetas[] = {"E(R15)", "\u2295 K16", "E \u2295 K", "Cajas S", "Salidas", "f(R15, K16)",
                                  "\u2295 L15", "Intercambio", "Subclave", "Rotadas", "K16"};

QFont negrita(QFont f) {
    f.setBold(true);
    return f;
}

// The title line: the round and its two rules.
QString encabezado(const Dibujo09_DES::Ronda& r) {
    const QString p = texto::aQt(r.anterior), k = QString::number(r.subclave);
    QString s = QStringLiteral("Ronda %1").arg(r.fila);
    if (r.descifrado) s += QStringLiteral(" del descifrado, con la subclave K") + k;
    s += QStringLiteral(": L%1 = R%2, R%1 = L%2 \u2295 f(R%2, K%1)").arg(k, p);
    // After the last round the halves are exchanged once more.
    if (r.fila == 16) s += QStringLiteral("; la salida es IP^(-1) de R%1 L%1").arg(k);
    return s;
}

// The layout in `propia` (the window's font) on `dispositivo` (null: the
// screen).
Disposicion disponer(const QFont& propia, const QPaintDevice* dispositivo, const QString& titulo) {
    const QFontMetricsF p(propia, dispositivo), m(fija(propia), dispositivo), b(negrita(propia), dispositivo);
    Disposicion d;
    d.h = std::max(p.height(), m.height());
    d.margen = std::ceil(p.averageCharWidth());
    const qreal cm = m.horizontalAdvance(QLatin1Char('0'));
    // Labels are bold when their part is highlighted.
    for (const char* e : kEtiquetas) d.etiquetas = std::max(d.etiquetas, b.horizontalAdvance(QString::fromUtf8(e)));
    d.etiquetas += 2 * d.margen;
    d.canal = 2 * d.margen;
    d.hueco = d.margen;
    d.col = std::max({6 * cm, p.horizontalAdvance(QStringLiteral("col. 15")), p.horizontalAdvance(QStringLiteral("fila 3"))}) +
            2 * d.margen;
    // A half: 32 bits in four groups, or 28 bits of C or D.
    d.mitad = std::max(m.horizontalAdvance(QStringLiteral("11110000 10101010 11110000 10101010")),
                       m.horizontalAdvance(QStringLiteral("1111000011001100101010101111"))) +
              2 * d.margen;
    d.ancho = std::max(8 * d.col + 7 * d.hueco, 2 * d.mitad + 4 * d.hueco);
    // The notes beside the arrows go left of the middle.
    for (const QString& nota : {QStringLiteral("E: expansión de 32 a 48 bits"), QStringLiteral("P: permutación de los 32 bits"), QStringLiteral("rotan 2 posiciones a la izquierda"),
                                QStringLiteral("PC-2: 48 de sus 56 bits")})
        d.ancho = std::max(d.ancho, 2 * (p.horizontalAdvance(nota) + d.margen));
    d.x0 = d.margen + d.etiquetas + d.canal;
    // The title may need more than the rows.
    d.ancho = std::max(d.ancho, b.horizontalAdvance(titulo) + 2 * d.margen - d.etiquetas - 2 * d.canal);
    d.col = (d.ancho - 7 * d.hueco) / 8;
    d.titulo = d.h + d.margen;
    return d;
}

// The rows from top to bottom: their heights and the arrows' room between them.
struct Filas {
    qreal titulo, mitades, e, k, suma, cajas, salidas, f, r, nuevas, plan, rotadas, subclave, fin;
};

Filas filas(const Disposicion& d) {
    const qreal caja2 = 2 * d.h + d.margen;  // a box with a caption and a value
    const qreal caja1 = d.h + d.margen;      // a box with one line
    const qreal flecha = 1.5 * d.h;          // room for an arrow with its note
    Filas f{};
    qreal y = d.margen;
    f.titulo = y;
    y += d.titulo + d.margen;
    f.mitades = y;
    y += caja2 + flecha;
    f.e = y;
    y += caja1 + d.margen;
    f.k = y;
    y += caja1 + d.margen;
    f.suma = y;
    y += caja1 + flecha;
    f.cajas = y;
    y += 4 * d.h + d.margen + flecha;
    f.salidas = y;
    y += caja1 + flecha;
    f.f = y;
    y += caja2 + flecha;
    f.r = y;
    y += caja2 + 2 * flecha;
    f.nuevas = y;
    y += caja2 + 2 * d.margen;
    f.plan = y;
    y += caja2 + flecha;
    f.rotadas = y;
    y += caja2 + flecha;
    f.subclave = y;
    y += caja2 + d.margen;
    f.fin = y;
    return f;
}

QString agrupados(const std::string& bits, std::size_t ancho) { return q(P09_DES::agrupar(bits, ancho)); }

} // namespace

Ronda::Ronda(Dibujo09_DES::Ronda ronda) : ronda_(std::move(ronda)) {}

QString Ronda::titulo() const {
    return QStringLiteral("Ronda %1%2").arg(ronda_.fila).arg(ronda_.descifrado ? QStringLiteral(" del descifrado") : QString());
}

void Ronda::irAPaso(int paso) { resalte_ = Dibujo09_DES::parte(paso); }

QSize Ronda::tamanoPara(int ancho, const QFont& fuente) const {
    const Disposicion d = disponer(fuente, nullptr, encabezado(ronda_));
    const Filas f = filas(d);
    return {std::max(ancho, static_cast<int>(std::ceil(d.total()))), static_cast<int>(std::ceil(f.fin))};
}

void Ronda::pintar(dibujo::Lienzo& lienzo, const QSize& sitio) const {
    QPainter& pintor = lienzo.pintor();
    const QFont propia = pintor.font(), bits = fija(propia);
    Disposicion d = disponer(propia, pintor.device(), encabezado(ronda_));
    // Centred in the room it is given.
    const qreal sobra = std::max<qreal>(0, (sitio.width() - d.total()) / 2);
    d.x0 += sobra;
    const Filas f = filas(d);
    const dibujo::Colores& c = lienzo.colores();
    const Dibujo09_DES::Ronda& r = ronda_;
    const QString Lp = "L" + q(r.anterior), Rp = "R" + q(r.anterior), Kk = "K" + n(r.subclave);
    const QString Lk = "L" + n(r.subclave), Rk = "R" + n(r.subclave);
    const Parte parte = resalte_.parte;

    auto etiqueta = [&](qreal y, qreal alto, const QString& texto, bool resaltada = false) {
        pintor.setFont(resaltada ? negrita(propia) : propia);
        lienzo.texto(QRectF(sobra + d.margen, y, d.etiquetas - d.margen, alto), texto, Qt::AlignLeft | Qt::AlignVCenter);
        pintor.setFont(propia);
    };
    // A box with a caption line in the window's font and a value line in the
    // fixed one (no caption: the value alone).
    auto caja = [&](const QRectF& sitio_caja, const QString& leyenda, const QString& valor, bool resaltada) {
        lienzo.caja(sitio_caja, QString(), resaltada, resaltada);
        QRectF dentro = sitio_caja.adjusted(d.margen / 2, d.margen / 2, -d.margen / 2, -d.margen / 2);
        if (!leyenda.isEmpty()) {
            lienzo.texto(QRectF(dentro.left(), dentro.top(), dentro.width(), d.h), leyenda);
            dentro.setTop(dentro.top() + d.h);
        }
        pintor.setFont(bits);
        lienzo.texto(dentro, valor);
        pintor.setFont(propia);
    };
    auto abajo = [&](qreal x, qreal y0, qreal y1, const QString& nota = {}) {
        lienzo.flecha(QPointF(x, y0), QPointF(x, y1));
        if (!nota.isEmpty())
            lienzo.texto(QRectF(d.x0, y0, x - d.x0 - d.margen / 2, y1 - y0), nota, Qt::AlignRight | Qt::AlignVCenter);
    };
    const qreal caja1 = d.h + d.margen, caja2 = 2 * d.h + d.margen;
    auto filaDeOcho = [&](qreal y, auto valor, auto resaltada) {
        for (int j = 0; j < 8; ++j) caja(QRectF(d.xCol(j), y, d.col, caja1), QString(), valor(j), resaltada(j));
    };
    auto seis = [](const std::string& b, int j) { return QString::fromStdString(b.substr(static_cast<std::size_t>(j) * 6, 6)); };
    const bool esCaja = parte == Parte::caja;
    auto laCaja = [&](int j) { return esCaja && resalte_.caja == j; };

    // The title.
    pintor.setFont(negrita(propia));
    lienzo.texto(QRectF(sobra + d.margen, f.titulo, d.total() - 2 * d.margen, d.titulo), encabezado(r), Qt::AlignLeft | Qt::AlignVCenter);
    pintor.setFont(propia);

    // L and R before the round.
    const QRectF cajaL(d.xMitad(0), f.mitades, d.mitad, caja2), cajaR(d.xMitad(1), f.mitades, d.mitad, caja2);
    caja(cajaL, Lp, agrupados(r.L_ant, 8), parte == Parte::suma_L);
    caja(cajaR, Rp, agrupados(r.R_ant, 8), parte == Parte::expansion);

    // f: E, the sum with K, the boxes, P.
    const qreal xE = d.x0 + d.ancho / 2;
    abajo(cajaR.center().x(), cajaR.bottom(), f.e, QStringLiteral("E: expansión de 32 a 48 bits"));
    etiqueta(f.e, caja1, "E(" + Rp + ")", parte == Parte::expansion);
    filaDeOcho(f.e, [&](int j) { return seis(r.expandido, j); },
               [&](int j) { return parte == Parte::expansion || parte == Parte::suma_clave || laCaja(j); });
    etiqueta(f.k, caja1, QStringLiteral("\u2295 ") + Kk, parte == Parte::suma_clave);
    filaDeOcho(f.k, [&](int j) { return seis(r.K, j); }, [&](int j) { return parte == Parte::suma_clave || laCaja(j); });
    etiqueta(f.suma, caja1, QStringLiteral("E \u2295 K"), parte == Parte::suma_clave);
    filaDeOcho(f.suma, [&](int j) { return seis(r.sumado, j); }, [&](int j) { return parte == Parte::suma_clave || laCaja(j); });
    etiqueta(f.cajas, 4 * d.h + d.margen, QStringLiteral("Cajas S"), esCaja);
    for (int j = 0; j < 8; ++j) {
        const Dibujo09_DES::Caja& s = r.cajas[static_cast<std::size_t>(j)];
        const qreal x = d.xCol(j) + d.col / 2;
        abajo(x, f.suma + caja1, f.cajas);
        const QRectF sitioCaja(d.xCol(j), f.cajas, d.col, 4 * d.h + d.margen);
        lienzo.caja(sitioCaja, QString(), laCaja(j), laCaja(j));
        const QString lineas[] = {"S" + n(j + 1), "fila " + n(s.fila), "col. " + n(s.columna), QStringLiteral("= ") + n(s.valor)};
        for (int l = 0; l < 4; ++l)
            lienzo.texto(QRectF(sitioCaja.left(), sitioCaja.top() + d.margen / 2 + l * d.h, d.col, d.h), lineas[l]);
        abajo(x, sitioCaja.bottom(), f.salidas);
    }
    etiqueta(f.salidas, caja1, QStringLiteral("Salidas"), esCaja || parte == Parte::permutacion);
    filaDeOcho(f.salidas, [&](int j) { return QString::fromStdString(r.cajas[static_cast<std::size_t>(j)].salida); },
               [&](int j) { return laCaja(j) || parte == Parte::permutacion; });
    abajo(xE, f.salidas + caja1, f.f, QStringLiteral("P: permutación de los 32 bits"));
    const QString fk = "f(" + Rp + ", " + Kk + ")";
    etiqueta(f.f, caja2, fk, parte == Parte::permutacion);
    const QRectF cajaF(xE - d.mitad / 2, f.f, d.mitad, caja2);
    caja(cajaF, fk, agrupados(r.f, 8), parte == Parte::permutacion || parte == Parte::suma_L);

    // The sum with L: L's line comes down the left gutter.
    const qreal xL = d.x0 - d.canal / 2;
    const QRectF cajaSuma(xE - d.mitad / 2, f.r, d.mitad, caja2);
    etiqueta(f.r, caja2, QStringLiteral("\u2295 ") + Lp, parte == Parte::suma_L);
    abajo(cajaF.center().x(), cajaF.bottom(), cajaSuma.top());
    pintor.save();
    pintor.setPen(QPen(parte == Parte::suma_L ? c.serie : c.texto, 1.5));
    pintor.drawLine(QPointF(cajaL.left() + d.margen, cajaL.bottom()), QPointF(cajaL.left() + d.margen, cajaL.bottom() + d.margen));
    pintor.drawLine(QPointF(cajaL.left() + d.margen, cajaL.bottom() + d.margen), QPointF(xL, cajaL.bottom() + d.margen));
    pintor.drawLine(QPointF(xL, cajaL.bottom() + d.margen), QPointF(xL, cajaSuma.center().y()));
    pintor.restore();
    lienzo.flecha(QPointF(xL, cajaSuma.center().y()), QPointF(cajaSuma.left(), cajaSuma.center().y()),
                  parte == Parte::suma_L ? c.serie : QColor());
    caja(cajaSuma, Lp + QStringLiteral(" \u2295 ") + fk, agrupados(r.R, 8), parte == Parte::suma_L);

    // The swap: R before the round becomes the new L (its line comes down
    // the right gutter and crosses), L XOR f the new R.
    const QRectF nuevaL(d.xMitad(0), f.nuevas, d.mitad, caja2), nuevaR(d.xMitad(1), f.nuevas, d.mitad, caja2);
    const qreal xR = d.x0 + d.ancho + d.canal / 2;
    const qreal cruce = cajaSuma.bottom() + d.h;
    pintor.save();
    pintor.setPen(QPen(c.texto, 1.5));
    pintor.drawLine(QPointF(cajaR.right() - d.margen, cajaR.bottom()), QPointF(cajaR.right() - d.margen, cajaR.bottom() + d.margen));
    pintor.drawLine(QPointF(cajaR.right() - d.margen, cajaR.bottom() + d.margen), QPointF(xR, cajaR.bottom() + d.margen));
    pintor.drawLine(QPointF(xR, cajaR.bottom() + d.margen), QPointF(xR, cruce));
    pintor.restore();
    lienzo.flecha(QPointF(xR, cruce), nuevaL.topLeft() + QPointF(nuevaL.width() / 2, 0));
    lienzo.flecha(QPointF(cajaSuma.center().x(), cajaSuma.bottom()), nuevaR.topLeft() + QPointF(nuevaR.width() / 2, 0),
                  parte == Parte::suma_L ? c.serie : QColor());
    etiqueta(f.nuevas, caja2, QStringLiteral("Intercambio"));
    caja(nuevaL, Lk + " = " + Rp, agrupados(r.L, 8), false);
    caja(nuevaR, Rk, agrupados(r.R, 8), parte == Parte::suma_L);

    // The key schedule of this subkey.
    const QString p_ = n(r.subclave - 1), k_ = n(r.subclave);
    etiqueta(f.plan, caja2, QStringLiteral("Subclave"));
    caja(QRectF(d.xMitad(0), f.plan, d.mitad, caja2), "C" + p_, q(r.C_ant), false);
    caja(QRectF(d.xMitad(1), f.plan, d.mitad, caja2), "D" + p_, q(r.D_ant), false);
    const QString rotan = r.desplazamiento == 1 ? QStringLiteral("rotan 1 posición a la izquierda")
                                                : QStringLiteral("rotan %1 posiciones a la izquierda").arg(r.desplazamiento);
    abajo(xE, f.plan + caja2, f.rotadas, rotan);
    etiqueta(f.rotadas, caja2, QStringLiteral("Rotadas"));
    caja(QRectF(d.xMitad(0), f.rotadas, d.mitad, caja2), "C" + k_, q(r.C), false);
    caja(QRectF(d.xMitad(1), f.rotadas, d.mitad, caja2), "D" + k_, q(r.D), false);
    abajo(xE, f.rotadas + caja2, f.subclave, QStringLiteral("PC-2: 48 de sus 56 bits"));
    etiqueta(f.subclave, caja2, Kk, parte == Parte::suma_clave);
    caja(QRectF(d.x0, f.subclave, d.ancho, caja2), Kk, agrupados(r.K, 6), parte == Parte::suma_clave);
}

std::optional<QRectF> Ronda::zonaResaltada(const QSize& sitio, const QFont& fuente) const {
    Disposicion d = disponer(fuente, nullptr, encabezado(ronda_));
    d.x0 += std::max<qreal>(0, (sitio.width() - d.total()) / 2);
    const Filas f = filas(d);
    const qreal caja1 = d.h + d.margen, caja2 = 2 * d.h + d.margen;
    // The rows the part's step reads and writes, across the rows' width (an
    // S-box: its column, from the sum it reads to its output).
    auto banda = [&](qreal y0, qreal y1) { return QRectF(d.x0, y0, d.ancho, y1 - y0); };
    switch (resalte_.parte) {
    case Parte::expansion: return banda(f.mitades, f.e + caja1);
    case Parte::suma_clave: return banda(f.e, f.suma + caja1);
    case Parte::caja: return QRectF(d.xCol(resalte_.caja), f.suma, d.col, f.salidas + caja1 - f.suma);
    case Parte::permutacion: return banda(f.salidas, f.f + caja2);
    case Parte::suma_L: return banda(f.f, f.nuevas + caja2);
    case Parte::ninguna: break;
    }
    return std::nullopt;
}

std::unique_ptr<dibujo::Dibujo> crear(const traza::Traza& t, int fila) {
    auto r = Dibujo09_DES::ronda(t, fila);
    if (!r) return nullptr;
    return std::make_unique<Ronda>(std::move(*r));
}

std::unique_ptr<dibujo::Dibujo> junto_al_calculo(const traza::Traza& t, int fila, const pasos::CalculoOfrecido& ofrecido) {
    auto d = crear(t, fila);
    if (!d) return nullptr;
    const auto deLaFila = Pasos09_DES::calculos(t, fila);
    if (deLaFila.empty() || deLaFila.front().nombre != ofrecido.nombre) return nullptr;
    return d;
}

} // namespace FormDibujo09_DES
