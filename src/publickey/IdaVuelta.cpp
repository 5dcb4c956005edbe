// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/IdaVuelta.h"

namespace IdaVuelta {

std::string sin_recuento(std::string_view s) {
    const std::size_t abre = s.rfind("   (");
    if (abre == std::string_view::npos || s.empty() || s.back() != ')') return std::string(s);
    // In "12 34   (2)" the suffix starts at 5, so the digits start at 9 and their length is 11 - 5
    // - 5 = 1. The length cannot wrap below zero, because the closing parenthesis checked above
    // lies after the opening one.
    const std::string_view cifras = s.substr(abre + 4, s.size() - abre - 5);
    if (cifras.empty()) return std::string(s);
    for (char c : cifras)
        if (c < '0' || c > '9') return std::string(s);
    return std::string(s.substr(0, abre));
}

std::string ultimo_numero(std::string_view linea) {
    const std::size_t igual = linea.rfind(" = ");
    return std::string(igual == std::string_view::npos ? linea : linea.substr(igual + 3));
}

RSA rsa(bool tras_cifrar, std::string_view salida_decimal, std::string_view salida_ascii, bool j_menos_1) {
    // Asks for the box to be cleared only if it was checked.
    if (tras_cifrar) return {sin_recuento(salida_decimal), j_menos_1};
    return {std::string(salida_ascii), false};
}

} // namespace IdaVuelta
