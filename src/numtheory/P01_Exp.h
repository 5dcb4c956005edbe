// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fast modular exponentiation, right to left (square and multiply), with the
// step rows that let a student follow the run by hand.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace P01_Exp {

// One step row: X, Atemp (the current base), Mtemp (the current exponent).
// An empty text is a cell the step leaves unwritten.
using Fila = std::array<std::string, 3>;

// Computes A^M (mod N), handing each step row to `paso` as soon as it is
// produced (row 1 first). Products are formed exactly in 64 bits before the
// truncating remainder, so no value wraps.
// Throws std::domain_error for a negative M (the method never ends) and for
// N = 0 with M > 0 (division by zero, after row 1 has been produced).
std::int32_t exp_rapida(std::int32_t A, std::int32_t M, std::int32_t N, const std::function<void(const Fila&)>& paso);

struct Resultado {
    std::int32_t x;
    std::vector<Fila> filas;
};

// The same, collecting the rows.
Resultado exp_rapida(std::int32_t A, std::int32_t M, std::int32_t N);

} // namespace P01_Exp
