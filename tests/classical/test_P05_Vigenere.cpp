// SPDX-License-Identifier: GPL-3.0-or-later
// Vigenere computation over the 27-letter alphabet.
#include "classical/P05_Vigenere.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <stdexcept>
#include <string>

using namespace P05_Vigenere;

TEST(VigenerePosicion, AlfabetoYFueraDeEl) {
    const std::string orden = "ABCDEFGHIJKLMN\xD1OPQRSTUVWXYZ";  // Ñ between N and O
    for (std::size_t i = 0; i < orden.size(); ++i) EXPECT_EQ(posicion_letra(orden[i]), i + 1) << orden[i];
    int letras = 0;
    for (int b = 0; b < 256; ++b) letras += posicion_letra(static_cast<char>(b)) != 28;
    EXPECT_EQ(letras, 27);  // lower case, "ñ", accents, digits, blanks: all 28
    for (char c : {'a', '\xF1', '\xC1', '1', ' ', '\0'}) EXPECT_EQ(posicion_letra(c), 28) << int(c);
}

TEST(VigenereLetra, Desplazamientos) {
    struct Caso {
        char claro, clave, cifrado;
    };
    const Caso casos[] = {
        {'A', 'A', 'A'},    {'C', 'D', 'F'},
        {'N', 'B', '\xD1'},  // N shifted by 1 is Ñ
        {'\xD1', 'B', 'O'},  // and Ñ is O
        {'Z', 'B', 'A'},     // Z wraps round to A
        {'Z', 'Z', 'Y'},     {'M', '\xD1', 'Z'},
        {'E', '1', 'E'},     // a non-letter key character shifts by nothing
    };
    for (const auto& c : casos) {
        EXPECT_EQ(cifrar_letra(c.claro, c.clave), c.cifrado) << c.claro << c.clave;
        EXPECT_EQ(descifrar_letra(c.cifrado, c.clave), c.claro) << c.cifrado << c.clave;
    }
    // A non-letter of the text counts as A: it comes out as the key letter,
    // which deciphers to A, not to the digit.
    EXPECT_EQ(cifrar_letra('7', 'K'), 'K');
    EXPECT_EQ(cifrar_letra('\xF1', 'C'), 'C');
    EXPECT_EQ(descifrar_letra('7', 'A'), 'A');
}

TEST(VigenereLetra, DescifrarDeshaceCifrarEnTodoElAlfabeto) {
    for (char t : kAlfabeto)
        for (char k : kAlfabeto) {
            const char y = cifrar_letra(t, k);
            EXPECT_NE(posicion_letra(y), 28);
            EXPECT_EQ(descifrar_letra(y, k), t) << t << k;
        }
}

TEST(VigenereTexto, FilasDeTraza) {
    struct Caso {
        const char *texto, *clave, *salida, *fila_clave;
    };
    const Caso casos[] = {
        {"LOS CIELOS", "CLAVE", "NZS XMGVO\xD1", "CLA VECLAV"},
        {" AB  AB ", "BC", " BD  BD ", " BC  BC "},  // spaces use no key letter
        {"CCC", "A B", "CCD", "A B"},                 // a key blank takes its turn, as A
        {"1A", "KK", "KK", "KK"},
        {"", "K", "", ""},
    };
    for (const auto& c : casos) {
        const Resultado r = cifrar_vigenere(c.texto, c.clave);
        EXPECT_EQ(r.salida, c.salida) << c.texto;
        EXPECT_EQ(r.filas[0], c.texto);
        EXPECT_EQ(r.filas[1], c.fila_clave);
        EXPECT_EQ(r.filas[2], c.salida);
    }
    const Resultado d = descifrar_vigenere("NZS XMGVO\xD1", "CLAVE");
    EXPECT_EQ(d.salida, "LOS CIELOS");
    EXPECT_EQ(d.filas[0], "NZS XMGVO\xD1");
    EXPECT_EQ(d.filas[1], "CLA VECLAV");
    EXPECT_EQ(d.filas[2], "LOS CIELOS");
}

TEST(VigenereTexto, ClaveVaciaRechazada) {
    EXPECT_THROW(cifrar_vigenere("ABC", ""), std::domain_error);
    EXPECT_THROW(descifrar_vigenere("ABC", ""), std::domain_error);
}

TEST(VigenereTexto, IdaYVuelta) {
    std::mt19937 azar(99);
    const std::string letras = std::string(kAlfabeto) + "  ";
    auto al_azar = [&](std::size_t n, std::string_view de) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += de[azar() % de.size()];
        return s;
    };
    for (int vuelta = 0; vuelta < 300; ++vuelta) {
        const std::string clave = al_azar(1 + azar() % 9, kAlfabeto);
        const std::string claro = al_azar(azar() % 60, letras);
        const Resultado c = cifrar_vigenere(claro, clave);
        ASSERT_EQ(c.salida.size(), claro.size());
        EXPECT_EQ(descifrar_vigenere(c.salida, clave).salida, claro) << claro << " / " << clave;
    }
}

// The trace of one operation: the key and the memo as read (its line breaks
// kept), the three trace rows as letters, and the other memo's new text.
TEST(VigenereTraza, EntradasFilasYResultado) {
    struct Caso {
        bool descifrar;
        const char *memo, *leido, *escrito;
        std::array<const char*, 3> filas;
    };
    const Caso casos[] = {
        {false, "LOS\nCIELOS", "text_ini", "text_cifrad", {"LOSCIELOS", "CLAVECLAV", "NZSXMGVO\xD1"}},
        {true, "NZS XMGVO\xD1", "text_cifrad", "text_ini", {"NZS XMGVO\xD1", "CLA VECLAV", "LOS CIELOS"}},
    };
    for (const auto& c : casos) {
        const traza::Traza t = trazar("CLAVE", c.memo, c.descifrar);
        EXPECT_EQ(t.entradas, (traza::Entradas{{"clave", "CLAVE"}, {c.leido, c.memo}}));
        EXPECT_EQ(descifrada(t), c.descifrar);
        EXPECT_STREQ(memo_leido(t), c.leido);
        EXPECT_STREQ(memo_escrito(t), c.escrito);
        ASSERT_EQ(t.filas(), 3u);
        for (std::size_t r = 0; r < 3; ++r) {
            EXPECT_EQ(t.celda(r, 0).tipo, traza::Tipo::Letras);
            EXPECT_EQ(t.celda(r, 0).texto, c.filas[r]);
        }
        ASSERT_EQ(t.resultados.size(), 1u);
        EXPECT_EQ(t.resultado(c.escrito)->texto, c.filas[2]);
    }
    EXPECT_THROW(trazar("", "HOLA", false), std::domain_error);
}
