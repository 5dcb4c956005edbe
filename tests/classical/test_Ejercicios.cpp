// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered exercises, practice checks and hints of the Playfair and
// Vigenère windows.
#include "classical/Ejercicios04_Playfair.h"
#include "classical/Ejercicios05_Vigenere.h"
#include "classical/P04_Playfair.h"
#include "classical/Pasos04_Playfair.h"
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
    EXPECT_EQ(Ejercicios05_Vigenere::enunciado({{"clave", "bheoc"}, {"text_ini", "SEV\xD1NQRXNQJ"}}),
              "Cifra «SEVÑNQRXNQJ» con la clave BHEOC: escribe bajo cada letra la de la clave que le toca y la letra cifrada.");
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

namespace {

using P04_Playfair::kClave;
using P04_Playfair::kTextoInicial;

// Playfair exercises 1 to 10,000: a key of 4 to 7 letters, a text of two
// words of 3 to 6 letters that the window enciphers, 3 to 6 pairs with at
// least one that is no rectangle; the practice table lists the text's pairs
// and the pairs "Cifrar" writes.
TEST(EjerciciosPlayfair, EjerciciosHechosParaElLapiz) {
    EXPECT_EQ(Ejercicios04_Playfair::ejercicio(4711), (pasos::Campos{{kClave, "DFQD"}, {kTextoInicial, "NJCZHU BUZIDX"}}));
    EXPECT_EQ(Ejercicios04_Playfair::enunciado(Ejercicios04_Playfair::ejercicio(4711)),
              "Construye la matriz de la clave DFQD y cifra «NJCZHU BUZIDX» pareja a pareja, escribiendo cada pareja cifrada en la tabla.");
    for (std::uint64_t n = 1; n <= 10000; ++n) {
        const pasos::Campos c = Ejercicios04_Playfair::ejercicio(n);
        const std::string clave = pasos::campo(c, kClave), texto = pasos::campo(c, kTextoInicial);
        ASSERT_TRUE(clave.size() >= 4 && clave.size() <= 7) << n;
        ASSERT_EQ(clave.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << n;
        const auto blanco = texto.find(' ');
        ASSERT_NE(blanco, std::string::npos) << n;
        ASSERT_TRUE(blanco >= 3 && blanco <= 6 && texto.size() - blanco - 1 >= 3 && texto.size() - blanco - 1 <= 6) << texto;
        ASSERT_NO_THROW(Ejercicios04_Playfair::comprobar(c)) << n;
        const traza::Traza t = Ejercicios04_Playfair::resolver(c, n);
        const traza::Traza ventana = P04_Playfair::trazar(P04_Playfair::construir_matriz(clave), clave, texto, false);
        const Pasos04_Playfair::Pares pares = Pasos04_Playfair::pares(ventana);
        ASSERT_EQ(t.filas(), pares.pasos.size()) << n;
        ASSERT_TRUE(t.filas() >= 3 && t.filas() <= 6) << n;
        bool otra_regla = false;
        std::string leidas, cifradas;
        for (std::size_t f = 0; f < t.filas(); ++f) {
            otra_regla = otra_regla || pares.pasos[f].regla != Pasos04_Playfair::Regla::rectangulo;
            leidas += t.celda(f, 1).texto;
            cifradas += t.celda(f, 2).texto + " ";
        }
        ASSERT_TRUE(otra_regla) << n;
        std::string sin_blanco = texto;
        std::erase(sin_blanco, ' ');
        ASSERT_EQ(leidas, sin_blanco) << n;
        ASSERT_EQ(cifradas, t.resultado(P04_Playfair::kTextoCifrado)->texto) << n;
    }
}

// The practice checks give the window's messages, and the hint on a pair
// names its rule without the pair it gives, which the second hint adds.
TEST(EjerciciosPlayfair, ComprobarYPistaDeCadaRegla) {
    struct Rechazo {
        pasos::Campos campos;
        const char* mensaje;
    };
    const Rechazo rechazos[] = {
        {{{kClave, ""}, {kTextoInicial, "HOLA"}}, "ERROR : Alguno de los campos requeridos está vacío."},
        {{{kClave, "CIFRAS"}, {kTextoInicial, ""}}, "ERROR : Alguno de los campos requeridos está vacío."},
        {{{kClave, "CI.FRAS"}, {kTextoInicial, "HOLA"}}, "ERROR : No se ha introducido la clave correctamente."},
        {{{kClave, "CIFRAS"}, {kTextoInicial, "HOLA 2"}}, nullptr},
    };
    for (const Rechazo& r : rechazos) {
        try {
            Ejercicios04_Playfair::comprobar(r.campos);
            ADD_FAILURE() << "aceptado";
        } catch (const std::exception& e) {
            if (r.mensaje) EXPECT_EQ(std::string(e.what()), r.mensaje);
        }
    }
    // The key CIFRAS: C I F R A / S B D E G / H K L M N / O P Q T U / V W X Y Z.
    struct Caso {
        const char* texto;
        int fila;
        const char* regla;  // part of the rule, UTF-8
    };
    const Caso casos[] = {
        {"CF", 0, "están en la misma fila, la 1: cada una pasa a la letra de su derecha"},
        {"CS", 0, "están en la misma columna, la 1: cada una pasa a la letra de debajo"},
        {"CB", 0, "no comparten fila ni columna"},
        {"LL", 0, "la misma letra dos veces no se separa: las dos pasan a la letra de su derecha en su fila"},
        {"CF X", 1, "la última letra, X, queda sola y se completa con Q"},
        {"JU", 0, "(la J se lee como I)"},
    };
    for (const Caso& c : casos) {
        const traza::Traza t = Ejercicios04_Playfair::resolver({{kClave, "cifras"}, {kTextoInicial, c.texto}}, std::nullopt);
        const correccion::Pista p = Ejercicios04_Playfair::pista(t, c.fila, 2, "");
        const std::string regla = cp1252::a_utf8(p.regla), cifrada = t.celda(static_cast<std::size_t>(c.fila), 2).texto;
        EXPECT_NE(regla.find(c.regla), std::string::npos) << regla;
        EXPECT_EQ(regla.find(": " + cifrada), std::string::npos) << regla;
        EXPECT_TRUE(regla.ends_with("…")) << regla;
        EXPECT_NE(p.explicacion.find(": " + cifrada + "."), std::string::npos) << p.explicacion;
        EXPECT_FALSE(p.calculo);
    }
}

} // namespace
