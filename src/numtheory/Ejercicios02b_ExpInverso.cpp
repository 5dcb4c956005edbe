// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Ejercicios02b_ExpInverso.h"

#include "platform/CodePage1252.h"
#include "numtheory/P02b_ExpInverso.h"
#include "numtheory/Unit_FuncionesComunes.h"
#include "platform/Sorteo.h"

#include <string>

namespace Ejercicios02b_ExpInverso {

// Draws numbered modular inverse exercises, gives the column types of their table and words the
// task. Pairs come from one seeded sequence until one is coprime and its run has 3 to 6 rows. The
// text names B before A, because B is inverted and A is the modulus.
pasos::Campos ejercicio(std::uint64_t numero) {
    sorteo::Sorteo s(kVentana, numero);
    // A modulus below 1,000 and a number prime to it whose inverse takes a
    // few steps.
    for (;;) {
        const auto A = static_cast<std::int32_t>(s.entre(20, 999));
        const auto B = static_cast<std::int32_t>(s.entre(2, A - 1));
        // A common factor means there is no inverse (20 and 8 share 4), so such pairs are dropped
        // before the run is computed.
        if (Unit_FuncionesComunes::mcd(A, B) != 1) continue;
        const auto filas = P02b_ExpInverso::calc_inverso(A, B).filas.size();
        if (filas >= 3 && filas <= 6) return {{"a", std::to_string(A)}, {"b", std::to_string(B)}};
    }
}

correccion::Plantilla plantilla() {
    using correccion::Tipo;
    correccion::Plantilla p{{{Tipo::Entero, true}}, {}, {}};
    // Columns 1 to 7 join the first one, giving the eight that the window's grid has.
    for (int c = 1; c < 8; ++c) p.columnas.push_back({Tipo::Entero});
    return p;
}

std::string enunciado(const pasos::Campos& campos) {
    const auto u = [](std::string_view utf8) { return std::string(utf8); };
    const auto c = [&campos](const char* nombre) { return cp1252::a_utf8(pasos::campo(campos, nombre)); };
    return u("Calcula el inverso de ") + c("b") + u(" módulo ") + c("a") + u(" por el algoritmo de Euclides extendido, rellenando la tabla.");
}

} // namespace Ejercicios02b_ExpInverso
