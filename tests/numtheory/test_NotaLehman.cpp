// SPDX-License-Identifier: GPL-3.0-or-later
// The note beside a "compuesto" verdict, from N and the values its bases gave.
#include "numtheory/NotaLehman.h"

#include <gtest/gtest.h>

namespace {

using P03_TestPimalidad::Resultado;
using P03_TestPimalidad::Veredicto;

Resultado con(Veredicto v, std::vector<std::pair<std::int64_t, std::int64_t>> bases) {
    Resultado r{};
    r.veredicto = v;
    r.bases = std::move(bases);
    return r;
}

TEST(NotaLehman, SegunLasBases) {
    const std::string mas = " Hacen falta m\xE1s bases (un porcentaje mayor) para que salgan 1 y -1.";
    struct Caso {
        std::int32_t N;
        Resultado r;
        std::string nota;
    } casos[] = {
        // A prime tried with one base: the verdict is "compuesto" all the same.
        {5, con(Veredicto::Compuesto, {{2, -1}}), "Ninguna base prueba que 5 sea compuesto: la \xFAnica base probada dio -1." + mas},
        {13, con(Veredicto::Compuesto, {{3, 1}, {9, 1}}),
         "Ninguna base prueba que 13 sea compuesto: todas las bases dieron 1." + mas},
        {101, con(Veredicto::Compuesto, {}), "No se ha probado ninguna base, as\xED que ninguna prueba que 101 sea compuesto." + mas},
        // A base giving another value proves it, wherever it comes.
        {15, con(Veredicto::Compuesto, {{4, 1}, {2, 8}}), "La base 2 prueba que 15 es compuesto: 2^7 no es 1 ni -1 (mod 15)."},
        // No note beside the other verdicts.
        {7, con(Veredicto::ProbablementePrimo, {{2, 1}, {3, -1}}), ""},
        {1, con(Veredicto::NoPrimo, {}), ""},
    };
    for (const auto& c : casos) EXPECT_EQ(NotaLehman::nota(c.N, c.r), c.nota) << c.N;
}

TEST(NotaLehman, ElTestGuardaCadaBaseConSuValor) {
    const auto r = P03_TestPimalidad::test_lehman(15, 100);
    ASSERT_FALSE(r.bases.empty());
    ASSERT_EQ(r.bases.size(), r.lineas.size());
    const auto& [a, e] = r.bases.back();
    EXPECT_EQ(r.lineas.back(), std::to_string(a) + "^7 = " + std::to_string(e) + " (mod 15)");
}

} // namespace
