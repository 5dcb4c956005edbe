// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes and the general error handler.
#include "platform/Errores.h"

#include <QString>
#include <exception>

class QWidget;

namespace mensajes {

// An error message the program writes itself: "ERROR : " and the text (the
// prefix comes from errores::mensaje, like the computation's messages).
QString error(const QString& texto);

inline const QString kCampoVacio = QString::fromStdString(errores::kCampoVacio);
inline const QString kNoNumero = QString::fromStdString(errores::kNoNumero);

// The program's one message box: modal, the text and an OK button.
void mostrar(const QString& texto, QWidget* padre = nullptr);

// The general error handler: shows the error's own text (UTF-8) in the message
// box. The event that raised it has been abandoned; the window stays open.
void informarError(const std::exception& error);

} // namespace mensajes
