// SPDX-License-Identifier: GPL-3.0-or-later
// Playfair computation: matrix building, reading, the pair rules, whole texts.
#include "classical/P04_Playfair.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

using namespace P04_Playfair;

namespace {

// The matrix read row by row, as one 25-character text.
std::string plana(const Matriz& m) {
    std::string s;
    for (const auto& fila : m) s.append(fila.begin(), fila.end());
    return s;
}

// C L A V E
// B D F G H
// I K M N O
// P Q R S T
// U W X Y Z
const Matriz kMatrizClave = construir_matriz("CLAVE");

} // namespace

TEST(PlayfairClave, PuntoYPuntoYComaLaRechazan) {
    EXPECT_TRUE(clave_correcta("CLAVE"));
    EXPECT_TRUE(clave_correcta(""));
    EXPECT_TRUE(clave_correcta("A,B-C 1"));
    EXPECT_FALSE(clave_correcta("CLA.VE"));
    EXPECT_FALSE(clave_correcta(";"));
}

TEST(PlayfairMatriz, Claves) {
    struct Caso {
        const char* clave;
        const char* matriz;
    };
    const Caso casos[] = {
        {"CLAVE", "CLAVEBDFGHIKMNOPQRSTUWXYZ"},
        {"BALLOON", "BALONCDEFGHIKMPQRSTUVWXYZ"},          // repeats once, at the first occurrence
        {"JUIIJ", "IUABCDEFGHKLMNOPQRSTVWXYZ"},            // I and J share one cell
        {"   ", "ABCDEFGHIKLMNOPQRSTUVWXYZ"},              // spaces only: the bare alphabet
        {"  CL AVE ", "CLAVEBDFGHIKMNOPQRSTUWXYZ"},        // spaces anywhere are skipped
        {"\xD1" "ANDU", "NADUBCEFGHIKLMOPQRSTVWXYZ"},      // "ÑANDU": the enye is N
        {"1 2", "12ABCDEFGHIKLMNOPQRSTUVWX"},              // non-letters push Y and Z out
        {"\xF1" "A", "\xF1" "ABCDEFGHIKLMNOPQRSTUVWXY"},   // "ñA": lower-case enye is no letter
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxy"},  // stops at 25 cells
    };
    for (const auto& c : casos) EXPECT_EQ(plana(construir_matriz(c.clave)), c.matriz) << c.clave;
}

TEST(PlayfairLectura, SaltaBlancosYPliegaJyEnie) {
    const std::string_view t = "  J  \xD1 \xF1";  // "  J  Ñ ñ"
    std::size_t p = 1;
    EXPECT_EQ(siguiente_letra(t, p), 'I');
    EXPECT_EQ(p, 6u);  // resting on the Ñ
    EXPECT_EQ(siguiente_letra(t, p), 'N');
    EXPECT_EQ(p, 8u);
    EXPECT_EQ(siguiente_letra(t, p), '\xF1');  // ñ is left as it is
    EXPECT_EQ(p, 9u);
    EXPECT_EQ(siguiente_letra(t, p), std::nullopt);
    std::size_t q = 1;
    EXPECT_EQ(siguiente_letra("   ", q), std::nullopt);
}

TEST(PlayfairPares, ReglasEnAmbosSentidos) {
    struct Caso {
        const char* claro;
        const char* cifrado;
    };
    const Caso casos[] = {
        {"CL", "LA"}, {"VE", "EC"},  // same row: right, wrapping from column 4 to 0
        {"CB", "BI"}, {"PU", "UC"},  // same column: down, wrapping from row 4 to 0
        {"CD", "LB"}, {"ZC", "UE"},  // rectangle: the letters exchange columns
        {"LL", "AA"}, {"EE", "CC"},  // doubled letter: its right neighbour, no filler
    };
    for (const auto& c : casos) {
        Par par;
        par.letra1 = c.claro[0];
        par.letra2 = c.claro[1];
        localizar_par(kMatrizClave, par);
        transformar_par(kMatrizClave, par, kCifrar);
        EXPECT_EQ((std::string{par.letra1, par.letra2}), c.cifrado) << c.claro;
        localizar_par(kMatrizClave, par);
        transformar_par(kMatrizClave, par, kDescifrar);
        EXPECT_EQ((std::string{par.letra1, par.letra2}), c.claro) << c.cifrado;
    }
}

