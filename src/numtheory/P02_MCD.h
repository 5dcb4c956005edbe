// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Euclid's greatest common divisor with its division steps.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace P02_MCD {

// One step row: i, Gi-1, Gi, Gi+1. An empty text is a cell left unwritten.
using Fila = std::array<std::string, 4>;

struct Resultado {
    std::int32_t mcd;
    std::vector<Fila> filas;
};

// G0 = A, G1 = B, G(i+1) = G(i-1) mod G(i) (truncating) until a term is 0: one
// row per division, then the final row (i, result, 0). The result is the last
// non-zero term, negative when the remainders are. The step
// -2147483648 mod -1 gives the remainder 0.
Resultado calc_mcd(std::int32_t A, std::int32_t B);

} // namespace P02_MCD
