// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teaching views of the Berlekamp-Massey window: each row of the step
// table explained with its own bit, discrepancy and polynomials, the terms
// and bits whose sum is a step's discrepancy, and the worked examples.
// Texts are Windows-1252.
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <string>
#include <vector>

namespace Pasos07_Massey {

// Read from the window's trace (P07_Massey::traza_calculo): the sentence
// for trace row `fila` (0 the initial state, n + 1 step n; "" past the
// table), and the discrepancy of that row's step, term by term of the C(D)
// it reads (the window as a whole, fila -1, offers nothing).
std::string explicar(const traza::Traza& traza, std::size_t fila);
std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int fila);

std::vector<pasos::Ejemplo> ejemplos();

} // namespace Pasos07_Massey
