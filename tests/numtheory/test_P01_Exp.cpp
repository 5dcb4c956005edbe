// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/P01_Exp.h"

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

} // namespace
