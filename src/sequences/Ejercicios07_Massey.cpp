// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/Ejercicios07_Massey.h"

#include "platform/CodePage1252.h"
#include "platform/Sorteo.h"

namespace Ejercicios07_Massey {

pasos::Campos ejercicio(std::uint64_t numero) {
    sorteo::Sorteo s(kVentana, numero);
    std::string bits;
    const auto n = s.entre(8, 16);
    // A first bit 1 makes the register change at once, as in the usual
    // worked examples; the rest is drawn.
    bits += '1';
    for (std::int64_t i = 1; i < n; ++i) bits += s.entre(0, 1) ? '1' : '0';
    return {{"Sec", bits}, {"Num", ""}};
}

// n and Sn restate the input; Delta is a bit, L and x numbers, the three
// others polynomials.
correccion::Plantilla plantilla() {
    using correccion::Tipo;
    return {{{Tipo::Entero, true},
             {Tipo::Bits, true},
             {Tipo::Bits},
             {Tipo::Polinomio},
             {Tipo::Polinomio},
             {Tipo::Entero},
             {Tipo::Polinomio},
             {Tipo::Entero}},
            {},
            {}};
}

std::string enunciado(const pasos::Campos& campos) {
    const auto u = [](std::string_view utf8) { return std::string(utf8); };
    const auto c = [&campos](const char* nombre) { return cp1252::a_utf8(pasos::campo(campos, nombre)); };
    return u("Halla por el algoritmo de Massey-Berlekamp el registro más corto que genera la secuencia ") + c("Sec") +
           u(", rellenando la tabla, y genera con él ") + c("Num") + u(" bits.");
}

} // namespace Ejercicios07_Massey
