// SPDX-License-Identifier: GPL-3.0-or-later
#include "Teclado.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <QWidget>

// Reads keyboard behaviour off live widgets: the first two functions only inspect focus policies
// and default flags, while the last sends a key press and listens for clicks.
QStringList ordenDeTabulacion(QWidget* primero, const QStringList& solo) {
    QStringList orden;
    QWidget* c = primero;
    // The focus chain is circular, so the walk ends on coming back to `primero`, which must not be
    // null.
    do {
        if ((c->focusPolicy() & Qt::TabFocus) && (solo.isEmpty() || solo.contains(c->objectName())))
            orden << c->objectName();
        c = c->nextInFocusChain();
    } while (c != primero);
    return orden;
}

QString botonPorDefecto(const QWidget* ventana) {
    QStringList nombres;
    for (const QPushButton* b : ventana->findChildren<QPushButton*>())
        if (b->isDefault()) nombres << b->objectName();
    return nombres.join(',');
}

QString loQuePulsaEnter(QWidget* campo) {
    QWidget* ventana = campo->window();
    QStringList pulsados;
    QList<QMetaObject::Connection> conexiones;
    for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>())
        conexiones << QObject::connect(b, &QAbstractButton::clicked, [&pulsados, b] { pulsados << b->objectName(); });
    ventana->activateWindow();
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_Return);
    // The lambdas hold a reference to the local `pulsados`, so they must not outlive this call.
    for (const auto& c : conexiones) QObject::disconnect(c);
    return pulsados.join(',');
}
