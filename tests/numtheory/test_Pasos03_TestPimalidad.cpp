// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Pasos03_TestPimalidad.h"

#include "../support/EstadoPasos.h"
#include "numtheory/P03_TestPimalidad.h"
#include "platform/Aleatorio.h"

#include <gtest/gtest.h>

namespace {

using estado_pasos::utf8;

// Checks the explanations of Lehman's test and the power tables opened from its rows. The
// parameterised cases give the bases, so nothing is drawn: test_lehman produces the lines, trazar
// makes the trace and explicar must return the exact sentence for the row, counted here from 0. A
// second test uses drawn bases and compares each power's table with the line it belongs to.
struct Caso {
    std::int32_t N;
    std::vector<std::string> lineas;
    std::vector<std::int64_t> bases;  // the bases of those lines
    int fila;
    const char* frase;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << "N = " << c.N << ", fila " << c.fila; }

class ExplicarLehman : public ::testing::TestWithParam<Caso> {};

TEST_P(ExplicarLehman, FraseDeLaFila) {
    const auto& c = GetParam();
    // The trace of a test with those bases.
    const auto r = P03_TestPimalidad::test_lehman(c.N, 100, c.bases);
    // Asserted first: with other lines the sentence would be about a different run.
    ASSERT_EQ(r.lineas, c.lineas);
    const auto t = P03_TestPimalidad::trazar({{"n", std::to_string(c.N)}, {"fracc", "100"}}, c.N, r);
    EXPECT_EQ(utf8(Pasos03_TestPimalidad::explicar(*t, static_cast<std::size_t>(c.fila))), c.frase);
}

// The verdict needs both a 1 and a -1. Bases 2 and 4 give -1 and 1 for 5, so it is probably prime;
// base 2 alone gives 2^3 = 8 = 1 (mod 7), so even the prime 7 comes out as composite.
INSTANTIATE_TEST_SUITE_P(
    Reglas, ExplicarLehman,
    ::testing::Values(
        // The last base's line ends with the window's verdict.
        Caso{5, {"2^2 = -1 (mod 5)", "4^2 = 1 (mod 5)"}, {2, 4}, 1,
             "Base 4: 4^((N-1)/2) mod N = 4^2 mod 5 = 1. La base no descarta que N sea primo: ya ha salido un 1. Era la "
             "última base, así que la prueba termina: 5 es probablemente primo."},
        Caso{7, {"2^3 = 1 (mod 7)"}, {2}, 0,
             "Base 2: 2^((N-1)/2) mod N = 2^3 mod 7 = 1. La base no descarta que N sea primo: ya ha salido un 1. Era la "
             "última base, así que la prueba termina: 7 es compuesto."},
        // N - 1 is written -1: the explanation says so.
        Caso{5, {"2^2 = -1 (mod 5)", "4^2 = 1 (mod 5)"}, {2, 4}, 0,
             "Base 2: 2^((N-1)/2) mod N = 2^2 mod 5 = 4 = N - 1, que la tabla escribe como -1. La base no descarta "
             "que N sea primo: ya ha salido un -1."},
        // Any other value ends the test.
        Caso{15, {"2^7 = 8 (mod 15)"}, {2}, 0,
             "Base 2: 2^((N-1)/2) mod N = 2^7 mod 15 = 8, que no es ni 1 ni -1 (N - 1 se escribiría -1): 15 es "
             "compuesto y la prueba termina en esta base."},
        Caso{15, {"2^7 = 8 (mod 15)"}, {2}, 1, ""}));

// Every base's power, opened from its row, ends in the value its line shows.
TEST(CalculosLehman, LaUltimaFilaEsElValorDeLaLinea) {
    aleatorio::sembrar(3);
    for (int vez = 0; vez < 60; ++vez) {
        // Starting at 4 leaves at least one base to try at 100 %; 2 and 3 have no lines.
        const auto N = static_cast<std::int32_t>(aleatorio::uniforme(200000)) + 4;
        const auto r = P03_TestPimalidad::test_lehman(N, 100);
        const auto t = P03_TestPimalidad::trazar({{"n", std::to_string(N)}, {"fracc", "100"}}, N, r);
        for (std::size_t fila = 0; fila < r.lineas.size(); ++fila) {
            const auto ofrecidos = Pasos03_TestPimalidad::calculos(*t, static_cast<int>(fila));
            ASSERT_EQ(ofrecidos.size(), 1u) << r.lineas[fila];
            // The row only offers the calculation; its table is made when construir is called.
            const pasos::Calculo c = ofrecidos[0].construir();
            ASSERT_EQ(c.filas.size(), c.explicaciones.size());
            const std::string& l = r.lineas[fila];
            const auto igual = l.find(" = ");
            // Cuts out the text between " = " and " (mod ": in "2^7 = 8 (mod 15)" igual is 3, so
            // one character is taken from position 6, "8". For a line that ends in -1 the table
            // must also write -1, not N - 1.
            EXPECT_EQ(c.filas.back().back(), l.substr(igual + 3, l.find(" (mod ") - igual - 3)) << l;
            EXPECT_EQ(c.filas.front()[2], l.substr(0, l.find('^'))) << l;  // the base it starts from
        }
    }
    const auto siete = P03_TestPimalidad::trazar({{"n", "7"}, {"fracc", "100"}}, 7, P03_TestPimalidad::test_lehman(7, 100, {3}));
    // Row -1 stands for no row of the table, so there is no power to offer.
    EXPECT_TRUE(Pasos03_TestPimalidad::calculos(*siete, -1).empty());
}

TEST(EjemplosLehman, SonValidosYEstaElDeLaAyuda) {
    const auto ejemplos = Pasos03_TestPimalidad::ejemplos();
    ASSERT_GE(ejemplos.size(), 2u);
    ASSERT_LE(ejemplos.size(), 4u);
    bool ayuda = false;
    for (const auto& e : ejemplos) {
        const auto N = std::stoi(pasos::campo(e.campos, "n"));
        const auto pct = std::stoi(pasos::campo(e.campos, "fracc"));
        EXPECT_NO_THROW(P03_TestPimalidad::test_lehman(N, pct)) << e.nombre;
        // At least one example must be 97 at 25 %, whatever its position in the list.
        ayuda |= N == 97 && pct == 25;
    }
    EXPECT_TRUE(ayuda);
}

} // namespace
