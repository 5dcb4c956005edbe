// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Euclid's algorithm step by step: what each division row of the grid
// (i, Gi-1, Gi, Gi+1, header in row 0) does, and the worked examples.
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <string>
#include <vector>

namespace Pasos02_MCD {

// The sentence for row `fila` of the trace's table (0: the first division): a
// division (with the pair swapped when the dividend is the smaller, and the
// remainder 0 that ends the run) or the final row that gives the result. ""
// for a row that is not there.
std::string explicar(const traza::Traza& t, std::size_t fila);

// The help page's example and a few others (fields a, b).
std::vector<pasos::Ejemplo> ejemplos();

} // namespace Pasos02_MCD
