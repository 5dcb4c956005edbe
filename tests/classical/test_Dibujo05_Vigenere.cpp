// SPDX-License-Identifier: GPL-3.0-or-later
// The Vigenère table's picture: for each step, the row of the key letter, the
// column of the plain letter and the letter found where they meet, against
// the trace's three rows, enciphering and deciphering; a character outside
// the alphabet read as A, a blank of the key taking its turn, a blank of the
// text reading nothing.
#include "classical/Dibujo05_Vigenere.h"
#include "classical/P05_Vigenere.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr char kEnye = '\xD1';  // Ñ

// The row's key letter and the column's plain letter, as the table's edges name them.
char de_fila(const Dibujo05_Vigenere::Paso& p) { return Dibujo05_Vigenere::letra(p.fila, 0); }
char de_columna(const Dibujo05_Vigenere::Paso& p) { return Dibujo05_Vigenere::letra(0, p.columna); }

} // namespace

TEST(Dibujo05Vigenere, FilaColumnaYLetraDeCadaPaso) {
    struct Caso {
        const char* clave;
        const char* memo;
        bool descifrar;
        int paso;
        bool blanco;
        char fila, columna, encontrada;  // the letters naming them
        bool entrada_fuera, clave_fuera;
    };
    const Caso casos[] = {
        // The help page's example: L under C gives N.
        {"CLAVE", "LOS CIELOS", false, 0, false, 'C', 'L', 'N', false, false},
        {"CLAVE", "LOS CIELOS", false, 1, false, 'L', 'O', 'Z', false, false},
        // A blank of the text reads nothing; the key goes on after it.
        {"CLAVE", "LOS CIELOS", false, 3, true, 0, 0, 0, false, false},
        {"CLAVE", "LOS CIELOS", false, 4, false, 'V', 'C', 'X', false, false},
        // Deciphering: the cipher letter N is found in row C, in column L.
        {"CLAVE", "NZS XMGVO\xD1", true, 0, false, 'C', 'L', 'N', false, false},
        {"CLAVE", "NZS XMGVO\xD1", true, 9, false, 'V', 'S', kEnye, false, false},
        // The wrap: Z under B gives A; Ñ is a letter of its own.
        {"BZ", "N\xD1Z", false, 0, false, 'B', 'N', kEnye, false, false},
        {"BZ", "N\xD1Z", false, 2, false, 'B', 'Z', 'A', false, false},
        // A digit of the text counts as A: its column is A's, the letter found the key letter.
        {"CLAVE", "7", false, 0, false, 'C', 'A', 'C', true, false},
        // ... and deciphered it is found as an A.
        {"CLAVE", "7", true, 0, false, 'C', 'Y', 'A', true, false},
        // A blank of the key takes its turn and shifts like A; so does a lower-case letter.
        {"A B", "XYZ", false, 1, false, 'A', 'Y', 'Y', false, true},
        {"A B", "XYZ", false, 2, false, 'B', 'Z', 'A', false, false},
        {"b", "XY", false, 0, false, 'A', 'X', 'X', false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.clave) + " / " + c.memo + ", paso " + std::to_string(c.paso));
        const auto p = Dibujo05_Vigenere::paso(P05_Vigenere::trazar(c.clave, c.memo, c.descifrar), c.paso);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->blanco, c.blanco);
        EXPECT_EQ(p->descifrar, c.descifrar);
        if (c.blanco) {
            EXPECT_EQ(p->fila, -1);
            EXPECT_EQ(p->columna, -1);
            continue;
        }
        EXPECT_EQ(de_fila(*p), c.fila);
        EXPECT_EQ(de_columna(*p), c.columna);
        EXPECT_EQ(p->encontrada(), c.encontrada);
        EXPECT_EQ(p->entrada_fuera, c.entrada_fuera);
        EXPECT_EQ(p->clave_fuera, c.clave_fuera);
    }
}

TEST(Dibujo05Vigenere, LaTablaDaLaSalidaDeCadaPaso) {
    // Random texts and keys over the alphabet, blanks and a few others: the
    // letter found (enciphering) or the column's letter (deciphering) is the
    // trace's output, step after step, and past the last step there is none.
    std::mt19937 azar(5);
    const std::string simbolos = std::string(P05_Vigenere::kAlfabeto) + "  7.a";
    auto texto = [&](std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += simbolos[azar() % simbolos.size()];
        return s;
    };
    for (int vuelta = 0; vuelta < 40; ++vuelta) {
        const std::string clave = texto(1 + azar() % 6), memo = texto(1 + azar() % 30);
        const bool descifrar = vuelta % 2 == 1;
        const traza::Traza t = P05_Vigenere::trazar(clave, memo, descifrar);
        const std::string salida = t.tabla->texto(2, 0), claves = t.tabla->texto(1, 0);
        for (std::size_t i = 0; i < memo.size(); ++i) {
            const auto p = Dibujo05_Vigenere::paso(t, static_cast<int>(i));
            ASSERT_TRUE(p) << i;
            EXPECT_EQ(p->salida, salida[i]);
            if (p->blanco) continue;
            EXPECT_EQ(de_fila(*p), p->clave_fuera ? 'A' : claves[i]);
            EXPECT_EQ(descifrar ? de_columna(*p) : p->encontrada(), salida[i]) << clave << " / " << memo << ", " << i;
            const char leida = descifrar ? p->encontrada() : de_columna(*p);
            EXPECT_EQ(leida, p->entrada_fuera ? 'A' : memo[i]);
        }
        EXPECT_FALSE(Dibujo05_Vigenere::paso(t, static_cast<int>(memo.size())));
        EXPECT_FALSE(Dibujo05_Vigenere::paso(t, -1));
    }
}
