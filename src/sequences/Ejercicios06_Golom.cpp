// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/Ejercicios06_Golom.h"

#include "platform/CodePage1252.h"
#include "platform/Sorteo.h"

namespace Ejercicios06_Golom {

// Draws numbered exercises on Golomb's postulates, says how the columns of their table are marked
// and words the instruction for the student. The window's name and the exercise number together
// set up the draw.
pasos::Campos ejercicio(std::uint64_t numero) {
    sorteo::Sorteo s(kVentana, numero);
    // 8 to 16 bits with both values present, so there are runs of 0 and of 1.
    for (;;) {
        // bits starts empty on each attempt while s lives outside the loop, so a retry draws on
        // from where the rejected attempt stopped.
        std::string bits;
        const auto n = s.entre(8, 16);
        for (std::int64_t i = 0; i < n; ++i) bits += s.entre(0, 1) ? '1' : '0';
        if (bits.find('0') != std::string::npos && bits.find('1') != std::string::npos)
            return {{"Sec", bits}, {"Rango_racha", "1,0"}};
    }
}

correccion::Plantilla plantilla() {
    using correccion::Tipo;
    return {{{Tipo::Entero, true}, {Tipo::Entero}, {Tipo::Entero}, {Tipo::Entero}, {Tipo::Real}}, {}, {}};
}

std::string enunciado(const pasos::Campos& campos) {
    const auto u = [](std::string_view utf8) { return std::string(utf8); };
    const auto c = [&campos](const char* nombre) { return cp1252::a_utf8(pasos::campo(campos, nombre)); };
    return u("Comprueba los postulados de Golomb para la secuencia ") + c("Sec") + u(" (tolerancia de G2: ") + c("Rango_racha") +
           u("), rellenando la tabla.");
}

} // namespace Ejercicios06_Golom
