// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Ejercicios03_TestPimalidad.h"

#include "platform/CodePage1252.h"
#include "numtheory/P03_TestPimalidad.h"
#include "numtheory/TrazaTeoria.h"
#include "numtheory/Unit_FuncionesComunes.h"
#include "platform/Sorteo.h"

#include <algorithm>
#include <string>

namespace Ejercicios03_TestPimalidad {

// Prepares and solves numbered exercises for the primality test. One seeded sequence picks N and
// the number of bases, a second one picks the bases themselves, and the solver joins them into a
// trace. The number of bases is not stored: it is worked out again from N and the percentage.
pasos::Campos ejercicio(std::uint64_t numero) {
    sorteo::Sorteo s(kVentana, numero);
    // An odd N below 200 and the percentage that gives it 2 to 4 bases (the
    // window tries floor(N * pct / 100) of them).
    for (;;) {
        const auto N = static_cast<std::int32_t>(2 * s.entre(3, 99) + 1);
        const auto cuantas = s.entre(2, 4);
        // Takes the smallest percentage that gives the count: N = 7 with 2 bases stops at 29,
        // since 7 * 29 / 100 is 2.03. If none fits, N and the count are drawn again.
        for (std::int32_t pct = 1; pct <= 100; ++pct)
            if (Unit_FuncionesComunes::iteraciones_lehman(N, pct) == cuantas)
                return {{"n", std::to_string(N)}, {"fracc", std::to_string(pct)}};
    }
}

correccion::Plantilla plantilla() { return {{{correccion::Tipo::PotenciaLehman}}, {}, {}}; }

std::vector<std::int64_t> bases(std::uint64_t numero, std::int32_t N, std::int64_t cuantas) {
    if (N < 4 || cuantas <= 0) return {};
    // Seeded apart from the inputs' draw, so the bases do not repeat its values.
    sorteo::Sorteo s(std::string(kVentana) + "/bases", numero);
    // The range 2 to N - 1 holds N - 2 values, and no more distinct bases than that can exist: N =
    // 7 allows 5.
    const auto posibles = static_cast<std::int64_t>(N) - 2;
    // The cap of 1000 is applied in 64 bits, before the cast, so the count fits an int.
    return s.distintos(2, N - 1, static_cast<int>(std::min({cuantas, posibles, std::int64_t{1000}})));
}

traza::Traza resolver(const pasos::Campos& campos, std::optional<std::uint64_t> numero) {
    // The checks come before the fields are read as numbers and the test is run.
    P03_TestPimalidad::comprobar(campos);
    const auto N = traza_teoria::entero(campos, "n");
    const auto pct = traza_teoria::entero(campos, "fracc");
    const auto r = numero ? P03_TestPimalidad::test_lehman(N, pct, bases(*numero, N, Unit_FuncionesComunes::iteraciones_lehman(N, pct)))
                          : P03_TestPimalidad::test_lehman(N, pct);
    return *P03_TestPimalidad::trazar(campos, N, r);
}

std::string enunciado(const pasos::Campos& campos) {
    const auto u = [](std::string_view utf8) { return std::string(utf8); };
    const auto c = [&campos](const char* nombre) { return cp1252::a_utf8(pasos::campo(campos, nombre)); };
    return u("Aplica el test de Lehman-Peralta a N = ") + c("n") + u(" con el ") + c("fracc") +
           u(" % de las bases (las dadas): calcula a^((N-1)/2) (mod N) para cada una, rellenando la tabla, y di si N es primo.");
}

} // namespace Ejercicios03_TestPimalidad
