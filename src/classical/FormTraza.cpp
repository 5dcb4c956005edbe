// SPDX-License-Identifier: GPL-3.0-or-later
#include "classical/FormTraza.h"

#include "widgets/StringGrid.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Draws trace cells on a grid of equal character steps and holds the geometry that drawing and
// scrolling share. The step is the width of a capital M; cell width, text origin and scroll target
// all derive from it and from the margin, so they have to change together. Painting leaves the
// cell background to the style, then draws the letters in view and the marks over them.
constexpr int kMargen = 4;  // pixels left and right of the text

double paso_letra(const QFont& fuente) { return QFontMetricsF(fuente).horizontalAdvance(QLatin1Char('M')); }

} // namespace

int DelegadoTraza::ancho_celda(const QFont& fuente, qsizetype letras) {
    const double ancho = std::ceil(paso_letra(fuente) * static_cast<double>(letras)) + 2 * kMargen;
    // Capped while still a double, because converting a value beyond the range of int is
    // undefined.
    return static_cast<int>(std::min(ancho, static_cast<double>(std::numeric_limits<int>::max() / 2)));
}

double DelegadoTraza::inicio_texto(int izquierda_celda, int ancho_columna, int ancho_vista, int ancho_texto) {
    // Past this test the column is wider than the view, so the division below never has a zero
    // divisor.
    if (ancho_texto <= ancho_columna || ancho_columna <= ancho_vista) return izquierda_celda;
    const int recorrido = ancho_columna - ancho_vista;  // how far the column scrolls
    const double desplazado = std::clamp(-izquierda_celda, 0, recorrido);
    // With a text of 10000, a column of 5000 and a view of 1000, the full scroll of 4000 gives
    // -9000, which puts the last 1000 pixels of the text in view.
    return -desplazado * (static_cast<double>(ancho_texto) - ancho_vista) / recorrido;
}

int DelegadoTraza::desplazamiento_hasta(const QFont& fuente, qsizetype letra, qsizetype letras, int ancho_columna, int ancho_vista) {
    const double paso = paso_letra(fuente);
    const int ancho_texto = ancho_celda(fuente, letras);
    const int recorrido = std::max(0, ancho_columna - ancho_vista);
    // Centre of the 0-based letter minus half the view. With a step of 10 and a view of 1008,
    // letter 500 gives 5005 + 4 - 504 = 4505; in a text of 10008 and a column of 5008 that scales
    // to 4505 * 4000 / 9000, rounded to 2002.
    double d = paso * (static_cast<double>(letra) + 0.5) + kMargen - ancho_vista / 2.0;
    if (ancho_texto > ancho_columna && recorrido > 0)
        d = d * recorrido / (static_cast<double>(ancho_texto) - ancho_vista);  // the spread scroll range
    return static_cast<int>(std::lround(std::clamp(d, 0.0, static_cast<double>(recorrido))));
}

void DelegadoTraza::paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
    QStyleOptionViewItem o = opcion;
    initStyleOption(&o, indice);
    const QString texto = o.text;
    o.text.clear();  // background, selection and focus as any cell; the text below
    const QWidget* vista = o.widget;
    QStyle* estilo = vista ? vista->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_ItemViewItem, &o, pintor, vista);
    if (texto.isEmpty()) return;

    const double paso = paso_letra(o.font);
    // The step divides below, so a font without a usable width draws no letters.
    if (!(paso > 0)) return;
    double x0 = o.rect.left() + kMargen;
    int izquierda = o.rect.left(), derecha = o.rect.right();
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(vista)) {
        const int ancho_vista = area->viewport()->width();
        izquierda = std::max(izquierda, 0);
        derecha = std::min(derecha, ancho_vista);
        x0 = inicio_texto(o.rect.left(), o.rect.width(), ancho_vista, ancho_celda(o.font, texto.size())) + kMargen;
    }
    // Rounded down so that a letter cut by the left edge is still drawn: with x0 = -996 and a step
    // of 10, the first is 99, which starts at -6.
    const auto primera = static_cast<qsizetype>(std::max(0.0, std::floor((izquierda - x0) / paso)));
    const auto ultima = std::min(texto.size(), static_cast<qsizetype>(std::ceil((derecha - x0) / paso)) + 1);

    pintor->save();
    pintor->setFont(o.font);
    pintor->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    pintor->setClipRect(o.rect);
    const double alto = o.rect.height();
    for (qsizetype i = primera; i < ultima; ++i) {
        const QRectF celda(x0 + paso * static_cast<double>(i), o.rect.top(), paso, alto);
        pintor->drawText(celda, Qt::AlignCenter, texto.at(i));
    }
    // The step view's marks: whole letters of the trace, which line up from row to row.
    if (const auto* rejilla = qobject_cast<const StringGrid*>(vista))
        for (const auto& [desde, hasta] : rejilla->marksAt(indice)) {
            // A negative end means up to the end of the text, and a larger one is cut to its
            // length.
            const qsizetype fin = hasta < 0 ? texto.size() : std::min(hasta, texto.size());
            if (desde >= fin) continue;
            const double izq = x0 + paso * static_cast<double>(std::max<qsizetype>(desde, 0));
            StringGrid::paintMark(pintor, QRectF(izq, o.rect.top(), paso * static_cast<double>(fin - std::max<qsizetype>(desde, 0)), alto),
                                  o.palette);
        }
    pintor->restore();
}
