// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/P03_TestPimalidad.h"
#include "platform/Aleatorio.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using P03_TestPimalidad::test_lehman;
using P03_TestPimalidad::Veredicto;

// Checks the Lehman primality test: how many random bases it takes for a number and a percentage,
// the line it writes for each base, and the verdict drawn from them. The fixture fixes the clock
// before each test and releases it afterwards, so the random bases repeat from run to run. Beyond
// the fixed table, the tests cover the early stop on a composite, repeatability, and full runs
// over small numbers.
const std::string kSin = "Sin repetici\xF3n";  // \xF3: ó
const std::string kCon = "Con repetici\xF3n";

class TestLehman : public ::testing::Test {
protected:
    // The verdict for a prime depends on drawing bases of both signs, so a fixed clock is what
    // lets the table expect one.
    void SetUp() override { aleatorio::fijar_reloj(2024); }
    // Runs even after a failed ASSERT, so a clock value set inside a test does not stay for later
    // ones.
    void TearDown() override { aleatorio::fijar_reloj(std::nullopt); }
};

TEST_F(TestLehman, CuentaRepeticionYVeredicto) {
    constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
    struct Caso {
        std::int32_t n, pct;
        std::int64_t t;
        std::string repeticion;
        std::size_t lineas;
        Veredicto veredicto;
        std::string conclusion;
    };
    // For n from 5 up and a positive percentage, t is n·pct/100 without decimals, held to n - 2
    // and to 1000: 97·25/100 gives 24, 5 at 100 % gives 3, and 100003 at 25 % gives 1000. With no
    // bases tried, 2 and 3 still count as prime but 97 as composite.
    const Caso casos[] = {
        {2, 25, 0, kSin, 0, Veredicto::ProbablementePrimo, " es probablemente primo."},
        {3, 100, 0, kSin, 0, Veredicto::ProbablementePrimo, " es probablemente primo."},
        {5, 25, 1, kSin, 1, Veredicto::Compuesto, " es compuesto."},  // one base cannot show both signs
        {5, 100, 3, kSin, 3, Veredicto::ProbablementePrimo, " es probablemente primo."},
        {97, 25, 24, kSin, 24, Veredicto::ProbablementePrimo, " es probablemente primo."},
        {1009, 25, 252, kCon, 252, Veredicto::ProbablementePrimo, " es probablemente primo."},
        {100003, 25, 1000, kCon, 1000, Veredicto::ProbablementePrimo, " es probablemente primo."},
        {kMax32, kMax32, 1000, kCon, 1000, Veredicto::ProbablementePrimo, " es probablemente primo."},
        {97, 0, 0, kSin, 0, Veredicto::Compuesto, " es compuesto."},
        {97, -5, -5, kSin, 0, Veredicto::Compuesto, " es compuesto."},
        {1, 100, 0, kSin, 0, Veredicto::NoPrimo, " no es primo."},
        {0, 25, 0, kSin, 0, Veredicto::NoPrimo, " no es primo."},
        {-7, 25, 0, kSin, 0, Veredicto::NoPrimo, " no es primo."},
        {std::numeric_limits<std::int32_t>::min(), 25, 0, kSin, 0, Veredicto::NoPrimo, " no es primo."},
    };
    for (const auto& c : casos) {
        const auto r = test_lehman(c.n, c.pct);
        const auto donde = std::to_string(c.n) + " al " + std::to_string(c.pct) + " %";
        EXPECT_EQ(r.iteraciones, c.t) << donde;
        EXPECT_EQ(r.texto_iteraciones, std::to_string(c.t) + " n\xBAs aleatorios") << donde;  // \xBA: º
        EXPECT_EQ(r.repeticion, c.repeticion) << donde;
        EXPECT_EQ(r.lineas.size(), c.lineas) << donde;
        EXPECT_EQ(r.veredicto, c.veredicto) << donde;
        EXPECT_EQ(r.conclusion, c.conclusion) << donde;
    }
}

TEST_F(TestLehman, LineasDeCadaBase) {
    const auto cinco = test_lehman(5, 100);
    // Compared as a set because the order of the bases is random. The exponent is 2, and 2^2 = 4
    // is written -1.
    EXPECT_EQ(std::set<std::string>(cinco.lineas.begin(), cinco.lineas.end()),
              (std::set<std::string>{"2^2 = -1 (mod 5)", "3^2 = -1 (mod 5)", "4^2 = 1 (mod 5)"}));

    const auto siete = test_lehman(7, 100);
    EXPECT_EQ(std::set<std::string>(siete.lineas.begin(), siete.lineas.end()),
              (std::set<std::string>{"2^3 = 1 (mod 7)", "3^3 = -1 (mod 7)", "4^3 = 1 (mod 7)", "5^3 = -1 (mod 7)",
                                     "6^3 = -1 (mod 7)"}));
}

// For 15 only the base 14 gives a value of +-1 (-1): the first other base
// ends the test, and its line is the last one.
TEST_F(TestLehman, UnCompuestoParaEnLaPrimeraBaseQueFalla) {
    for (std::uint64_t semilla = 1; semilla <= 10; ++semilla) {
        aleatorio::fijar_reloj(semilla);
        const auto r = test_lehman(15, 25);
        ASSERT_FALSE(r.lineas.empty());
        // 15·25/100 = 3.75, so at most three bases are tried.
        EXPECT_LE(r.lineas.size(), 3u);
        // The bound k + 1 leaves out the last line, which must be the failing base.
        for (std::size_t k = 0; k + 1 < r.lineas.size(); ++k) EXPECT_EQ(r.lineas[k], "14^7 = -1 (mod 15)");
        EXPECT_NE(r.lineas.back(), "14^7 = -1 (mod 15)");
        EXPECT_EQ(r.veredicto, Veredicto::Compuesto);
    }
}

TEST_F(TestLehman, ElRelojFijadoRepiteLasBases) {
    aleatorio::fijar_reloj(2024);
    const auto primera = test_lehman(1009, 25);
    // Fixing the same value again gives the second run the same start, whatever the first one
    // consumed.
    aleatorio::fijar_reloj(2024);
    const auto segunda = test_lehman(1009, 25);
    EXPECT_EQ(primera.lineas, segunda.lineas);
    aleatorio::fijar_reloj(7);
    EXPECT_NE(test_lehman(1009, 25).lineas, primera.lineas);
}

// At 100 % every N from 4 to 76 tries each of its bases once, so the verdict
// is exactly primality.
TEST_F(TestLehman, AlCienPorCienEsExacto) {
    // The index is the number itself; 0 and 1 stay true but are not read, since the loop below
    // starts at 4.
    std::vector<bool> primo(77, true);
    for (int i = 2; i < 77; ++i)
        for (int j = 2 * i; j < 77; j += i) primo[j] = false;
    for (std::int32_t n = 4; n <= 76; ++n) {
        const auto r = test_lehman(n, 100);
        EXPECT_EQ(r.veredicto, primo[n] ? Veredicto::ProbablementePrimo : Veredicto::Compuesto) << n;
        // A line begins with its base, so equal sizes mean that no base was repeated.
        EXPECT_EQ(std::set<std::string>(r.lineas.begin(), r.lineas.end()).size(), r.lineas.size()) << n;
        // A prime goes through all the bases 2 to n - 1, which are n - 2; a composite stops at its
        // first failing base, so its count is not fixed.
        if (primo[n]) {
            EXPECT_EQ(r.lineas.size(), static_cast<std::size_t>(n - 2)) << n;
        }
    }
}

} // namespace
