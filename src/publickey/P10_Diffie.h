// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Diffie-Hellman key agreement between two users i and j over the integers
// modulo P with public base A, and the modular power it is built on (owned
// here and used by the ElGamal exercise, P10b_Elgamal, with the product).
#include "numtheory/Aritmetica.h"
#include "platform/Traza.h"

#include <cstdint>
#include <string>
#include <vector>

namespace P10_Diffie {

// (a * b) mod m with the product formed exactly in 64 bits and the truncating
// remainder (it takes the sign of the product); |result| < |m|, so it fits.
// Throws std::domain_error for m = 0 (division by zero).
std::int32_t producto_modulo_32(std::int32_t a, std::int32_t b, std::int32_t m);

// b^e mod m, right to left: while e != 0, halve e squaring b as long as e is
// even, then take one factor b into the result. The base is not reduced before
// its first use; remainders are truncating, so a negative base gives results of
// either sign. e = 0 gives 1 for every m (no remainder is taken, m = 0 included).
// Throws std::domain_error for e < 0 (the method would never end) and for
// m = 0 with e > 0 (division by zero).
std::int32_t potencia_modulo_32(std::int32_t b, std::int64_t e, std::int32_t m);
// The same, handing every step of the loop to `seguir`.
std::int32_t potencia_modulo_32(std::int32_t b, std::int64_t e, std::int32_t m, const aritmetica::SeguirPotencia& seguir);

struct Intercambio {
    std::int32_t yi;  // A^Xi mod P, the public value of user i
    std::int32_t yj;  // A^Xj mod P, the public value of user j
    std::int32_t K;   // A^(Xi*Xj) mod P, the shared key
    std::string linea_i;  // the line of user i ("A ->   ...")
    std::string linea_j;  // the line of user j ("B ->   ...")
    // The same lines as sentences: A the base, Xi, Xj exponents, P the
    // modulus, the user's public value and K the results.
    traza::Celda celda_i, celda_j;
};

// Computes yi, yj and K (in this order) and the two result lines. The exponent
// product Xi*Xj is formed in 64 bits. Throws std::domain_error for a negative
// Xi or Xj, and for P = 0 with a non-zero exponent.
Intercambio intercambiar(std::int32_t A, std::int32_t P, std::int32_t Xi, std::int32_t Xj);

// "&Calcular" as a trace: the exchange's lines as AtoB and BtoA, and the key
// note (NotaClave: P not prime) when it has a line. Throws what intercambiar
// throws. The inputs are the window's to give.
traza::Traza trazar(std::int32_t A, std::int32_t P, std::int32_t Xi, std::int32_t Xj);

// The values of a sentence's parts of one role, in order (ElGamal reads its
// lines so too).
std::vector<std::int64_t> valores(const traza::Celda& frase, traza::Rol rol);

} // namespace P10_Diffie
