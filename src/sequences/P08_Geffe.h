// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Geffe generator: three linear feedback shift registers, each given by
// its connection polynomial (in the text form of P07_Massey) and its seed;
// register 1 selects, bit by bit, the output of register 2 (on 0) or of
// register 3 (on 1).
#include "platform/Traza.h"
#include "sequences/BitsEmpaquetados.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace P08_Geffe {

struct registro_lfsr {
    std::vector<std::int32_t> tomas;  // 1-based positions in the state, in the order of the terms
    std::int32_t num_tomas = 0;
    std::int32_t L = 0;  // the largest exponent
};

// Reads the polynomial with the exponent reader of P07_Massey: L is its
// largest exponent, and every term D^e with e != 0 gives the tap L - e + 1.
// A failed reading throws std::invalid_argument (the conversion's message); so
// does a negative exponent. `numero` (1 ... 3) names the polynomial in messages.
registro_lfsr preparar_registro(std::string_view polinomio, int numero = 0);

// The last L characters of the seed. Throws std::invalid_argument for a
// register of length 0, a seed of characters other than "0"/"1", or a seed
// shorter than L.
std::string estado_inicial(std::string_view semilla, const registro_lfsr& R, int numero = 0);

// One step: returns the first bit of the state, shifts the state one place
// towards the front and puts the feedback (the sum of the bits at the taps)
// last.
char paso_registro(std::string& estado, const registro_lfsr& R);

// x2 + x1 x2 + x1 x3 over the digits, as a character: x3 when x1 is 1, x2 when
// x1 is 0. A character that is not a digit throws std::invalid_argument.
char combinar_geffe(char x1, char x2, char x3);

// a^n; 1 when n <= 0. Throws std::domain_error when it leaves 32 bits.
std::int32_t potencia_entera(std::int32_t a, std::int32_t n);

// The primes from 2 to n, increasing (sieve of Eratosthenes). n is bounded
// by kMaxCriba, enough to factor any 32-bit value by trial division (the
// period needs primes up to the square root of 2^30 - 1); a larger n throws
// std::invalid_argument.
inline constexpr std::int32_t kMaxCriba = 1 << 16;
std::vector<std::int32_t> criba_primos(std::int32_t n);

// lcm(2^L1 - 1, 2^L2 - 1, 2^L3 - 1), the period of the generator when the
// three polynomials are primitive. Throws std::domain_error when a length is
// below 1 or the period exceeds the largest count of bits (Recurrencias::kMaxBits).
std::int64_t periodo_geffe(std::int32_t L1, std::int32_t L2, std::int32_t L3);

// The k output bits of the generator from the given initial states; empty
// when k <= 0. Throws std::domain_error for k above Recurrencias::kMaxBits.
std::string generar_geffe(const std::array<std::string, 3>& estados, const std::array<registro_lfsr, 3>& registros,
                          std::int64_t k);

// What generar_geffe combines: the first `total` output bits of each register
// (its state, oldest bit first, then its recurrence), packed. The state of a
// register at step j is bits j ... j + L - 1 of its output.
std::array<BitsEmpaquetados::Palabras, 3> salidas_registros(const std::array<std::string, 3>& estados,
                                                            const std::array<registro_lfsr, 3>& registros, std::int64_t total);

// What "Calcular" shows as a trace: the fields as it read them (Pol1,
// semilla1, Pol2, semilla2, Pol3, semilla3, NumBits; the polynomials in
// capitals), which are all its steps need, and `salida` in SecGenerada. Its
// steps are the output bits; it has no step table.
traza::Traza traza_calculo(traza::Entradas entradas, std::string salida);

} // namespace P08_Geffe
