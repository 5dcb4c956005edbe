// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Lehman-Peralta primality test with every base it tries, as its window
// shows it. Texts are Windows-1252.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace P03_TestPimalidad {

enum class Veredicto { ProbablementePrimo, Compuesto, NoPrimo };

struct Resultado {
    std::int64_t iteraciones;          // t: bases planned (0 or less: none)
    std::string texto_iteraciones;     // "t nºs aleatorios"
    std::string repeticion;            // "Sin repetición" (t < 75) or "Con repetición"
    std::vector<std::string> lineas;   // one per base tried: "3^3 = -1 (mod 7)"
    // The same bases with the value each gave (-1 standing for N - 1).
    std::vector<std::pair<std::int64_t, std::int64_t>> bases;
    Veredicto veredicto;
    std::string conclusion;            // follows the number in the sentence
};

// Tests N with pct % of its candidate bases 2 ... N - 1 (at most N - 2 and
// at most 1000 bases; none for N <= 3), reseeding the shared random generator
// from the clock first. 2 and 3 are probable primes, numbers below 2 are not
// prime; above 3 a number is a probable prime only when no base gave a value
// other than 1 and -1 and both came up.
Resultado test_lehman(std::int32_t N, std::int32_t pct);

} // namespace P03_TestPimalidad
