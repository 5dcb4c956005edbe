// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/TablasCalculo.h"

#include "../support/EstadoPasos.h"
#include "numtheory/Aritmetica.h"
#include "platform/Aleatorio.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using estado_pasos::utf8;
using tablas_calculo::resultado;

// Checks the step tables of modular powers and of inverses by Euclid's algorithm against the
// arithmetic routines themselves. Both helpers give the table builder a callback that runs the
// routine with the follower s, so the rows come from the steps of the real computation. Fixed
// examples compare cells and sentences exactly, and random runs compare the table's result with a
// plain call of the routine.
pasos::Calculo tabla_potencia(std::int64_t b, std::int64_t e, std::int64_t n) {
    return tablas_calculo::potencia("b^e mod n", {"r", "b", "e", "n"}, b, e, n,
                                    [&](const aritmetica::SeguirPotencia& s) { return aritmetica::potencia(b, e, n, {}, s); });
}

// The callback has to return a number, so a routine that finds no inverse is turned into a
// domain_error, which leaves through the table builder; the tests below count on that exception.
pasos::Calculo tabla_inverso(std::int32_t a, std::int32_t m, bool parar_en_cero) {
    return tablas_calculo::inverso("a^(-1) mod m", {"a", "m"}, a, m, [&](const aritmetica::SeguirEuclides& s) {
        const auto x = aritmetica::inverso_euclides(a, m, parar_en_cero, s);
        if (!x) throw std::domain_error("sin inverso");
        return *x;
    });
}

TEST(TablaPotencia, FilasYExplicacionesDeUnEjemplo) {
    const auto c = tabla_potencia(4, 10, 13);
    // The columns are the step, e, b and r. An odd e only loses 1 and is halved in the next step,
    // so e goes 10, 5, 4, 2, 1, 0; b is 4, 16 mod 13 = 3, 9 and 81 mod 13 = 3, and r ends as 3·3 =
    // 9.
    const pasos::Celdas filas{{"0", "10", "4", "1"}, {"1", "5", "3", "1"}, {"2", "4", "3", "3"},
                              {"3", "2", "9", "3"},  {"4", "1", "3", "3"}, {"5", "0", "3", "9"}};
    EXPECT_EQ(c.filas, filas);
    ASSERT_EQ(c.explicaciones.size(), filas.size());
    EXPECT_EQ(utf8(c.explicaciones[0]), "Se empieza con r = 1, b = 4 y e = 10.");
    EXPECT_EQ(utf8(c.explicaciones[1]),
              "e = 10 es par: e pasa a 10/2 = 5 y la base se eleva al cuadrado, b = b·b mod n = 4·4 mod 13 = 3.");
    EXPECT_EQ(utf8(c.explicaciones[2]), "e = 5 es impar: e pasa a 4 y r = r·b mod n = 1·3 mod 13 = 3.");
    EXPECT_EQ(utf8(c.explicaciones[5]),
              "e = 1 es impar: e pasa a 0 y r = r·b mod n = 3·3 mod 13 = 9. Con e = 0 termina: el resultado es r = 9.");
    // With e = 0 there is no step and so no reduction, which is why even n = 0 gives 1 without a
    // division by zero.
    const auto cero = tabla_potencia(5, 0, 0);
    EXPECT_EQ(cero.filas, (pasos::Celdas{{"0", "0", "5", "1"}}));
    EXPECT_EQ(utf8(cero.explicaciones[0]),
              "Se empieza con r = 1, b = 5 y e = 0. Como e = 0, no hay ningún paso: el resultado es 1, sin reducir mod n.");
}

// Each row follows from the one before by the rule its explanation names,
// and the last one holds the routine's result.
TEST(TablaPotencia, CadaFilaSigueDeLaAnteriorYLaUltimaEsElResultado) {
    aleatorio::sembrar(11);
    for (int vez = 0; vez < 300; ++vez) {
        const std::int64_t n = aleatorio::uniforme(2147483646) + 1;
        // The base may be negative, and its size stays within n, below 2^31, so the products
        // checked below fit in 64 bits.
        const std::int64_t b = aleatorio::uniforme(2 * n) - n;
        // Large and small exponents alternate: the small ones give short tables and make e = 0
        // likely to turn up.
        const std::int64_t e = aleatorio::uniforme(vez % 2 ? 2147483647 : 64);
        const auto c = tabla_potencia(b, e, n);
        // Row 0 holds the starting values and has no row before it.
        for (std::size_t i = 1; i < c.filas.size(); ++i) {
            const auto& ant = c.filas[i - 1];
            const auto& f = c.filas[i];
            // Only the row above is used, as text turned back into numbers, so a wrong cell shows
            // up at the step where it appears. The remainder keeps the sign of the product, as %
            // does: 1·(-2) % 5 is -2.
            const std::int64_t ea = std::stoll(ant[1]), ba = std::stoll(ant[2]), ra = std::stoll(ant[3]);
            if (ea % 2 == 0)
                EXPECT_EQ(f, (std::vector<std::string>{std::to_string(i), std::to_string(ea / 2),
                                                       std::to_string(ba * ba % n), ant[3]}));
            else
                EXPECT_EQ(f, (std::vector<std::string>{std::to_string(i), std::to_string(ea - 1), ant[2],
                                                       std::to_string(ra * ba % n)}));
            EXPECT_NE(utf8(c.explicaciones[i]).find(ea % 2 == 0 ? " es par" : " es impar"), std::string::npos);
        }
        // This call has no follower, so it also shows that following the steps does not change the
        // result.
        EXPECT_EQ(resultado(c), std::to_string(aritmetica::potencia(b, e, n)));
        EXPECT_EQ(c.filas.back()[1], "0");
    }
}

