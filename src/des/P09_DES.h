// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 09: the texts of the DES window, assembled from the trace of one block.
#include "des/DES_Motor.h"
#include "platform/Traza.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace P09_DES {

// A bit string with one space after every `ancho`-th character but the last.
std::string agrupar(const std::string& bits, std::size_t ancho);

// The same in groups of 8, as the grid and the lines above it write bits.
std::string agrupar_octetos(const std::string& bits);

// "  (n)": n is the number of bit characters of the (ungrouped) string.
std::string nota_longitud(const std::string& bits);

// One grid row: i, Li, Ri, Ki.
using Fila = std::array<std::string, 4>;

struct Presentacion {
    std::string texto_binario;    // the bits of the whole text
    std::string texto_permutado;  // the block after the initial permutation
    std::vector<Fila> filas;      // row "0" (L0, R0), then the 16 rounds
    std::string salida_decimal;
    std::string salida_binario;
    std::string salida_ascii;  // the 8 output bytes, none escaped
};

Presentacion presentar(const DES_Motor::Traza& traza);

// A block whose texts are at their widest (every output code of three
// digits), for the room the window keeps for its results before it shows any.
struct Muestra {
    std::string texto, clave;
    DES_Motor::Traza traza;
};
Muestra muestra_mas_ancha();

// The control names the trace uses.
inline constexpr const char* kTexto = "Txt_cifr_descifr";
inline constexpr const char* kClave = "Clave";
inline constexpr const char* kHexadecimal = "EntradaHexadecimal";

// A field as the engine takes it: the characters typed, or, with the
// hexadecimal input, the 8 bytes its 16 digits stand for (nothing when they
// are not a block).
std::optional<std::string> bytes_de(std::string_view campo, bool hexadecimal);

// One block as the window shows it. Its entradas are the two fields as typed
// and the box ("1" when checked); its table, under the header i, Li, Ri, Ki,
// is row 0 (Entero 0, L0 and R0 as Bits, the dashes as Texto) and the 16
// rounds in the order they ran (the subkey's index as Entero, L, R and K as
// Bits); its results are the window's lines by control name, in the order
// the window lists them. Throws std::invalid_argument, with the message for
// the student, for a field that holds no block.
traza::Traza trazar(std::string_view texto, std::string_view clave, bool hexadecimal, DES_Motor::Sentido sentido);

// Whether a trace's rounds ran as a deciphering (labelled 16 down to 1).
bool descifrada(const traza::Traza& t);

} // namespace P09_DES
