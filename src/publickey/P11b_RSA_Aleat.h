// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RSA over text with a random key: two probable primes and a public exponent
// drawn for every encipherment. Everything else is P11_RSA's.
#include "publickey/P11_RSA.h"

#include <cstdint>

namespace P11b_RSA_Aleat {

// The inverse of a modulo m by extended Euclid, without errors: the loop also
// ends when a remainder becomes 0 (a and m share a factor), returning that
// step's coefficient, which is then no inverse. a = 1 gives 1, a = 0 gives 0.
std::int32_t inverso_modular(std::int32_t a, std::int32_t m);
// The same, handing every division to `seguir`.
std::int32_t inverso_modular(std::int32_t a, std::int32_t m, const aritmetica::SeguirEuclides& seguir);

// Reseeds the random generator from the clock, then draws P in 3 ... 300 until
// primo_lehman(P, 30) accepts it, Q likewise and different from P, and E in
// 3 ... Ø(N) - 1 until mcd(E, Ø(N)) = 1; D comes from the inverse above.
P11_RSA::Clave clave_aleatoria(bool jMenos1);

} // namespace P11b_RSA_Aleat
