// SPDX-License-Identifier: GPL-3.0-or-later
// Fast exponentiation's picture: M in binary and, for each step row, the bit
// it works on (the low bit of the row's Mtemp, read right to left), against
// the trace of the computation.
#include "numtheory/Dibujo01_Exp.h"
#include "numtheory/P01_Exp.h"

#include <gtest/gtest.h>

namespace {

traza::Traza correr(std::int32_t A, std::int32_t M, std::int32_t N) {
    return P01_Exp::resolver({{"a", std::to_string(A)}, {"m", std::to_string(M)}, {"n", std::to_string(N)}});
}

} // namespace

TEST(Dibujo01Exp, ElBitDeCadaFila) {
    using R = Dibujo01_Exp::Regla;
    struct Caso {
        std::int32_t A, M, N;
        std::vector<int> marcados;  // per table row, the starting row first
        std::vector<R> reglas;
        const char* bits;
    };
    const Caso casos[] = {
        // The help page's example, 3^5 (mod 7): M = 101.
        {3, 5, 7, {-1, 0, 1, 2, 2}, {R::inicio, R::factor, R::cuadrado, R::cuadrado, R::factor}, "101"},
        // 2^10 (mod 1000): M = 1010, the low bit a 0 squared away first.
        {2, 10, 1000, {-1, 1, 1, 2, 3, 3}, {R::inicio, R::cuadrado, R::factor, R::cuadrado, R::cuadrado, R::factor}, "1010"},
        // M = 0: the starting row alone, marking none.
        {5, 0, 0, {-1}, {R::inicio}, "0"},
        {7, 1, 5, {-1, 0}, {R::inicio, R::factor}, "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.A) + "^" + std::to_string(c.M) + " mod " + std::to_string(c.N));
        const traza::Traza t = correr(c.A, c.M, c.N);
        ASSERT_EQ(t.filas(), c.marcados.size());
        for (std::size_t f = 0; f < t.filas(); ++f) {
            const auto b = Dibujo01_Exp::bits(t, f);
            ASSERT_TRUE(b) << f;
            EXPECT_EQ(b->bits, c.bits);
            EXPECT_EQ(b->marcado, c.marcados[f]) << "fila " << f;
            EXPECT_EQ(b->regla, c.reglas[f]) << "fila " << f;
            EXPECT_EQ(b->mtemp, t.celda(f, 2).entero);
        }
        EXPECT_FALSE(Dibujo01_Exp::bits(t, t.filas()));
    }
}

TEST(Dibujo01Exp, ElBitMarcadoEsElBajoDeMtemp) {
    // Over whole runs: a factor row uses a 1 of M and leaves Mtemp with its
    // bits from there up, that 1 cleared; a squaring row leaves exactly M's
    // bits from the marked one up.
    for (const std::int32_t M : {1, 2, 3, 35, 64, 255, 1000, 65535, 2147483647}) {
        const traza::Traza t = correr(3, M, 1000003);
        for (std::size_t f = 1; f < t.filas(); ++f) {
            const auto b = Dibujo01_Exp::bits(t, f);
            ASSERT_TRUE(b);
            ASSERT_GE(b->marcado, 0);
            ASSERT_LT(b->marcado, b->largo());
            const std::int64_t arriba = std::int64_t{M} >> b->marcado;
            if (b->regla == Dibujo01_Exp::Regla::factor) {
                EXPECT_EQ(b->bit(b->marcado), '1') << M << ", fila " << f;
                EXPECT_EQ(b->mtemp, arriba - 1) << M << ", fila " << f;
            } else {
                EXPECT_EQ(b->mtemp, arriba) << M << ", fila " << f;
            }
        }
    }
    EXPECT_EQ(Dibujo01_Exp::binario(2147483647), std::string(31, '1'));
}
