// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Ejercicios01_Exp.h"

#include "platform/CodePage1252.h"
#include "numtheory/P01_Exp.h"
#include "platform/Sorteo.h"

#include <string>

namespace Ejercicios01_Exp {

pasos::Campos ejercicio(std::uint64_t numero) {
    sorteo::Sorteo s(kVentana, numero);
    // Drawn again until the power is worth working out: A neither 0 nor 1
    // modulo N (every value would be A itself) and a result other than 0 and
    // 1. A first draw that passes is kept, so those exercises are unchanged.
    for (;;) {
        const auto A = static_cast<std::int32_t>(s.entre(2, 99));
        const auto M = static_cast<std::int32_t>(s.entre(5, 63));
        const auto N = static_cast<std::int32_t>(s.entre(3, 99));
        if (!trivial(A, M, N)) return {{"a", std::to_string(A)}, {"m", std::to_string(M)}, {"n", std::to_string(N)}};
    }
}

bool trivial(std::int32_t A, std::int32_t M, std::int32_t N) {
    if (N < 2 || M < 0) return true;
    const auto resto = A % N;
    if (resto == 0 || resto == 1) return true;
    const auto x = P01_Exp::exp_rapida(A, M, N).x;
    return x == 0 || x == 1;
}

correccion::Plantilla plantilla() {
    using correccion::Tipo;
    // The first row restates the inputs (X = 1, Atemp = A, Mtemp = M): given.
    return {{{Tipo::Entero}, {Tipo::Entero}, {Tipo::Entero}}, {1}, {}};
}

std::string enunciado(const pasos::Campos& campos) {
    const auto u = [](std::string_view utf8) { return std::string(utf8); };
    const auto c = [&campos](const char* nombre) { return cp1252::a_utf8(pasos::campo(campos, nombre)); };
    return u("Calcula ") + c("a") + "^" + c("m") + " (mod " + c("n") + u(") por el método rápido, rellenando la tabla.");
}

} // namespace Ejercicios01_Exp
