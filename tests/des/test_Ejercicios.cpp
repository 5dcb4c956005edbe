// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered exercises of the DES window, and practice's checks and solution.
#include "des/Ejercicios09_DES.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace {

TEST(EjerciciosDES, MismasEntradasYOchoCaracteres) {
    EXPECT_EQ(Ejercicios09_DES::ejercicio(4711), (pasos::Campos{{"Txt_cifr_descifr", "5R0HZFO8"}, {"Clave", "YZZUZL1L"}}));
    EXPECT_EQ(Ejercicios09_DES::enunciado(Ejercicios09_DES::ejercicio(4711)),
              "Cifra el bloque 5R0HZFO8 con la clave YZZUZL1L: rellena Li y Ri de las rondas a calcular; las filas anteriores y "
              "las subclaves se dan.");
    for (std::uint64_t n = 0; n < 100; ++n)
        for (const auto& [nombre, texto] : Ejercicios09_DES::ejercicio(n)) EXPECT_EQ(texto.size(), 8u) << nombre;
}

// Exercises 1 to 10,000 each practise one or two consecutive rounds inside
// the 16, every round and both counts turning up; the table gives the rows
// before them whole and the subkeys, has the practised Li and Ri to fill
// and ends with the last practised round (the next row's Li would be its Ri).
TEST(EjerciciosDES, UnaODosRondasConLasAnterioresDadas) {
    std::set<int> primeras, cuantas;
    for (std::uint64_t n = 1; n <= 10000; ++n) {
        const Ejercicios09_DES::Rondas r = Ejercicios09_DES::rondas(n);
        ASSERT_TRUE(r.cuantas == 1 || r.cuantas == 2) << n;
        ASSERT_TRUE(r.primera >= 1 && r.primera + r.cuantas - 1 <= 16) << n;
        primeras.insert(r.primera);
        cuantas.insert(r.cuantas);
    }
    EXPECT_EQ(primeras.size(), 16u);
    EXPECT_EQ(cuantas.size(), 2u);

    struct Caso {
        std::optional<std::uint64_t> numero;
    };
    for (const Caso c : {Caso{std::nullopt}, Caso{12}, Caso{4711}, Caso{9999}}) {
        const traza::Traza t = Ejercicios09_DES::resolver(Ejercicios09_DES::ejercicio(c.numero.value_or(1)), c.numero);
        const Ejercicios09_DES::Rondas r = Ejercicios09_DES::rondas_de(t);
        EXPECT_EQ(r.primera, Ejercicios09_DES::rondas(c.numero).primera);
        EXPECT_EQ(r.cuantas, Ejercicios09_DES::rondas(c.numero).cuantas);
        const correccion::Plantilla p = Ejercicios09_DES::plantilla(t);
        EXPECT_EQ(p.filas, r.primera + r.cuantas);
        for (int fila = 0; fila < p.filas; ++fila) {
            const bool practicada = fila >= r.primera;
            const int enRejilla = fila + 1;  // under the header
            EXPECT_TRUE(p.dada(0, enRejilla) && p.dada(3, enRejilla)) << fila;
            EXPECT_EQ(p.dada(1, enRejilla), !practicada) << fila;
            EXPECT_EQ(p.dada(2, enRejilla), !practicada) << fila;
        }
    }
    // The window's own inputs: the first two rounds.
    EXPECT_EQ(Ejercicios09_DES::rondas(std::nullopt).primera, 1);
    EXPECT_EQ(Ejercicios09_DES::rondas(std::nullopt).cuantas, 2);
}

