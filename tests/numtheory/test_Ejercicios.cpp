// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered exercises of the number-theory windows: fixed inputs for fixed
// numbers (a class shares them), and every exercise small enough by hand.
#include "numtheory/Ejercicios01_Exp.h"
#include "numtheory/Ejercicios02_MCD.h"
#include "numtheory/Ejercicios02b_ExpInverso.h"
#include "numtheory/Ejercicios03_TestPimalidad.h"
#include "numtheory/P01_Exp.h"
#include "numtheory/P02b_ExpInverso.h"
#include "numtheory/P03_TestPimalidad.h"
#include "numtheory/Unit_FuncionesComunes.h"
#include "platform/Aleatorio.h"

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

// Every numbered exercise from 1 to 10,000 is one the method is worth
// practising on: what each window's draw must satisfy, checked on the
// exercise as drawn ("" when it holds, else what fails).
struct Condiciones {
    const char* ventana;
    std::string (*falla)(std::uint64_t numero);
};

std::string fallaExp(std::uint64_t n) {
    const auto e = Ejercicios01_Exp::ejercicio(n);
    const auto A = entero(e, "a"), M = entero(e, "m"), N = entero(e, "n");
    if (A % N == 0 || A % N == 1) return "A = 0 o 1 (mod N)";
    // An independent power by repeated products.
    std::int64_t x = 1;
    for (std::int32_t k = 0; k < M; ++k) x = x * A % N;
    if (x == 0 || x == 1) return "resultado " + std::to_string(x);
    // The first row restates the inputs: given, not scored.
    if (!Ejercicios01_Exp::plantilla().dada(1, 1) || Ejercicios01_Exp::plantilla().dada(1, 2)) return "fila inicial no dada";
    return {};
}

std::string fallaMcd(std::uint64_t n) {
    const auto e = Ejercicios02_MCD::ejercicio(n);
    const auto A = entero(e, "a"), B = entero(e, "b");
    if (!(A > B && B >= 10 && A < 1000)) return "A o B fuera de rango";
    if (!Ejercicios02_MCD::plantilla().dada(0, 1)) return "columna de índices no dada";
    return {};
}

std::string fallaInverso(std::uint64_t n) {
    const auto e = Ejercicios02b_ExpInverso::ejercicio(n);
    const auto A = entero(e, "a"), B = entero(e, "b");
    if (Unit_FuncionesComunes::mcd(A, B) != 1 || B < 2 || B >= A) return "B no invertible o trivial";
    return {};
}

std::string fallaLehman(std::uint64_t n) {
    const auto e = Ejercicios03_TestPimalidad::ejercicio(n);
    const auto N = entero(e, "n");
    if (N % 2 == 0 || N >= 200) return "N par o grande";
    // The bases of the rows are given to the student, each in its row.
    const auto t = Ejercicios03_TestPimalidad::resolver(e, n);
    if (t.filas() == 0 || t.sorteados.size() != t.filas()) return "bases no dadas";
    for (std::size_t k = 0; k < t.filas(); ++k)
        if (t.celda(k, 0).partes.empty() || t.celda(k, 0).partes[0].valor != t.sorteados[k].celda.entero) return "base distinta";
    return {};
}

class Precondiciones : public testing::TestWithParam<Condiciones> {};

