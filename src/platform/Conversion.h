// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text <-> number conversions every numeric field uses.
//
// Texts are Windows-1252 byte strings. A failed conversion throws
// std::invalid_argument whose message (UTF-8) names the text, for example
// "'12 ' no es un valor entero válido." (a text longer than 40 characters is
// quoted by its first 40 followed by "…").
#include <cstdint>
#include <string>
#include <string_view>

namespace conversion {

// Text to signed 32-bit integer. Accepted: optional leading blanks, then
// either an optional "+" or "-" followed by decimal digits whose value lies in
// -2147483648 ... 2147483647, or a hexadecimal number introduced by "$", "x",
// "X", "0x" or "0X" whose value fits in 32 bits (the pattern is read as signed:
// "$FFFFFFFF" is -1). Nothing may follow the digits.
std::int32_t texto_a_entero(std::string_view texto);

// Integer to plain decimal text, with a leading "-" when negative.
std::string entero_a_texto(std::int64_t valor);

// Text to real. Accepted: optional blanks, an optional sign, digits with an
// optional fraction after "," or "." (either is taken as the decimal
// separator), an optional exponent "E" or "e" with optional sign and digits,
// optional trailing blanks. At least one digit must stand before the exponent.
double texto_a_real(std::string_view texto);

} // namespace conversion
