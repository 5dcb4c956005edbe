// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fast exponentiation step by step: what rule produced each row of the step
// grid (X, Atemp, Mtemp, header in row 0), and the worked examples.
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <string>
#include <vector>

namespace Pasos01_Exp {

// The sentence for row `fila` of the trace's table (0: the starting row): the
// starting row, an odd Mtemp (X takes a factor Atemp) or an even one (Atemp
// is squared), with the row's numbers and the modulus N the computation
// read. "" for a row that is not there.
std::string explicar(const traza::Traza& t, std::size_t fila);

// The help page's example and a few others (fields a, m, n).
std::vector<pasos::Ejemplo> ejemplos();

} // namespace Pasos01_Exp
