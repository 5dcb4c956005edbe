// SPDX-License-Identifier: GPL-3.0-or-later
// Marking by meaning: each kind of column against equal and unequal pairs.
#include "platform/Correccion.h"

#include <gtest/gtest.h>

namespace {

using correccion::Tipo;

struct Caso {
    Tipo tipo;
    const char* alumno;
    const char* esperado;
    bool correcta;
};

class Comparacion : public testing::TestWithParam<Caso> {};

TEST_P(Comparacion, ComoLoQueLaColumnaGuarda) {
    const auto& c = GetParam();
    EXPECT_EQ(correccion::correcta(c.tipo, c.alumno, c.esperado), c.correcta)
        << "'" << c.alumno << "' frente a '" << c.esperado << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, Comparacion,
    testing::Values(
        // Integers: blanks, leading zeros and "+" do not matter; the value does.
        Caso{Tipo::Entero, " 0103 ", "103", true}, Caso{Tipo::Entero, "+7", "7", true},
        Caso{Tipo::Entero, "-0", "0", true}, Caso{Tipo::Entero, "- 2", "-2", true},
        Caso{Tipo::Entero, "1 000", "1000", true},
        // A residue is what the algorithm produces: -2 is not 5 even mod 7.
        Caso{Tipo::Entero, "5", "-2", false}, Caso{Tipo::Entero, "12a", "12", false},
        Caso{Tipo::Entero, "", "12", false},
        // A cell the algorithm leaves blank is right only when left blank.
        Caso{Tipo::Entero, "", "", true}, Caso{Tipo::Entero, "0", "", false},
        Caso{Tipo::Real, "0.5", "0,5", true}, Caso{Tipo::Real, "0,33", "0,333333", true},
        Caso{Tipo::Real, "0,3", "0,333333", false},
        // Polynomials: order, spacing, "D" for "D1", "D^3" for "D3".
        Caso{Tipo::Polinomio, "D3 + D + 1", "1+D1+D3", true}, Caso{Tipo::Polinomio, "1+D^3+D1", "1+D1+D3", true},
        Caso{Tipo::Polinomio, "1+D2", "1+D1+D3", false}, Caso{Tipo::Polinomio, "1+D1+D3+D3", "1+D1+D3", false},
        Caso{Tipo::Polinomio, "1+D12", "1+D1+D2", false}, Caso{Tipo::Polinomio, "0", "0", true},
        Caso{Tipo::Polinomio, "1+X1", "1+D1", false},
        // Bit strings: blanks and the length note do not count.
        Caso{Tipo::Bits, "0101 1100", "01011100  (8)", true}, Caso{Tipo::Bits, "01011101", "01011100  (8)", false},
        Caso{Tipo::Bits, "0101110", "01011100", false},
        // Texts in upper case, trimmed.
        Caso{Tipo::Letras, " hola ", "HOLA", true},
        Caso{Tipo::Letras, "\xF1u", "\xD1U", true}, Caso{Tipo::Letras, "HOLB", "HOLA", false},
        // Sentences whole, blanks folded.
        Caso{Tipo::Frase, "65^7  mod 143 = 98", "65^7 mod 143 = 98", true},
        Caso{Tipo::Frase, "65^7 mod 143 = 99", "65^7 mod 143 = 98", false},
        // Lehman-Peralta: -1 may be written as N - 1, nothing else changes.
        Caso{Tipo::PotenciaLehman, "3^3 = 6 (mod 7)", "3^3 = -1 (mod 7)", true},
        Caso{Tipo::PotenciaLehman, "3^3 = -1 (mod 7)", "3^3 = -1 (mod 7)", true},
        Caso{Tipo::PotenciaLehman, " 3 ^ 3 = -1 ( mod 7 ) ", "3^3 = -1 (mod 7)", true},
        Caso{Tipo::PotenciaLehman, "3^3 = 5 (mod 7)", "3^3 = -1 (mod 7)", false},
        Caso{Tipo::PotenciaLehman, "2^3 = 6 (mod 7)", "3^3 = -1 (mod 7)", false},
        Caso{Tipo::PotenciaLehman, "2^3 = 0 (mod 7)", "2^3 = 1 (mod 7)", false}));

TEST(Diferencia, DondeEmpiezaTrasPlegarBlancos) {
    EXPECT_EQ(correccion::primera_diferencia("ABC", "ABC"), std::string::npos);
    EXPECT_EQ(correccion::primera_diferencia("ABX", "ABC"), 2u);
    EXPECT_EQ(correccion::primera_diferencia("A  BX", "A BC"), 3u);
    EXPECT_EQ(correccion::primera_diferencia("AB", "ABC"), 2u);
    EXPECT_EQ(correccion::donde_difiere("ABX", "ABC"), "la primera diferencia est\xE1 en el car\xE1" "cter 3");
    EXPECT_EQ(correccion::donde_difiere("ABC", "ABC"), "");
}

TEST(Plantilla, CeldasDadas) {
    const correccion::Plantilla p{{{Tipo::Entero, true}, {Tipo::Bits}}, {0}, {{1, 1}}};
    EXPECT_TRUE(p.dada(0, 5));
    EXPECT_TRUE(p.dada(1, 0));
    EXPECT_TRUE(p.dada(1, 1));
    EXPECT_FALSE(p.dada(1, 2));
}

} // namespace