TEST_P(Precondiciones, DelUnoAlDiezMil) {
    for (std::uint64_t n = 1; n <= 10000; ++n) {
        const std::string f = GetParam().falla(n);
        ASSERT_EQ(f, "") << GetParam().ventana << ", ejercicio " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, Precondiciones,
                         testing::Values(Condiciones{"Form01_Exp", fallaExp}, Condiciones{"Form02_MCD", fallaMcd},
                                         Condiciones{"Form02b_ExpInverso", fallaInverso},
                                         Condiciones{"Form03_TestPimalidad", fallaLehman}),
                         [](const testing::TestParamInfo<Condiciones>& i) { return std::string(i.param.ventana); });

TEST(EjerciciosTeoriaNumeros, LineasComoLasDelTest) {
    // 7 with the bases 2 and 3: 2^3 = 1 and 3^3 = 6, written -1.
    EXPECT_EQ(P03_TestPimalidad::test_lehman(7, 100, {2, 3}).lineas,
              (std::vector<std::string>{"2^3 = 1 (mod 7)", "3^3 = -1 (mod 7)"}));
    // 15: the first base other than 1 and -1 ends the test.
    EXPECT_EQ(P03_TestPimalidad::test_lehman(15, 100, {2, 4}).lineas, (std::vector<std::string>{"2^7 = 8 (mod 15)"}));
}

// Practice on a numbered Lehman-Peralta exercise is solved from what the
// student is shown: the bases come from the exercise's number (whatever the
// clock says), are listed as given, and every row follows from its base and
// N alone, so the whole class gets the same table.
TEST(EjerciciosTeoriaNumeros, LehmanNumeradoSeResuelveConLasBasesQueSeMuestran) {
    // An independent a^e mod n, n - 1 written -1.
    const auto potencia = [](std::int64_t a, std::int64_t e, std::int64_t n) {
        std::int64_t r = 1 % n;
        for (std::int64_t k = 0; k < e; ++k) r = r * a % n;
        return r == n - 1 ? -1 : r;
    };
    // Exercise 4711 (N = 77 at 4 %: three bases planned).
    const auto t4711 = Ejercicios03_TestPimalidad::resolver(Ejercicios03_TestPimalidad::ejercicio(4711), 4711);
    ASSERT_EQ(t4711.filas(), 1u);  // 77 is composite: the first base ends the test
    EXPECT_EQ(t4711.celda(0, 0).texto, "28^38 = 70 (mod 77)");
    ASSERT_EQ(t4711.sorteados.size(), 1u);
    EXPECT_EQ(t4711.sorteados[0].nombre, "a1");
    EXPECT_EQ(t4711.sorteados[0].celda.entero, 28);
    std::vector<std::uint64_t> numeros{4711, 999999999};
    for (std::uint64_t k = 1; k < 100; ++k) numeros.push_back(k);
    for (const std::uint64_t n : numeros) {
        const auto campos = Ejercicios03_TestPimalidad::ejercicio(n);
        const auto N = entero(campos, "n");
        aleatorio::fijar_reloj(n);
        const auto t = Ejercicios03_TestPimalidad::resolver(campos, n);
        aleatorio::fijar_reloj(n + 12345);
        const auto otra_vez = Ejercicios03_TestPimalidad::resolver(campos, n);
        ASSERT_GE(t.filas(), 1u) << n;
        ASSERT_EQ(t.sorteados.size(), t.filas()) << n;
        for (std::size_t k = 0; k < t.filas(); ++k) {
            const auto a = t.sorteados[k].celda.entero;
            const auto celda = t.celda(k, 0);
            EXPECT_EQ(celda.texto, std::to_string(a) + "^" + std::to_string((N - 1) / 2) + " = " +
                                       std::to_string(potencia(a, (N - 1) / 2, N)) + " (mod " + std::to_string(N) + ")")
                << n;
            EXPECT_EQ(otra_vez.celda(k, 0).texto, celda.texto) << n;
        }
        // The bases are the exercise's own, in its order.
        const auto propias =
            Ejercicios03_TestPimalidad::bases(n, N, Unit_FuncionesComunes::iteraciones_lehman(N, entero(campos, "fracc")));
        ASSERT_LE(t.sorteados.size(), propias.size());
        for (std::size_t k = 0; k < t.sorteados.size(); ++k) EXPECT_EQ(t.sorteados[k].celda.entero, propias[k]) << n;
    }
    aleatorio::fijar_reloj(std::nullopt);
    // Without a number the bases are drawn as the window draws them, and
    // listed all the same.
    const auto t = Ejercicios03_TestPimalidad::resolver({{"n", "97"}, {"fracc", "25"}}, std::nullopt);
    ASSERT_EQ(t.sorteados.size(), t.filas());
    for (std::size_t k = 0; k < t.filas(); ++k) EXPECT_EQ(t.celda(k, 0).partes[0].valor, t.sorteados[k].celda.entero);
}

} // namespace
