#include "widgets/EtiquetaSecuencia.h"

#include "widgets/Texto.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

EtiquetaSecuencia::EtiquetaSecuencia(QWidget* parent) : QFrame(parent), copiar_(new QAction(tr("&Copiar secuencia"), this)) {
    copiar_->setObjectName(QStringLiteral("CopiarSecuencia"));
    copiar_->setShortcut(QKeySequence::Copy);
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

void EtiquetaSecuencia::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    const QRect area = contentsRect();
    // No character is narrower than one pixel: beyond width + 1 characters
    // nothing can be seen, so nothing more is laid out.
    const std::size_t visibles = std::min(texto_.size(), static_cast<std::size_t>(std::max(0, area.width()) + 1));
    QPainter pintor(this);
    pintor.setClipRect(area);
    pintor.setPen(palette().color(QPalette::WindowText));
    pintor.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, texto::aQt(texto_.substr(0, visibles)));
}
