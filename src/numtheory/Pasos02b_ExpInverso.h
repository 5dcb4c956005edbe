// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modular inverse step by step: what each row of the extended Euclidean
// algorithm (i, Gi-1, Gi, Gi+1, Ci, Xi, Xi-1, Xi-2, header in row 0) does,
// and the worked examples.
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <string>
#include <vector>

namespace Pasos02b_ExpInverso {

// The sentence for row `fila` of the trace's table (0: the first division):
// the row's quotient, remainder and coefficient from its own numbers (the
// starting coefficients in the first row, the swap when Gi-1 is the smaller,
// the remainder 1 that gives the inverse, checked against A and B as the
// computation read them) or the final row with the unreduced result. "" for a
// row that is not there.
std::string explicar(const traza::Traza& t, std::size_t fila);

// The help page's example and a few others (fields a, b).
std::vector<pasos::Ejemplo> ejemplos();

} // namespace Pasos02b_ExpInverso
