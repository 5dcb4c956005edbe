// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Ejercicios01_Exp.h"

#include "platform/Sorteo.h"

#include <string>

namespace Ejercicios01_Exp {

// Draws a numbered exercise's A, M and N from one generator built on the window name and the
// number, so changing the order of the draws changes existing exercises.
pasos::Campos ejercicio(std::uint64_t numero) {
    sorteo::Sorteo s(kVentana, numero);
    const auto A = s.entre(2, 99);
    const auto M = s.entre(5, 63);
    const auto N = s.entre(3, 99);
    return {{"a", std::to_string(A)}, {"m", std::to_string(M)}, {"n", std::to_string(N)}};
}

// Three plain integer columns, matching X, Atemp and Mtemp in the window's grid.
correccion::Plantilla plantilla() {
    using correccion::Tipo;
    return {{{Tipo::Entero}, {Tipo::Entero}, {Tipo::Entero}}, {}, {}};
}

} // namespace Ejercicios01_Exp
