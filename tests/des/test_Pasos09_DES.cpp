// SPDX-License-Identifier: GPL-3.0-or-later
// The DES window step by step: the sentence of each kind of table row, the
// round and subkey computations against the cells the trace holds, and the
// worked examples against the published vectors.
#include "Hex.h"
#include "Vectores.h"
#include "des/DES_Hex.h"
#include "des/DES_Motor.h"
#include "des/P09_DES.h"
#include "des/Pasos09_DES.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using DES_Motor::Sentido;

namespace {

// The trace of a run on the fields as typed (table row 0 the halves after
// IP, rows 1-16 the rounds).
traza::Traza traza_de(const std::string& texto, const std::string& clave, Sentido sentido, bool hexadecimal = false) {
    return P09_DES::trazar(texto, clave, hexadecimal, sentido);
}

std::string celda(const traza::Traza& t, int fila, int col) { return t.celda(static_cast<std::size_t>(fila), col).texto; }

const std::string& ultima_celda(const pasos::Calculo& c) { return c.filas.back().back(); }

std::string f_agrupada(const std::string& R, const std::string& K) {
    return P09_DES::agrupar_octetos(DES_Motor::funcion_f(R, K));
}

} // namespace

TEST(Pasos09DES, UnaFraseParaCadaClaseDeFila) {
    const std::string claro = "0123456789ABCDEF", cifrado = "85E813540F0AB405", clave = "133457799BBCDFF1";
    const auto ida = traza_de(claro, clave, Sentido::cifrar, true);
    const auto vuelta = traza_de(cifrado, clave, Sentido::descifrar, true);
    const auto traza_vuelta = DES_Motor::des_bloque(hex::bytes(cifrado), hex::bytes(clave), Sentido::descifrar);
    const auto& r = traza_vuelta.rondas;
    struct Caso {
        const traza::Traza* e;
        int fila;
        std::string frase;
    };
    const Caso casos[] = {
        {&ida, -1, ""},
        {&ida, 0,
         "Ronda 0: el bloque pasa por la permutaci\xF3n inicial IP; L0 son los 32 primeros bits del resultado y R0 "
         "los 32 \xFAltimos. Esta fila no usa subclave."},
        // The textbook's f(R0, K1).
        {&ida, 1, "Ronda 1: L1 = R0; R1 = L0 XOR f(R0, K1), y f(R0, K1) = 00100011 01001010 10101001 10111011."},
        {&ida, 6, "Ronda 6: L6 = R5; R6 = L5 XOR f(R5, K6), y f(R5, K6) = " +
                      f_agrupada(DES_Motor::des_bloque(hex::bytes(claro), hex::bytes(clave), Sentido::cifrar).rondas[4].R,
                                 DES_Motor::generar_subclaves(DES_Motor::texto_a_binario(hex::bytes(clave)))[5]) +
                      "."},
        // Deciphering: the rows are named by their labels, 16 down to 1.
        {&vuelta, 1, "Ronda 1 del descifrado, con la subclave K16: L16 = R0; R16 = L0 XOR f(R0, K16), y f(R0, K16) = " +
                         f_agrupada(traza_vuelta.R0, r[0].K) + "."},
        {&vuelta, 2, "Ronda 2 del descifrado, con la subclave K15: L15 = R16; R15 = L16 XOR f(R16, K15), y "
                     "f(R16, K15) = " + f_agrupada(r[0].R, r[1].K) + "."},
        // The last round, and the exchange of the halves after it.
        {&ida, 16, "Ronda 16: L16 = R15; R16 = L15 XOR f(R15, K16), y f(R15, K16) = " +
                       f_agrupada(DES_Motor::des_bloque(hex::bytes(claro), hex::bytes(clave), Sentido::cifrar).rondas[14].R,
                                  DES_Motor::generar_subclaves(DES_Motor::texto_a_binario(hex::bytes(clave)))[15]) +
                       ". Tras la \xFAltima ronda se intercambian las mitades: la salida es IP^(-1) de R16 L16."},
        {&vuelta, 16, "Ronda 16 del descifrado, con la subclave K1: L1 = R2; R1 = L2 XOR f(R2, K1), y f(R2, K1) = " +
                          f_agrupada(r[14].R, r[15].K) +
                          ". Tras la \xFAltima ronda se intercambian las mitades: la salida es IP^(-1) de R1 L1."},
        {&ida, 17, ""},  // past the table
    };
    for (const auto& c : casos) EXPECT_EQ(Pasos09_DES::explicar(*c.e, c.fila), c.frase) << "fila " << c.fila;

    // Without a table (the idle window's fields alone) nothing is explained.
    traza::Traza reposo;
    reposo.entradas = ida.entradas;
    for (int fila = 0; fila < 3; ++fila) EXPECT_EQ(Pasos09_DES::explicar(reposo, fila), "");
    EXPECT_TRUE(Pasos09_DES::calculos(reposo, 0).empty());
}

