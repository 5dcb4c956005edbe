// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fast modular exponentiation, right to left (square and multiply), with the
// step rows that let a student follow the run by hand.
#include "numtheory/TrazaTeoria.h"
#include "platform/Pasos.h"
#include "platform/Traza.h"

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

// The same step row as typed cells: X, Atemp, Mtemp, each an integer or empty.
using Celdas = std::array<traza::Celda, 3>;

// Computes A^M (mod N) as above, handing each step row to `paso` as typed
// cells; the text rows above are these cells' texts.
std::int32_t exp_rapida(std::int32_t A, std::int32_t M, std::int32_t N, const std::function<void(const Celdas&)>& paso);

struct Resultado {
    std::int32_t x;
    std::vector<Fila> filas;
};

// The same, collecting the rows.
Resultado exp_rapida(std::int32_t A, std::int32_t M, std::int32_t N);

// The checks of "Calcular expresión" on the fields a, m, n, in the window's
// order: a required field left empty, a field that does not convert, then the
// computation's own refusals (a negative M, N = 0 with M > 0). Throws the
// message the window shows.
void comprobar(const pasos::Campos& campos);

// The trace of "Calcular expresión" on the fields a, m, n (their texts as
// typed; A, M, N converted from them): the header X, Atemp, Mtemp, one row per
// step and the result sentence in Label3 ("3^5 (mod 7)  =  5", with the
// fields' texts as typed). A computation that stops part way (N = 0) keeps
// the rows it produced, and gives no result.
traza_teoria::Calculo calcular(const pasos::Campos& campos, std::int32_t A, std::int32_t M, std::int32_t N);

// The same after the checks, converting the fields itself.
traza::Traza resolver(const pasos::Campos& campos);

} // namespace P01_Exp
