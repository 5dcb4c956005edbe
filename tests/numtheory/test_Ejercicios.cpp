// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered exercises of the number-theory windows: fixed inputs for fixed
// numbers (a class shares them), and every exercise small enough by hand.
#include "numtheory/Ejercicios01_Exp.h"
#include "numtheory/Ejercicios02_MCD.h"
#include "numtheory/Ejercicios02b_ExpInverso.h"
#include "numtheory/Ejercicios03_TestPimalidad.h"
#include "numtheory/P01_Exp.h"
#include "numtheory/P02b_ExpInverso.h"
#include "numtheory/Unit_FuncionesComunes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using pasos::Campos;

// Checks that an exercise number leads to fixed, hand-sized inputs that the calculations accept.
// Exercises arrive as named text fields, which this helper turns into integers for the power, gcd,
// inverse and Lehman functions. One test pins exact values, one sweeps 300 numbers for size and
// solvability, and one compares the written congruences for given bases.
std::int32_t entero(const Campos& c, const char* nombre) { return std::stoi(pasos::campo(c, nombre)); }

// Exact values catch what the range checks below cannot: another generator or order of draws could
// still give valid exercises, but different ones under the same number.
TEST(EjerciciosTeoriaNumeros, MismasEntradasEnTodasLasMaquinas) {
    EXPECT_EQ(Ejercicios01_Exp::ejercicio(4711), (Campos{{"a", "31"}, {"m", "34"}, {"n", "47"}}));
    EXPECT_EQ(Ejercicios02_MCD::ejercicio(4711), (Campos{{"a", "994"}, {"b", "234"}}));
    EXPECT_EQ(Ejercicios02b_ExpInverso::ejercicio(4711), (Campos{{"a", "410"}, {"b", "233"}}));
    EXPECT_EQ(Ejercicios03_TestPimalidad::ejercicio(4711), (Campos{{"n", "77"}, {"fracc", "4"}}));
    EXPECT_EQ(Ejercicios01_Exp::ejercicio(1), (Campos{{"a", "30"}, {"m", "55"}, {"n", "88"}}));
    EXPECT_EQ(Ejercicios03_TestPimalidad::bases(4711, 91, 3), (std::vector<std::int64_t>{34, 43, 88}));
}

TEST(EjerciciosTeoriaNumeros, TamanoParaHacerAMano) {
    for (std::uint64_t n = 0; n < 300; ++n) {
        const auto e1 = Ejercicios01_Exp::ejercicio(n);
        EXPECT_LT(entero(e1, "a"), 100);
        EXPECT_LT(entero(e1, "m"), 64);
        EXPECT_LE(P01_Exp::exp_rapida(entero(e1, "a"), entero(e1, "m"), entero(e1, "n")).filas.size(), 13u);  // M < 64: at most six squarings and six products

        const auto e2 = Ejercicios02b_ExpInverso::ejercicio(n);
        // b has an inverse modulo a only when the two are coprime, so this must hold for the next
        // call to succeed.
        EXPECT_EQ(Unit_FuncionesComunes::mcd(entero(e2, "a"), entero(e2, "b")), 1);
        EXPECT_NO_THROW(P02b_ExpInverso::calc_inverso(entero(e2, "a"), entero(e2, "b")));

        const auto e3 = Ejercicios03_TestPimalidad::ejercicio(n);
        const auto N = entero(e3, "n");
        const auto t = Unit_FuncionesComunes::iteraciones_lehman(N, entero(e3, "fracc"));
        EXPECT_LT(N, 200);
        // A single base cannot show both 1 and -1, and the verdict for a prime needs both.
        EXPECT_GE(t, 2);
        EXPECT_LE(t, 4);
        const auto b = Ejercicios03_TestPimalidad::bases(n, N, t);
        EXPECT_EQ(static_cast<std::int64_t>(b.size()), t);
        for (const auto a : b) EXPECT_TRUE(a >= 2 && a <= N - 1);
    }
}

// The exponent is (N - 1)/2: 3 for 7, and 7 for 15. There 2^7 = 128 = 8·15 + 8 leaves 8, so base 4
// gets no line.
TEST(EjerciciosTeoriaNumeros, LineasComoLasDelTest) {
    // 7 with the bases 2 and 3: 2^3 = 1 and 3^3 = 6, written -1.
    EXPECT_EQ(Ejercicios03_TestPimalidad::lineas(7, {2, 3}),
              (pasos::Celdas{{"2^3 = 1 (mod 7)"}, {"3^3 = -1 (mod 7)"}}));
    // 15: the first base other than 1 and -1 ends the test.
    EXPECT_EQ(Ejercicios03_TestPimalidad::lineas(15, {2, 4}), (pasos::Celdas{{"2^7 = 8 (mod 15)"}}));
}

} // namespace