TEST(PlayfairTexto, CifraYDescifra) {
    struct Caso {
        const char* claro;
        const char* cifrado;
        const char* descifrado;
    };
    const Caso casos[] = {
        {"CLVE", "LA EC ", "CL VE "},
        {" C L  V E ", "LA EC ", "CL VE "},   // spaces never reach the output
        {"ABC", "CF LP ", "AB C "},           // a lone last letter takes "Q", dropped again
        {"AQ", "LR ", "A "},                  // an even text ending in "Q" loses it
        {"QA", "RL ", "QA "},                 // a "Q" elsewhere stays
        {"JA", "MC ", "IA "},                 // J is read as I
        {"   ", "", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(cifrar_playfair(kMatrizClave, c.claro), c.cifrado) << c.claro;
        EXPECT_EQ(descifrar_playfair(kMatrizClave, c.cifrado), c.descifrado) << c.claro;
    }
}

TEST(PlayfairTexto, SimboloFueraDeLaMatrizRechazado) {
    struct Caso {
        const char* clave;
        const char* texto;
        const char* nombrado;  // UTF-8
    };
    const Caso casos[] = {
        {"CLAVE", "AB1C", "'1'"},
        {"CLAVE", "A\xF1", "'ñ'"},
        {"CLAVE", "\xC1" "B", "'Á'"},
        {"CLAVE", "A,B", "','"},
        {"1", "AZ", "'Z'"},  // Z was pushed out of the matrix by the key
    };
    for (const auto& c : casos) {
        const Matriz m = construir_matriz(c.clave);
        for (auto operacion : {cifrar_playfair, descifrar_playfair}) {
            try {
                operacion(m, c.texto);
                ADD_FAILURE() << c.texto;
            } catch (const std::domain_error& e) {
                EXPECT_NE(std::string(e.what()).find(c.nombrado), std::string::npos) << e.what();
            }
        }
    }
}

TEST(PlayfairTexto, UltimaLetraSinPareja) {
    // The plain side: a lone last letter whose completing Q was pushed out of the matrix.
    EXPECT_THROW(cifrar_playfair(construir_matriz("0123456789"), "ABC"), std::domain_error);
    EXPECT_EQ(cifrar_playfair(construir_matriz("0123456789"), "ABCD"), "BC DE ");
    EXPECT_THROW(descifrar_playfair(kMatrizClave, "LA E"), std::domain_error);
    EXPECT_THROW(descifrar_playfair(kMatrizClave, "L"), std::domain_error);
}

// Deciphering gives back the plain letters in pairs, for any key and text.
TEST(PlayfairTexto, IdaYVuelta) {
    std::mt19937 azar(2024);
    const std::string letras = "ABCDEFGHIKLMNOPRSTUVWXYZ";  // no Q: a final Q is dropped by design
    auto al_azar = [&](std::size_t n, const std::string& de) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += de[azar() % de.size()];
        return s;
    };
    for (int vuelta = 0; vuelta < 300; ++vuelta) {
        const Matriz m = construir_matriz(al_azar(azar() % 12, letras + "QJ "));
        const std::string claro = al_azar(azar() % 40, letras);
        std::string esperado;
        for (std::size_t i = 0; i < claro.size(); i += 2) esperado += claro.substr(i, 2) + " ";
        const std::string cifrado = cifrar_playfair(m, claro);
        EXPECT_EQ(cifrado.size(), (claro.size() + 1) / 2 * 3);
        EXPECT_EQ(descifrar_playfair(m, cifrado), esperado) << claro;
    }
}

// The trace of the matrix and of one operation: the key it came from, the 25
// letters as the table, the caption, the memo read (line breaks kept) and the
// one written.
TEST(PlayfairTraza, MatrizEntradasYResultado) {
    const Matriz m = construir_matriz("CIFRAS");
    const traza::Traza sola = trazar_matriz(m, "CIFRAS");
    EXPECT_EQ(sola.entradas, (traza::Entradas{{"clave", "CIFRAS"}}));
    ASSERT_EQ(sola.filas(), 5u);
    for (std::size_t f = 0; f < 5; ++f)
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(sola.celda(f, c).tipo, traza::Tipo::Letras);
            EXPECT_EQ(sola.celda(f, c).texto, std::string(1, m[f][static_cast<std::size_t>(c)]));
        }
    EXPECT_EQ(sola.resultado("Label5")->texto, "Matriz 5\xD7" "5");
    EXPECT_FALSE(operada(sola));
    EXPECT_EQ(matriz_de(sola), m);

    const traza::Traza ida = trazar(m, "CIFRAS", "LA FU\nENTE", false);
    EXPECT_EQ(ida.entrada("text_ini"), "LA FU\nENTE");
    EXPECT_EQ(ida.resultado("text_cifrad")->texto, "NF AQ GM YM ");
    EXPECT_TRUE(operada(ida));
    EXPECT_FALSE(descifrada(ida));
    const traza::Traza vuelta = trazar(m, "CIFRAS", "NF AQ GM YM", true);
    EXPECT_TRUE(descifrada(vuelta));
    EXPECT_STREQ(memo_leido(vuelta), "text_cifrad");
    EXPECT_EQ(vuelta.resultado("text_ini")->texto, "LA FU EN TE ");
    EXPECT_THROW(trazar(m, "CIFRAS", "HOLA 1", false), std::domain_error);
}
