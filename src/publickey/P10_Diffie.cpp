// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/P10_Diffie.h"

#include "numtheory/Aritmetica.h"
#include "platform/Errores.h"

#include <stdexcept>

namespace P10_Diffie {
namespace {

// Lets the error name the offending exponent, which the general check in potencia_p cannot do.
void exigir_no_negativo(std::int32_t exponente, const char* nombre) {
    if (exponente < 0)
        throw std::domain_error(errores::mensaje("El exponente ") + nombre + " no puede ser negativo.");
}

} // namespace

// Every result is a remainder modulo m (or 1): it fits in 32 bits.
std::int32_t producto_modulo_32(std::int32_t a, std::int32_t b, std::int32_t m) {
    return static_cast<std::int32_t>(aritmetica::producto_modular(a, b, m, "P"));
}

namespace {

// The power with or without an observer: the plain call keeps the loop
// without one.
template <class... Seguir>
std::int32_t potencia_p(std::int32_t b, std::int64_t e, std::int32_t m, const Seguir&... seguir) {
    if (e < 0) throw std::domain_error(errores::mensaje("El exponente no puede ser negativo."));
    // The pack is empty for the plain overload and holds the observer for the other, so both share
    // the check and the narrowing.
    return static_cast<std::int32_t>(aritmetica::potencia(b, e, m, "P", seguir...));
}

} // namespace

std::int32_t potencia_modulo_32(std::int32_t b, std::int64_t e, std::int32_t m) { return potencia_p(b, e, m); }

std::int32_t potencia_modulo_32(std::int32_t b, std::int64_t e, std::int32_t m, const aritmetica::SeguirPotencia& seguir) {
    return potencia_p(b, e, m, seguir);
}

// Computes both public values and the shared key from the two secrets. With A = 5, P = 23, Xi = 6
// and Xj = 15, yi is 8, yj is 19 and K is 5^90 mod 23 = 2, the same value as 19^6 or 8^15 mod 23.
Intercambio intercambiar(std::int32_t A, std::int32_t P, std::int32_t Xi, std::int32_t Xj) {
    exigir_no_negativo(Xi, "Xi");
    exigir_no_negativo(Xj, "Xj");
    Intercambio r{};
    r.yi = potencia_modulo_32(A, Xi, P);
    r.yj = potencia_modulo_32(A, Xj, P);
    // One factor is widened before multiplying: two 32-bit exponents can give a product of nearly
    // 2^62, which would overflow in 32 bits.
    r.K = potencia_modulo_32(A, static_cast<std::int64_t>(Xi) * Xj, P);

    const auto a = std::to_string(A), p = std::to_string(P), xi = std::to_string(Xi), xj = std::to_string(Xj),
               k = std::to_string(r.K);
    r.linea_i = "A ->   " + a + "^" + xi + "(mod " + p + ") = " + std::to_string(r.yi) + "          Clave A  :  " + a +
                "^(" + xi + "*" + xj + ") (mod " + p + ") = " + k;
    // Both lines print the same K; the swapped exponents show the order in which each side applies
    // them.
    r.linea_j = "B ->   " + a + "^" + xj + "(mod " + p + ") = " + std::to_string(r.yj) + "          Clave B  :  " + a +
                "^(" + xj + "*" + xi + ") (mod " + p + ") = " + k;
    return r;
}

} // namespace P10_Diffie
