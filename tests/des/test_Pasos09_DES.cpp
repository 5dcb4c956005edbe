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
#include <sstream>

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
    ASSERT_EQ(ronda.filas.size(), 52u);  // E, XOR K, S1-S8 each with its table's 5 rows, P, XOR L
    EXPECT_EQ(ronda.explicaciones.size(), ronda.filas.size());
    // E(R0), K1 and their sum in the groups of 6 the boxes read.
    EXPECT_EQ(ronda.filas[0].back(), "011110 100001 010101 010101 011110 100001 010101 010101  (48)");
    EXPECT_EQ(ronda.filas[1][1], "000110 110000 001011 101111 111111 000111 000001 110010  (48)");
    EXPECT_EQ(ronda.filas[1].back(), "011000 010001 011110 111010 100001 100110 010100 100111  (48)");
    EXPECT_EQ(ronda.filas[2], (std::vector<std::string>{"S1", "011000", "00 = 0", "1100 = 12", "5 = 0101"}));
    EXPECT_EQ(ronda.explicaciones[2], "S1 recibe 011000: el primer y el \xFAltimo bit (00) dan la fila 0 y los cuatro "
                                      "centrales (1100) la columna 12; en esa casilla S1 tiene 5, en 4 bits 0101.");
    // S1's table under it: the columns, then row 0 chosen with its 5 at column 12.
    EXPECT_EQ(ronda.filas[3], (std::vector<std::string>{
                                  "S1 columnas", "  0   1   2   3   4   5   6   7   8   9  10  11 [12] 13  14  15 ",
                                  "", "12", ""}));
    EXPECT_EQ(ronda.filas[4], (std::vector<std::string>{
                                  "\xBB S1 fila 0", " 14   4  13   1   2  15  11   8   3  10   6  12 [ 5]  9   0   7 ",
                                  "0", "12", "5"}));
    EXPECT_EQ(ronda.explicaciones[4], "S1, fila 0: la elegida; en su columna 12 (entre corchetes) S1 tiene 5, la salida "
                                      "de la caja.");
    EXPECT_EQ(ronda.filas[5], (std::vector<std::string>{
                                  "S1 fila 1", "  0  15   7   4  14   2  13   1  10   6  12  11   9   5   3   8 ",
                                  "1", "", ""}));
    EXPECT_EQ(ronda.filas[8][0], "S2");
    EXPECT_EQ(ronda.filas[50][1], "01011100 10000010 10110101 10010111  (32)");  // the eight boxes' outputs
    EXPECT_EQ(ronda.filas[50].back(), "00100011 01001010 10101001 10111011  (32)");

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

