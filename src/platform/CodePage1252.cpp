// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodePage1252.h"

#include <array>
#include <unordered_map>

namespace cp1252 {
namespace {

// Code points of the bytes 0x80-0x9F.
constexpr std::array<char32_t, 32> kAlto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The reverse table is filled from a_unicode itself, so the two directions cannot disagree. It is
// built once, at the first lookup.
const std::unordered_map<char32_t, unsigned char>& inverso() {
    static const std::unordered_map<char32_t, unsigned char> tabla = [] {
        std::unordered_map<char32_t, unsigned char> t;
        // The 256 code points are all different, so emplace drops none.
        for (int b = 0; b < 256; ++b) t.emplace(a_unicode(static_cast<unsigned char>(b)), static_cast<unsigned char>(b));
        return t;
    }();
    return tabla;
}

void anadir_utf8(std::string& salida, char32_t cp) {
    if (cp < 0x80) {
        salida += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // For example 0xE1 becomes the two bytes 0xC3 0xA1.
        salida += static_cast<char>(0xC0 | (cp >> 6));
        salida += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Every code point of this code page lies in the Basic Multilingual Plane.
        salida += static_cast<char>(0xE0 | (cp >> 12));
        salida += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        salida += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

char32_t a_unicode(unsigned char byte) {
    // Outside this range a byte's value is already its code point.
    if (byte >= 0x80 && byte <= 0x9F) return kAlto[byte - 0x80];
    return byte;
}

char desde_unicode(char32_t code_point) {
    const auto& t = inverso();
    auto it = t.find(code_point);
    return it == t.end() ? '?' : static_cast<char>(it->second);
}

std::string a_utf8(std::string_view bytes) {
    std::string salida;
    salida.reserve(bytes.size() * 2);
    for (char c : bytes) anadir_utf8(salida, a_unicode(static_cast<unsigned char>(c)));
    return salida;
}

std::string desde_utf8(std::string_view utf8) {
    std::string salida;
    salida.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The number of continuation bytes the lead byte announces; -1 for a byte that cannot
        // start a sequence, such as a stray continuation byte.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // Also catches a sequence cut off by the end of the text, so the reads of utf8[i + k]
        // below stay in range.
        if (extra < 0 || i + extra >= utf8.size()) {
            salida += '?';
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
        // three continuation bytes.
        char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
        bool valido = true;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80) { valido = false; break; }
            cp = (cp << 6) | (c & 0x3F);
        }
        // Only the lead byte is given up and the next one is read afresh, so the bytes C3 41 give
        // "?A" and the letter is not lost.
        if (!valido) {
            salida += '?';
            ++i;
            continue;
        }
        salida += desde_unicode(cp);
        // Steps over the whole sequence even when its character has no byte here, so a four-byte
        // character gives one '?', not four.
        i += extra + 1;
    }
    return salida;
}

} // namespace cp1252
