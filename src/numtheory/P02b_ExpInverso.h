// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inverse of B modulo A by the extended Euclidean algorithm, with its steps.
#include "platform/Errores.h"
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace P02b_ExpInverso {

// The message for A and B not coprime: the window shows it after its own
// coprimality test, calc_inverso throws it when the remainders reach 0.
inline const std::string kNoPrimosEntreSi = errores::mensaje("Los números insertados no son primos entre sí.");

// One step row: i, Gi-1, Gi, Gi+1, Ci, Xi, Xi-1, Xi-2. An empty text is a cell
// left unwritten.
using Fila = std::array<std::string, 8>;
// The same row as typed cells (integers, or empty).
using Celdas = std::array<traza::Celda, 8>;

struct Resultado {
    std::int32_t inverso;  // as the steps give it, not reduced into 0 ... A - 1
    std::vector<Fila> filas;
};

// The steps run until the remainder is 1; then the final row (i, Gi-1, 1).
// For A = 7, B = 3 the result is -2. B = 1 gives no step row and the result 1.
// Throws std::domain_error, before producing anything, when B = 0, when the
// remainders reach 0 without passing through 1 (A and B not coprime) and when
// a quotient or a coefficient would leave the 32-bit range.
Resultado calc_inverso(std::int32_t A, std::int32_t B);

// The same rows as typed cells; the text rows above are their texts.
std::int32_t calc_inverso(std::int32_t A, std::int32_t B, std::vector<Celdas>& filas);

// The checks of "Calcular expresión" on the fields a, b, in the window's
// order: a required field left empty, a field that does not convert, A and B
// not coprime (mcd(A, B) other than 1), then calc_inverso's own refusals.
// Throws the message the window shows.
void comprobar(const pasos::Campos& campos);

// The trace of "Calcular expresión" on the fields a, b (their texts as typed;
// A, B converted from them and coprime): the header i, Gi-1, ..., Xi-2, the
// rows and the result sentence in Label14 ("3^(-1) (mod 7)  =  -2"). Throws
// as calc_inverso does.
std::shared_ptr<traza::Traza> calcular(const pasos::Campos& campos, std::int32_t A, std::int32_t B);

// The same after the checks, converting the fields itself.
traza::Traza resolver(const pasos::Campos& campos);

} // namespace P02b_ExpInverso
