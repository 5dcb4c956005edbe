// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Unit_FuncionesComunes.h"
#include "platform/Aleatorio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Unit_FuncionesComunes;

// Pins down the shared number-theory helpers: the signed greatest common divisor, the list of
// tried bases, the number of iterations, the Lehman primality test and the removal of spaces. The
// Lehman tests share a fixture that fixes the clock, because primo_lehman takes its seed from it.
// That makes the random bases repeatable, and the tests can compare the verdict with a sieve and
// watch the bases through a callback.
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

TEST(Mcd, UltimoRestoNoNulo) {
    struct Caso { std::int32_t a, b, r; };
    // The C++ remainder keeps the dividend's sign. So -12 mod 8 = -4 ends in -4, while 12 mod -8 =
    // 4 ends in 4. For kMax32 and kMin32 the first remainder is kMax32 itself, the next is -1, and
    // that is the result. The pair kMin32 and -1 matters because its quotient does not fit in 32
    // bits.
    const Caso casos[] = {
        {12, 8, 4}, {8, 12, 4}, {7, 0, 7}, {0, 5, 5}, {17, 5, 1}, {0, 0, 0}, {1, 1, 1},
        // negative inputs: the sign follows the last non-zero remainder
        {-12, 8, -4}, {12, -8, 4}, {-12, -8, -4}, {-7, 0, -7},
        // the extremes of the 32-bit range
        {kMin32, -1, -1}, {kMin32, kMin32, kMin32}, {kMin32, 0, kMin32}, {kMin32, 2, 2},
        {kMax32, kMax32 - 1, 1}, {kMax32, kMin32, -1},
    };
    for (const auto& c : casos) EXPECT_EQ(mcd(c.a, c.b), c.r) << "mcd(" << c.a << ", " << c.b << ")";
}

TEST(InsertarBase, RechazaRepetidasSoloPorDebajoDe75) {
    lista_bases lista;
    EXPECT_TRUE(insertar_base(lista, 3, 5));
    EXPECT_FALSE(insertar_base(lista, 3, 5));
    EXPECT_TRUE(insertar_base(lista, 3, 6));
    EXPECT_FALSE(insertar_base(lista, 3, 6));
    ASSERT_EQ(lista.cuenta, 2);
    EXPECT_EQ(lista.entradas[0], 5);
    EXPECT_EQ(lista.entradas[1], 6);

    // With 75 as the second argument the call accepts any value without recording it, so the
    // repeat passes and the count stays 0.
    lista_bases libre;
    EXPECT_TRUE(insertar_base(libre, 75, 5));
    EXPECT_TRUE(insertar_base(libre, 75, 5));
    EXPECT_EQ(libre.cuenta, 0);
}

TEST(InsertarBase, ListaLlenaEsUnError) {
    lista_bases lista;
    // Fills all 75 places with 0 to 74, using 74 so that values are still recorded.
    for (std::int64_t v = 0; v < 75; ++v) ASSERT_TRUE(insertar_base(lista, 74, v));
    // A repeated value is answered with false even when the list is full; only a new value raises
    // the error, and the count stays as it was.
    EXPECT_FALSE(insertar_base(lista, 74, 10));
    EXPECT_THROW(insertar_base(lista, 74, 1000), std::length_error);
    EXPECT_EQ(lista.cuenta, 75);
}

TEST(IteracionesLehman, Cuenta) {
    struct Caso { std::int32_t n, pct; std::int64_t t; };
    // The count is n·pct/100 rounded down: 97 at 25 % is 24.25, so 24, and 150 at -1 % is -1.5, so
    // -2. It is capped, as 5 at 100 % gives 3 = N - 2 and 100000 at 25 % gives 1000. With N of 3
    // or less the listed results are 0.
    const Caso casos[] = {
        {2, 25, 0}, {3, 100, 0}, {-5, 100, 0}, {4, 30, 1}, {5, 25, 1}, {5, 100, 3}, {9, 30, 2},
        {10, 30, 3}, {15, 25, 3}, {97, 25, 24}, {97, 30, 29}, {1009, 25, 252}, {100000, 25, 1000},
        {97, 0, 0}, {97, -1, -1}, {150, -1, -2},  // rounded towards minus infinity
        // products that need 63 bits
        {kMax32, kMax32, 1000}, {kMax32, kMin32, -46116860162799043LL},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(iteraciones_lehman(c.n, c.pct), c.t) << c.n << " al " << c.pct << " %";
    }
}

class Lehman : public ::testing::Test {
protected:
    void SetUp() override { aleatorio::fijar_reloj(12345); }
    // Clears the fixed clock, so the setting does not leak into tests that run later in the same
    // process.
    void TearDown() override { aleatorio::fijar_reloj(std::nullopt); }
};

TEST_F(Lehman, NumerosPequenos) {
    EXPECT_TRUE(primo_lehman(2, 30));
    EXPECT_TRUE(primo_lehman(3, 30));
    EXPECT_FALSE(primo_lehman(4, 30));
    EXPECT_FALSE(primo_lehman(5, 30));  // one iteration cannot show both signs
    EXPECT_TRUE(primo_lehman(5, 100));  // 2 and 3 give -1, 4 gives 1
    EXPECT_FALSE(primo_lehman(97, 0));
    EXPECT_FALSE(primo_lehman(97, -10));
    for (const std::int32_t n : {1, 0, -1, -7, kMin32}) EXPECT_FALSE(primo_lehman(n, 100)) << n;
}

