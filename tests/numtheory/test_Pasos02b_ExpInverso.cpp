// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Pasos02b_ExpInverso.h"

#include "../support/EstadoPasos.h"
#include "numtheory/P02b_ExpInverso.h"
#include "numtheory/Unit_FuncionesComunes.h"

#include <gtest/gtest.h>

namespace {

using estado_pasos::utf8;

// Solves the inverse of B modulo A and compares the sentence that explains one row of the steps
// with its exact text, then checks the examples on offer. Each Caso holds the pair, a grid row
// counted from 1 and the sentence expected; the test turns the pair into text fields, resolves
// them to a trace and asks explicar for that row.
struct Caso {
    std::int32_t A, B;
    int fila;
    const char* frase;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside Caso. B goes first
// because A is the modulus: {26, 7} prints as 7^(-1) mod 26.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.B << "^(-1) mod " << c.A << ", fila " << c.fila; }

class ExplicarInverso : public ::testing::TestWithParam<Caso> {};

TEST_P(ExplicarInverso, FraseDeLaFila) {
    const auto& c = GetParam();
    // `fila` counts the grid's rows: the trace's table starts at row 1, under
    // the header.
    ASSERT_GE(c.fila, 1);
    const auto t = P02b_ExpInverso::resolver({{"a", std::to_string(c.A)}, {"b", std::to_string(c.B)}});
    // Grid row 1 is index 0 of the trace; a row of 0 would wrap to a huge index in the cast.
    EXPECT_EQ(utf8(Pasos02b_ExpInverso::explicar(t, static_cast<std::size_t>(c.fila - 1))), c.frase);
}

// The rows for 26 and 7 follow one whole run: quotients 3, 1, 2 and Xi = -3, 4, -11, where -11 +
// 26 = 15 and 7·15 = 105 = 4·26 + 1. Division truncates towards zero, so 7 div (-3) is -2 with
// remainder 1.
INSTANTIATE_TEST_SUITE_P(
    Reglas, ExplicarInverso,
    ::testing::Values(
        // The first row starts from the coefficients 0 and 1.
        Caso{26, 7, 1, "Fila 1: Ci = Gi-1 div Gi = 26 div 7 = 3 y Gi+1 = Gi-1 mod Gi = 5; Xi = Xi-2 - Ci·Xi-1 = 0 - 3·1 "
                       "= -3. Xi-2 = 0 y Xi-1 = 1 son los coeficientes de partida, los de A y de B."},
        Caso{26, 7, 2, "Fila 2: Ci = Gi-1 div Gi = 7 div 5 = 1 y Gi+1 = Gi-1 mod Gi = 2; Xi = Xi-2 - Ci·Xi-1 = 1 - "
                       "1·(-3) = 4."},
        // The remainder 1: this row's Xi is the inverse, checked against A.
        Caso{26, 7, 3, "Fila 3: Ci = Gi-1 div Gi = 5 div 2 = 2 y Gi+1 = Gi-1 mod Gi = 1; Xi = Xi-2 - Ci·Xi-1 = -3 - "
                       "2·4 = -11. El resto es 1: Xi = -11 es el inverso, pues B·Xi = 7·(-11) = -77 = (-3)·26 + 1."},
        // The final row: the result as the steps give it, not reduced.
        Caso{26, 7, 4, "Gi = 1: el algoritmo termina y el inverso es el último Xi, -11, tal como sale de los pasos; "
                       "reducido a 0 … A - 1, es decir, 15 (mod 26)."},
        // B larger than A: quotient 0, the pair swapped.
        Caso{7, 10, 1, "Fila 1: Ci = Gi-1 div Gi = 7 div 10 = 0 y Gi+1 = Gi-1 mod Gi = 7; Xi = Xi-2 - Ci·Xi-1 = 0 - "
                       "0·1 = 0. Como |Gi-1| es menor que |Gi|, el cociente es 0 y la fila solo intercambia el par."},
        Caso{7, -3, 1, "Fila 1: Ci = Gi-1 div Gi = 7 div (-3) = -2 y Gi+1 = Gi-1 mod Gi = 1; Xi = Xi-2 - Ci·Xi-1 = 0 "
                       "- (-2)·1 = 2. El resto es 1: Xi = 2 es el inverso, pues B·Xi = (-3)·2 = -6 = (-1)·7 + 1."},
        Caso{7, -3, 2, "Gi = 1: el algoritmo termina y el inverso es el último Xi, 2, tal como sale de los pasos."},
        Caso{9, 1, 1, "B = 1: no hace falta ninguna división y el inverso es 1."},
        Caso{26, 7, 5, ""}));

TEST(EjemplosInverso, SonPrimosEntreSiYEstaElDeLaAyuda) {
    const auto ejemplos = Pasos02b_ExpInverso::ejemplos();
    ASSERT_GE(ejemplos.size(), 2u);
    ASSERT_LE(ejemplos.size(), 4u);
    bool ayuda = false;
    for (const auto& e : ejemplos) {
        const auto A = std::stoi(pasos::campo(e.campos, "a"));
        const auto B = std::stoi(pasos::campo(e.campos, "b"));
        // An inverse exists only when A and B are coprime, so an example with another gcd would
        // have no result to show.
        EXPECT_EQ(Unit_FuncionesComunes::mcd(A, B), 1) << e.nombre;
        EXPECT_NO_THROW(P02b_ExpInverso::calc_inverso(A, B)) << e.nombre;
        // One match among the examples is enough, as the flag keeps any earlier hit.
        ayuda |= A == 7 && B == 3;
    }
    EXPECT_TRUE(ayuda);
}

} // namespace
