// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks the number-theory window tests share: whether a label shows its
// whole text.
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

// Whether the label's text, laid out as the label lays it out, fits inside it
// (once the window's layout has given the label the room its new text asks for).
inline bool seVeEntera(const QLabel* etiqueta) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect caja = etiqueta->contentsRect();
    const int forma = static_cast<int>(etiqueta->alignment()) | (etiqueta->wordWrap() ? Qt::TextWordWrap : 0);
    return caja.contains(etiqueta->fontMetrics().boundingRect(caja, forma, etiqueta->text()));
}
