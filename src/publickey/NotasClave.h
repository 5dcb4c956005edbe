// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a key cannot work: the checks behind the notes the public-key windows
// show next to their results. The exercises themselves check nothing and
// compute whatever the key gives; these routines only say why a result will
// not come back. Each returns the lines of the note (empty: nothing to say).
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

namespace NotasClave {

using Lineas = std::vector<std::string>;

// Exact primality for every 32-bit value (trial division up to the square
// root, at most 46341). Numbers below 2 are not prime.
bool es_primo(std::int64_t n);

// "P = 15 no es primo." for each named value that is not prime, in order.
Lineas no_primos(std::initializer_list<std::pair<const char*, std::int64_t>> valores);

// RSA: a block (its decimal digits) whose value is not smaller than N does not
// come back from the modular power. An empty block is smaller.
bool bloque_no_menor(std::string_view bloque, std::int32_t N);
// The note line for such blocks.
std::string nota_bloques(std::int32_t N);

// Knapsack: E super-increasing (each element greater than the sum of the ones
// before it, so the first one positive), N greater than the sum of E, and W
// prime to N. Sums are exact (64 bits).
Lineas notas_mochila(const std::vector<std::int32_t>& E, std::int32_t N, std::int32_t W);

// ElGamal enciphering: P prime and 0 <= M < P (a larger M comes back as M mod P).
Lineas notas_elgamal(std::int32_t M, std::int32_t P);

} // namespace NotasClave
