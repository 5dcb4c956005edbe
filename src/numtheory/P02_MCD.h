// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Euclid's greatest common divisor with its division steps.
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace P02_MCD {

// One step row: i, Gi-1, Gi, Gi+1. An empty text is a cell left unwritten.
using Fila = std::array<std::string, 4>;
// The same row as typed cells (integers, or empty).
using Celdas = std::array<traza::Celda, 4>;

struct Resultado {
    std::int32_t mcd;
    std::vector<Fila> filas;
};

// G0 = A, G1 = B, G(i+1) = G(i-1) mod G(i) (truncating) until a term is 0: one
// row per division, then the final row (i, result, 0). The result is the last
// non-zero term, negative when the remainders are. The step
// -2147483648 mod -1 gives the remainder 0.
Resultado calc_mcd(std::int32_t A, std::int32_t B);

// The same rows as typed cells; the text rows above are their texts.
std::int32_t calc_mcd(std::int32_t A, std::int32_t B, std::vector<Celdas>& filas);

// The checks of "Calcular expresión" on the fields a, b: a required field
// left empty, then a field that does not convert. Throws the message the
// window shows.
void comprobar(const pasos::Campos& campos);

// The trace of "Calcular expresión" on the fields a, b (their texts as typed;
// A, B converted from them): the header i, Gi-1, Gi, Gi+1, the rows and the
// result sentence in Label3 ("MCD (12,8)  =  4").
std::shared_ptr<traza::Traza> calcular(const pasos::Campos& campos, std::int32_t A, std::int32_t B);

// The same after the checks, converting the fields itself.
traza::Traza resolver(const pasos::Campos& campos);

} // namespace P02_MCD
