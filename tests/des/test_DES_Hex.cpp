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
