// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window-free arithmetic and text routines shared by several exercises:
// Euclid's loop, the 64-bit modular power with its -1 convention, the list of
// bases already used in one primality test, the silent Lehman-Peralta test
// and the removal of blanks from a text.
//
// Read by the inverse window (its coprimality test), the primality test (the
// power and the list of bases) and the RSA exercises P11_RSA and
// P11b_RSA_Aleat (cleaning the deciphering input; drawing the primes and the
// public exponent of the random key).
#include "numtheory/Aritmetica.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Unit_FuncionesComunes {

// The bases already used in one primality test. Entries 1 ... count (stored
// at indices 0 ... count - 1) are pairwise different.
struct lista_bases {
    std::array<std::int64_t, 75> entradas{};
    std::uint8_t cuenta = 0;
};

// Last non-zero remainder of Euclid's sequence started from (a, b); a when
// b = 0. Remainders truncate (their sign follows the dividend), so with
// negative inputs the result may be negative: mcd(-12, 8) = -4. The step
// -2147483648 mod -1 gives the remainder 0.
std::int32_t mcd(std::int32_t a, std::int32_t b);

// b^e mod n (right to left square and multiply, truncating remainders), except
// that the value n - 1 comes back as -1. e = 0 gives 1 (-1 when n = 2).
// Products are formed exactly, so any base gives the exact remainder.
// Throws std::domain_error when n <= 0 or e < 0.
std::int64_t exp_modular(std::int64_t n, std::int64_t e, std::int64_t b);
// The same, handing every step of the loop to `seguir` (the value before the
// -1 convention is applied).
std::int64_t exp_modular(std::int64_t n, std::int64_t e, std::int64_t b, const aritmetica::SeguirPotencia& seguir);

// True when `valor` may be used as the next base of a test planned for
// `total` iterations: from 75 iterations on every base is accepted and the
// list is left alone; below that a repeat gives false and a new base is
// stored. Throws std::length_error if the list is already full.
bool insertar_base(lista_bases& lista, std::int64_t total, std::int64_t valor);

// Lehman-Peralta test of n trying pct % of the candidate bases (at most
// n - 2 and at most 1000 iterations). Reseeds the shared random generator
// from the clock at every call. True: probable prime. Numbers below 2 are
// not prime.
bool primo_lehman(std::int32_t n, std::int32_t pct);

// The iterations of the test on n with t bases: draws each base (never 0 or
// 1, never a repeat while t < 75), computes e = exp_modular(n, (n - 1) div 2, a),
// hands (a, e) to `iteracion` and stops at the first e other than 1 and -1.
// The caller reseeds the generator. True when no iteration failed and both
// 1 and -1 came up; with t <= 0 nothing is drawn and the result is false.
// Needs n >= 4 when t > 0, and t <= n - 2 when t < 75 (throws
// std::domain_error otherwise).
bool iterar_lehman(std::int64_t n, std::int64_t t,
                   const std::function<void(std::int64_t a, std::int64_t e)>& iteracion);

// Iteration count of the test: floor(n * pct / 100) with the product formed
// exactly, capped at n - 2 and at 1000; 0 when n <= 3.
std::int64_t iteraciones_lehman(std::int32_t n, std::int32_t pct);

// The text without its blanks (code 32); every other character is kept.
std::string quitar_espacios(std::string_view texto);

} // namespace Unit_FuncionesComunes
