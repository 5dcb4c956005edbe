// SPDX-License-Identifier: GPL-3.0-or-later
#include "salida/Pagina.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace pagina {

namespace {

QFont fuentePie() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setPointSizeF(8);
    return f;
}

} // namespace

void fijarMargenes(QPrinter& impresora) {
    const QMarginsF m = impresora.pageLayout().margins(QPageLayout::Millimeter);
    impresora.setPageMargins(QMarginsF(std::max(m.left(), kMargenMm), std::max(m.top(), kMargenMm),
                                       std::max(m.right(), kMargenMm), std::max(m.bottom(), kMargenMm)),
                             QPageLayout::Millimeter);
}

Hoja hoja(QPrinter& impresora) {
    fijarMargenes(impresora);
    const QRectF r = impresora.pageLayout().paintRectPixels(impresora.resolution());
    Hoja h;
    h.ancho = r.width();
    h.alto = r.height();
    h.pie = 1.6 * QFontMetricsF(fuentePie(), &impresora).lineSpacing();
    return h;
}

void pintarPie(QPainter& p, QPrinter&, const Hoja& hoja, int n, int total) {
    p.save();
    p.setFont(fuentePie());
    p.drawText(QRectF(0, hoja.cuerpo(), hoja.ancho, hoja.pie), Qt::AlignRight | Qt::AlignBottom,
               QStringLiteral("Página %1 de %2").arg(n).arg(total));
    p.restore();
}

std::vector<Pagina> paginar(const std::vector<Pieza>& piezas, double alto) {
    std::vector<Pagina> paginas(1);
    double y = 0;
    const auto nueva = [&](std::size_t i) {
        paginas.emplace_back();
        y = 0;
        if (piezas[i].repetida > 0) {
            paginas.back().repetida = piezas[i].repetida;
            paginas.back().repite = i;
            y = piezas[i].repetida;
        }
    };
    const auto poner = [&](std::size_t i, int desde, int hasta) {
        paginas.back().tramos.push_back({i, desde, hasta, y});
        y += piezas[i].alto(hasta - desde);
    };
    // The least of a piece that may stand at the foot of a page.
    const auto minimo = [](const Pieza& p) {
        return p.alto(p.partible && p.lineas >= 2 * kLineasMinimas ? kLineasMinimas : p.lineas);
    };
    for (std::size_t i = 0; i < piezas.size(); ++i) {
        const Pieza& p = piezas[i];
        const bool vacia0 = paginas.back().tramos.empty();
        if (p.conLaSiguiente && !vacia0) {
            // This piece, the ones going with it, and the start of the next.
            double juntas = 0;
            std::size_t j = i;
            for (; j < piezas.size() && piezas[j].conLaSiguiente; ++j) juntas += piezas[j].alto(piezas[j].lineas);
            if (j < piezas.size()) juntas += minimo(piezas[j]);
            // A run taller than a page would fit nowhere: it starts where it is.
            if (y + juntas > alto && juntas <= alto - p.repetida) nueva(i);
        }
        int hecho = 0;
        for (;;) {
            const bool vacia = paginas.back().tramos.empty();
            const int resto = p.lineas - hecho;
            if (resto <= 0) {  // a piece of no lines: its padding alone
                if (y + p.relleno <= alto || vacia) {
                    poner(i, hecho, hecho);
                    break;
                }
                nueva(i);
                continue;
            }
            const double libre = alto - y - p.relleno;
            const int caben = p.linea > 0 ? static_cast<int>(std::floor(libre / p.linea)) : (libre >= 0 ? resto : 0);
            if (caben >= resto) {
                poner(i, hecho, p.lineas);
                break;
            }
            if (vacia) {
                // Taller than a whole page: as much as the page holds, but
                // for the last kLineasMinimas.
                int n = std::min(caben, resto - kLineasMinimas);
                if (n < kLineasMinimas) n = caben;
                n = std::max(1, n);
                poner(i, hecho, hecho + n);
                hecho += n;
                if (hecho < p.lineas) nueva(i);
                else y = alto;
                if (hecho >= p.lineas) break;
                continue;
            }
            // Cut here, leaving no part shorter than kLineasMinimas, or move.
            const int parte = std::min(caben, resto - kLineasMinimas);
            if (p.partible && parte >= kLineasMinimas) {
                poner(i, hecho, hecho + parte);
                hecho += parte;
            }
            nueva(i);
        }
    }
    return paginas;
}

} // namespace pagina
