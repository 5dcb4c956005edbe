#pragma once
// The one place where program text (Windows-1252 bytes) meets Qt text.
// Used at the widget boundary only: computations never see a QString.
#include <QString>
#include <string>

namespace texto {

// Windows-1252 bytes to a QString, every byte kept (see CodePage1252.h).
QString aQt(const std::string& bytes);

// A QString to Windows-1252 bytes; a character outside the code page becomes '?'.
std::string aAnsi(const QString& texto);

// A UTF-8 message (the what() of an exception) to a QString.
QString desdeUtf8(const char* utf8);

} // namespace texto
