// SPDX-License-Identifier: GPL-3.0-or-later
// The DES window's hexadecimal lines on the published vectors: the lines show the
// bytes enciphered, the key used and the output as those examples print them.
#include "Hex.h"
#include "Vectores.h"
#include "des/DES_Hex.h"
#include "des/DES_Motor.h"

#include <gtest/gtest.h>


TEST(DesHexadecimal, VectoresPublicadosEnAmbosSentidos) {
    for (const Vector& v : kVectores) {
        SCOPED_TRACE(v.claro);
        const std::string clave = hex::bytes(v.clave), texto = hex::bytes(v.claro), cifrado = hex::bytes(v.cifrado);
        const auto ida = DES_Hex::lineas(texto, clave, DES_Motor::des_bloque(texto, clave, DES_Motor::Sentido::cifrar));
        EXPECT_EQ(ida.texto, std::string("Texto en hexadecimal :       ") + v.claro);
        EXPECT_EQ(ida.clave, std::string("Clave en hexadecimal :       ") + v.clave);
        EXPECT_EQ(ida.salida, std::string("Salida hexadecimal :    ") + v.cifrado);
        const auto vuelta = DES_Hex::lineas(cifrado, clave, DES_Motor::des_bloque(cifrado, clave, DES_Motor::Sentido::descifrar));
        EXPECT_EQ(vuelta.salida, std::string("Salida hexadecimal :    ") + v.claro);
    }
}

TEST(DesHexadecimal, SoloLosOchoPrimerosCaracteresYTodosLosBytes) {
    // A longer text or key: des_bloque reads 8 characters, and so do the lines.
    const std::string texto = "DIABOLOS Y MAS", clave = "MARIPOSAS";
    const auto l = DES_Hex::lineas(texto, clave, DES_Motor::des_bloque(texto, clave, DES_Motor::Sentido::cifrar));
    EXPECT_EQ(l.texto, "Texto en hexadecimal :       " + hex::de("DIABOLOS"));
    EXPECT_EQ(l.clave, "Clave en hexadecimal :       " + hex::de("MARIPOSA"));
    // Bytes above 0x7F are not sign-extended.
    EXPECT_EQ(DES_Hex::hexadecimal(std::string("\x00\x7F\x80\xD1\xFF", 5)), "007F80D1FF");
}

// What the window reads from a field in hexadecimal: the 16 digits of every
// published block give its bytes, and anything else is no block.
TEST(DesHexadecimal, BloqueDeDieciseisDigitos) {
    for (const Vector& v : kVectores) {
        EXPECT_EQ(DES_Hex::bloque_hexadecimal(v.claro), hex::bytes(v.claro));
        EXPECT_EQ(DES_Hex::hexadecimal(*DES_Hex::bloque_hexadecimal(v.clave)), v.clave);
    }
    EXPECT_EQ(DES_Hex::bloque_hexadecimal("133457799bbcdff1"), hex::bytes("133457799BBCDFF1"));  // lower case
    EXPECT_EQ(DES_Hex::bloque_hexadecimal("00FF00ff00Ff00fF"), hex::bytes("00FF00FF00FF00FF"));
    for (const char* mal : {"", "0123456789ABCDE", "0123456789ABCDEF0", "0123456789ABCDEG", "0123456789 ABCDE",
                            "0x23456789ABCDEF", "DIABOLOS", "G123456789ABCDEF"}) {
        EXPECT_EQ(DES_Hex::bloque_hexadecimal(mal), std::nullopt) << mal;
        EXPECT_NE(DES_Hex::problema_hexadecimal(mal), "") << mal;
    }
    EXPECT_EQ(DES_Hex::problema_hexadecimal("0123456789abcdef"), "");
}

TEST(DesHexadecimal, ElProblemaNombraElCaracterOLaCuenta) {
    EXPECT_EQ(DES_Hex::problema_hexadecimal("0123456789ABCDE"), "Hay 15 d\xEDgitos hexadecimales: se esperan 16.");  // í
    EXPECT_EQ(DES_Hex::problema_hexadecimal(""), "Hay 0 d\xEDgitos hexadecimales: se esperan 16.");
    // The first symbol that is no digit, even in a text of the right length.
    EXPECT_EQ(DES_Hex::problema_hexadecimal("01234567 9ABCDEFX"),
              "' ' no es un d\xEDgito hexadecimal: se esperan 16 (0-9, A-F).");
    EXPECT_EQ(DES_Hex::problema_hexadecimal("\xD1"), "'\xD1' no es un d\xEDgito hexadecimal: se esperan 16 (0-9, A-F).");  // Ñ
}
