// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the "Usar la salida como entrada" button of the public-key windows
// carries over: the last output, in the form the opposite operation reads.
#include <string>
#include <string_view>

namespace IdaVuelta {

// The RSA decimal output without its "   (count)" suffix, which the
// deciphering would refuse; a text without the suffix comes back unchanged.
std::string sin_recuento(std::string_view salida_decimal);

// The number a result line ends with: the text after its last " = "
// ("C = (4*30) mod 71 = 49" gives "49"); the whole line when it has none.
std::string ultimo_numero(std::string_view linea);

// RSA: after enciphering, the digits go to the text field, and "J - 1" is
// cleared (the round trip of a three-digit N enciphers with it and deciphers
// without it); after deciphering, the characters go back to the text field.
struct RSA {
    std::string texto;
    bool quitar_j_menos_1;
};
RSA rsa(bool tras_cifrar, std::string_view salida_decimal, std::string_view salida_ascii, bool j_menos_1);

} // namespace IdaVuelta
