// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Texto.h"

#include "platform/CodePage1252.h"

#include <QFont>
#include <QKeyEvent>
#include <QList>
#include <QPlainTextEdit>
#include <QStringView>
#include <QTextDocument>

#include <array>

namespace texto {
namespace {

// Only the bytes 0x80-0x9F differ from Latin-1 in this code page.
bool es_alto(unsigned char b) { return b >= 0x80 && b <= 0x9F; }

// Built on the first call and kept for the life of the program, so aQt looks each byte up here
// instead of calling cp1252::a_unicode for it.
const std::array<char16_t, 256>& a_unicode() {
    static const std::array<char16_t, 256> tabla = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) t[static_cast<std::size_t>(b)] = static_cast<char16_t>(cp1252::a_unicode(static_cast<unsigned char>(b)));
        return t;
    }();
    return tabla;
}

// The byte of a Latin-1 character: itself, except 0x80-0x9F, where only the
// five characters the code page leaves unassigned map back to their byte.
char byte_latin1(char16_t c) {
    const auto b = static_cast<unsigned char>(c);
    if (!es_alto(b)) return static_cast<char>(b);
    return cp1252::a_unicode(b) == c ? static_cast<char>(b) : '?';
}

} // namespace

QString aQt(const std::string& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    bool alto = false;
    for (std::size_t i = 0; i < n; ++i) alto |= es_alto(p[i]);
    // Without a byte of 0x80-0x9F the text is Latin-1, converted in one pass.
    if (!alto) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(n));
    const auto& tabla = a_unicode();
    // One byte gives exactly one UTF-16 unit, so n units are enough and the loop below fills them
    // all; that is why the buffer can start uninitialized.
    QString salida(static_cast<qsizetype>(n), Qt::Uninitialized);
    char16_t* q = reinterpret_cast<char16_t*>(salida.data());
    for (std::size_t i = 0; i < n; ++i) q[i] = tabla[p[i]];
    return salida;
}

std::string aAnsi(const QString& texto) {
    const QStringView vista(texto);
    // ASCII has the same bytes in Windows-1252, so toLatin1 loses nothing here.
    if (QtPrivate::isAscii(vista)) {
        const QByteArray ascii = texto.toLatin1();
        return std::string(ascii.constData(), static_cast<std::size_t>(ascii.size()));
    }
    std::string salida;
    salida.reserve(static_cast<std::size_t>(texto.size()));
    const char16_t* p = vista.utf16();
    const qsizetype n = vista.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 0x100) {
            // U+00D1 gives byte D1, while U+0080 gives '?', since byte 80 stands for the euro
            // sign.
            salida += byte_latin1(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            // A character outside the Basic Multilingual Plane is one '?'.
            salida += '?';
            // Steps over the low half, which would otherwise be converted as a second character.
            ++i;
        } else {
            salida += cp1252::desde_unicode(c);
        }
    }
    return salida;
}

std::string aAnsi(const QPlainTextEdit* memo) {
    QString crudo = memo->document()->toRawText();
    // The raw text parts paragraphs with U+2029 and lines with U+2028; both must become '\n'
    // before aAnsi, as neither exists in the code page.
    for (QChar& c : crudo)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
    return aAnsi(crudo);
}

void sinModelado(QWidget* campo) {
    // A repeated call stops here and sets no font again.
    if (campo->font().styleStrategy() & QFont::PreferNoShaping) return;
    QFont f = campo->font();
    // The flag is added to the strategy already set, keeping its other preferences.
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::PreferNoShaping));
    campo->setFont(f);
}

bool escribe(const QKeyEvent* tecla, bool tabulador) {
    const QString t = tecla->text();
    if (t.isEmpty()) return false;
    const QChar c = t.at(0);
    // Tested before the modifiers, so a format character counts even when typed with Ctrl+Shift.
    if (c.category() == QChar::Other_Format) return true;
    const Qt::KeyboardModifiers m = tecla->modifiers() & ~Qt::KeypadModifier;
    // Compared for equality, so Ctrl+Alt goes on to the test below.
    if (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    // Enter, Backspace and Escape carry control characters as text, which are not printable and
    // give false.
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && t.size() > 1 && t.at(1).isLowSurrogate()) || (tabulador && c == QLatin1Char('\t'));
}

} // namespace texto
