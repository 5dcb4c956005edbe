// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exercise window opened from its record, with the aids the record asks
// for (the limits of its fields, the step view, practice, the table actions),
// as the main menu opens it.
#include "ayudas/Ayudas.h"
#include "shell/Registro.h"

#include <QDialog>

#include <memory>

class StringGrid;

// The record of a window, by its objectName (null: none), and its step grid.
inline const registro::Practica* registroDe(const QWidget* ventana) { return registro::porVentana(ventana->objectName()); }
inline StringGrid* rejillaDe(QWidget* ventana) {
    const registro::Practica* p = registroDe(ventana);
    return p ? ayudas::rejillaDe(ventana, *p) : nullptr;
}

template <class Ventana>
std::unique_ptr<Ventana> abrirVentana(const char* ventana) {
    const registro::Practica* p = registro::porVentana(QString::fromLatin1(ventana));
    return std::unique_ptr<Ventana>(p ? static_cast<Ventana*>(ayudas::abrir(*p)) : nullptr);
}

// The record's window, opened from it and shown, with inputs its button
// `boton` computes on without a message: the texts it opens with, or else
// the record's first worked example. Nothing has been clicked in it yet.
std::unique_ptr<QDialog> abrirConDatos(const registro::Practica& p, const QString& boton);
