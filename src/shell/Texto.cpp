#include "shell/Texto.h"

#include "platform/CodePage1252.h"

#include <QList>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace texto {

QString aQt(const std::string& bytes) {
    QString salida;
    salida.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) salida += QChar(static_cast<char16_t>(cp1252::a_unicode(static_cast<unsigned char>(c))));
    return salida;
}

std::string aAnsi(const QString& texto) {
    std::string salida;
    salida.reserve(static_cast<std::size_t>(texto.size()));
    // Iterate by code point, so a character outside the Basic Multilingual
    // Plane (a surrogate pair) becomes a single '?'.
    for (const uint cp : texto.toUcs4()) salida += cp1252::desde_unicode(cp);
    return salida;
}

std::string aAnsi(const QPlainTextEdit* memo) {
    QString crudo = memo->document()->toRawText();
    for (QChar& c : crudo)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
    return aAnsi(crudo);
}

QString desdeUtf8(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace texto
