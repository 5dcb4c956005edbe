// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/P11b_RSA_Aleat.h"

#include "numtheory/Unit_FuncionesComunes.h"
#include "platform/Aleatorio.h"

namespace P11b_RSA_Aleat {
namespace {

constexpr std::int32_t kMaximo = 300;  // P and Q are drawn from 1 ... 300
constexpr std::int32_t kPorcentaje = 30;

// (a random integer below n) + 1
std::int32_t sortear(std::int64_t n) { return static_cast<std::int32_t>(aleatorio::uniforme(n) + 1); }

// Draws again until a value passes. The test p >= 3 comes first, so 1 and 2 never reach
// primo_lehman.
std::int32_t primo_distinto_de(std::int32_t excluido) {
    for (;;) {
        const std::int32_t p = sortear(kMaximo);
        if (p == excluido) continue;
        if (p >= 3 && Unit_FuncionesComunes::primo_lehman(p, kPorcentaje)) return p;
    }
}

} // namespace

std::int32_t inverso_modular(std::int32_t a, std::int32_t m) { return inverso_modular(a, m, {}); }

std::int32_t inverso_modular(std::int32_t a, std::int32_t m, const aritmetica::SeguirEuclides& seguir) {
    // Zero is answered before Euclid starts, because its first step would divide by a, and that
    // throws even when stopping at zero is allowed.
    return a == 0 ? 0 : P11_RSA::inverso_extendido(a, m, true, seguir);
}

P11_RSA::Clave clave_aleatoria(bool jMenos1) {
    aleatorio::sembrar_reloj();
    const std::int32_t P = primo_distinto_de(0);  // 0 is never drawn
    // P is excluded because (P - 1) * (Q - 1) is the right phi only for two different primes.
    const std::int32_t Q = primo_distinto_de(P);
    const std::int32_t phi = (P - 1) * (Q - 1);   // at most 299 · 298
    std::int32_t E = 0;
    // The loop can always find a value: phi - 1 shares no factor with phi and is at least 3 for
    // two different primes from 3 up. P = 3 and Q = 5 give phi = 8 and allow 3, 5 or 7.
    do E = sortear(phi);
    while (E < 3 || Unit_FuncionesComunes::mcd(E, phi) != 1);
    return P11_RSA::derivar_clave(E, P, Q, jMenos1, inverso_modular);
}

} // namespace P11b_RSA_Aleat
