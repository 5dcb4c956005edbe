// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The length limits of the fields, as the exercise's record gives them
// (registro::Campo::limite, counted in platform/Limites' units), at work in a
// window: an edit that would take a field past its limit is refused, the
// field left as it was and the refusal shown in the message box; a click
// finds every field within its limit before it does anything.
#include <QString>

#include <vector>

class QWidget;

namespace registro {
struct Campo;
}

namespace campos_limitados {

// Makes every field of `ventana` that `campos` give a limit refuse the edits
// that would take it past that limit (typing, pasting, dropping, input
// methods), and keeps the limits for the checks below. The program's own
// writes (setText) are never refused: what it writes into an input field is
// checked before it is written (comprobarCabe) or is within the limit anyway.
void instalar(QWidget* ventana, const std::vector<registro::Campo>& campos);

// The limit installed on a field of an exercise window, or null.
const registro::Campo* limiteDe(const QWidget* campo);

// Throws std::length_error, with the message naming the field, its length and
// its limit, for the first limited field of `ventana` that is past its limit.
void comprobar(const QWidget* ventana);

// Throws the same when `texto` written into `campo` would be past its limit.
void comprobarCabe(const QWidget* campo, const QString& texto);

// A text's length as the field's limit counts it.
qint64 longitud(const registro::Campo& campo, const QString& texto);

// The refusal of `n` units in the field: "ERROR : El campo «Texto» tiene …".
QString mensaje(const registro::Campo& campo, qint64 n);

// The sentence of the field's limit ("Como máximo …"), empty when it has none.
QString frase(const registro::Campo& campo);

// The field's tooltip followed by the sentence of its limit.
QString conLimite(const registro::Campo& campo);

// The section of a help page that lists the limits of the fields (HTML),
// empty when none has one.
QString seccionAyuda(const std::vector<registro::Campo>& campos);

} // namespace campos_limitados
