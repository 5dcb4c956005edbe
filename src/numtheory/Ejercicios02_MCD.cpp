// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Ejercicios02_MCD.h"

#include "platform/CodePage1252.h"
#include "numtheory/P02_MCD.h"
#include "platform/Sorteo.h"

#include <string>

namespace Ejercicios02_MCD {

// Draws numbered greatest common divisor exercises, gives the column types of their table and
// words the task. The generator is seeded once, outside the loop, so a rejected pair moves on to
// the next values of the same sequence.
pasos::Campos ejercicio(std::uint64_t numero) {
    sorteo::Sorteo s(kVentana, numero);
    // Values below 1,000 whose run takes a few divisions: enough to practise,
    // few enough to do by hand.
    for (;;) {
        const auto A = static_cast<std::int32_t>(s.entre(100, 999));
        // B stays below A, so the first division is not a mere swap of the two; with A at least
        // 100 the range 10 to A - 1 is never empty.
        const auto B = static_cast<std::int32_t>(s.entre(10, A - 1));
        const auto filas = P02_MCD::calc_mcd(A, B).filas.size();
        if (filas >= 4 && filas <= 7) return {{"a", std::to_string(A)}, {"b", std::to_string(B)}};
    }
}

correccion::Plantilla plantilla() {
    using correccion::Tipo;
    return {{{Tipo::Entero, true}, {Tipo::Entero}, {Tipo::Entero}, {Tipo::Entero}}, {}, {}};
}

std::string enunciado(const pasos::Campos& campos) {
    const auto u = [](std::string_view utf8) { return std::string(utf8); };
    const auto c = [&campos](const char* nombre) { return cp1252::a_utf8(pasos::campo(campos, nombre)); };
    return u("Calcula mcd(") + c("a") + ", " + c("b") + u(") por el algoritmo de Euclides, rellenando la tabla.");
}

} // namespace Ejercicios02_MCD