// The hint on Li says where it comes from; on Ri it gives the rule and the
// round's computation of f, whose rows stop before the one that gives Ri.
TEST(EjerciciosDES, PistaDeLaRondaSinSuValor) {
    const traza::Traza t = Ejercicios09_DES::resolver(Ejercicios09_DES::ejercicio(4711), 4711);
    const int fila = Ejercicios09_DES::rondas_de(t).primera;
    const std::string L = traza::bits_de(t.celda(static_cast<std::size_t>(fila), 1));
    const std::string R = traza::bits_de(t.celda(static_cast<std::size_t>(fila), 2));
    const std::string k = std::to_string(fila), p = std::to_string(fila - 1);

    const correccion::Pista izquierda = Ejercicios09_DES::pista(t, fila, 1, "");
    EXPECT_EQ(izquierda.regla.rfind("Ronda " + k + ": L" + k + " = R" + p, 0), 0u) << izquierda.regla;
    EXPECT_FALSE(izquierda.calculo);

    const correccion::Pista derecha = Ejercicios09_DES::pista(t, fila, 2, "0101");
    EXPECT_NE(derecha.regla.find("R" + k + " = L" + p + " XOR f(R" + p + ", K" + k + ")"), std::string::npos) << derecha.regla;
    ASSERT_TRUE(derecha.calculo);
    ASSERT_FALSE(derecha.calculo->filas.empty());
    EXPECT_EQ(derecha.calculo->filas.size(), derecha.calculo->explicaciones.size());
    EXPECT_EQ(derecha.calculo->filas.back().front(), "P");
    for (const std::string& texto : {derecha.regla, izquierda.regla}) {
        std::string sin_blancos;
        for (char c : texto)
            if (c == '0' || c == '1') sin_blancos += c;
        EXPECT_EQ(sin_blancos.find(R), std::string::npos);
        EXPECT_EQ(sin_blancos.find(L), std::string::npos);
    }
    for (const auto& fila_calculo : derecha.calculo->filas)
        for (const std::string& celda : fila_calculo) {
            std::string bits;
            for (char c : celda)
                if (c == '0' || c == '1') bits += c;
            EXPECT_NE(bits.substr(0, 32), R) << celda;
        }
    // The second hint explains the row as the step view does.
    EXPECT_NE(derecha.explicacion.find("Ronda " + k + ": L" + k + " = R" + p), std::string::npos);
    EXPECT_FALSE(Ejercicios09_DES::pista(t, 0, 1, "").calculo);
}

// The checks give the window's messages (a field that holds no block), and
// the solution is the enciphering of the exercise's fields.
TEST(EjerciciosDES, ComprobarYResolverComoLaVentana) {
    struct Caso {
        const char *texto, *clave, *hexadecimal;
        std::string mensaje;  // "" when accepted
    };
    const Caso casos[] = {
        {"DIABOLOS", "MARIPOSA", "0", ""},
        {"0123456789ABCDEF", "133457799BBCDFF1", "1", ""},
        {"ABC", "MARIPOSA", "0", "ERROR : El texto a cifrar/descifrar debe tener al menos 8 caracteres."},
        {"DIABOLOS", "MAR", "0", "ERROR : La clave debe tener al menos 8 caracteres."},
        {"", "", "0", "ERROR : El texto a cifrar/descifrar debe tener al menos 8 caracteres."},
        {"0123", "133457799BBCDFF1", "1", "Hay 4 d\xEDgitos hexadecimales: se esperan 16."},
    };
    for (const auto& c : casos) {
        const pasos::Campos campos{{"Txt_cifr_descifr", c.texto}, {"Clave", c.clave}, {"EntradaHexadecimal", c.hexadecimal}};
        try {
            Ejercicios09_DES::comprobar(campos);
            EXPECT_EQ(c.mensaje, "") << c.texto;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), c.mensaje) << c.texto;
        }
    }
    const pasos::Campos libro{{"Txt_cifr_descifr", "0123456789ABCDEF"}, {"Clave", "133457799BBCDFF1"}, {"EntradaHexadecimal", "1"}};
    const traza::Traza t = Ejercicios09_DES::resolver(libro, 4711);
    EXPECT_EQ(t.filas(), 17u);
    EXPECT_EQ(t.resultado("SalidaHexadecimal")->texto, "Salida hexadecimal :    85E813540F0AB405");
    EXPECT_EQ(t.celda(16, 0).entero, 16);  // enciphering: the rounds labelled 1 to 16
}

} // namespace
