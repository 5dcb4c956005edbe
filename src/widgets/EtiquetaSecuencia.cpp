// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/EtiquetaSecuencia.h"

#include "widgets/ColorMarca.h"
#include "widgets/Texto.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

// Keeps the text as bytes and converts only a stretch of it at each paint, while copying converts
// it whole. The setters store a text or a mark and ask for a repaint; paintEvent then works out
// from both where the shown stretch starts, so no scroll position is kept. A mark outlives a
// change of text and is checked against the new length only when painted.
EtiquetaSecuencia::EtiquetaSecuencia(QWidget* parent) : QFrame(parent), copiar_(new QAction(tr("&Copiar secuencia"), this)) {
    copiar_->setObjectName(QStringLiteral("CopiarSecuencia"));
    copiar_->setShortcut(QKeySequence::Copy);
    // The shortcut acts only while this label has the focus, which a click gives it, so several
    // labels in one window do not compete for it.
    copiar_->setShortcutContext(Qt::WidgetShortcut);
    connect(copiar_, &QAction::triggered, this, &EtiquetaSecuencia::copiar);
    addAction(copiar_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setFocusPolicy(Qt::ClickFocus);
}

void EtiquetaSecuencia::setTexto(std::string texto) {
    texto_ = std::move(texto);
    update();
}

void EtiquetaSecuencia::setText(const QString& text) { setTexto(texto::aAnsi(text)); }

QString EtiquetaSecuencia::text() const { return texto::aQt(texto_); }

void EtiquetaSecuencia::copiar() const { QGuiApplication::clipboard()->setText(text()); }

QSize EtiquetaSecuencia::sizeHint() const {
    const QMargins m = contentsMargins();
    return {fontMetrics().averageCharWidth() * 20 + m.left() + m.right(), fontMetrics().height() + m.top() + m.bottom()};
}

QSize EtiquetaSecuencia::minimumSizeHint() const { return {0, sizeHint().height()}; }

void EtiquetaSecuencia::setMarca(std::size_t desde, std::size_t hasta) {
    marcaDesde_ = desde;
    // A reversed range becomes an empty one, which paints no mark.
    marcaHasta_ = std::max(desde, hasta);
    update();
}

void EtiquetaSecuencia::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    const QRect area = contentsRect();
    // No character is narrower than one pixel: beyond width + 1 characters
    // nothing can be seen, so nothing more is laid out.
    const std::size_t caben = static_cast<std::size_t>(std::max(0, area.width()) + 1);
    // A mark past what fits brings its part of the text into view, the mark
    // near the middle of the line.
    std::size_t inicio = 0;
    // A mark that starts past the end is ignored, which also keeps the unsigned subtractions below
    // from wrapping.
    const bool marcada = marcaHasta_ > marcaDesde_ && marcaDesde_ < texto_.size();
    if (marcada) {
        const int ancho = std::max(1, fontMetrics().averageCharWidth());
        const std::size_t enVista = static_cast<std::size_t>(std::max(1, area.width() / ancho));
        // With 20 characters in view, a mark [50, 51) starts the line at 40; a mark [5, 30) starts
        // it at 0, as the inner minimum stops the subtraction at zero.
        if (marcaHasta_ > enVista) inicio = marcaDesde_ - std::min(marcaDesde_, enVista / 2);
    }
    const std::size_t visibles = std::min(texto_.size() - std::min(inicio, texto_.size()), caben);
    const QString mostrado = texto::aQt(texto_.substr(std::min(inicio, texto_.size()), visibles));
    QPainter pintor(this);
    pintor.setClipRect(area);
    if (marcada) {
        const qsizetype desde = static_cast<qsizetype>(marcaDesde_ - inicio);
        // A mark running past the end is cut there: [8, 20) in 10 characters covers 2.
        const qsizetype cuantos = static_cast<qsizetype>(std::min(marcaHasta_, texto_.size()) - marcaDesde_);
        const QFontMetricsF medida(font());
        const double x = area.left() + medida.horizontalAdvance(mostrado.left(desde));
        pintor.fillRect(QRectF(x, area.top(), medida.horizontalAdvance(mostrado.mid(desde, cuantos)), area.height()),
                        colorMarca(palette()));
    }
    pintor.setPen(palette().color(QPalette::WindowText));
    pintor.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, mostrado);
}
