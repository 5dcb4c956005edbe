#pragma once
// Checks the window tests of this folder share.
#include "shell/Catalogo.h"

#include <QDialog>
#include <QStringList>
#include <QWidget>

#include <memory>

// The objectNames of the controls the Tab key visits, starting at `primero`.
inline QStringList ordenDeTabulacion(QWidget* primero) {
    QStringList orden;
    QWidget* c = primero;
    do {
        if (c->focusPolicy() & Qt::TabFocus) orden << c->objectName();
        c = c->nextInFocusChain();
    } while (c != primero);
    return orden;
}

// Whether the main-menu entry `entrada` opens a window of class Ventana.
template <class Ventana>
bool seAbreDesdeElMenu(const char* entrada) {
    const auto fabrica = catalogo::buscar(QString::fromLatin1(entrada));
    if (!fabrica) return false;
    const std::unique_ptr<QDialog> ventana(fabrica(nullptr));
    return qobject_cast<Ventana*>(ventana.get()) != nullptr;
}
