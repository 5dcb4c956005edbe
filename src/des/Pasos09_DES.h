// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 09 step by step: what each row of the round grid says in words, the
// computations behind a round (the function f and the subkey) and the worked
// examples.
//
// Everything is read from the trace of the block (P09_DES::trazar): its
// table (row 0 the halves after the initial permutation, rows 1-16 the
// rounds in the order they ran, under the grid `Rejilla`'s header), its
// results, and the fields it read (`Txt_cifr_descifr`, `Clave` and the box
// `EntradaHexadecimal`, "1" when the fields hold 16 hexadecimal digits each).
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <string>
#include <vector>

namespace Pasos09_DES {

// The sentence for table row `fila`: which rule gives the halves of that row
// and with which values; "" for rows the table lacks.
std::string explicar(const traza::Traza& traza, int fila);

// For a round row: the function f on the round's typed halves and subkey,
// ending in the new right half (E's output and the sum with the subkey in the
// 6-bit groups the S-boxes read, each S-box step followed by that box's table
// with the chosen row, column and value marked), and the subkey from the key
// schedule. For
// row 0: the initial permutation. For the window (fila == -1): the whole key
// schedule. Each one's last row holds the cell the grid shows for that value,
// character for character. Nothing when the fields read hold no block.
std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int fila);

// The window's sample and published blocks, keys in hexadecimal.
std::vector<pasos::Ejemplo> ejemplos();

} // namespace Pasos09_DES
