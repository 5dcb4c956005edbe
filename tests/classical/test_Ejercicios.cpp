// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered exercises of the Vigenère window.
#include "classical/Ejercicios05_Vigenere.h"
#include "classical/P05_Vigenere.h"
#include "classical/Pasos05_Vigenere.h"
#include "platform/CodePage1252.h"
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

namespace {

// The hint on the key row and on the output row speaks of the first letter
// missing or wrong (upper case or not): the rule without the letter, then
// the column's whole explanation. A space is copied and takes no key letter.
TEST(EjerciciosVigenere, PistaDeLaPrimeraLetraQueFalta) {
    const traza::Traza cifrado = Ejercicios05_Vigenere::resolver({{"clave", "CLAVE"}, {"text_ini", "LOS CIELOS"}}, std::nullopt);
    const traza::Traza descifrado = P05_Vigenere::trazar("CLAVE", "NZS XMGVO\xD1", true);
    struct Caso {
        const traza::Traza* t;
        int fila;
        const char* respuesta;
        const char* regla;  // UTF-8
        const char* explicacion;
    };
    const Caso casos[] = {
        {&cifrado, 2, "", "Columna 1: L (12) con la C de la clave (su letra 1), que desplaza 3 - 1 = 2: se suman, 12 + 2, y el resultado, restando 27 si pasa de 27, es la posición de la letra que va.",
         "Columna 1: L (12) con la C de la clave (su letra 1), que desplaza 3 - 1 = 2: 12 + 2 = 14, la N."},
        {&cifrado, 2, "nzs xm", "Columna 7: E (5) con la C de la clave (su letra 1), que desplaza 3 - 1 = 2: se suman, 5 + 2, y el resultado, restando 27 si pasa de 27, es la posición de la letra que va.",
         nullptr},
        {&cifrado, 2, "NZS", "Columna 4: un espacio del texto se copia tal cual en las tres filas y no gasta letra de la clave.", nullptr},
        {&cifrado, 1, "CLA VEC", "Columna 8: la clave CLAVE (5 letras) se repite bajo las letras del texto sin contar los espacios; L, la letra 7 del texto, lleva la letra 2 de la clave.",
         "Columna 8: la clave CLAVE (5 letras) se repite bajo las letras del texto sin contar los espacios; L, la letra 7 del texto, lleva la letra 2 de la clave, L."},
        {&descifrado, 2, "", "Columna 1: N (14) con la C de la clave (su letra 1), que desplaza 3 - 1 = 2: se restan, 14 - 2, y el resultado, sumando 27 si no llega a 1, es la posición de la letra que va.",
         "Columna 1: N (14) con la C de la clave (su letra 1), que desplaza 3 - 1 = 2: 14 - 2 = 12, la L."},
        {&cifrado, 2, "NZS XMGVO\xD1QQ", "La fila tiene todas sus letras y alguna más: sobran las del final.", nullptr},
    };
    for (const Caso& c : casos) {
        const correccion::Pista p = Ejercicios05_Vigenere::pista(*c.t, c.fila, 0, c.respuesta);
        EXPECT_EQ(cp1252::a_utf8(p.regla), c.regla) << c.respuesta;
        if (c.explicacion) EXPECT_EQ(cp1252::a_utf8(p.explicacion), c.explicacion) << c.respuesta;
        EXPECT_FALSE(p.calculo);
    }
    // The output row's hint is the step view's sentence for that column once filled.
    EXPECT_EQ(Ejercicios05_Vigenere::pista(cifrado, 2, 0, "NZS XM").explicacion, Pasos05_Vigenere::explicar(cifrado, 6));
}

} // namespace
