// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 09 step by step: what each row of the round grid says in words, the
// computations behind a round (the function f and the subkey) and the worked
// examples.
//
// The state is the window's: the fields `Txt_cifr_descifr`, `Clave` and the
// check box `EntradaHexadecimal` ("1" when the fields hold 16 hexadecimal
// digits each), and the grid `Rejilla` as it shows the trace (row 0 the
// header, row 1 the halves after the initial permutation, rows 2-17 the
// rounds in the order they ran).
#include "platform/Pasos.h"

#include <string>
#include <vector>

namespace Pasos09_DES {

// The sentence for grid row `fila`: which rule gives the halves of that row
// and with which values; "" for the header and for rows the grid lacks.
std::string explicar(const pasos::Estado& estado, int fila);

// For a round row: the function f with the new right half, and the subkey
// from the key schedule. For row 1: the initial permutation. For the window
// (fila == -1): the whole key schedule. Each one's last row holds the cell the
// grid shows for that value, character for character.
std::vector<pasos::CalculoOfrecido> calculos(const pasos::Estado& estado, int fila);

// The window's sample and published blocks, keys in hexadecimal.
std::vector<pasos::Ejemplo> ejemplos();

} // namespace Pasos09_DES