// The textbook's first round, step by step, as the books print it.
TEST(Pasos09DES, RondaUnoDelEjemploResuelto) {
    const auto e = traza_de("0123456789ABCDEF", "133457799BBCDFF1", Sentido::cifrar, true);
    const auto ofrecidos = Pasos09_DES::calculos(e, 1);
    ASSERT_EQ(ofrecidos.size(), 2u);
    EXPECT_EQ(ofrecidos[0].nombre, "R1 = L0 XOR f(R0, K1)");
    EXPECT_EQ(ofrecidos[1].nombre, "K1: desplazamientos y PC-2");
    const pasos::Calculo ronda = ofrecidos[0].construir();
    ASSERT_EQ(ronda.filas.size(), 12u);  // E, XOR K, S1-S8, P, XOR L
    EXPECT_EQ(ronda.explicaciones.size(), ronda.filas.size());
    EXPECT_EQ(ronda.filas[0].back(), "01111010 00010101 01010101 01111010 00010101 01010101  (48)");
    EXPECT_EQ(ronda.filas[1].back(), "01100001 00010111 10111010 10000110 01100101 00100111  (48)");
    EXPECT_EQ(ronda.filas[2], (std::vector<std::string>{"S1", "011000", "00 = 0", "1100 = 12", "5 = 0101"}));
    EXPECT_EQ(ronda.explicaciones[2], "S1 recibe 011000: el primer y el \xFAltimo bit (00) dan la fila 0 y los cuatro "
                                      "centrales (1100) la columna 12; en esa casilla S1 tiene 5, en 4 bits 0101.");
    EXPECT_EQ(ronda.filas[10][1], "01011100 10000010 10110101 10010111  (32)");  // the eight boxes' outputs
    EXPECT_EQ(ronda.filas[10].back(), "00100011 01001010 10101001 10111011  (32)");

    const pasos::Calculo subclave = ofrecidos[1].construir();
    ASSERT_EQ(subclave.filas.size(), 2u);  // PC-1 and round 1
    EXPECT_EQ(subclave.filas[0][2], "11110000 11001100 10101010 1111  (28)");
    EXPECT_EQ(subclave.filas[0][3], "01010101 01100110 01111000 1111  (28)");
    EXPECT_EQ(subclave.filas[1][1], "1");
    EXPECT_EQ(subclave.explicaciones[1], "Ronda 1: C0 y D0 rotan 1 posici\xF3n a la izquierda y dan C1 y D1; PC-2 "
                                         "elige 48 de sus 56 bits: K1.");
}

