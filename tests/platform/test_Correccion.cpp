// SPDX-License-Identifier: GPL-3.0-or-later
// Marking by meaning: each kind of cell against equal and unequal answers.
#include "platform/Correccion.h"

#include <gtest/gtest.h>

namespace {

using correccion::Tipo;

// Marking against the trace's typed cells.
using traza::Celda;
using traza::Parte;
using traza::Rol;

// "1905^17 (mod 2773) = 0363", as RSA's step writes it.
Celda potencia() {
    // Each number carries a role, which is how a wrong part gets its name in the note. The last
    // argument, 4, is the width shown: the value is 363 and the text is 0363, so an answer of 363
    // is right too.
    return Celda::de_frase({Parte::numero(Rol::Base, 1905), Parte::palabras("^"), Parte::numero(Rol::Exponente, 17),
                            Parte::palabras(" (mod "), Parte::numero(Rol::Modulo, 2773), Parte::palabras(") = "),
                            Parte::numero(Rol::Resultado, 363, 4)});
}
// "3^3 = -1 (mod 7)", as Lehman-Peralta's step writes it.
Celda lehman(std::int64_t base = 3, std::int64_t resultado = -1) {
    // The defaults give 3^3 = 27, which is -1 modulo 7 and may also be answered as 6. lehman(2, 1)
    // gives 2^3 = 8, which is 1 modulo 7, and there the answer 0 is wrong because only -1 has a
    // second form.
    return Celda::de_frase({Parte::numero(Rol::Base, base), Parte::palabras("^"), Parte::numero(Rol::Exponente, 3),
                            Parte::palabras(" = "), Parte::numero(Rol::Resultado, resultado), Parte::palabras(" (mod "),
                            Parte::numero(Rol::Modulo, 7), Parte::palabras(")")});
}
// "Suma 2 = 12 + 35 + 7 = 54", as a knapsack's step writes it.
Celda suma() {
    // The three summands share one role, which lets them be matched in any order. The 2 after the
    // first word has a role of its own, so it cannot be exchanged with a summand.
    return Celda::de_frase({Parte::palabras("Suma "), Parte::numero(Rol::Valor, 2), Parte::palabras(" = "),
                            Parte::numero(Rol::Sumando, 12), Parte::palabras(" + "), Parte::numero(Rol::Sumando, 35),
                            Parte::palabras(" + "), Parte::numero(Rol::Sumando, 7), Parte::palabras(" = "),
                            Parte::numero(Rol::Resultado, 54)});
}

// One answer marked against one typed cell. The cell keeps a value as well as the text shown, and
// the cases check that the kind of cell decides what counts as equal.
struct CasoTipado {
    Celda esperada;
    // Letters outside ASCII are written as single Windows-1252 bytes, so \xF1 is a small ñ and
    // \xD1 the capital one. The cases for letters need both to match without regard to case.
    const char* alumno;
    // For reals the test is the distance to the exact fraction, not to the rounded text. With 3/8
    // = 0.375 shown as 0,38, the answer 0,37 is 0.005 away and right, while 0,3699 is 0.0051 away
    // and wrong.
    bool correcta;
    // Empty for right answers, and also for wrong ones in cells that hold a single number, a
    // polynomial or bits. The expected notes are split after \xE1 because a hexadecimal escape
    // takes in every hex digit that follows, and the c of the next letters is one.
    const char* nota;  // the note on a wrong answer
};

// Adds nothing of its own; it gives TEST_P a suite name and the type that GetParam returns.
class Tipada : public testing::TestWithParam<CasoTipado> {};

TEST_P(Tipada, PorLoQueLaCeldaGuarda) {
    const auto& c = GetParam();
    // The typed cell goes in whole, so the marking can use its kind and its parts; the student's
    // side is only text.
    const correccion::Veredicto v = correccion::corregir(c.esperada, c.alumno);
    // Both checks are EXPECT, so a case with a wrong verdict still reports its note. The texts are
    // added to the output because a number in the list would not tell which case failed.
    EXPECT_EQ(v.correcta, c.correcta) << "'" << c.alumno << "' frente a '" << c.esperada.texto << "'";
    EXPECT_EQ(v.nota, c.nota) << "'" << c.alumno << "'";
}

// Many cases come in pairs around a limit. For 1/3, the answer 0.3383 is about 0.00497 away and
// right, and 0,3384 is about 0.00507 away and wrong. Blanks around a number are allowed but not
// between its digits, so " 363 " passes for 363 and "12 34" fails for 1234. A polynomial's terms
// may come in any order, but a repeated term makes it wrong. In sentences, a note names the wrong
// parts when the form matches and gives a character position when it does not.
INSTANTIATE_TEST_SUITE_P(
    Celdas, Tipada,
    testing::Values(
        // Integers by value: the text shown with leading zeros, the answer with blanks.
        CasoTipado{Celda::de_entero(363, "0363"), " 363 ", true, ""}, CasoTipado{Celda::de_entero(-2), "-2", true, ""},
        CasoTipado{Celda::de_entero(-2), "5", false, ""}, CasoTipado{Celda::de_entero(12), "12a", false, ""},
        CasoTipado{Celda::de_entero(12), "\t12 ", true, ""}, CasoTipado{Celda::de_entero(1234), "12 34", false, ""},
        CasoTipado{Celda::de_entero(1234), "12\t34", false, ""}, CasoTipado{Celda::de_entero(-1), "+-1", false, ""},
        CasoTipado{Celda::de_entero(7), "+7", true, ""}, CasoTipado{Celda::de_entero(0), "-0", true, ""},
        CasoTipado{Celda::de_entero(-2), "- 2", true, ""}, CasoTipado{Celda::de_entero(1000), "1 000", false, ""},
        CasoTipado{Celda::de_entero(12), "", false, ""},
        // A blank cell is right only left blank.
        CasoTipado{Celda::nada(), "", true, ""}, CasoTipado{Celda::nada(), "0", false, ""},
        // Reals against the exact fraction, 0.005 either way included.
        CasoTipado{Celda::de_real(1, 3, "0,333333"), "0,33", true, ""},
        CasoTipado{Celda::de_real(1, 3, "0,333333"), "0.3383", true, ""},
        CasoTipado{Celda::de_real(1, 3, "0,333333"), "0,3384", false, ""},
        CasoTipado{Celda::de_real(1, 4, "0,25"), "0,255", true, ""}, CasoTipado{Celda::de_real(1, 4, "0,25"), "0,2550001", false, ""},
        CasoTipado{Celda::de_real(-1, 4, "-0,25"), "-0,245", true, ""}, CasoTipado{Celda::de_real(-1, 4, "-0,25"), "0,25", false, ""},
        CasoTipado{Celda::de_real(1, 400, "0,0025"), "-0,0025", true, ""},
        CasoTipado{Celda::de_real(3, 8, "0,38"), "0,38", true, ""}, CasoTipado{Celda::de_real(3, 8, "0,38"), "0,37", true, ""},
        CasoTipado{Celda::de_real(13, 8, "1,63"), "1,62", true, ""}, CasoTipado{Celda::de_real(13, 8, "1,63"), "1,6", false, ""},
        CasoTipado{Celda::de_real(-1, 1, "-1"), "+-1", false, ""},
        CasoTipado{Celda::de_real(9223372036854775807, 3, "3074457345618258602,33"), "3074457345618258602,333", true, ""},
        CasoTipado{Celda::de_real(1, 2, "0,5"), "0,5,1", false, ""}, CasoTipado{Celda::de_real(1, 2, "0,5"), ",", false, ""},
        CasoTipado{Celda::de_real(1, 2, "0,5"), "0.5", true, ""}, CasoTipado{Celda::de_real(1, 2, "0,5"), "\t0,5 ", true, ""},
        CasoTipado{Celda::de_real(1, 2, "0,5"), "0, 5", false, ""}, CasoTipado{Celda::de_real(1, 3, "0,333333"), "0,3", false, ""},
        CasoTipado{Celda::de_real(3, 8, "0,38"), "0,3699", false, ""},
        // Polynomials by exponents, bits by bits, letters in upper case.
        CasoTipado{Celda::de_polinomio({0, 1, 3}, "1+D1+D3"), "D3 + D + 1", true, ""},
        CasoTipado{Celda::de_polinomio({0, 1, 3}, "1+D1+D3"), "1+D1+D3+D3", false, ""},
        CasoTipado{Celda::de_polinomio({1}, "D1"), "D^", false, ""}, CasoTipado{Celda::de_polinomio({1}, "D1"), " D ", true, ""},
        CasoTipado{Celda::de_polinomio({0, 1, 3}, "1+D1+D3"), "1+D^3+D1", true, ""},
        CasoTipado{Celda::de_polinomio({0, 1, 3}, "1+D1+D3"), "1+D2", false, ""},
        CasoTipado{Celda::de_polinomio({0, 1, 2}, "1+D1+D2"), "1+D12", false, ""},
        CasoTipado{Celda::de_polinomio({}, "0"), "0", true, ""}, CasoTipado{Celda::de_polinomio({0, 1}, "1+D1"), "1+X1", false, ""},
        CasoTipado{Celda::de_polinomio({0, 1}, "1+D1"), "1+D^", false, ""},
        CasoTipado{Celda::de_polinomio({0, 3}, "1+D3"), "\t1 +  D^3 ", true, ""},
        CasoTipado{Celda::de_polinomio({0, 12}, "1+D12"), "1+D1 2", false, ""},
        CasoTipado{Celda::de_bits("0101 1100 (8)"), "01011100", true, ""},
        CasoTipado{Celda::de_bits("0101 1100 (8)"), "01011101", false, ""},
        CasoTipado{Celda::de_bits("01011100  (8)"), "0101 1100", true, ""}, CasoTipado{Celda::de_bits("01011100"), "0101110", false, ""},
        CasoTipado{Celda::de_letras("HOLA"), " hola", true, ""}, CasoTipado{Celda::de_letras("\xD1U"), "\xF1u", true, ""},
        CasoTipado{Celda::de_letras("HOLA"), "HOLB", false, "la primera diferencia est\xE1 en el car\xE1" "cter 4"},
        // Sentences part by part: leading zeros, blanks, a wrong part named.
        CasoTipado{potencia(), "1905^17 (mod 2773) = 363", true, ""},
        CasoTipado{potencia(), " 1905 ^ 17 (mod 2773)=0363 ", true, ""},
        CasoTipado{potencia(), "19 05^17 (mod 2773) = 363", false, "la primera diferencia est\xE1 en el car\xE1" "cter 4"},
        CasoTipado{potencia(), "1905^17 (mod 2773) = 364", false, "falla el resultado"},
        CasoTipado{potencia(), "1905^18 (mod 2773) = 363", false, "falla el exponente"},
        CasoTipado{potencia(), "1906^17 (mod 2772) = 363", false, "fallan la base y el m\xF3" "dulo"},
        // A sentence of another form: where the student's text leaves it.
        CasoTipado{potencia(), "1905^17 (mod 2773) = 363 + 1", false, "la primera diferencia est\xE1 en el car\xE1" "cter 26"},
        CasoTipado{potencia(), "1905^17 mod 2773 = 363", false, "la primera diferencia est\xE1 en el car\xE1" "cter 9"},
        // -1 may be written as the residue N - 1, nothing else.
        CasoTipado{lehman(), "3^3 = 6 (mod 7)", true, ""}, CasoTipado{lehman(), "3^3=-1(mod 7)", true, ""},
        CasoTipado{lehman(), "3^3 = 5 (mod 7)", false, "falla el resultado"},
        CasoTipado{lehman(), "3^3 = -1 (mod 7)", true, ""}, CasoTipado{lehman(), " 3 ^ 3 = -1 ( mod 7 ) ", true, ""}, CasoTipado{lehman(), "2^3 = 6 (mod 7)", false, "falla la base"},
        CasoTipado{lehman(2, 1), "2^3 = 0 (mod 7)", false, "falla el resultado"},
        CasoTipado{lehman(), "3^3 = 13 (mod 7)", false, "falla el resultado"},
        // A sum in any order; a summand wrong is named.
        CasoTipado{suma(), "Suma 2 = 7 + 12 + 35 = 54", true, ""}, CasoTipado{suma(), "Suma 2 = 35+7+12 = 054", true, ""},
        CasoTipado{suma(), "Suma 2 = 7 + 12 + 36 = 54", false, "falla un sumando"},
        CasoTipado{suma(), "Suma 3 = 12 + 35 + 7 = 55", false, "fallan el valor y el resultado"},
        CasoTipado{suma(), "Suma 2 = 12 + 35 = 54", false, "la primera diferencia est\xE1 en el car\xE1" "cter 18"},
        // A fixed text with its blanks folded.
        CasoTipado{Celda::de_texto("Clave K1"), "Clave  K1", true, ""},
        CasoTipado{Celda::de_texto("65^7 mod 143 = 98"), "65^7  mod 143 = 98", true, ""},
        CasoTipado{Celda::de_texto("65^7 mod 143 = 98"), "65^7 mod 143 = 99", false, "la primera diferencia est\xE1 en el car\xE1" "cter 17"},
        CasoTipado{Celda::de_texto("Clave K1"), "Clave K2", false, "la primera diferencia est\xE1 en el car\xE1" "cter 8"}));

// The arguments are the student's text and then the expected one. primera_diferencia counts from
// 0, while the sentence made by donde_difiere counts from 1.
TEST(Diferencia, DondeEmpiezaTrasPlegarBlancos) {
    // Equal texts give npos, which must be told apart from 0, a difference in the first character.
    EXPECT_EQ(correccion::primera_diferencia("ABC", "ABC"), std::string::npos);
    EXPECT_EQ(correccion::primera_diferencia("ABX", "ABC"), 2u);
    // The two blanks fold into one before comparing, so X is at index 3 of "A BX" and not at index
    // 4, its place in the text as typed.
    EXPECT_EQ(correccion::primera_diferencia("A  BX", "A BC"), 3u);
    // When the student's text stops early, the difference is at its end: index 2, where the C is
    // missing.
    EXPECT_EQ(correccion::primera_diferencia("AB", "ABC"), 2u);
    // The X at index 2 is reported as character 3.
    EXPECT_EQ(correccion::donde_difiere("ABX", "ABC"), "la primera diferencia est\xE1 en el car\xE1" "cter 3");
    // With no difference there is no sentence, so a caller gets an empty text and not a position
    // made from npos.
    EXPECT_EQ(correccion::donde_difiere("ABC", "ABC"), "");
}

TEST(Plantilla, CeldasDadas) {
    const correccion::Plantilla p{{{Tipo::Entero, true}, {Tipo::Bits}}, {0}, {{1, 1}}};
    EXPECT_TRUE(p.dada(0, 5));
    EXPECT_TRUE(p.dada(1, 0));
    // Neither index is 0, so only the pair {1, 1} in the last list can make this cell a given one.
    EXPECT_TRUE(p.dada(1, 1));
    // None of the three lists covers this cell: neither index is 0 and the pair is not listed. It
    // is therefore one the student has to fill in.
    EXPECT_FALSE(p.dada(1, 2));
}

} // namespace

