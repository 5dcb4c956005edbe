// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What heads a saved or printed table, from the window and its record: the
// name the table is offered under, and the caption, inputs and results
// written above it.
#include "salida/TablaArchivo.h"

#include <QString>

class QWidget;

namespace registro {
struct Practica;
}

namespace encabezado {

// The name a saved or printed table is offered under: the window's main-menu
// entry without its accelerator sign and its "(Pract …)" ("Algoritmo de
// exponenciación rápida"); the caption for a window without a record.
QString nombrePropuesto(const QWidget* ventana, const registro::Practica* practica);

// Caption, inputs ("Clave: LUNA") and the result lines now shown, as the
// window's record lists them (the caption alone without a record).
tabla::Encabezado de(const QWidget* ventana, const registro::Practica* practica);

} // namespace encabezado
