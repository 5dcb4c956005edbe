// SPDX-License-Identifier: GPL-3.0-or-later
// The engine against an independent DES (OpenSSL's libcrypto) on random
// blocks and keys, byte for byte, in both directions.
#include "des/DES_Motor.h"

#include <gtest/gtest.h>
#if defined(PRACTICAS_CON_LIBCRYPTO)
#include <openssl/des.h>
#endif

#include <random>

using namespace DES_Motor;

namespace {

std::string aleatorio_de_8(std::mt19937& azar) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::string s(8, '\0');
    for (char& c : s) c = static_cast<char>(byte(azar));
    return s;
}

#if defined(PRACTICAS_CON_LIBCRYPTO)
std::string referencia(const std::string& bloque, const std::string& clave, int sentido) {
    DES_cblock k;
    std::copy(clave.begin(), clave.end(), k);
    DES_key_schedule programa;
    DES_set_key_unchecked(&k, &programa);
    DES_cblock entrada, salida;
    std::copy(bloque.begin(), bloque.end(), entrada);
    DES_ecb_encrypt(&entrada, &salida, &programa, sentido);
    return std::string(reinterpret_cast<const char*>(salida), 8);
}

#endif

} // namespace

#if defined(PRACTICAS_CON_LIBCRYPTO)
TEST(DesReferencia, BloquesYClavesAleatorios) {
    std::mt19937 azar(20261220);
    for (int i = 0; i < 3000; ++i) {
        const std::string bloque = aleatorio_de_8(azar), clave = aleatorio_de_8(azar);
        const Traza c = des_bloque(bloque, clave, Sentido::cifrar);
        ASSERT_EQ(c.texto_salida, referencia(bloque, clave, DES_ENCRYPT)) << i;
        ASSERT_EQ(des_bloque(bloque, clave, Sentido::descifrar).texto_salida, referencia(bloque, clave, DES_DECRYPT)) << i;
        // Whatever bytes come out (control characters, codes of 128 or more),
        // deciphering them gives the block back.
        ASSERT_EQ(des_bloque(c.texto_salida, clave, Sentido::descifrar).texto_salida, bloque) << i;
    }
}
#else
// Cross builds have no libcrypto for their target.
TEST(DesReferencia, BloquesYClavesAleatorios) {
    GTEST_SKIP() << "no libcrypto for this target: the engine is not compared with libcrypto's DES here";
}
#endif

TEST(DesReferencia, LosBitsDeParidadDeLaClaveNoCuentan) {
    std::mt19937 azar(7);
    std::uniform_int_distribution<int> mascara(1, 255);
    for (int i = 0; i < 200; ++i) {
        const std::string bloque = aleatorio_de_8(azar), clave = aleatorio_de_8(azar);
        std::string otra = clave;
        const int cambiados = mascara(azar);  // which bytes get their lowest bit flipped
        for (int j = 0; j < 8; ++j)
            if (cambiados & (1 << j)) otra[j] = static_cast<char>(otra[j] ^ 1);
        for (Sentido s : {Sentido::cifrar, Sentido::descifrar})
            ASSERT_EQ(des_bloque(bloque, clave, s), des_bloque(bloque, otra, s)) << i;
    }
}
