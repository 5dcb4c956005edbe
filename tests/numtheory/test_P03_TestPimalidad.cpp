// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/P03_TestPimalidad.h"
#include "platform/Aleatorio.h"
#include "platform/Errores.h"

#include "TrazaEnTexto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using P03_TestPimalidad::test_lehman;
using P03_TestPimalidad::Veredicto;

// Runs test_lehman over chosen values of N and percentages and checks the count of bases, the
// lines, the verdict and the texts it returns. The fixture fixes the clock before each of its
// tests, so the bases drawn are the same from run to run. The first test also hands each result to
// trazar and checks that the trace repeats it cell by cell. Later tests replace the draw with
// given bases or compare the verdict with a sieve, and the last one checks the messages for the
// typed fields.
const std::string kSin = "Sin repetici\xF3n";  // \xF3: ó
const std::string kCon = "Con repetici\xF3n";

class TestLehman : public ::testing::Test {
protected:
    // A fixed clock fixes the draws: without it the verdicts expected from a partial set of bases
    // could change between runs.
    void SetUp() override { aleatorio::fijar_reloj(2024); }
    void TearDown() override { aleatorio::fijar_reloj(std::nullopt); }
};

TEST_F(TestLehman, CuentaRepeticionYVeredicto) {
    constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
    struct Caso {
        std::int32_t n, pct;
        // Signed, because a negative percentage gives a negative count: 97 at -5 % expects -5
        // iterations and no lines.
        std::int64_t t;
        std::string repeticion;
        std::size_t lineas;
        Veredicto veredicto;
        std::string conclusion;
    };
    // For N from 5 up the counts agree with (N - 2)·pct/100 rounded to the nearest integer and
    // held to 1000: 97 at 25 % is 23.75, so 24, and 100003 at 25 % is 25000.25, so 1000. With
    // kMax32 in both fields the product needs 64 bits.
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
        // Names the case in each failure message, since all the cases share the same checks.
        const auto donde = std::to_string(c.n) + " al " + std::to_string(c.pct) + " %";
        EXPECT_EQ(r.iteraciones, c.t) << donde;
        // The hex escape ends at the s, which is not a hex digit; a letter from a to f there would
        // be read as part of it.
        EXPECT_EQ(r.texto_iteraciones, std::to_string(c.t) + " n\xBAs aleatorios") << donde;  // \xBA: º
        EXPECT_EQ(r.repeticion, c.repeticion) << donde;
        EXPECT_EQ(r.lineas.size(), c.lineas) << donde;
        EXPECT_EQ(r.veredicto, c.veredicto) << donde;
        EXPECT_EQ(r.conclusion, c.conclusion) << donde;

        // The window's trace: a typed sentence per base, the bases drawn, the
        // labels' texts (the sentence repeats the field as typed, Label5 the
        // grid's row count).
        const pasos::Campos campos{{"n", " " + std::to_string(c.n)}, {"fracc", std::to_string(c.pct)}};
        // The field holds N with a blank in front while c.n is the number, so the Label3 check
        // below can tell the typed text from a number written again.
        const auto t = P03_TestPimalidad::trazar(campos, c.n, r);
        EXPECT_TRUE(t->cabecera.empty());
        // These two sizes are asserted because the loop indexes the lines, the draws and the bases
        // together; a mismatch leaves the whole test, later cases included.
        ASSERT_EQ(t->filas(), r.lineas.size()) << donde;
        ASSERT_EQ(t->sorteados.size(), r.lineas.size()) << donde;
        for (std::size_t k = 0; k < t->filas(); ++k) {
            const auto celda = t->celda(k, 0);
            EXPECT_EQ(celda.texto, r.lineas[k]);
            ASSERT_EQ(celda.tipo, traza::Tipo::Frase);
            // The draws are named from a1, one ahead of the zero-based row.
            EXPECT_EQ(t->sorteados[k].nombre, "a" + std::to_string(k + 1));
            EXPECT_EQ(t->sorteados[k].celda.entero, celda.partes[0].valor);
            EXPECT_EQ(celda.partes[0].rol, traza::Rol::Base);
            EXPECT_EQ(celda.partes[4].rol, traza::Rol::Resultado);
            // The pair in r.bases keeps the value of the power as its second member, and the
            // sentence must carry that same number.
            EXPECT_EQ(celda.partes[4].valor, r.bases[k].second);
        }
        EXPECT_EQ(t->resultado("f")->texto, r.texto_iteraciones);
        EXPECT_EQ(t->resultado("repet")->texto, r.repeticion);
        EXPECT_EQ(t->resultado("Label3")->texto, campos[0].second + c.conclusion);
        // The grid never counts fewer than 30 rows: 24 lines still give "30 filas", while 252
        // lines give "252 filas".
        EXPECT_EQ(t->resultado("Label5")->texto, std::to_string(std::max<std::size_t>(30, r.lineas.size())) + " filas");
        // The key note must be there for a composite and absent otherwise, also for the numbers
        // below 2 that are "no primo".
        EXPECT_EQ(t->resultado("NotaClave") != nullptr, c.veredicto == Veredicto::Compuesto) << donde;
    }
}

