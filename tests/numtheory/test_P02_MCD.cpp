// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/P02_MCD.h"
#include "numtheory/Unit_FuncionesComunes.h"
#include "platform/Errores.h"

#include "TrazaEnTexto.h"
#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using P02_MCD::calc_mcd;
using P02_MCD::Fila;

// The quotient of kMin32 by -1 is 2^31, which does not fit in 32 bits, and C++ then leaves the
// remainder undefined as well. The pair is in the tables below because a plain 32-bit % cannot be
// relied on for it; the expected remainder is 0.
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

TEST(CalcMcd, FilasYResultado) {
    struct Caso { std::int32_t a, b, mcd; std::vector<Fila> filas; };
    // A row holds its number, the dividend, the divisor and the remainder. The last row has
    // divisor 0 and a blank remainder, and its dividend is the result. With 0 <= a < b the first
    // division only swaps the operands: 8, 12 leaves 8 and goes on as 12, 8. Remainders take the
    // dividend's sign, so the result can be negative: -12 mod 8 is -4, then 8 mod -4 is 0, which
    // gives -4.
    const Caso casos[] = {
        {12, 8, 4, {{"1", "12", "8", "4"}, {"2", "8", "4", "0"}, {"3", "4", "0", ""}}},
        {8, 12, 4, {{"1", "8", "12", "8"}, {"2", "12", "8", "4"}, {"3", "8", "4", "0"}, {"4", "4", "0", ""}}},
        {7, 0, 7, {{"1", "7", "0", ""}}},
        {0, 0, 0, {{"1", "0", "0", ""}}},
        {0, 5, 5, {{"1", "0", "5", "0"}, {"2", "5", "0", ""}}},
        {17, 5, 1, {{"1", "17", "5", "2"}, {"2", "5", "2", "1"}, {"3", "2", "1", "0"}, {"4", "1", "0", ""}}},
        {-12, 8, -4, {{"1", "-12", "8", "-4"}, {"2", "8", "-4", "0"}, {"3", "-4", "0", ""}}},
        {kMin32, -1, -1, {{"1", "-2147483648", "-1", "0"}, {"2", "-1", "0", ""}}},
        {-1, kMin32, -1, {{"1", "-1", "-2147483648", "-1"}, {"2", "-2147483648", "-1", "0"}, {"3", "-1", "0", ""}}},
    };
    for (const auto& c : casos) {
        const auto r = calc_mcd(c.a, c.b);
        EXPECT_EQ(r.mcd, c.mcd) << c.a << ", " << c.b;
        EXPECT_EQ(r.filas, c.filas) << c.a << ", " << c.b;
        // The window's trace: the same rows as typed integers, and the sentence.
        const pasos::Campos campos{{"a", std::to_string(c.a)}, {"b", std::to_string(c.b)}};
        const auto t = P02_MCD::resolver(campos);
        EXPECT_EQ(t.entradas, campos);
        EXPECT_EQ(traza_en_texto::filas<Fila>(t), c.filas) << c.a << ", " << c.b;
        EXPECT_TRUE(traza_en_texto::enteros(t));
        const traza::Celda* frase = t.resultado("Label3");
        // The lookup gives a pointer, so a missing sentence has to end the test here, before the
        // lines below dereference it.
        ASSERT_TRUE(frase);
        EXPECT_EQ(frase->texto, "MCD (" + campos[0].second + "," + campos[1].second + ")  =  " + std::to_string(c.mcd));
        ASSERT_FALSE(frase->partes.empty());
        EXPECT_EQ(frase->partes.back().rol, traza::Rol::Resultado);
        EXPECT_EQ(frase->partes.back().valor, c.mcd);
    }
}

// The checks of "Calcular expresión", in the window's order and wording; the
// sentence repeats the fields as typed.
TEST(CalcMcd, ComprobarDaLosMensajesDeLaVentana) {
    const struct {
        const char *a, *b;
        std::string mensaje;
    } casos[] = {
        {"", "x", errores::kCampoVacio}, {"x", "", errores::kCampoVacio}, {"12 ", "8", errores::kNoNumero},
        {"12", "1.5", errores::kNoNumero}, {"12", "8", ""}, {" 12", "$8", ""},
    };
    // Emptiness of both fields comes before any conversion, so "x" beside an empty b still reports
    // the empty field. A leading blank and a $ prefix pass, a trailing blank does not.
    for (const auto& c : casos) {
        EXPECT_EQ(traza_en_texto::mensaje_de([&] { P02_MCD::comprobar({{"a", c.a}, {"b", c.b}}); }), c.mensaje) << c.a << ", " << c.b;
    }
    EXPECT_EQ(P02_MCD::resolver({{"a", " 12"}, {"b", "$8"}}).resultado("Label3")->texto, "MCD ( 12,$8)  =  4");
}

// The largest consecutive Fibonacci numbers in 32 bits take the most steps:
// 44 divisions and the final row.
TEST(CalcMcd, FibonacciEsElPeorCaso) {
    // Until the last division each quotient is 1, so a row moves one place down the sequence, the
    // first remainder being 701408733. The end is 3 mod 2 = 1, then 2 mod 1 = 0 in row 44.
    const auto r = calc_mcd(1836311903, 1134903170);
    ASSERT_EQ(r.filas.size(), 45u);
    EXPECT_EQ(r.mcd, 1);
    EXPECT_EQ(r.filas[43], (Fila{"44", "2", "1", "0"}));
    EXPECT_EQ(r.filas[44], (Fila{"45", "1", "0", ""}));
}

TEST(CalcMcd, IgualQueElMcdComun) {
    const std::int32_t valores[] = {0, 1, -1, 2, 6, -9, 35, 1836311903, kMax32, kMin32, kMin32 + 1, -1134903170};
    for (const auto a : valores) {
        for (const auto b : valores) {
            const auto r = calc_mcd(a, b);
            // The sign must agree too, not just the magnitude.
            EXPECT_EQ(r.mcd, Unit_FuncionesComunes::mcd(a, b)) << a << ", " << b;
            // each row divides the previous row's divisor by its remainder
            for (std::size_t k = 1; k < r.filas.size(); ++k) {
                EXPECT_EQ(r.filas[k][1], r.filas[k - 1][2]);
                EXPECT_EQ(r.filas[k][2], r.filas[k - 1][3]);
            }
        }
    }
}

} // namespace
