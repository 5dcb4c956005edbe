// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/P01_Exp.h"

#include "TrazaEnTexto.h"
#include "platform/Errores.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using P01_Exp::Fila;

struct Caso {
    std::int32_t A, M, N;
    std::int32_t x;
    std::vector<Fila> filas;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.A << "^" << c.M << " mod " << c.N; }

class ExpRapida : public ::testing::TestWithParam<Caso> {};

TEST_P(ExpRapida, FilasYResultado) {
    const auto& c = GetParam();
    const auto r = P01_Exp::exp_rapida(c.A, c.M, c.N);
    EXPECT_EQ(r.x, c.x);
    EXPECT_EQ(r.filas, c.filas);

    // The window's trace: the same rows as typed integers (empty cells left
    // empty), and the result sentence with its typed parts.
    const pasos::Campos campos{{"a", std::to_string(c.A)}, {"m", std::to_string(c.M)}, {"n", std::to_string(c.N)}};
    const traza::Traza t = P01_Exp::resolver(campos);
    EXPECT_EQ(t.entradas, campos);
    EXPECT_EQ(t.cabecera, (std::vector<std::string>{"X", "Atemp", "Mtemp"}));
    EXPECT_EQ(traza_en_texto::filas<Fila>(t), c.filas);
    EXPECT_TRUE(traza_en_texto::enteros(t));
    const traza::Celda* frase = t.resultado("Label3");
    ASSERT_TRUE(frase);
    EXPECT_EQ(frase->texto, campos[0].second + "^" + campos[1].second + " (mod " + campos[2].second + ")  =  " +
                                std::to_string(c.x));
    ASSERT_EQ(frase->partes.size(), 7u);
    EXPECT_EQ(frase->partes[0].rol, traza::Rol::Base);
    EXPECT_EQ(frase->partes[0].valor, c.A);
    EXPECT_EQ(frase->partes[2].rol, traza::Rol::Exponente);
    EXPECT_EQ(frase->partes[4].rol, traza::Rol::Modulo);
    EXPECT_EQ(frase->partes[4].valor, c.N);
    EXPECT_EQ(frase->partes[6].rol, traza::Rol::Resultado);
    EXPECT_EQ(frase->partes[6].valor, c.x);
}

INSTANTIATE_TEST_SUITE_P(
    Ejemplos, ExpRapida,
    ::testing::Values(
        Caso{3, 5, 7, 5, {{"1", "3", "5"}, {"3", "", "4"}, {"", "2", "2"}, {"", "4", "1"}, {"5", "", "0"}}},
        Caso{2, 10, 1000, 24,
             {{"1", "2", "10"}, {"", "4", "5"}, {"4", "", "4"}, {"", "16", "2"}, {"", "256", "1"}, {"24", "", "0"}}},
        // M = 0: 1 whatever N is, N = 0 included; only the first row.
        Caso{5, 0, 0, 1, {{"1", "5", "0"}}},
        Caso{-9, 0, 1, 1, {{"1", "-9", "0"}}},
        // M = 1: A mod N.
        Caso{10, 1, 7, 3, {{"1", "10", "1"}, {"3", "", "0"}}},
        Caso{10, 1, 1, 0, {{"1", "10", "1"}, {"0", "", "0"}}},
        // Truncating remainder: the sign follows the dividend; a negative N acts like |N|.
        Caso{-2, 3, 5, -3, {{"1", "-2", "3"}, {"-2", "", "2"}, {"", "4", "1"}, {"-3", "", "0"}}},
        Caso{3, 5, -7, 5, {{"1", "3", "5"}, {"3", "", "4"}, {"", "2", "2"}, {"", "4", "1"}, {"5", "", "0"}}},
        // A = N - 1, M = 2: the square of -1.
        Caso{46340, 2, 46341, 1, {{"1", "46340", "2"}, {"", "1", "1"}, {"1", "", "0"}}},
        // Products beyond 32 bits are formed exactly.
        Caso{2147483647, 2, 2147483646, 1, {{"1", "2147483647", "2"}, {"", "1", "1"}, {"1", "", "0"}}},
        Caso{-2147483647 - 1, 1, -2147483647 - 1, 0, {{"1", "-2147483648", "1"}, {"0", "", "0"}}}));

