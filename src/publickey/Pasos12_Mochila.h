// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The knapsack step by step: what each block row of the grid (i, Letra i,
// Secuencia binaria i, Suma i, Calculo i, header in row 0) computes when
// enciphering or deciphering, the inverse w^(-1) and each block's greedy
// decomposition, and the worked examples.
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <string>
#include <vector>

namespace Pasos12_Mochila {

// The sentence for table row `fila` (0: the first block) of the window's trace
// (its table a P12_Mochila::TablaCifrado or TablaDescifrado): the Ai chosen by
// the block's 1-bits and their sum modulo N (and the zeros that fill the last
// block), or C' = C·w^(-1) mod N and its decomposition over the private
// sequence (and what it means when there is none). "" past the last block.
std::string explicar(const traza::Traza& traza, std::size_t fila);

// After deciphering: for a block's row, the greedy subtraction over the
// super-increasing sequence, element by element from the last, ending in the
// row's bits; for the window as a whole (fila -1), w^(-1) = W^(-1) mod N by
// the window's inverse. Nothing after enciphering.
std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int fila);

// The help page's example (encipher LUNA, then decipher its output) and
// another (fields Txt_cifr_descifr, Mochila, N, W).
std::vector<pasos::Ejemplo> ejemplos();

} // namespace Pasos12_Mochila
