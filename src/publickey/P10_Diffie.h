// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Diffie-Hellman key agreement between two users i and j over the integers
// modulo P with public base A, and the modular power it is built on (owned
// here and used by the ElGamal exercise, P10b_Elgamal, with the product).
#include "numtheory/Aritmetica.h"

#include <cstdint>
#include <string>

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
};

// Computes yi, yj and K (in this order) and the two result lines. The exponent
// product Xi*Xj is formed in 64 bits. Throws std::domain_error for a negative
// Xi or Xj, and for P = 0 with a non-zero exponent.
Intercambio intercambiar(std::int32_t A, std::int32_t P, std::int32_t Xi, std::int32_t Xj);

} // namespace P10_Diffie
