// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Mayusculas.h"

namespace mayusculas {

// Works on a copy, byte by byte, so the length never changes and the caller's text stays intact.
std::string ascii(std::string_view texto) {
    std::string salida(texto);
    // Bytes outside a to z, including those of accented letters, fail the range test and are kept.
    for (char& c : salida)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return salida;
}

} // namespace mayusculas
