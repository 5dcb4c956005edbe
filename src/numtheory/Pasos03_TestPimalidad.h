// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Lehman-Peralta test step by step: what each base's line of the trace
// ("a^e = v (mod N)", the grid's rows from 0, no header) says, each base's
// power as the test computed it, and the worked examples.
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <string>
#include <vector>

namespace Pasos03_TestPimalidad {

// The sentence for the base in row `fila` of the trace's table (its typed
// line): it gave 1, it gave N - 1 (written -1), or another value, which ends
// the test with "compuesto". "" for a row that is not there.
std::string explicar(const traza::Traza& t, std::size_t fila);

// For a base's row: its power a^((N-1)/2) mod N, step by step, by the very
// routine the test ran, ending in the value the line shows (-1 for N - 1).
// Nothing for the window as a whole (fila -1).
std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& t, int fila);

// The help page's examples and a few others (fields n, fracc).
std::vector<pasos::Ejemplo> ejemplos();

} // namespace Pasos03_TestPimalidad
