// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour of the step view's marks: the palette's highlight, translucent so
// the text under a mark stays readable in light and dark palettes alike.
#include <QColor>
#include <QPalette>

inline QColor colorMarca(const QPalette& paleta) {
    QColor color = paleta.color(QPalette::Highlight);
    color.setAlpha(110);
    return color;
}
