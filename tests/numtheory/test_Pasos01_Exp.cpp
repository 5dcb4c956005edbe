// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Pasos01_Exp.h"

#include "../support/EstadoPasos.h"
#include "numtheory/P01_Exp.h"
#include "platform/Aleatorio.h"

#include <gtest/gtest.h>

namespace {

using estado_pasos::utf8;

// The same run as the window's trace.
traza::Traza traza(std::int32_t A, std::int32_t M, std::int32_t N) {
    return P01_Exp::resolver({{"a", std::to_string(A)}, {"m", std::to_string(M)}, {"n", std::to_string(N)}});
}

// fila counts grid rows with the header as 0, so the first row of the calculation is 1.
struct Caso {
    std::int32_t A, M, N;
    int fila;
    const char* frase;
};

// GoogleTest finds this by its parameter type and prints the case readably instead of as raw
// bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.A << "^" << c.M << " mod " << c.N << ", fila " << c.fila; }

class ExplicarExp : public ::testing::TestWithParam<Caso> {};

TEST_P(ExplicarExp, FraseDeLaFila) {
    const auto& c = GetParam();
    // `fila` counts the grid's rows: the trace's table starts at row 1, under
    // the header.
    ASSERT_GE(c.fila, 1);
    EXPECT_EQ(utf8(Pasos01_Exp::explicar(traza(c.A, c.M, c.N), static_cast<std::size_t>(c.fila - 1))), c.frase);
}

INSTANTIATE_TEST_SUITE_P(
    Reglas, ExplicarExp,
    ::testing::Values(
        Caso{103, 35, 561, 1, "Fila inicial: X = 1, Atemp = A = 103 y Mtemp = M = 35."},
        // Odd Mtemp: X takes a factor Atemp.
        Caso{103, 35, 561, 2, "Mtemp = 35 es impar: X = X·Atemp mod N = 1·103 mod 561 = 103, y Mtemp pasa a 34."},
        // Even Mtemp: Atemp is squared.
        Caso{103, 35, 561, 3,
             "Mtemp = 34 es par: se eleva Atemp al cuadrado, Atemp = Atemp·Atemp mod N = 103·103 mod 561 = 511, y "
             "Mtemp pasa a 34/2 = 17."},
        // X and Atemp come from the last rows that wrote them, not the row above.
        Caso{103, 35, 561, 4, "Mtemp = 17 es impar: X = X·Atemp mod N = 103·511 mod 561 = 460, y Mtemp pasa a 16."},
        Caso{103, 35, 561, 9,
             "Mtemp = 1 es impar: X = X·Atemp mod N = 460·511 mod 561 = 1, y Mtemp pasa a 0. Con Mtemp = 0 termina: "
             "A^M (mod N) = 1."},
        Caso{5, 0, 0, 1,
             "Fila inicial: X = 1, Atemp = A = 5 y Mtemp = M = 0. Como M = 0, no hay ningún paso: el resultado es 1, "
             "sin reducir módulo N."},
        // Negative values are written in parentheses as factors.
        Caso{-2, 3, 5, 2, "Mtemp = 3 es impar: X = X·Atemp mod N = 1·(-2) mod 5 = -2, y Mtemp pasa a 2."},
        Caso{-2, 3, 5, 3,
             "Mtemp = 2 es par: se eleva Atemp al cuadrado, Atemp = Atemp·Atemp mod N = (-2)·(-2) mod 5 = 4, y Mtemp "
             "pasa a 2/2 = 1."},
        // The rows past the run say nothing.
        Caso{3, 5, 7, 6, ""}, Caso{3, 5, 7, 40, ""}));

// Over random runs every step row is explained with the value it shows.
TEST(ExplicarExpAlAzar, CadaFilaDeUnaPasadaDiceSuValor) {
    aleatorio::sembrar(20);
    for (int vez = 0; vez < 200; ++vez) {
        const auto A = static_cast<std::int32_t>(aleatorio::uniforme(2000001)) - 1000000;
        const auto M = static_cast<std::int32_t>(aleatorio::uniforme(5000));
        const auto N = static_cast<std::int32_t>(aleatorio::uniforme(1000000)) + 1;
        const auto filas = P01_Exp::exp_rapida(A, M, N).filas;
        const auto t = traza(A, M, N);
        for (std::size_t fila = 1; fila < filas.size(); ++fila) {
            const auto& f = filas[fila];
            const std::string valor = f[0].empty() ? f[1] : f[0];
            const std::string frase = utf8(Pasos01_Exp::explicar(t, fila));
            const auto pasa = frase.find(" = " + valor + ", y Mtemp pasa a ");
            ASSERT_NE(pasa, std::string::npos) << A << "^" << M << " mod " << N << ", fila " << fila << ": " << frase;
            EXPECT_NE(frase.find(" " + f[2] + ".", pasa), std::string::npos) << frase;
        }
    }
}

TEST(EjemplosExp, SeCalculanYEstaElDeLaAyuda) {
    const auto ejemplos = Pasos01_Exp::ejemplos();
    ASSERT_GE(ejemplos.size(), 2u);
    ASSERT_LE(ejemplos.size(), 4u);
    bool ayuda = false;
    for (const auto& e : ejemplos) {
        const auto A = std::stoi(pasos::campo(e.campos, "a"));
        const auto M = std::stoi(pasos::campo(e.campos, "m"));
        const auto N = std::stoi(pasos::campo(e.campos, "n"));
        EXPECT_NO_THROW(P01_Exp::exp_rapida(A, M, N)) << e.nombre;
        // The flag stays set once the example 3^5 mod 7 is seen, so its place in the list does not
        // matter.
        ayuda |= A == 3 && M == 5 && N == 7;
    }
    EXPECT_TRUE(ayuda);
}

} // namespace
