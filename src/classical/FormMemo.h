// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the classical-cipher windows share: the key field, the plain-text and
// cipher-text memos with their line counters, the upper-casing of the three
// fields when one is left, and the reading of a memo as one line of text.
#include <QString>

#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace memo {

// Lines the memo shows, wrapped lines included; an empty last line is not
// counted, so an empty memo has 0.
int lineas_mostradas(const QPlainTextEdit* memo);

// The memo's text as Windows-1252 bytes, its lines joined without separators.
std::string lineas_unidas(const QPlainTextEdit* memo);

// Upper-cases a field or a memo in place (a-z only).
void a_mayusculas(QLineEdit* campo);
void a_mayusculas(QPlainTextEdit* memo);

// Sets a memo's text from Windows-1252 bytes.
void escribir(QPlainTextEdit* memo, const std::string& texto);

} // namespace memo

// The controls both windows have, under their control names.
struct CamposCifrado {
    QLineEdit* clave;
    QPlainTextEdit* text_ini;
    QPlainTextEdit* text_cifrad;
    QLabel* Label6;  // line counter of text_ini
    QLabel* Label7;  // line counter of text_cifrad

    // Writes "<n> lineas" into both counters.
    void contar_lineas() const;

    // The OnExit handler of the three fields: upper-cases clave, text_ini and
    // text_cifrad, then refreshes both counters.
    void mayusculas() const;

    // The required-field check of an operation: true, after the fixed message,
    // when the key or the operation's input memo holds no character.
    bool falta_campo(QWidget* ventana, const QPlainTextEdit* entrada) const;
};
