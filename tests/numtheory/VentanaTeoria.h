#pragma once
// Checks the number-theory window tests share: whether a label shows its
// whole text.
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

// Whether the label's text, laid out as the label lays it out, fits inside it.
inline bool seVeEntera(const QLabel* etiqueta) {
    const QRect caja = etiqueta->contentsRect();
    const int forma = static_cast<int>(etiqueta->alignment()) | (etiqueta->wordWrap() ? Qt::TextWordWrap : 0);
    return caja.contains(etiqueta->fontMetrics().boundingRect(caja, forma, etiqueta->text()));
}
