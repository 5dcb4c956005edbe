// SPDX-License-Identifier: GPL-3.0-or-later
// The checks behind the key notes of the public-key windows, and what their
// round-trip button carries over.
#include "publickey/IdaVuelta.h"
#include "publickey/NotasClave.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Checks the functions behind the key notes and the round-trip button by direct calls, with no
// window. Most tests walk a table and compare whole results, so the wording and order of the
// Spanish notes are part of what is checked. The IdaVuelta cases use the formats the windows
// produce: blocks followed by a count, and lines that end in their result.
TEST(NotasClave, PrimalidadExactaEnTodoElRangoDe32Bits) {
    // 25 and 49 are squares of primes, so a divisor search has to include the root itself. 46349 *
    // 46351 = 2148322499 has no factor below 46349, so a search that stops at 46340, the root of
    // 2^31, would take it for a prime.
    const std::pair<std::int64_t, bool> casos[] = {
        {-7, false}, {0, false}, {1, false}, {2, true}, {3, true}, {4, false}, {25, false}, {49, false},
        {97, true}, {561, false},  // a Carmichael number: a probabilistic test can take it for a prime
        {65537, true}, {46349LL * 46351LL, false},  // product of the two primes around the square root of 2^31
        {2147483647, true}, {2147483646, false}, {4294967291LL, true}, {4294967295LL, false},
    };
    for (auto [n, primo] : casos) EXPECT_EQ(NotasClave::es_primo(n), primo) << n;
}

TEST(NotasClave, ValoresNoPrimosEnSuOrden) {
    EXPECT_TRUE(NotasClave::no_primos({{"P", 17}, {"Q", 43}}).empty());
    // Each failing value gives its own line, in the order given; 1 counts as not prime.
    EXPECT_EQ(NotasClave::no_primos({{"P", 15}, {"Q", 1}}),
              (NotasClave::Lineas{"P = 15 no es primo.", "Q = 1 no es primo."}));
}

TEST(NotasClave, BloquesNoMenoresQueN) {
    // Leading zeros do not matter: "0815" is read as 815, which is above 731. A block equal to N
    // already counts, since residues modulo N end at N - 1. The 23 nines exceed even 64 bits.
    const std::tuple<const char*, std::int32_t, bool> casos[] = {
        {"", 731, false}, {"730", 731, false}, {"731", 731, true}, {"0815", 731, true},
        {"9999999999", 2147483647, true},  // ten digits: read without overflow
        {"99999999999999999999999", 731, true},
    };
    for (auto [bloque, N, no_menor] : casos) EXPECT_EQ(NotasClave::bloque_no_menor(bloque, N), no_menor) << bloque;
}

TEST(NotasClave, Mochila) {
    using V = std::vector<std::int32_t>;
    struct Caso {
        V E;
        std::int32_t N, W;
        NotasClave::Lineas notas;
    };
    // An element must be strictly greater than the sum before it: in {2, 3, 4, 14} the 4 fails
    // against 2 + 3 = 5. N must in turn exceed the whole sum, so 12 fails against 2 + 3 + 7.
    // Positions in the notes count from 1.
    const Caso casos[] = {
        {{2, 3, 7, 14, 30, 57, 120, 251}, 491, 123, {}},
        {{2, 3, 4, 14}, 491, 123,
         {"La mochila no es supercreciente: el elemento 3 (4) no supera la suma de los anteriores (5)."}},
        {{0, 1}, 491, 123, {"La mochila no es supercreciente: el elemento 1 (0) no supera la suma de los anteriores (0)."}},
        {{2, 3, 7}, 12, 5, {"N = 12 no es mayor que la suma de la mochila (12)."}},
        {{2, 3, 7}, 490, 14, {"W = 14 no es primo con N = 490 (MCD = 14)."}},
        {{2, 3, 7}, 491, 0, {"W = 0 no es primo con N = 491 (MCD = 491)."}},
        // Sums beyond 32 bits are exact.
        {{2147483647, 2147483647}, 2147483647, 2,
         {"La mochila no es supercreciente: el elemento 2 (2147483647) no supera la suma de los anteriores (2147483647).",
          "N = 2147483647 no es mayor que la suma de la mochila (4294967294)."}},
    };
    for (const Caso& c : casos) EXPECT_EQ(NotasClave::notas_mochila(c.E, c.N, c.W), c.notas);
}

TEST(NotasClave, Elgamal) {
    EXPECT_TRUE(NotasClave::notas_elgamal(30, 71).empty());
    EXPECT_TRUE(NotasClave::notas_elgamal(70, 71).empty());
    // 100 - 71 = 29 is what deciphering gives back; 70, just below P, gives no note.
    EXPECT_EQ(NotasClave::notas_elgamal(100, 71),
              (NotasClave::Lineas{"M = 100 no es menor que P = 71: al descifrar se obtiene M mod P = 29."}));
    EXPECT_EQ(NotasClave::notas_elgamal(30, 72), (NotasClave::Lineas{"P = 72 no es primo."}));
}

TEST(IdaVuelta, SalidaDecimalSinSuRecuento) {
    const std::pair<const char*, const char*> casos[] = {
        {"478 021 033   (3)", "478 021 033"},
        {"   (1)", ""},  // an empty text enciphers to nothing
        {"478 021", "478 021"},
        {"478 (3)", "478 (3)"},      // not the suffix: three spaces before it
        {"478   (x)", "478   (x)"},  // nor: not a count
    };
    for (auto [salida, texto] : casos) EXPECT_EQ(IdaVuelta::sin_recuento(salida), texto) << salida;
}

TEST(IdaVuelta, RSAQueLlevaCadaOperacion) {
    // Enciphering carries the decimal output without its count, deciphering the text output. The J
    // - 1 mark is to be cleared only after enciphering with it on, because the resulting blocks
    // have J digits.
    const auto cifrado = IdaVuelta::rsa(true, "478 021   (2)", "ab", true);
    EXPECT_EQ(cifrado.texto, "478 021");
    EXPECT_TRUE(cifrado.quitar_j_menos_1);
    EXPECT_FALSE(IdaVuelta::rsa(true, "478 021   (2)", "ab", false).quitar_j_menos_1);
    const auto descifrado = IdaVuelta::rsa(false, "019 005   (2)", "SE", false);
    EXPECT_EQ(descifrado.texto, "SE");
    EXPECT_FALSE(descifrado.quitar_j_menos_1);
}

TEST(IdaVuelta, UltimoNumeroDeUnaLinea) {
    EXPECT_EQ(IdaVuelta::ultimo_numero("C = (4*30) mod 71 = 49"), "49");
    // The sign belongs to the number. A caption without digits comes back unchanged.
    EXPECT_EQ(IdaVuelta::ultimo_numero("M = (57*-3) mod 71 = -29"), "-29");
    EXPECT_EQ(IdaVuelta::ultimo_numero("CM_txt"), "CM_txt");
}
