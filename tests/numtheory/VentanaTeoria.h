#pragma once
// Checks the number-theory window tests share: what the keyboard does and
// whether a label shows its whole text.
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

// The controls among `nombres` in the order the Tab key visits them, starting
// at the first of them.
inline QStringList ordenDeTabulacion(QWidget* ventana, const QStringList& nombres) {
    QWidget* primero = ventana->findChild<QWidget*>(nombres.first());
    QStringList orden;
    QWidget* c = primero;
    do {
        if (nombres.contains(c->objectName()) && (c->focusPolicy() & Qt::TabFocus)) orden << c->objectName();
        c = c->nextInFocusChain();
    } while (c != primero);
    return orden;
}

// Whether the label's text, laid out as the label lays it out, fits inside it
// (once the window's layout has given the label the room its new text asks for).
inline bool seVeEntera(const QLabel* etiqueta) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect caja = etiqueta->contentsRect();
    const int forma = static_cast<int>(etiqueta->alignment()) | (etiqueta->wordWrap() ? Qt::TextWordWrap : 0);
    return caja.contains(etiqueta->fontMetrics().boundingRect(caja, forma, etiqueta->text()));
}
