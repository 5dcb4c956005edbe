// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Pasos02_MCD.h"

#include "../support/EstadoPasos.h"
#include "numtheory/P02_MCD.h"

#include <gtest/gtest.h>

namespace {

using estado_pasos::utf8;

struct Caso {
    std::int32_t A, B;
    int fila;
    const char* frase;
};

// gtest finds this overload by argument-dependent lookup and uses it to name a failing case;
// without it the struct would be printed as raw bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << "MCD(" << c.A << ", " << c.B << "), fila " << c.fila; }

class ExplicarMCD : public ::testing::TestWithParam<Caso> {};

TEST_P(ExplicarMCD, FraseDeLaFila) {
    const auto& c = GetParam();
    // `fila` counts the grid's rows: the trace's table starts at row 1, under
    // the header.
    ASSERT_GE(c.fila, 1);
    const auto t = P02_MCD::resolver({{"a", std::to_string(c.A)}, {"b", std::to_string(c.B)}});
    EXPECT_EQ(utf8(Pasos02_MCD::explicar(t, static_cast<std::size_t>(c.fila - 1))), c.frase);
}

INSTANTIATE_TEST_SUITE_P(
    Reglas, ExplicarMCD,
    ::testing::Values(
        Caso{48, 18, 1, "División 1: G2 = G0 mod G1 = 48 mod 18 = 12, pues 48 = 2·18 + 12."},
        // The remainder 0: the next row ends the run.
        Caso{48, 18, 3, "División 3: G4 = G2 mod G3 = 12 mod 6 = 0, pues 12 = 2·6 + 0. El resto es 0: en la fila "
                        "siguiente el algoritmo termina."},
        // The final row gives the last non-zero remainder.
        Caso{48, 18, 4, "G4 = 0: no hay más divisiones y el MCD es el último resto distinto de 0, G3 = 6."},
        // A smaller dividend: quotient 0, the pair is swapped.
        Caso{8, 12, 1, "División 1: G2 = G0 mod G1 = 8 mod 12 = 8, pues 8 = 0·12 + 8. Como |8| es menor que |12|, el "
                       "cociente es 0 y la fila solo intercambia el par."},
        // The remainder takes the dividend's sign.
        Caso{-12, 8, 1, "División 1: G2 = G0 mod G1 = -12 mod 8 = -4, pues -12 = (-1)·8 - 4. El resto lleva el signo "
                        "del dividendo, -12."},
        Caso{-12, 8, 3, "G3 = 0: no hay más divisiones y el MCD es el último resto distinto de 0, G2 = -4."},
        // B = 0: no division at all.
        Caso{7, 0, 1, "B = 0: no se hace ninguna división y el MCD es A = 7."},
        // The one division whose 32-bit quotient would overflow.
        Caso{-2147483647 - 1, -1, 1, "División 1: G2 = G0 mod G1 = -2147483648 mod (-1) = 0, pues -2147483648 = "
                                     "2147483648·(-1) + 0. El resto es 0: en la fila siguiente el algoritmo termina."},
        Caso{48, 18, 5, ""}));

TEST(EjemplosMCD, SeCalculanYEstaElDeLaAyuda) {
    const auto ejemplos = Pasos02_MCD::ejemplos();
    ASSERT_GE(ejemplos.size(), 2u);
    ASSERT_LE(ejemplos.size(), 4u);
    bool ayuda = false;
    for (const auto& e : ejemplos) {
        const auto A = std::stoi(pasos::campo(e.campos, "a"));
        const auto B = std::stoi(pasos::campo(e.campos, "b"));
        EXPECT_NO_THROW(P02_MCD::calc_mcd(A, B)) << e.nombre;
        // Accumulates over the loop, so the pair 48 and 18 may stand at any position among the
        // examples.
        ayuda |= A == 48 && B == 18;
    }
    EXPECT_TRUE(ayuda);
}

} // namespace