// Over random blocks and keys, in both directions and both forms of input:
// every round's computation ends in the R the grid shows, every subkey's in
// its K, the initial permutation's in R0, and the whole schedule in K16.
TEST(Pasos09DES, CadaCalculoAcabaEnLaCeldaDeLaRejilla) {
    std::mt19937 azar(2026);
    std::uniform_int_distribution<int> byte(0, 255);
    auto bloque = [&] {
        std::string b(8, '\0');
        for (char& c : b) c = static_cast<char>(byte(azar));
        return b;
    };
    for (int prueba = 0; prueba < 60; ++prueba) {
        const bool hexadecimal = prueba % 2 == 1;
        const Sentido sentido = prueba % 4 < 2 ? Sentido::cifrar : Sentido::descifrar;
        std::string texto = bloque(), clave = bloque();
        if (hexadecimal) {
            texto = DES_Hex::hexadecimal(texto);
            clave = DES_Hex::hexadecimal(clave);
        }
        const auto e = traza_de(texto, clave, sentido, hexadecimal);
        SCOPED_TRACE(DES_Hex::hexadecimal(texto) + " " + DES_Hex::hexadecimal(clave));

        const auto ip = Pasos09_DES::calculos(e, 0);
        ASSERT_EQ(ip.size(), 1u);
        EXPECT_EQ(ultima_celda(ip[0].construir()), celda(e, 0, 2));
        for (int fila = 1; fila <= 16; ++fila) {
            const auto ofrecidos = Pasos09_DES::calculos(e, fila);
            ASSERT_EQ(ofrecidos.size(), 2u);
            const pasos::Calculo ronda = ofrecidos[0].construir(), subclave = ofrecidos[1].construir();
            EXPECT_EQ(ultima_celda(ronda), celda(e, fila, 2)) << "fila " << fila;
            EXPECT_EQ(ronda.filas.front()[1], celda(e, fila - 1, 2));  // it starts from the previous R
            EXPECT_EQ(ultima_celda(subclave), celda(e, fila, 3)) << "fila " << fila;
            EXPECT_EQ(ronda.explicaciones.size(), ronda.filas.size());
            EXPECT_EQ(subclave.explicaciones.size(), subclave.filas.size());
        }
        const auto todas = Pasos09_DES::calculos(e, -1);
        ASSERT_EQ(todas.size(), 1u);
        const pasos::Calculo c = todas[0].construir();
        ASSERT_EQ(c.filas.size(), 17u);
        const int fila_k16 = sentido == Sentido::cifrar ? 16 : 1;
        EXPECT_EQ(ultima_celda(c), celda(e, fila_k16, 3));
    }
}

TEST(Pasos09DES, SinCamposQueSirvanNoHayCalculos) {
    auto e = traza_de("DIABOLOS", "MARIPOSA", Sentido::cifrar);
    EXPECT_EQ(Pasos09_DES::calculos(e, 4).size(), 2u);
    e.entradas[2].second = "1";  // the box checked over characters: no block in hexadecimal
    EXPECT_TRUE(Pasos09_DES::calculos(e, 4).empty());
    EXPECT_TRUE(Pasos09_DES::calculos(e, -1).empty());
    traza::Traza corta;  // a text too short for a block: no table
    corta.entradas = {{"Txt_cifr_descifr", "DIABOLO"}, {"Clave", "MARIPOSA"}, {"EntradaHexadecimal", "0"}};
    EXPECT_TRUE(Pasos09_DES::calculos(corta, 4).empty());
    EXPECT_EQ(Pasos09_DES::calculos(corta, -1).size(), 1u);  // the key alone still has its schedule
    corta.entradas[1].second = "MARIPOS";
    EXPECT_TRUE(Pasos09_DES::calculos(corta, -1).empty());
}

// The window's sample, and published vectors the engine's tests check.
TEST(Pasos09DES, LosEjemplosSonLosPublicados) {
    const auto ejemplos = Pasos09_DES::ejemplos();
    ASSERT_GE(ejemplos.size(), 2u);
    ASSERT_LE(ejemplos.size(), 4u);
    EXPECT_EQ(pasos::campo(ejemplos[0].campos, "Txt_cifr_descifr"), "DIABOLOS");
    EXPECT_EQ(pasos::campo(ejemplos[0].campos, "EntradaHexadecimal"), "0");
    for (const auto& ej : ejemplos) {
        SCOPED_TRACE(ej.nombre);
        ASSERT_EQ(ej.campos.size(), 3u);
        EXPECT_EQ(ej.campos[0].first, "Txt_cifr_descifr");  // in tab order
        EXPECT_EQ(ej.campos[1].first, "Clave");
        EXPECT_EQ(ej.campos[2].first, "EntradaHexadecimal");
        if (ej.campos[2].second != "1") continue;
        const std::string texto = ej.campos[0].second, clave = ej.campos[1].second;
        const bool publicado = std::any_of(std::begin(kVectores), std::end(kVectores), [&](const Vector& v) {
            return clave == v.clave && (texto == v.claro || texto == v.cifrado);
        });
        EXPECT_TRUE(publicado);
    }
}
