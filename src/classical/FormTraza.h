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

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
};
