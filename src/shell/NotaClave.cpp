// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/NotaClave.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

NotaClave::NotaClave(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("NotaClave"));
    auto* icono = new QLabel(this);
    icono->setObjectName(QStringLiteral("IconoNota"));
    const int lado = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    icono->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(lado, lado));
    icono->setAlignment(Qt::AlignTop);
    texto_ = new QLabel(this);
    texto_->setObjectName(QStringLiteral("TextoNota"));
    texto_->setWordWrap(true);
    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(icono, 0, Qt::AlignTop);
    capa->addWidget(texto_, 1);
    // Hidden explicitly, so that showing the parent window later does not bring up an empty note.
    hide();
}

void NotaClave::mostrar(const QStringList& lineas) {
    texto_->setText(lineas.join(QLatin1Char('\n')));
    // An empty list clears the text and hides the whole widget, icon included. A list with one
    // empty string is not empty, so it would show the icon alone.
    setVisible(!lineas.isEmpty());
}

QString NotaClave::texto() const { return texto_->text(); }
