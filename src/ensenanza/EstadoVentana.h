// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercise window read as plain values for the teaching functions, and
// worked examples typed into it.
#include "platform/Pasos.h"

#include <QStringList>

#include <string>

class QWidget;
class StringGrid;

namespace estado_ventana {

// A control's text as Windows-1252 bytes: a field's, a memo's (line breaks
// as '\n'), a label's, a long sequence's; a check box gives "1" or "0".
std::string textoDe(const QWidget* control);

// The texts of the fields named in `campos`, in the window's tab order.
pasos::Campos camposDe(const QWidget* ventana, const QStringList& campos);

// The window as it stands: the fields named in `campos` (in the window's tab
// order), the cells of its step grid `rejilla` (none without one) and the outputs named in `salidas` that are
// shown (in the order given). A grid of more than pasos::kFilasCompletas rows
// carries its header and only the rows within pasos::kFilasVecinas of `fila`;
// the other rows are empty.
pasos::Estado estadoDe(const QWidget* ventana, const StringGrid* rejilla, const QStringList& campos, const QStringList& salidas,
                       int fila);

// Types the example into the window as the student would: each of its fields
// in tab order gets the focus, its text (a check box is clicked when it must
// change), and is left for the next, so the fields' enter, change and leave
// handlers all run. After the last one the focus goes on to the next control
// of the tab order.
void cargarEjemplo(QWidget* ventana, const pasos::Ejemplo& ejemplo);

} // namespace estado_ventana
