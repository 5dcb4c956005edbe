#include "classical/FormTraza.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kMargen = 4;  // pixels left and right of the text

double paso_letra(const QFont& fuente) { return QFontMetricsF(fuente).horizontalAdvance(QLatin1Char('M')); }

} // namespace

int DelegadoTraza::ancho_celda(const QFont& fuente, qsizetype letras) {
    const double ancho = std::ceil(paso_letra(fuente) * static_cast<double>(letras)) + 2 * kMargen;
    return static_cast<int>(std::min(ancho, static_cast<double>(std::numeric_limits<int>::max() / 2)));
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
    const double x0 = o.rect.left() + kMargen;
    int izquierda = o.rect.left(), derecha = o.rect.right();
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(vista)) {
        izquierda = std::max(izquierda, 0);
        derecha = std::min(derecha, area->viewport()->width());
    }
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
    pintor->restore();
}