namespace {

// A hint's rule: the values still to find left out of the step's sentence,
// each where it stands as a whole number, in every form it is written.
struct CasoRegla {
    const char* frase;
    // The cells still to be found. Their type matters: a number is hidden by its value, a sentence
    // hides its result alone, and a blank cell hides nothing.
    std::vector<Celda> ocultas;
    // The expected text, with the byte \x85, the ellipsis in Windows-1252, in place of each hidden
    // value.
    const char* regla;
};

// A separate fixture is needed because its parameter type differs from that of Tipada.
class Regla : public testing::TestWithParam<CasoRegla> {};

TEST_P(Regla, SinLosValoresQueFaltan) {
    const auto& c = GetParam();
    // Compares the whole sentence, so it also catches a number that was hidden when it should have
    // stayed.
    EXPECT_EQ(correccion::sin_valores(c.frase, c.ocultas), c.regla);
}

// Only whole numbers are replaced: hiding 21 leaves the 121 in front of it, and hiding -1 takes
// the minus sign with it but leaves the later 1. In the first case 31·31 = 961 = 20·47 + 21, so 21
// and 17 go while the operands that lead to them stay readable. A value shown as 0363 is hidden
// both in that form and as 363.
INSTANTIATE_TEST_SUITE_P(
    Frases, Regla,
    testing::Values(
        CasoRegla{"Mtemp = 34 es par: Atemp = 31·31 mod 47 = 21, y Mtemp pasa a 34/2 = 17.",
                  {Celda::de_entero(21), Celda::de_entero(17)},
                  "Mtemp = 34 es par: Atemp = 31·31 mod 47 = \x85, y Mtemp pasa a 34/2 = \x85."},
        // Not inside another number; a value shown with leading zeros in either form.
        CasoRegla{"121 - 21 = 100", {Celda::de_entero(21)}, "121 - \x85 = 100"},
        CasoRegla{"x = 0363, es decir 363", {Celda::de_entero(363, "0363")}, "x = \x85, es decir \x85"},
        CasoRegla{"-1 no es 1", {Celda::de_entero(-1)}, "\x85 no es 1"},
        // A sentence's results, not its base, exponent or modulus.
        CasoRegla{"1905^17 mod 2773 da 363", {potencia()}, "1905^17 mod 2773 da \x85"},
        CasoRegla{"Nada que ocultar", {Celda::nada()}, "Nada que ocultar"}));

} // namespace