// Rounds of published vectors: E's output and its sum with the subkey come in
// the 6-bit groups each box reads (E's groups taken straight from R, the sum
// group by group), and each box is followed by the standard's table of that
// box with the chosen row, column and value, the value being the box's output.
TEST(Pasos09DES, GruposDeSeisYTablasDeLasCajas) {
    // The 16 entries of a table row, 4 characters each, and the one in
    // brackets (-1: none).
    struct Dieciseis {
        std::vector<int> valores;
        int marcada = -1;
    };
    auto leer = [](const std::string& texto) {
        Dieciseis d;
        EXPECT_EQ(texto.size(), 64u) << texto;
        for (std::size_t i = 0; i + 4 <= texto.size(); i += 4) {
            const std::string casilla = texto.substr(i, 4);
            if (casilla.front() == '[' && casilla.back() == ']') {
                EXPECT_EQ(d.marcada, -1) << texto;
                d.marcada = static_cast<int>(i / 4);
            }
            d.valores.push_back(std::stoi(casilla.substr(1, 2)));
        }
        return d;
    };
    auto grupos = [](const std::string& celda) {
        std::vector<std::string> g;
        std::istringstream in(celda.substr(0, celda.find("  (")));
        for (std::string s; in >> s;) g.push_back(s);
        return g;
    };
    struct Caso {
        const Vector& v;
        Sentido sentido;
        int fila;
    };
    const Caso casos[] = {
        {kVectores[0], Sentido::cifrar, 1},     {kVectores[0], Sentido::cifrar, 16},
        {kVectores[1], Sentido::cifrar, 7},     {kVectores[0], Sentido::descifrar, 3},
        {kVectores[33], Sentido::cifrar, 2},    {kVectores[40], Sentido::cifrar, 9},  // the S-box vectors
        {kVectores[51], Sentido::descifrar, 12},
    };
    for (const auto& caso : casos) {
        const std::string texto = caso.sentido == Sentido::cifrar ? caso.v.claro : caso.v.cifrado;
        SCOPED_TRACE(std::string(caso.v.clave) + " " + texto + " fila " + std::to_string(caso.fila));
        const auto e = traza_de(texto, caso.v.clave, caso.sentido, true);
        const pasos::Calculo c = Pasos09_DES::calculos(e, caso.fila).at(0).construir();
        ASSERT_EQ(c.filas.size(), 52u);
        const std::string R = traza::bits_de(e.celda(static_cast<std::size_t>(caso.fila) - 1, 2));
        const std::string K = traza::bits_de(e.celda(static_cast<std::size_t>(caso.fila), 3));
        const auto expandido = grupos(c.filas[0].back()), subclave = grupos(c.filas[1][1]),
                   sumado = grupos(c.filas[1].back());
        ASSERT_EQ(expandido.size(), 8u);
        ASSERT_EQ(subclave.size(), 8u);
        ASSERT_EQ(sumado.size(), 8u);
        for (std::size_t j = 0; j < 8; ++j) {
            SCOPED_TRACE("S" + std::to_string(j + 1));
            // E: bits 4j-1 to 4j+4 of R, around its ends.
            const std::string e_j = std::string(1, R[(4 * j + 31) % 32]) + R.substr(4 * j, 4) + R[(4 * j + 4) % 32];
            EXPECT_EQ(expandido[j], e_j);
            EXPECT_EQ(subclave[j], K.substr(6 * j, 6));
            EXPECT_EQ(sumado[j], DES_Motor::xor_binario(e_j, K.substr(6 * j, 6)));

            const std::size_t paso = 2 + 6 * j;
            const auto& caja = c.filas[paso];
            ASSERT_EQ(caja[1], sumado[j]);  // the box reads its group
            const int fila = (caja[1][0] - '0') * 2 + (caja[1][5] - '0');
            const int columna = DES_Motor::binario_a_entero(caja[1].substr(1, 4));
            const int valor = kCajasS[j][fila][columna];
            EXPECT_EQ(caja[4], std::to_string(valor) + " = " + DES_Motor::entero_a_binario(valor, 4));

            const Dieciseis columnas = leer(c.filas[paso + 1][1]);
            EXPECT_EQ(columnas.marcada, columna);
            EXPECT_EQ(c.filas[paso + 1][3], std::to_string(columna));
            for (int i = 0; i < 16; ++i) EXPECT_EQ(columnas.valores.at(static_cast<std::size_t>(i)), i);
            for (int r = 0; r < 4; ++r) {
                const auto& f = c.filas[paso + 2 + static_cast<std::size_t>(r)];
                const Dieciseis d = leer(f[1]);
                EXPECT_EQ(d.valores, std::vector<int>(std::begin(kCajasS[j][r]), std::end(kCajasS[j][r]))) << "fila " << r;
                const bool elegida = r == fila;
                EXPECT_EQ(d.marcada, elegida ? columna : -1) << "fila " << r;
                EXPECT_EQ(f[0].rfind("\xBB ", 0) == 0, elegida) << f[0];
                EXPECT_EQ(f[2], std::to_string(r));
                EXPECT_EQ(f[3], elegida ? std::to_string(columna) : "");
                EXPECT_EQ(f[4], elegida ? std::to_string(valor) : "");
            }
        }
    }
}