// The eight columns of filas are the step, r0, r1, q, r, t0, t1 and x. A last row with only x
// filled in corrects or gives the final result.
struct CasoInverso {
    std::int32_t a, m;
    bool parar_en_cero;
    pasos::Celdas filas;
    const char* ultima;  // explanation of the last row
};

void PrintTo(const CasoInverso& c, std::ostream* os) { *os << c.a << "^(-1) mod " << c.m; }

class TablaInverso : public ::testing::TestWithParam<CasoInverso> {};

TEST_P(TablaInverso, FilasHastaElResultadoDeLaRutina) {
    const auto& c = GetParam();
    const auto t = tabla_inverso(c.a, c.m, c.parar_en_cero);
    EXPECT_EQ(t.filas, c.filas);
    ASSERT_EQ(t.explicaciones.size(), t.filas.size());
    // Only the last sentence is compared, since that is where the cases differ in how they end.
    EXPECT_EQ(utf8(t.explicaciones.back()), c.ultima);
}

// For 3 and 7, q = 2 and r = 1 give x = 0 - 2·1 = -2, raised to 5, and 3·5 = 15 = 2·7 + 1. For 3
// and -7 the remainder -1 turns x = 2 into -2, and adding m gives -9: 3·(-9) = -27 = 4·(-7) + 1.
// For 6 and 9 the result 3 gives 18, a multiple of 9, so it is no inverse.
INSTANTIATE_TEST_SUITE_P(
    Reglas, TablaInverso,
    ::testing::Values(
        // Remainder 1, then a negative x raised by m.
        CasoInverso{3, 7, false,
                    {{"0", "7", "3", "", "", "0", "1", "1"}, {"1", "7", "3", "2", "1", "0", "1", "-2"}, {"", "", "", "", "", "", "", "5"}},
                    "x = -2 es negativo: se le suma m una vez, -2 + 7 = 5."},
        // Remainder 1 with a positive x: the division row is the last.
        CasoInverso{-3, 7, false,
                    {{"0", "7", "-3", "", "", "0", "1", "1"}, {"1", "7", "-3", "-2", "1", "0", "1", "2"}},
                    "q = r0 div r1 = 7 div (-3) = -2 y r = r0 mod r1 = 1; x = t0 - q·t1 = 0 - (-2)·1 = 2. El resto es "
                    "1: el algoritmo termina con x = 2."},
        // Remainder -1: x changes sign.
        CasoInverso{3, -7, false,
                    {{"0", "-7", "3", "", "", "0", "1", "1"}, {"1", "-7", "3", "-2", "-1", "0", "1", "2"}, {"", "", "", "", "", "", "", "-9"}},
                    "x = -2 es negativo: se le suma m una vez, -2 + (-7) = -9."},
        // The variant that stops at the remainder 0.
        CasoInverso{6, 9, true,
                    {{"0", "9", "6", "", "", "0", "1", "1"}, {"1", "9", "6", "1", "3", "0", "1", "-1"},
                     {"2", "6", "3", "2", "0", "1", "-1", "3"}, {"", "", "", "", "", "", "", "3"}},
                    "Esta variante se detiene en el resto 0 y da x = 3, que no es un inverso."},
        CasoInverso{1, 71, false, {{"0", "71", "1", "", "", "0", "1", "1"}},
                    "Se empieza con r0 = m = 71, r1 = a = 1, t0 = 0 y t1 = 1 (x = t1 = 1). Como r1 = 1, no hace falta "
                    "ninguna división: el inverso es 1."}));

// 6 and 9 share the factor 3; without the stop at remainder 0 the routine returns no value.
TEST(TablaInverso, SinInversoLaRutinaLanzaSuError) { EXPECT_THROW(tabla_inverso(6, 9, false), std::domain_error); }

TEST(TablaInverso, LaUltimaFilaEsElResultadoDeLaRutinaAlAzar) {
    aleatorio::sembrar(5);
    for (int vez = 0; vez < 2000; ++vez) {
        // Every third round takes 2^30 from m, so that negative moduli are tried too.
        const auto m = static_cast<std::int32_t>(aleatorio::uniforme(2147483647) + 1 - (vez % 3 == 0 ? 1073741824 : 0));
        const auto a = static_cast<std::int32_t>(aleatorio::uniforme(2147483647) - 1073741823);
        // The variant changes every round and the shift of m every third, so six rounds go through
        // all their combinations.
        const bool parar = vez % 2 == 0;
        // The plain call decides what to expect: no value means the table must throw, and the
        // continue keeps x from being read when it is empty.
        const auto x = aritmetica::inverso_euclides(a, m, parar);
        if (!x) {
            EXPECT_THROW(tabla_inverso(a, m, parar), std::domain_error);
            continue;
        }
        EXPECT_EQ(resultado(tabla_inverso(a, m, parar)), std::to_string(*x)) << a << " mod " << m;
    }
}

} // namespace
