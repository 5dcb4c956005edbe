// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/NotaLehman.h"

namespace NotaLehman {

std::string nota(std::int32_t N, const P03_TestPimalidad::Resultado& r) {
    if (r.veredicto != P03_TestPimalidad::Veredicto::Compuesto) return {};
    const std::string n = std::to_string(N);
    for (const auto& [a, e] : r.bases)
        if (e != 1 && e != -1)
            return "La base " + std::to_string(a) + " prueba que " + n + " es compuesto: " + std::to_string(a) + "^" +
                   std::to_string((static_cast<std::int64_t>(N) - 1) / 2) + " no es 1 ni -1 (mod " + n + ").";
    // Every base gave the same value, 1 or -1: had both come up, N would be a
    // probable prime. \xE1: a-acute, \xED: i-acute, \xFA: u-acute.
    const std::string mas = " Hacen falta m\xE1s bases (un porcentaje mayor) para que salgan 1 y -1.";
    if (r.bases.empty()) return "No se ha probado ninguna base, as\xED que ninguna prueba que " + n + " sea compuesto." + mas;
    return "Ninguna base prueba que " + n + " sea compuesto: " +
           (r.bases.size() == 1 ? "la \xFAnica base probada dio " : "todas las bases dieron ") +
           std::to_string(r.bases.front().second) + "." + mas;
}

} // namespace NotaLehman
