// SPDX-License-Identifier: GPL-3.0-or-later
// The Vigenere trace step by step: one sentence for each rule a column can
// follow, the column's arithmetic against the letter the grid shows, and the
// worked examples.
#include "classical/P05_Vigenere.h"
#include "classical/Pasos05_Vigenere.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The trace of "Cifrar" (or "Descifrar") on a memo under a key.
traza::Traza traza_de(const std::string& clave, const std::string& entrada, bool descifrar = false) {
    return P05_Vigenere::trazar(clave, entrada, descifrar);
}

std::string fila(const traza::Traza& t, std::size_t r) { return t.tabla->texto(r, 0); }

} // namespace

TEST(Pasos05Vigenere, UnaFrasePorRegla) {
    struct Caso {
        const char* clave;
        const char* entrada;
        bool descifrar;
        int columna;
        const char* frase;
    };
    const Caso casos[] = {
        // The help page's example.
        {"CLAVE", "LOS CIELOS", false, 0,
         "Columna 1: L (12) con la C de la clave (su letra 1), que desplaza 3 - 1 = 2: 12 + 2 = 14, la N."},
        {"CLAVE", "LOS CIELOS", false, 1,
         "Columna 2: O (16) con la L de la clave (su letra 2), que desplaza 12 - 1 = 11: 16 + 11 = 27, la Z."},
        {"CLAVE", "LOS CIELOS", false, 3,
         "Columna 4: un espacio del texto se copia tal cual y no gasta letra de la clave."},
        // After the space the key goes on with its fourth letter.
        {"CLAVE", "LOS CIELOS", false, 4,
         "Columna 5: C (3) con la V de la clave (su letra 4), que desplaza 23 - 1 = 22: 3 + 22 = 25, la X."},
        // The key starts again after its last letter.
        {"CLAVE", "LOS CIELOS", false, 9,
         "Columna 10: S (20) con la V de la clave (su letra 4), que desplaza 23 - 1 = 22: 20 + 22 = 42, que pasa "
         "de 27: 42 - 27 = 15, la \xD1."},  // Ñ
        {"B", "N", false, 0, "Columna 1: N (14) con la B de la clave (su letra 1), que desplaza 2 - 1 = 1: 14 + 1 = 15, la \xD1."},
        {"B", "Z", false, 0,
         "Columna 1: Z (27) con la B de la clave (su letra 1), que desplaza 2 - 1 = 1: 27 + 1 = 28, que pasa de 27: "
         "28 - 27 = 1, la A."},
        // Characters outside the alphabet count as A, in the text and in the key.
        {"B", "3", false, 0,
         "Columna 1: '3', que no es letra del alfabeto y cuenta como A (1), con la B de la clave (su letra 1), que "
         "desplaza 2 - 1 = 1: 1 + 1 = 2, la B."},
        {"A3", "LL", false, 1,
         "Columna 2: L (12) con '3' de la clave (su letra 2), que no es letra y desplaza como la A, 0: 12 + 0 = 12, la L."},
        // Deciphering subtracts, and wraps below A.
        {"CLAVE", "NZS XMGVO\xD1", true, 0,
         "Columna 1: N (14) con la C de la clave (su letra 1), que desplaza 3 - 1 = 2: 14 - 2 = 12, la L."},
        {"C", "A", true, 0,
         "Columna 1: A (1) con la C de la clave (su letra 1), que desplaza 3 - 1 = 2: 1 - 2 = -1, que no llega a 1: "
         "-1 + 27 = 26, la Y."},
        {"B", "A", true, 0,
         "Columna 1: A (1) con la B de la clave (su letra 1), que desplaza 2 - 1 = 1: 1 - 1 = 0, que no llega a 1: "
         "0 + 27 = 27, la Z."},
        // Past the trace.
        {"CLAVE", "LOS CIELOS", false, 10, ""},
        {"CLAVE", "LOS CIELOS", false, -1, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Pasos05_Vigenere::explicar(traza_de(c.clave, c.entrada, c.descifrar), c.columna), c.frase)
            << c.clave << " " << c.entrada << " " << c.columna;

    // Before any operation there is no trace table: nothing to explain or compute.
    traza::Traza vacia;
    vacia.entradas = {{"clave", "CLAVE"}, {"text_ini", "LOS CIELOS"}};
    EXPECT_EQ(Pasos05_Vigenere::explicar(vacia, 0), "");
    EXPECT_TRUE(Pasos05_Vigenere::calculos(vacia, 0).empty());
    EXPECT_TRUE(Pasos05_Vigenere::marcas(vacia, 0).empty());
}

// Over random texts (letters, the enye, spaces, digits) and keys, in both
// directions: the letter each sentence ends in and the last row of each
// column's computation are the letter the trace shows.
TEST(Pasos05Vigenere, CadaColumnaAcabaEnLaLetraDeLaTraza) {
    const std::string simbolos = std::string(P05_Vigenere::kAlfabeto) + "  09";
    std::mt19937 azar(5);
    std::uniform_int_distribution<std::size_t> simbolo(0, simbolos.size() - 1), largo(1, 40);
    auto texto = [&](std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += simbolos[simbolo(azar)];
        return s;
    };
    for (int prueba = 0; prueba < 200; ++prueba) {
        const std::string clave = texto(largo(azar) % 7 + 1), entrada = texto(largo(azar));
        const bool descifrar = prueba % 2 == 1;
        const auto e = traza_de(clave, entrada, descifrar);
        const std::string salida = fila(e, 2);
        SCOPED_TRACE(clave + " / " + entrada);
        for (int i = 0; i < static_cast<int>(entrada.size()); ++i) {
            const std::string frase = Pasos05_Vigenere::explicar(e, i);
            const auto ofrecidos = Pasos05_Vigenere::calculos(e, i);
            if (entrada[static_cast<std::size_t>(i)] == ' ') {
                EXPECT_TRUE(ofrecidos.empty());
                continue;
            }
            ASSERT_GE(frase.size(), 2u);
            EXPECT_EQ(frase[frase.size() - 2], salida[static_cast<std::size_t>(i)]) << frase;
            ASSERT_EQ(ofrecidos.size(), 1u);
            const pasos::Calculo c = ofrecidos[0].construir();
            EXPECT_EQ(c.filas.back().back(), std::string(1, salida[static_cast<std::size_t>(i)]));
            EXPECT_EQ(c.explicaciones.size(), c.filas.size());
        }
    }
}

TEST(Pasos05Vigenere, DesplazamientosDeLaClave) {
    const auto ofrecidos = Pasos05_Vigenere::calculos(traza_de("AZ\xD1" "3", "HOLA"), -1);  // Ñ
    ASSERT_EQ(ofrecidos.size(), 1u);
    const pasos::Calculo c = ofrecidos[0].construir();
    ASSERT_EQ(c.filas.size(), 4u);
    EXPECT_EQ(c.filas[0], (std::vector<std::string>{"1", "A", "1", "0"}));
    EXPECT_EQ(c.filas[1], (std::vector<std::string>{"2", "Z", "27", "26"}));
    EXPECT_EQ(c.filas[2], (std::vector<std::string>{"3", "\xD1", "15", "14"}));
    EXPECT_EQ(c.filas[3], (std::vector<std::string>{"4", "3", "-", "0"}));  // outside the alphabet: as A
}

TEST(Pasos05Vigenere, EjemplosDeLaAyuda) {
    const auto ejemplos = Pasos05_Vigenere::ejemplos();
    ASSERT_EQ(ejemplos.size(), 3u);
    for (const auto& ej : ejemplos) {
        ASSERT_EQ(ej.campos.size(), 3u);  // in tab order
        EXPECT_EQ(ej.campos[0].first, "clave");
        EXPECT_EQ(ej.campos[1].first, "text_ini");
        EXPECT_EQ(ej.campos[2].first, "text_cifrad");
    }
    auto campo = [&](std::size_t i, const char* nombre) { return pasos::campo(ejemplos[i].campos, nombre); };
    // The help page's worked example, both ways.
    EXPECT_EQ(P05_Vigenere::cifrar_vigenere(campo(0, "text_ini"), campo(0, "clave")).salida, "NZS XMGVO\xD1");
    EXPECT_EQ(P05_Vigenere::descifrar_vigenere(campo(2, "text_cifrad"), campo(2, "clave")).salida, "LOS CIELOS");
    // The enye comes out, and Z wraps to A.
    const std::string cifrado = P05_Vigenere::cifrar_vigenere(campo(1, "text_ini"), campo(1, "clave")).salida;
    EXPECT_NE(cifrado.find('\xD1'), std::string::npos) << cifrado;
    EXPECT_NE(cifrado.find('A'), std::string::npos) << cifrado;
}

// A column marks its character in the three trace rows and in both memos,
// the input memo counting its line breaks.
TEST(Pasos05Vigenere, CadaColumnaMarcaSusLetras) {
    const auto e = traza_de("CLAVE", "LOS CI\nELOS");  // the help page's text over two lines
    const auto m = Pasos05_Vigenere::marcas(e, 6);  // E, enciphered as G
    ASSERT_EQ(m.size(), 5u);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(m[static_cast<std::size_t>(r)].control, "rejilla");
        EXPECT_EQ(m[static_cast<std::size_t>(r)].columna, 0);
        EXPECT_EQ(m[static_cast<std::size_t>(r)].fila, r);
        EXPECT_EQ(m[static_cast<std::size_t>(r)].desde, 6u);
        EXPECT_EQ(m[static_cast<std::size_t>(r)].hasta, 7u);
    }
    EXPECT_EQ(m[3].control, "text_ini");
    EXPECT_EQ(m[3].desde, 7u);  // past the line break
    EXPECT_EQ(e.entrada("text_ini")[m[3].desde], 'E');
    EXPECT_EQ(m[4].control, "text_cifrad");
    EXPECT_EQ(e.resultado("text_cifrad")->texto[m[4].desde], 'G');

    const auto vuelta = Pasos05_Vigenere::marcas(traza_de("CLAVE", "NZS XMGVO\xD1", true), 0);
    ASSERT_EQ(vuelta.size(), 5u);
    EXPECT_EQ(vuelta[3].control, "text_cifrad");
    EXPECT_EQ(vuelta[4].control, "text_ini");
    EXPECT_TRUE(Pasos05_Vigenere::marcas(e, 10).empty());
}
