// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DES window's hexadecimal lines: the text block, the key and the output
// in the form published DES examples use (two upper-case hex digits a byte).
#include "des/DES_Motor.h"

#include <optional>
#include <string>
#include <string_view>

namespace DES_Hex {

// Two upper-case hexadecimal digits per byte, no separators.
std::string hexadecimal(std::string_view bytes);

// A block or a key typed in hexadecimal: exactly 16 digits (either case, no
// separators) give the 8 bytes they stand for; anything else gives nothing.
std::optional<std::string> bloque_hexadecimal(std::string_view digitos);

// Why a text is no block in hexadecimal, as a sentence for the student
// (Windows-1252); "" when it is one.
std::string problema_hexadecimal(std::string_view digitos);

struct Lineas {
    std::string texto;   // "Texto en hexadecimal :       " + the 8 bytes enciphered
    std::string clave;   // "Clave en hexadecimal :       " + the 8 key bytes used
    std::string salida;  // "Salida hexadecimal :    " + the 8 output bytes
};

// The three lines of one block; text and key as des_bloque read them (their
// first 8 characters).
Lineas lineas(std::string_view texto, std::string_view clave, const DES_Motor::Traza& traza);

} // namespace DES_Hex
