// SPDX-License-Identifier: GPL-3.0-or-later
// ElGamal: the two directions of the cipher (its inverse is in the table of
// powers and inverses).
#include "publickey/P10b_Elgamal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

using P10b_Elgamal::cifrar;
using P10b_Elgamal::descifrar;

namespace {

// The number after the last "= " of a result line.
std::int32_t valor_final(const std::string& linea) { return std::stoi(linea.substr(linea.rfind("= ") + 2)); }

} // namespace

TEST(Elgamal, LineasConLosCamposIniciales) {
    const auto c = cifrar(30, 7, 71, 4, 7);
    EXPECT_EQ(c.K_txt, "Kb = 7^7 (mod 71) = 14");
    EXPECT_EQ(c.Q_txt, "Q = 14^4 (mod 71) = 5");
    EXPECT_EQ(c.CM_txt, "C = (5*30) mod 71 = 8");

    const auto d = descifrar(8, 7, 71, 4, 7);
    EXPECT_EQ(d.K_txt, "Ka = 7^4 (mod 71) = 58");
    EXPECT_EQ(d.Q_txt, "Q = 58^7 (mod 71) = 5        Q^(-1) = 5^(-1) (mod 71) = 57");
    EXPECT_EQ(d.CM_txt, "M = (57*8) mod 71 = 30");
}

// Deciphering the cryptogram gives back M mod P (M itself when M < P).
TEST(Elgamal, IdaYVuelta) {
    struct Caso {
        std::int32_t M, A, P, ka, kb;
    };
    const Caso casos[] = {
        {30, 7, 71, 4, 7},          {70, 7, 71, 9, 9},          {71, 7, 71, 4, 7},
        {1000, 7, 71, 3, 2},        {0, 2, 13, 5, 6},           {123456789, 3, 2147483647, 65537, 40000},
        {2147483646, 5, 2147483647, 2147483647, 2147483647},    {5, 12, 13, 1, 1},
    };
    for (const auto& c : casos) {
        const auto C = valor_final(cifrar(c.M, c.A, c.P, c.ka, c.kb).CM_txt);
        EXPECT_EQ(valor_final(descifrar(C, c.A, c.P, c.ka, c.kb).CM_txt), c.M % c.P) << c.M << " mod " << c.P;
    }
}

TEST(Elgamal, MascaraUno) {
    const auto d = descifrar(100, 7, 71, 0, 7);  // ka = 0: Ka = 1, Q = 1
    EXPECT_EQ(d.Q_txt, "Q = 1^7 (mod 71) = 1        Q^(-1) = 1^(-1) (mod 71) = 1");
    EXPECT_EQ(d.CM_txt, "M = (1*100) mod 71 = 29");
}

// Every failure comes before any line is produced.
TEST(Elgamal, Errores) {
    struct Caso {
        std::int32_t A, P, ka, kb;
        bool al_cifrar;  // enciphering fails too (deciphering always does)
    };
    const Caso casos[] = {
        {71, 71, 4, 7, false},  // A a multiple of P: Q = 0 has no inverse
        {3, 9, 1, 1, false},    // P not prime: Q = 3 has no inverse modulo 9
        {7, 0, 4, 7, true},     // P = 0 divides by zero
        {7, 0, 0, 0, true},     // ... also with both exponents 0, in the last product
        {7, 71, -1, 7, true},   // negative exponents would never end
        {7, 71, 4, -1, true},
    };
    for (const auto& c : casos) {
        EXPECT_THROW(descifrar(8, c.A, c.P, c.ka, c.kb), std::domain_error) << c.A << " " << c.P;
        if (c.al_cifrar)
            EXPECT_THROW(cifrar(8, c.A, c.P, c.ka, c.kb), std::domain_error) << c.A << " " << c.P;
        else
            EXPECT_NO_THROW(cifrar(8, c.A, c.P, c.ka, c.kb));
    }
}
