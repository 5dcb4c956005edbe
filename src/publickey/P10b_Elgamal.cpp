// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/P10b_Elgamal.h"

#include "numtheory/Aritmetica.h"
#include "platform/Errores.h"
#include "publickey/P10_Diffie.h"

#include <stdexcept>

namespace P10b_Elgamal {
namespace {

using P10_Diffie::potencia_modulo_32;
using P10_Diffie::producto_modulo_32;

// Both callers run this before raising any power, so a negative exponent is reported under its own
// name, ka or kb. Zero passes and makes that power 1.
void exigir_exponentes(std::int32_t ka, std::int32_t kb) {
    if (ka < 0) throw std::domain_error(errores::mensaje("El exponente ka no puede ser negativo."));
    if (kb < 0) throw std::domain_error(errores::mensaje("El exponente kb no puede ser negativo."));
}

} // namespace

std::int32_t inverso_modular(std::int32_t a, std::int32_t m) { return inverso_modular(a, m, {}); }

// With false, the Euclidean loop does not stop quietly at a zero remainder. An empty result then
// means that a has no inverse modulo m, and it becomes an exception here.
std::int32_t inverso_modular(std::int32_t a, std::int32_t m, const aritmetica::SeguirEuclides& seguir) {
    if (const auto x = aritmetica::inverso_euclides(a, m, false, seguir)) return *x;
    throw std::domain_error(errores::mensaje("División por cero al calcular el inverso de ") + std::to_string(a) + " módulo " +
                            std::to_string(m) + ".");
}

Lineas cifrar(std::int32_t M, std::int32_t A, std::int32_t P, std::int32_t ka, std::int32_t kb) {
    exigir_exponentes(ka, kb);
    const auto Kb = potencia_modulo_32(A, kb, P);
    // Kb^ka equals A^(kb*ka), the same mask that descifrar reaches as Ka^kb. With P = 23, A = 5,
    // ka = 6, kb = 15 and M = 10: Kb = 19, Q = 2, C = 20.
    const auto Q = potencia_modulo_32(Kb, ka, P);
    const auto C = producto_modulo_32(Q, M, P);

    const auto a = std::to_string(A), p = std::to_string(P), kb_ = std::to_string(Kb), q = std::to_string(Q);
    return {"Kb = " + a + "^" + std::to_string(kb) + " (mod " + p + ") = " + kb_,
            "Q = " + kb_ + "^" + std::to_string(ka) + " (mod " + p + ") = " + q,
            "C = (" + q + "*" + std::to_string(M) + ") mod " + p + " = " + std::to_string(C)};
}

Lineas descifrar(std::int32_t C, std::int32_t A, std::int32_t P, std::int32_t ka, std::int32_t kb) {
    exigir_exponentes(ka, kb);
    const auto Ka = potencia_modulo_32(A, ka, P);
    const auto Q = potencia_modulo_32(Ka, kb, P);
    // Multiplying by Qinv cancels the mask. With P = 23, ka = 6, kb = 15 and C = 20: Ka = 8, Q =
    // 2, Qinv = 12, and 240 mod 23 = 10. An M of 25 would come back as 2, so M must lie in 0 ... P
    // - 1 to be recovered unchanged.
    const auto Qinv = inverso_modular(Q, P);
    const auto M = producto_modulo_32(Qinv, C, P);

    const auto a = std::to_string(A), p = std::to_string(P), ka_ = std::to_string(Ka), q = std::to_string(Q),
               qinv = std::to_string(Qinv);
    return {"Ka = " + a + "^" + std::to_string(ka) + " (mod " + p + ") = " + ka_,
            "Q = " + ka_ + "^" + std::to_string(kb) + " (mod " + p + ") = " + q + "        Q^(-1) = " + q +
                "^(-1) (mod " + p + ") = " + qinv,
            "M = (" + qinv + "*" + std::to_string(C) + ") mod " + p + " = " + std::to_string(M)};
}

} // namespace P10b_Elgamal
