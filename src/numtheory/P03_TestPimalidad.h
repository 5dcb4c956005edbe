// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Lehman-Peralta primality test with every base it tries, as its window
// shows it. Texts are Windows-1252.
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <cstdint>
#include <memory>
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
    // The same lines as typed sentences: the base, the exponent (N - 1) div 2,
    // the value (-1 standing for N - 1) and the modulus.
    std::vector<traza::Celda> celdas;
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

// The same test with the bases given instead of drawn (a numbered exercise
// draws them from its number): each is tried in order, as a drawn one would
// be, up to the first value other than 1 and -1. The count t and its labels
// still come from N and pct.
Resultado test_lehman(std::int32_t N, std::int32_t pct, const std::vector<std::int64_t>& bases);

// The checks of "Calcular expresión" on the fields n, fracc: a required
// field left empty, then a field that does not convert. Throws the message
// the window shows.
void comprobar(const pasos::Campos& campos);

// The rows the grid keeps at least.
inline constexpr int kFilasRejilla = 30;

// The trace of a test on the fields n, fracc (their texts as typed; N and pct
// converted from them) that gave `r`: one row per base tried (no header), the
// bases in `sorteados` ("a1", "a2", ...), and the results f, repet, Label3,
// NotaClave (when the verdict has a note) and Label5 (the grid's row count,
// max(30, bases tried)).
std::shared_ptr<traza::Traza> trazar(const pasos::Campos& campos, std::int32_t N, const Resultado& r);

} // namespace P03_TestPimalidad
