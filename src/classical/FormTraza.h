// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing of the Vigenere trace rows: one long monospaced text per cell, laid
// out on a fixed grid of character cells so the three rows line up letter by
// letter. Only the characters inside the visible part of the view are drawn,
// so a trace of any length scrolls as quickly as a short one.
#include <QStyledItemDelegate>

class DelegadoTraza : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Width in pixels of a cell that holds `letras` characters in `fuente`.
    static int ancho_celda(const QFont& fuente, qsizetype letras);

    // Where the text of a cell starts, in view coordinates. A column can be
    // only so wide; when the text is wider still, the column's scroll range is
    // spread over the whole text, so that scrolling to the end of the column
    // brings the text's end into view.
    static double inicio_texto(int izquierda_celda, int ancho_columna, int ancho_vista, int ancho_texto);

    // The horizontal scroll that brings letter `letra` of a text of `letras`
    // letters to the middle of the view (as far as the column scrolls): the
    // inverse of inicio_texto.
    static int desplazamiento_hasta(const QFont& fuente, qsizetype letra, qsizetype letras, int ancho_columna, int ancho_vista);

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
};
