// SPDX-License-Identifier: GPL-3.0-or-later
// The step rows of the inverse (its values and errors are in the table of
// powers and inverses).
#include "numtheory/P02b_ExpInverso.h"
#include "platform/Errores.h"

#include "TrazaEnTexto.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using P02b_ExpInverso::calc_inverso;
using P02b_ExpInverso::Fila;


TEST(CalcInverso, FilasYResultado) {
    struct Caso { std::int32_t a, b, inverso; std::vector<Fila> filas; };
    // After the row number come dividend, divisor, remainder, quotient, the new coefficient and
    // the two before it, latest first, which start as 1 and 0. The new one is the older minus the
    // quotient times the latest: for 26, 7 that is 0 - 3*1 = -3, 1 - 1*(-3) = 4 and -3 - 2*4 =
    // -11. Divisor 1 ends the table with a row blank from the remainder on. The inverse is the
    // last new coefficient, or the starting 1 when nothing was divided, as for 9, 1.
    const Caso casos[] = {
        {26, 7, -11,
         {{"1", "26", "7", "5", "3", "-3", "1", "0"},
          {"2", "7", "5", "2", "1", "4", "-3", "1"},
          {"3", "5", "2", "1", "2", "-11", "4", "-3"},
          {"4", "2", "1", "", "", "", "", ""}}},
        {7, 3, -2, {{"1", "7", "3", "1", "2", "-2", "1", "0"}, {"2", "3", "1", "", "", "", "", ""}}},
        {7, 10, -2,
         {{"1", "7", "10", "7", "0", "0", "1", "0"},
          {"2", "10", "7", "3", "1", "1", "0", "1"},
          {"3", "7", "3", "1", "2", "-2", "1", "0"},
          {"4", "3", "1", "", "", "", "", ""}}},
        {7, -3, 2, {{"1", "7", "-3", "1", "-2", "2", "1", "0"}, {"2", "-3", "1", "", "", "", "", ""}}},
        {9, 1, 1, {{"1", "9", "1", "", "", "", "", ""}}},
        {1, 5, 0, {{"1", "1", "5", "1", "0", "0", "1", "0"}, {"2", "5", "1", "", "", "", "", ""}}},
    };
    for (const auto& c : casos) {
        const auto r = calc_inverso(c.a, c.b);
        // The second argument is inverted modulo the first, and the result is not moved into
        // 0..a-1: -11 is right for 26, 7 because 7*(-11) = -77 = -3*26 + 1.
        EXPECT_EQ(r.inverso, c.inverso) << c.a << ", " << c.b;
        EXPECT_EQ(r.filas, c.filas) << c.a << ", " << c.b;
        // The window's trace: the same rows as typed integers, and the sentence.
        const pasos::Campos campos{{"a", std::to_string(c.a)}, {"b", std::to_string(c.b)}};
        const auto t = P02b_ExpInverso::resolver(campos);
        EXPECT_EQ(t.entradas, campos);
        EXPECT_EQ(traza_en_texto::filas<Fila>(t), c.filas) << c.a << ", " << c.b;
        EXPECT_TRUE(traza_en_texto::enteros(t));
        const traza::Celda* frase = t.resultado("Label14");
        ASSERT_TRUE(frase);
        // The sentence names b before a, the reverse of the field order, so its first part is the
        // base.
        EXPECT_EQ(frase->texto, campos[1].second + "^(-1) (mod " + campos[0].second + ")  =  " + std::to_string(c.inverso));
        ASSERT_FALSE(frase->partes.empty());
        EXPECT_EQ(frase->partes.front().rol, traza::Rol::Base);
        EXPECT_EQ(frase->partes.back().rol, traza::Rol::Resultado);
        EXPECT_EQ(frase->partes.back().valor, c.inverso);
    }
}

// The checks of "Calcular expresión", in the window's order and wording:
// empty fields, conversions, the coprimality test, then the computation's own
// refusals.
TEST(CalcInverso, ComprobarDaLosMensajesDeLaVentana) {
    const struct {
        const char *a, *b;
        std::string mensaje;
    } casos[] = {
        {"", "x", errores::kCampoVacio},
        {"7", "", errores::kCampoVacio},
        {"x", "3", errores::kNoNumero},
        {"7", "3 ", errores::kNoNumero},
        {"12", "8", P02b_ExpInverso::kNoPrimosEntreSi},
        {"-7", "3", P02b_ExpInverso::kNoPrimosEntreSi},  // mcd -1 is not 1
        {"1", "0", errores::mensaje("El número 0 no tiene inverso.")},
        {"7", "3", ""},
        {" 7", "$3", ""},
    };
    // The pair 1, 0 shows why the last refusal is needed: its mcd is 1, so it passes the
    // coprimality test and is turned down only because 0 has no inverse.
    for (const auto& c : casos) {
        EXPECT_EQ(traza_en_texto::mensaje_de([&] { P02b_ExpInverso::comprobar({{"a", c.a}, {"b", c.b}}); }), c.mensaje) << c.a << ", " << c.b;
    }
    // The double blank is the one typed before the 7. The value checks as 3*(-2) = -6 = -7 + 1.
    EXPECT_EQ(P02b_ExpInverso::resolver({{"a", " 7"}, {"b", "$3"}}).resultado("Label14")->texto, "$3^(-1) (mod  7)  =  -2");
}

} // namespace
