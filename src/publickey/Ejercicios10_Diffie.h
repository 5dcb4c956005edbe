// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice for the Diffie-Hellman window, which has no step grid: a table of
// its own with one row for each power the exchange needs (yi, yj and the
// common key K), numbered exercises sized for hand work, and the hints.
// Also the draw of a prime and one of its generators, which the ElGamal
// exercises share.
#include "platform/Correccion.h"
#include "platform/Pasos.h"
#include "platform/Sorteo.h"
#include "platform/Traza.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Ejercicios10_Diffie {

// The window whose name seeds the draw.
inline constexpr const char* kVentana = "Form10_Diffie";

// Whether A generates the multiplicative group modulo the prime P: its
// powers A^1 ... A^(P-1) run through every residue 1 ... P - 1.
bool es_generador(std::int64_t A, std::int64_t P);

// A prime from 11 to 97 and a generator of it (from 2 to P - 2), drawn from `s`.
struct Grupo {
    std::int32_t P;
    std::int32_t A;
};
Grupo primo_y_generador(sorteo::Sorteo& s);

// Whether the exchange is one worth working by hand: P a prime below 100, A
// a generator of it, the secret exponents different, from 2 to P - 2, and a
// common key other than 0 and 1.
bool apto(std::int32_t A, std::int32_t P, std::int32_t Xi, std::int32_t Xj);

// The inputs of exercise `numero`, as the student would type them.
pasos::Campos ejercicio(std::uint64_t numero);

// What a sheet tells the student to do with these inputs (UTF-8): "Calcula
// por el método rápido yi = 4^3 (mod 13), yj = 4^5 (mod 13) y la clave común
// K, rellenando la tabla."
std::string enunciado(const pasos::Campos& campos);

// "&Calcular"'s checks on the fields A, P, Xi and Xj: each converts, in this
// order, and the exchange computes (no negative exponent, P not 0 with a
// non-zero exponent); throws the message the window shows.
void comprobar(const pasos::Campos& campos);

// The practice table: rows yi, yj and K, each with its name and power given
// ("yi", "A^Xi (mod P) = 4^3 (mod 13)") and its value to find; the window's
// result lines as the results.
traza::Traza resolver(const pasos::Campos& campos);

// The columns: the name and the power given, the value filled in (ElGamal's
// table has them too).
correccion::Plantilla plantilla();

// A row of such a table: the value's name and its computation (UTF-8), and
// the value.
struct Fila {
    std::string valor;
    std::string calculo;
    std::int32_t resultado;
};
// Gives `traza` the table of these rows under the headers "Valor", "Cálculo"
// and "Resultado".
void poner_tabla(traza::Traza& traza, const std::vector<Fila>& filas);

// The hint on a row's value: which power it is, its base, exponent and
// modulus; then the power and its value.
correccion::Pista pista(const traza::Traza& traza, int fila, int columna, const std::string& respuesta);

} // namespace Ejercicios10_Diffie
