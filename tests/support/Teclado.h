// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the keyboard does in a window: the order the Tab key visits its
// controls, which button is the default and what Enter presses.
#include <QString>
#include <QStringList>

class QWidget;

// The objectNames of the controls the Tab key visits, once round the focus
// chain from `primero` (included); controls that take no Tab focus are
// passed over. With `solo` given, only those names are listed.
QStringList ordenDeTabulacion(QWidget* primero, const QStringList& solo = {});

// The objectName of the window's default button; the names joined by ","
// when there are several, empty when there is none.
QString botonPorDefecto(const QWidget* ventana);

// Presses Enter in `campo`, with its window active and the focus in it, and
// gives the objectNames of the window's buttons that the press clicked
// (joined by ",", empty when none).
QString loQuePulsaEnter(QWidget* campo);
