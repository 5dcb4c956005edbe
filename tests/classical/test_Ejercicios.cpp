// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered exercises of the Vigenère window.
#include "classical/Ejercicios05_Vigenere.h"
#include "classical/P05_Vigenere.h"

#include <gtest/gtest.h>

namespace {

TEST(EjerciciosVigenere, MismasEntradasYDelAlfabeto) {
    // \xD1: the enye, a letter of the alphabet.
    EXPECT_EQ(Ejercicios05_Vigenere::ejercicio(4711),
              (pasos::Campos{{"clave", "BHEOC"}, {"text_ini", "SEV\xD1NQRXNQJ"}}));
    for (std::uint64_t n = 0; n < 300; ++n) {
        const auto e = Ejercicios05_Vigenere::ejercicio(n);
        const auto clave = pasos::campo(e, "clave"), texto = pasos::campo(e, "text_ini");
        EXPECT_TRUE(clave.size() >= 3 && clave.size() <= 5);
        EXPECT_TRUE(texto.size() >= 10 && texto.size() <= 20);
        for (const char c : clave + texto) EXPECT_LT(P05_Vigenere::posicion_letra(c), 28);
    }
}

} // namespace
