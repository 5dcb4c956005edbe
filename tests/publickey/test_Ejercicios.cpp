// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered exercises of the RSA and knapsack windows.
#include "numtheory/Unit_FuncionesComunes.h"
#include "publickey/Ejercicios11_RSA.h"
#include "publickey/Ejercicios12_Mochila.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using pasos::Campos;

std::int32_t entero(const Campos& c, const char* nombre) { return std::stoi(pasos::campo(c, nombre)); }

TEST(EjerciciosClavePublica, MismasEntradasEnTodasLasMaquinas) {
    // N = 37*23 = 851 and (P-1)*(Q-1) = 36*22 = 792, which has no factor in common with E = 29.
    EXPECT_EQ(Ejercicios11_RSA::ejercicio(4711),
              (Campos{{"Txt_cifr_descifr", "DDEYU"}, {"P", "37"}, {"Q", "23"}, {"E", "29"}, {"JMenos1", "0"}}));
    // The elements add up to 137, below N = 152, and W = 9 is coprime with 152, as the next test
    // asks of each draw.
    EXPECT_EQ(Ejercicios12_Mochila::ejercicio(4711),
              (Campos{{"Txt_cifr_descifr", "RMK"}, {"Mochila", "2 4 9 18 34 70"}, {"N", "152"}, {"W", "9"}}));
}

TEST(EjerciciosClavePublica, ClavesValidasYPequenas) {
    for (std::uint64_t n = 0; n < 300; ++n) {
        const auto r = Ejercicios11_RSA::ejercicio(n);
        const auto P = entero(r, "P"), Q = entero(r, "Q"), E = entero(r, "E");
        EXPECT_NE(P, Q);
        EXPECT_LT(P, 50);
        EXPECT_LT(Q, 50);
        EXPECT_GE(P * Q, 100);
        EXPECT_LE(P * Q, 999);
        // Without this E would have no inverse and the exercise no private key.
        EXPECT_EQ(Unit_FuncionesComunes::mcd(E, (P - 1) * (Q - 1)), 1);

        const auto m = Ejercicios12_Mochila::ejercicio(n);
        std::istringstream elementos(pasos::campo(m, "Mochila"));
        // Holds the sum of the elements already read, which the next one must exceed; starting at
        // 0, it also makes the first element positive.
        std::int64_t e = 0, suma = 0, cuantos = 0;
        while (elementos >> e) {
            EXPECT_GT(e, suma) << "no es supercreciente";
            suma += e;
            ++cuantos;
        }
        EXPECT_GE(cuantos, 6);
        EXPECT_LE(cuantos, 8);
        EXPECT_GT(entero(m, "N"), suma);
        EXPECT_EQ(Unit_FuncionesComunes::mcd(entero(m, "W"), entero(m, "N")), 1);
    }
}

} // namespace
