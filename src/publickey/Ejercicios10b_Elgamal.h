// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice for the ElGamal window, which has no step grid: a table of its
// own that enciphers the number in "M o C" as the message M (Kb, Q, C) and
// deciphers the cryptogram it gives (Ka, Q, Q^(-1), M), numbered exercises
// sized for hand work, and the hints.
#include "platform/Correccion.h"
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <cstdint>
#include <string>

namespace Ejercicios10b_Elgamal {

// The window whose name seeds the draw.
inline constexpr const char* kVentana = "Form10b_Elgamal";

// Whether the exchange is one worth working by hand: P a prime below 100, A
// a generator of it, the secret exponents different, from 2 to P - 2, a
// message from 2 to P - 1, a mask Q other than 1 and P - 1 (its own
// inverse) and a cryptogram other than the message.
bool apto(std::int32_t A, std::int32_t P, std::int32_t ka, std::int32_t kb, std::int32_t M);

// The inputs of exercise `numero`, as the student would type them.
pasos::Campos ejercicio(std::uint64_t numero);

// What a sheet tells the student to do with these inputs (UTF-8): "Cifra
// M = 30 con A = 7, P = 71, ka = 4 y kb = 7, y descifra el criptograma
// obtenido, rellenando la tabla."
std::string enunciado(const pasos::Campos& campos);

// The window's checks on the fields M_o_C, A, P, ka and kb: each converts, in
// the window's order, "&Cifrar" computes on M and "&Descifrar" on the
// cryptogram it gives (a mask without inverse is refused); throws the
// message the window shows.
void comprobar(const pasos::Campos& campos);

// The practice table: rows Kb, Q and C enciphering M, then Ka, Q, Q^(-1) and
// M deciphering C, each with its name and what it is ("A^kb (mod P) =
// 7^4 (mod 71)") given and its value to find; as results, the window's
// lines after "&Cifrar" and after "&Descifrar" on C.
traza::Traza resolver(const pasos::Campos& campos);

// The hint on a row's value: what it is, from which values and modulus;
// then the computation and its value.
correccion::Pista pista(const traza::Traza& traza, int fila, int columna, const std::string& respuesta);

} // namespace Ejercicios10b_Elgamal
