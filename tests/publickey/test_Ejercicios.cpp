// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered exercises of the RSA and knapsack windows.
#include "numtheory/Unit_FuncionesComunes.h"
#include "publickey/Ejercicios11_RSA.h"
#include "publickey/Ejercicios12_Mochila.h"
#include "publickey/P12_Mochila.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using pasos::Campos;

std::int32_t entero(const Campos& c, const char* nombre) { return std::stoi(pasos::campo(c, nombre)); }

TEST(EjerciciosClavePublica, MismasEntradasEnTodasLasMaquinas) {
    EXPECT_EQ(Ejercicios11_RSA::ejercicio(4711),
              (Campos{{"Txt_cifr_descifr", "DDEYU"}, {"P", "37"}, {"Q", "23"}, {"E", "29"}, {"JMenos1", "0"}}));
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
        EXPECT_EQ(Unit_FuncionesComunes::mcd(E, (P - 1) * (Q - 1)), 1);

        const auto m = Ejercicios12_Mochila::ejercicio(n);
        std::istringstream elementos(pasos::campo(m, "Mochila"));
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

// Enciphering, "Secuencia binaria i" is the block "Letra i" already shows:
// given, never scored; deciphering, the bits are what the student finds.
TEST(EjerciciosClavePublica, MochilaBitsDadosSoloAlCifrar) {
    const auto campos = Ejercicios12_Mochila::ejercicio(4711);
    const traza::Traza cifrado = Ejercicios12_Mochila::resolver(campos, 4711);
    ASSERT_GT(cifrado.filas(), 0u);
    EXPECT_EQ(cifrado.celda(0, 2).texto, cifrado.celda(0, 1).texto);
    traza::Traza descifrado;
    P12_Mochila::trazar(cifrado.resultado("SalidaDecimal")->texto, pasos::campo(campos, "Mochila"), pasos::campo(campos, "N"),
                        pasos::campo(campos, "W"), false, descifrado);
    ASSERT_GT(descifrado.filas(), 0u);
    EXPECT_NE(descifrado.celda(0, 2).texto, descifrado.celda(0, 1).texto);
    for (const traza::Traza* t : {&cifrado, static_cast<const traza::Traza*>(&descifrado)}) {
        const correccion::Plantilla p = Ejercicios12_Mochila::plantilla(*t);
        EXPECT_TRUE(p.columnas[1].dada);
        EXPECT_EQ(p.columnas[2].dada, t == &cifrado);
        EXPECT_FALSE(p.columnas[3].dada || p.columnas[4].dada);
    }
}

// Every numbered RSA exercise from 1 to 10,000 deciphers back: each block
// below N ("J - 1" where the full blocks would reach it), each power's base
// its block, and enciphering the text gives the powers an independent
// computation gives.
TEST(EjerciciosClavePublica, RSABloquesBajoN) {
    for (std::uint64_t n = 1; n <= 10000; ++n) {
        const auto r = Ejercicios11_RSA::ejercicio(n);
        const auto t = Ejercicios11_RSA::resolver(r, n);
        ASSERT_GT(t.filas(), 0u) << n;
        ASSERT_TRUE(Ejercicios11_RSA::bloques_bajo_N(t)) << n;
        const std::int64_t N = entero(r, "P") * entero(r, "Q");
        for (std::size_t f = 0; f < t.filas(); ++f) {
            const auto& partes = t.celda(f, 2).partes;
            ASSERT_EQ(partes.size(), 7u) << n;
            std::int64_t x = 1;
            for (std::int64_t k = 0; k < partes[2].valor; ++k) x = x * partes[0].valor % N;
            ASSERT_EQ(partes[4].valor, N) << n;
            ASSERT_EQ(partes[6].valor, x) << n;
        }
    }
    // Exercise 1 of the earlier draw had the block 140 with N = 123: now with "J - 1".
    EXPECT_EQ(pasos::campo(Ejercicios11_RSA::ejercicio(1), "JMenos1"), "1");
}

} // namespace
