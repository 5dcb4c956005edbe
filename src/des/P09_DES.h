// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 09: the texts of the DES window, assembled from the trace of one block.
#include "des/DES_Motor.h"

#include <array>
#include <string>
#include <vector>

namespace P09_DES {

// A bit string with one space after every eighth character but the last.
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

} // namespace P09_DES
