// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The length limits of the fields (platform/Limites.h) at work in a window:
// an edit that would take a field past its limit is refused, the field left
// as it was and the refusal shown in the message box; a click finds every
// field within its limit before it does anything.
#include <QString>

class QWidget;

namespace limites {
struct Limite;
}

namespace campos_limitados {

// The row of the table for a field of an exercise window, or null.
const limites::Limite* limiteDe(const QWidget* campo);

// The field's text measured as its limit counts it.
qint64 longitud(const QWidget* campo, const QString& texto);

// Makes every limited field of `ventana` refuse the edits that would take it
// past its limit (typing, pasting, dropping, input methods). The program's own
// writes (setText) are never refused: what it writes into an input field is
// checked before it is written (comprobarCabe) or is within the limit anyway.
void instalar(QWidget* ventana);

// Throws std::length_error, with the message naming the field, its length and
// its limit, for the first limited field of `ventana` that is past its limit.
void comprobar(const QWidget* ventana);

// Throws the same when `texto` written into `campo` would be past its limit.
void comprobarCabe(const QWidget* campo, const QString& texto);

// A field's tooltip followed by the sentence of its limit ("Como máximo …"),
// or the tooltip alone when the field has no limit.
QString conLimite(const QWidget* campo, const QString& ayuda);

// The section of a help page that lists the limits of the window's fields
// (HTML), empty when the window has none.
QString seccionAyuda(const QString& ventana);

} // namespace campos_limitados
