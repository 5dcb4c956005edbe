// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inputs of an exercise window as plain values (what practice computes
// from), and worked examples typed into it.
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <QStringList>

#include <string>

class QWidget;

namespace estado_ventana {

// A field's text as Windows-1252 bytes: a line's, a memo's (line breaks as
// '\n'), a long field's; a check box gives "1" or "0".
std::string textoDe(const QWidget* campo);

// The texts of the fields named in `campos`, in the window's tab order.
pasos::Campos camposDe(const QWidget* ventana, const QStringList& campos);

// Whether the trace was computed from the inputs the window shows now: every
// input it read (that the window has) holds the text it read. A trace that
// lists no inputs is taken to be of the inputs shown.
bool deLosDatosActuales(const QWidget* ventana, const traza::Traza& t);

// Types the example into the window as the student would: each of its fields
// in tab order gets the focus, its text (a check box is clicked when it must
// change), and is left for the next, so the fields' enter, change and leave
// handlers all run. After the last one the focus goes on to the next control
// of the tab order.
void cargarEjemplo(QWidget* ventana, const pasos::Ejemplo& ejemplo);

} // namespace estado_ventana
