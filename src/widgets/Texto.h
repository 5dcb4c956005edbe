// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where program text (Windows-1252 bytes) meets Qt text.
// Used at the widget boundary only: computations never see a QString.
#include <QString>
#include <string>

class QKeyEvent;
class QPlainTextEdit;
class QWidget;

namespace texto {

// Windows-1252 bytes to a QString, every byte kept (see CodePage1252.h).
QString aQt(const std::string& bytes);

// A QString to Windows-1252 bytes; a character outside the code page becomes '?'.
std::string aAnsi(const QString& texto);

// A memo's text as Windows-1252 bytes, every character kept (the plain-text
// form would turn a no-break space into a blank), line breaks as '\n'.
std::string aAnsi(const QPlainTextEdit* memo);

// A field that lays a long text out again on every keystroke: its font asks
// the toolkit to skip OpenType shaping where the script does without it
// (Latin letters and digits; scripts that need shaping are still shaped), the
// bulk of that time. Letters then stand at their plain advances, without
// kerning pairs, which suits a text read letter by letter.
void sinModelado(QWidget* campo);

// Whether a key press writes its text into a field, by the rule of the
// toolkit's own line edit and text edit: a printable character, a format
// character (the soft hyphen, the zero-width joiners), a private-use one or a
// character beyond the 16-bit range, not typed with Ctrl alone (Ctrl+Alt is
// AltGr on some keyboards); a tab as well where `tabulador`. A field keeps
// every such character, as it keeps it when it is pasted.
bool escribe(const QKeyEvent* tecla, bool tabulador = false);

} // namespace texto
