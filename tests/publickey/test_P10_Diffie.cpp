// SPDX-License-Identifier: GPL-3.0-or-later
// The Diffie-Hellman exchange (its 32-bit power is in the table of powers and
// inverses).
#include "publickey/P10_Diffie.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>

using P10_Diffie::intercambiar;
using P10_Diffie::potencia_modulo_32;

TEST(Intercambio, LineasDeAmbosUsuarios) {
    const auto r = intercambiar(4, 13, 3, 5);
    EXPECT_EQ(r.yi, 12);
    EXPECT_EQ(r.yj, 10);
    EXPECT_EQ(r.K, 12);
    EXPECT_EQ(r.linea_i, "A ->   4^3(mod 13) = 12          Clave A  :  4^(3*5) (mod 13) = 12");
    EXPECT_EQ(r.linea_j, "B ->   4^5(mod 13) = 10          Clave B  :  4^(5*3) (mod 13) = 12");

    const auto n = intercambiar(-2, 7, 3, 1);
    EXPECT_EQ(n.linea_i, "A ->   -2^3(mod 7) = -1          Clave A  :  -2^(3*1) (mod 7) = -1");
}

TEST(Intercambio, ExponentesCeroDanUnoInclusoConPCero) {
    const auto r = intercambiar(5, 0, 0, 0);
    EXPECT_EQ(r.yi, 1);
    EXPECT_EQ(r.yj, 1);
    EXPECT_EQ(r.K, 1);
}

// The key is A^(Xi*Xj) with the product formed in 64 bits: it equals each
// user's power of the other's public value, also when Xi*Xj leaves 32 bits.
TEST(Intercambio, LaClaveEsLaDeAmbosLados) {
    struct Caso {
        std::int32_t A, P, Xi, Xj;
    };
    const Caso casos[] = {{4, 13, 3, 5}, {3, 2147483647, 2147483646, 2147483645}, {7, 71, 100000, 99999},
                          {5, 1000003, 65536, 65536}};
    for (const auto& c : casos) {
        const auto r = intercambiar(c.A, c.P, c.Xi, c.Xj);
        EXPECT_EQ(r.K, potencia_modulo_32(r.yi, c.Xj, c.P)) << c.Xi << "*" << c.Xj;
        EXPECT_EQ(r.K, potencia_modulo_32(r.yj, c.Xi, c.P)) << c.Xi << "*" << c.Xj;
    }
}

TEST(Intercambio, ExponenteNegativoRechazado) {
    for (auto [Xi, Xj] : {std::pair{-1, 5}, std::pair{3, -1}, std::pair{INT32_MIN, INT32_MIN}})
        EXPECT_THROW(intercambiar(4, 13, Xi, Xj), std::domain_error) << Xi << " " << Xj;
    EXPECT_THROW(intercambiar(4, 0, 3, 5), std::domain_error);
}
