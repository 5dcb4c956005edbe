// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered exercises of the DES window, and practice's checks and solution.
#include "des/Ejercicios09_DES.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(EjerciciosDES, MismasEntradasYOchoCaracteres) {
    EXPECT_EQ(Ejercicios09_DES::ejercicio(4711), (pasos::Campos{{"Txt_cifr_descifr", "5R0HZFO8"}, {"Clave", "YZZUZL1L"}}));
    for (std::uint64_t n = 0; n < 100; ++n)
        for (const auto& [nombre, texto] : Ejercicios09_DES::ejercicio(n)) EXPECT_EQ(texto.size(), 8u) << nombre;
    EXPECT_TRUE(Ejercicios09_DES::plantilla().dada(3, 1));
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