// The exponent is (N - 1)/2, so 2 for 5 and 3 for 7, and N - 1 is written as -1: 3^3 = 27 = 6 (mod
// 7) gives -1. Sets are compared because the order of the lines depends on the draw.
TEST_F(TestLehman, LineasDeCadaBase) {
    const auto cinco = test_lehman(5, 100);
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
    // Several seeds vary the place of base 14 in the draw, if it comes out at all.
    for (std::uint64_t semilla = 1; semilla <= 10; ++semilla) {
        aleatorio::fijar_reloj(semilla);
        const auto r = test_lehman(15, 25);
        ASSERT_FALSE(r.lineas.empty());
        // 13·25/100 = 3.25 gives three bases at most, and the test may stop sooner.
        EXPECT_LE(r.lineas.size(), 3u);
        for (std::size_t k = 0; k + 1 < r.lineas.size(); ++k) EXPECT_EQ(r.lineas[k], "14^7 = -1 (mod 15)");
        EXPECT_NE(r.lineas.back(), "14^7 = -1 (mod 15)");
        EXPECT_EQ(r.veredicto, Veredicto::Compuesto);
    }
}

TEST_F(TestLehman, ElRelojFijadoRepiteLasBases) {
    aleatorio::fijar_reloj(2024);
    // The clock is fixed again before each run so that both start alike; comparing the vectors
    // also compares the order of the 252 lines.
    const auto primera = test_lehman(1009, 25);
    aleatorio::fijar_reloj(2024);
    const auto segunda = test_lehman(1009, 25);
    EXPECT_EQ(primera.lineas, segunda.lineas);
    aleatorio::fijar_reloj(7);
    EXPECT_NE(test_lehman(1009, 25).lineas, primera.lineas);
}

// At 100 % every N from 4 to 76 tries each of its bases once, so the verdict
// is exactly primality.
TEST_F(TestLehman, AlCienPorCienEsExacto) {
    // 77 entries let N itself be the index up to 76; entries 0 and 1 stay true but are not read.
    std::vector<bool> primo(77, true);
    for (int i = 2; i < 77; ++i)
        for (int j = 2 * i; j < 77; j += i) primo[j] = false;
    for (std::int32_t n = 4; n <= 76; ++n) {
        const auto r = test_lehman(n, 100);
        EXPECT_EQ(r.veredicto, primo[n] ? Veredicto::ProbablementePrimo : Veredicto::Compuesto) << n;
        // A repeated base would repeat its line and make the set smaller than the list.
        EXPECT_EQ(std::set<std::string>(r.lineas.begin(), r.lineas.end()).size(), r.lineas.size()) << n;
        if (primo[n]) {
            // The bases run from 2 to N - 1, which makes N - 2. A composite can stop early, so its
            // number of lines is not checked.
            EXPECT_EQ(r.lineas.size(), static_cast<std::size_t>(n - 2)) << n;
        }
    }
}

// Given bases are tried as drawn ones: in order, up to the first value other
// than 1 and -1, and the verdict follows from them.
TEST_F(TestLehman, ConLasBasesDadas) {
    const auto siete = P03_TestPimalidad::test_lehman(7, 100, {2, 3, 6});
    EXPECT_EQ(siete.lineas, (std::vector<std::string>{"2^3 = 1 (mod 7)", "3^3 = -1 (mod 7)", "6^3 = -1 (mod 7)"}));
    EXPECT_EQ(siete.veredicto, Veredicto::ProbablementePrimo);
    // The count still comes from N and the percentage, 7 - 2 = 5, and not from the three bases
    // given.
    EXPECT_EQ(siete.iteraciones, 5);
    const auto quince = P03_TestPimalidad::test_lehman(15, 25, {14, 2, 4});
    // 2^7 = 128 = 8·15 + 8 ends the test, so base 4 leaves no line.
    EXPECT_EQ(quince.lineas, (std::vector<std::string>{"14^7 = -1 (mod 15)", "2^7 = 8 (mod 15)"}));
    EXPECT_EQ(quince.veredicto, Veredicto::Compuesto);
    EXPECT_EQ(P03_TestPimalidad::test_lehman(7, 100, {3, 5}).veredicto, Veredicto::Compuesto);  // -1 twice, no 1
}

TEST(ComprobarLehman, DaLosMensajesDeLaVentana) {
    // A blank inside the digits and a decimal point both count as not being a number.
    const struct {
        const char *n, *fracc;
        std::string mensaje;
    } casos[] = {
        {"", "x", errores::kCampoVacio}, {"97", "", errores::kCampoVacio}, {"9 7", "25", errores::kNoNumero},
        {"97", "1.5", errores::kNoNumero}, {"97", "25", ""}, {"-5", "-5", ""}, {"$61", " 25", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(traza_en_texto::mensaje_de([&] { P03_TestPimalidad::comprobar({{"n", c.n}, {"fracc", c.fracc}}); }),
                  c.mensaje) << c.n << ", " << c.fracc;
    }
}

} // namespace