TEST(ExpRapida, CoincideConUnaPotenciaDirectaYCuentaLasFilas) {
    for (std::int32_t M : {1, 2, 3, 7, 64, 1000, 65535, 123456789, 2147483647}) {
        const auto r = P01_Exp::exp_rapida(1234567, M, 2147483629);
        std::int64_t esperado = 1, base = 1234567;
        for (std::int64_t e = M; e > 0; e >>= 1) {
            if (e & 1) esperado = esperado * base % 2147483629;
            base = base * base % 2147483629;
        }
        EXPECT_EQ(r.x, esperado) << M;
        // Binary digits plus one-digits, minus one, after the first row.
        const int digitos = 32 - __builtin_clz(static_cast<unsigned>(M));
        EXPECT_EQ(static_cast<int>(r.filas.size()) - 1, digitos + __builtin_popcount(static_cast<unsigned>(M)) - 1) << M;
        EXPECT_EQ(r.filas.back()[2], "0");
    }
}

TEST(ExpRapida, Errores) {
    EXPECT_THROW(P01_Exp::exp_rapida(3, -1, 7), std::domain_error);
    // N = 0 with M > 0: division by zero at the first step, after row 1.
    for (std::int32_t M : {1, 2}) {
        std::vector<Fila> filas;
        EXPECT_THROW(P01_Exp::exp_rapida(3, M, 0, [&](const Fila& f) { filas.push_back(f); }), std::domain_error);
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas[0], (Fila{"1", "3", std::to_string(M)}));
    }
}

// The checks of "Calcular expresión", in the window's order, with the texts
// its message box shows.
TEST(ExpRapida, ComprobarDaLosMensajesDeLaVentana) {
    const std::string vacio = errores::kCampoVacio, no_numero = errores::kNoNumero;
    const struct {
        const char *a, *m, *n;
        std::string mensaje;
    } casos[] = {
        {"", "x", "7", vacio},  // the empty field comes first, whatever follows
        {"3", "5", "", vacio},
        {"3 ", "5", "7", no_numero},
        {"3", "1.5", "7", no_numero},
        {"3", "-1", "7", errores::mensaje("El exponente M no puede ser negativo.")},
        {"3", "2", "0", errores::mensaje("División por cero (N = 0).")},
        {"3", "5", "7", ""},
        {" 3", "$5", "0x7", ""},
        {"3", "0", "0", ""},
    };
    for (const auto& c : casos) {
        const pasos::Campos campos{{"a", c.a}, {"m", c.m}, {"n", c.n}};
        EXPECT_EQ(traza_en_texto::mensaje_de([&] { P01_Exp::comprobar(campos); }), c.mensaje) << c.a << ", " << c.m << ", " << c.n;
    }
    // Fields as typed appear in the sentence.
    EXPECT_EQ(P01_Exp::resolver({{"a", " 2"}, {"m", "$A"}, {"n", "1000"}}).resultado("Label3")->texto,
              " 2^$A (mod 1000)  =  24");
}

// N = 0 stops the computation after row 1: the trace keeps that row and
// gives no result.
TEST(ExpRapida, UnaParadaAMitadGuardaLaPrimeraFila) {
    const auto c = P01_Exp::calcular({{"a", "3"}, {"m", "2"}, {"n", "0"}}, 3, 2, 0);
    ASSERT_TRUE(c.fallo);
    EXPECT_THROW(std::rethrow_exception(c.fallo), std::domain_error);
    ASSERT_EQ(c.traza->filas(), 1u);
    EXPECT_EQ(c.traza->celda(0, 2).entero, 2);
    EXPECT_TRUE(c.traza->resultados.empty());
    EXPECT_THROW(c.completa(), std::domain_error);
}

} // namespace
