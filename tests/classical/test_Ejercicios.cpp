// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered exercises of the Vigenère window.
#include "classical/Ejercicios05_Vigenere.h"
#include "classical/P05_Vigenere.h"
#include "platform/Errores.h"

#include <stdexcept>
#include <string>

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

namespace {

// Practice makes the checks of "Cifrar" and solves it as the window does.
TEST(EjerciciosVigenere, ComprobarYResolverComoLaVentana) {
    struct Caso {
        pasos::Campos campos;
        bool rechazado;
    };
    const Caso casos[] = {
        {{{"clave", "clave"}, {"text_ini", "los cielos"}}, false},
        {{{"clave", ""}, {"text_ini", "LOS CIELOS"}}, true},
        {{{"clave", "CLAVE"}, {"text_ini", ""}, {"text_cifrad", "NZS"}}, true},
        {{{"clave", "CLAVE"}}, true},
    };
    for (const auto& c : casos) {
        if (!c.rechazado) {
            EXPECT_NO_THROW(Ejercicios05_Vigenere::comprobar(c.campos));
            continue;
        }
        try {
            Ejercicios05_Vigenere::comprobar(c.campos);
            ADD_FAILURE() << "aceptado";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), errores::kCampoVacio);
        }
    }
    // Upper-cased first, as the window does before enciphering.
    const traza::Traza t = Ejercicios05_Vigenere::resolver(casos[0].campos, 4711);
    EXPECT_EQ(t.entrada("clave"), "CLAVE");
    EXPECT_EQ(t.celda(2, 0).texto, "NZS XMGVO\xD1");
    EXPECT_EQ(t.resultado("text_cifrad")->texto, "NZS XMGVO\xD1");
}

} // namespace
