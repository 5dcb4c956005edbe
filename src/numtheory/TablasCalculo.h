// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The step tables of the two sub-computations that several exercises open:
// a right-to-left modular power and a modular inverse by the extended
// Euclidean algorithm. Each table is filled while the exercise's own routine
// runs (the routine hands its steps to an observer), so its last row holds the
// very value the exercise shows.
//
// Also the small text helpers the exercises' step explanations share. The
// sentences are written here in UTF-8 and handed out as Windows-1252 bytes,
// like every text of the computation.
#include "numtheory/Aritmetica.h"
#include "platform/Pasos.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tablas_calculo {

// A UTF-8 text as Windows-1252 bytes.
std::string a_1252(std::string_view utf8);

// Decimal text of v.
std::string num(std::int64_t v);

// Decimal text of v, in parentheses when negative (for a factor of a product).
std::string factor(std::int64_t v);

// The integer in a field (the conversion every numeric field uses), or none
// when the field is missing or does not convert.
std::optional<std::int32_t> campo_entero(const pasos::Campos& campos, std::string_view nombre);

// How a power routine names its values in its exercise.
struct NombresPotencia {
    std::string resultado;  // "r", "v", "X"
    std::string base;       // "b"
    std::string exponente;  // "e"
    std::string modulo;     // "N", "P"
};

// Runs the routine with the observer it is given and returns its result.
using CorrerPotencia = std::function<std::int64_t(const aritmetica::SeguirPotencia&)>;

// The table of b^e mod n: a first row with the starting values, then one row
// per step (columns "Paso", exponent, base, result). The result column of the
// last row is what `correr` returned: when the routine writes its value in a
// form of its own (the -1 of the primality test), a last row with
// `explicacion_final` shows it.
pasos::Calculo potencia(std::string titulo, const NombresPotencia& nombres, std::int64_t b, std::int64_t e,
                        std::int64_t n, const CorrerPotencia& correr, const std::string& explicacion_final = {});

// How an inverse is named in its exercise: the number inverted and the modulus.
struct NombresInverso {
    std::string a;  // "E", "Q", "W"
    std::string m;  // "Ø(N)", "P", "N"
};

// Runs the routine with the observer it is given and returns its result.
using CorrerInverso = std::function<std::int32_t(const aritmetica::SeguirEuclides&)>;

// The table of a^(-1) mod m as the public-key routines run it from
// (r0, r1) = (m, a): a first row with the starting values, one row per
// division (columns "Paso", "r0", "r1", "q", "r", "t0", "t1", "x"), and a last
// row when the result is not the last x as it stands (the remainder -1 negates
// it, a negative one is raised by m). The "x" column of the last row is what
// `correr` returned. `correr` may throw (there is no inverse).
pasos::Calculo inverso(std::string titulo, const NombresInverso& nombres, std::int32_t a, std::int32_t m,
                       const CorrerInverso& correr);

// Appends a row that writes the table's result the way the window writes it
// (the value in the last column, the other cells empty).
void anadir_final(pasos::Calculo& calculo, const std::string& valor, const std::string& explicacion_utf8);

// The value in the last column of a table's last row ("" for an empty table).
std::string resultado(const pasos::Calculo& calculo);

// Offers a sub-computation already built (its construction cannot fail later).
pasos::CalculoOfrecido ofrecer(std::string nombre_utf8, pasos::Calculo calculo);

} // namespace tablas_calculo