TEST_F(Lehman, ReiniciaElGeneradorSinSortearParaDosYTres) {
    aleatorio::sembrar(12345);
    // The first draw after seeding with 12345, the same value SetUp gives the clock.
    const std::int64_t esperado = aleatorio::uniforme(1000000);
    // Moves the generator to another state. The last check can then hold only if primo_lehman
    // reseeded from the clock and drew nothing for N = 3.
    aleatorio::sembrar(999);
    EXPECT_TRUE(primo_lehman(3, 30));
    EXPECT_EQ(aleatorio::uniforme(1000000), esperado);
}

TEST_F(Lehman, PrimosYCompuestosConVariasSemillas) {
    for (std::uint64_t semilla = 1; semilla <= 20; ++semilla) {
        // Replaces the clock value from SetUp, so each pass tries a different sequence of bases.
        aleatorio::fijar_reloj(semilla);
        EXPECT_TRUE(primo_lehman(97, 30)) << semilla;
        EXPECT_TRUE(primo_lehman(7919, 30)) << semilla;
        EXPECT_FALSE(primo_lehman(561, 30)) << semilla;  // Carmichael number
        EXPECT_FALSE(primo_lehman(1000, 30)) << semilla;
        EXPECT_FALSE(primo_lehman(kMax32 - 1, 30)) << semilla;
    }
    EXPECT_TRUE(primo_lehman(kMax32, 100));  // 1000 iterations on a 31-bit prime
}

// At 100 % every N from 4 to 76 tries each of its bases 2 ... N - 1 once (a
// failing base ends it earlier), so the verdict is exactly primality.
TEST_F(Lehman, AlCienPorCienEsExacto) {
    // A sieve gives the reference verdict. Entries 0 and 1 stay true, but the loop below starts at
    // 4 and never reads them.
    std::vector<bool> primo(77, true);
    for (int i = 2; i < 77; ++i)
        for (int j = 2 * i; j < 77; j += i) primo[j] = false;
    for (std::int32_t n = 4; n <= 76; ++n) {
        const std::int64_t t = iteraciones_lehman(n, 100);
        ASSERT_EQ(t, n - 2);
        // iterar_lehman is called directly here, so the generator is put in a known state first.
        aleatorio::sembrar_reloj();
        std::vector<std::int64_t> bases;
        const bool veredicto = iterar_lehman(n, t, [&](std::int64_t a, std::int64_t e) {
            bases.push_back(a);
            // exp_modular takes the modulus first, then the exponent, then the base. For n = 7 and
            // a = 2 this is 2^3 mod 7 = 1.
            EXPECT_EQ(e, exp_modular(n, (n - 1) / 2, a));
        });
        EXPECT_EQ(veredicto, primo[n]) << n;
        EXPECT_EQ(primo_lehman(n, 100), primo[n]) << n;
        // Dropping repeats into a set and comparing sizes shows whether any base was tried twice.
        const std::set<std::int64_t> distintas(bases.begin(), bases.end());
        EXPECT_EQ(distintas.size(), bases.size()) << n;
        EXPECT_GE(*distintas.begin(), 2) << n;
        EXPECT_LE(*distintas.rbegin(), n - 1) << n;
        // Only a prime is sure to use up its bases: for n = 7 the five bases 2 to 6. A composite
        // may stop at the first base that fails.
        if (primo[n]) {
            EXPECT_EQ(bases.size(), static_cast<std::size_t>(n - 2)) << n;
        }
    }
}

// Fewer candidate bases than distinct draws would never end: refused.
TEST_F(Lehman, IterarRechazaLoQueNoPuedeAcabar) {
    const auto nada = [](std::int64_t, std::int64_t) {};
    EXPECT_THROW(iterar_lehman(3, 1, nada), std::domain_error);
    // N = 7 has five candidate bases, 2 to 6. Six distinct draws are impossible, while the five of
    // the next check just fit.
    EXPECT_THROW(iterar_lehman(7, 6, nada), std::domain_error);
    EXPECT_NO_THROW(iterar_lehman(7, 5, nada));
    EXPECT_NO_THROW(iterar_lehman(7, 0, nada));
    EXPECT_NO_THROW(iterar_lehman(7, 80, nada));  // from 75 on bases may repeat
}

TEST(QuitarEspacios, SoloLosBlancos) {
    struct Caso { std::string entrada, salida; };
    // Only the space character goes; tab and newline stay. The literal "a\xD1" "b" is split
    // because a hexadecimal escape takes as many hex digits as follow, and b is one of them.
    const Caso casos[] = {
        {"12 34  5", "12345"}, {"", ""}, {"12345", "12345"}, {"   ", ""},
        {"1\t2\n3", "1\t2\n3"}, {" a\xD1 b ", "a\xD1" "b"},  // \xD1: Ñ
    };
    for (const auto& c : casos) EXPECT_EQ(quitar_espacios(c.entrada), c.salida) << "'" << c.entrada << "'";
}

} // namespace
