#include "publickey/P10b_Elgamal.h"

#include "publickey/P10_Diffie.h"

#include <climits>
#include <stdexcept>

namespace P10b_Elgamal {
namespace {

using P10_Diffie::potencia_modulo_32;
using P10_Diffie::producto_modulo_32;

void exigir_exponentes(std::int32_t ka, std::int32_t kb) {
    if (ka < 0) throw std::domain_error("ERROR : El exponente ka no puede ser negativo.");
    if (kb < 0) throw std::domain_error("ERROR : El exponente kb no puede ser negativo.");
}

} // namespace

std::int32_t inverso_modular(std::int32_t a, std::int32_t m) {
    std::int64_t r0 = m, r1 = a, t0 = 0, t1 = 1;
    // Truncating remainders alternate in sign once a or m is negative, so the
    // last non-zero one may be -1: then a*t1 = -1 (mod m) and -t1 is the inverse.
    while (r1 != 1 && r1 != -1) {
        if (r1 == 0)
            throw std::domain_error("ERROR : División por cero al calcular el inverso de " + std::to_string(a) +
                                    " módulo " + std::to_string(m) + ".");
        const std::int64_t q = r0 / r1, r = r0 % r1;
        const std::int64_t x = t0 - q * t1;
        r0 = r1;
        r1 = r;
        t0 = t1;
        t1 = x;
    }
    if (r1 == -1) t1 = -t1;
    // t1 fits in 32 bits here. Raising it by a negative m below -2^30 could
    // take it out of them, and its low 32 bits would be no inverse: it then
    // stays as it is.
    if (t1 < 0 && t1 + m >= INT32_MIN) t1 += m;
    return static_cast<std::int32_t>(t1);
}

Lineas cifrar(std::int32_t M, std::int32_t A, std::int32_t P, std::int32_t ka, std::int32_t kb) {
    exigir_exponentes(ka, kb);
    const auto Kb = potencia_modulo_32(A, kb, P);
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
