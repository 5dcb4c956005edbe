// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RSA over text step by step: what each block row of the grid (i, Bloque i,
// Calculo i, header in row 0) computes, how D and each block's power are
// obtained, and the worked examples.
//
// They read the window's trace (its table is a P11_RSA::TablaBloques: the
// key, the exponent, each block and its result); without a trace there is
// nothing to explain or open. The random-key window (Pasos11b_RSA_Aleat)
// shares all of this with its own inverse.
#include "numtheory/Aritmetica.h"
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Pasos11_RSA {

// The sentence for table row `fila` (0: the first block): the block
// enciphered with E or deciphered with D, read with k digits and written with
// J digits (the explanation says what that does to the round trip), and a
// block that is not smaller than N. "" past the last block.
std::string explicar(const traza::Traza& traza, std::size_t fila);

// For a block's row: its power, square and multiply step by step by the
// window's power routine, ending in the J digits the row shows. For the window
// as a whole (fila -1): D = E^(-1) mod Ø(N) by the extended Euclidean
// algorithm, as the window's inverse runs it.
std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int fila);

// The help page's example (encipher with "J - 1", then decipher) and a few
// others (fields Txt_cifr_descifr, P, Q, E, JMenos1).
std::vector<pasos::Ejemplo> ejemplos();

// calculos with the inverse a window runs (the random-key window has its own).
using InversoSeguido = std::int32_t (*)(std::int32_t, std::int32_t, const aritmetica::SeguirEuclides&);
std::vector<pasos::CalculoOfrecido> calculos_con(const traza::Traza& traza, int fila, InversoSeguido inverso);

} // namespace Pasos11_RSA
