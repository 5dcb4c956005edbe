// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Limites.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using limites::Unidad;

// Holds no expected count for characters or bits, because in those units the length must equal
// texto.size().
struct Medida {
    std::u16string texto;
    std::int64_t letras;
};

// A blank after a letter is free (words, and the space after every Playfair
// pair); any other blank counts, so blanks alone cannot make a long text short.
TEST(Limites, LasLetrasNoCuentanUnBlancoTrasUnaLetra) {
    // In u"AB  CD" the first blank follows B and is free, the second follows a blank and counts,
    // giving 5. In u" AB" no letter precedes the blank, giving 3.
    const Medida casos[] = {
        {u"", 0},
        {u"HOLA", 4},
        {u"AB CD EF ", 6},
        {u"AB  CD", 5},
        {u" AB", 3},
        {u"    ", 4},
        {u"AB\nCD\n", 4},
        {u"AB\u2029\u2029CD", 5},
        {u"\u00D1A\tB", 3},
    };
    for (const Medida& c : casos) {
        // The narrowed copy only labels a failure, so losing part of a char16_t unit there does no
        // harm.
        EXPECT_EQ(limites::longitud(Unidad::letras, c.texto), c.letras) << std::string(c.texto.begin(), c.texto.end());
        // No blank is free in this unit: u"AB CD EF " is 9 here but 6 in letters.
        EXPECT_EQ(limites::longitud(Unidad::caracteres, c.texto), static_cast<std::int64_t>(c.texto.size()));
        EXPECT_EQ(limites::longitud(Unidad::bits, c.texto), static_cast<std::int64_t>(c.texto.size()));
    }
}

TEST(Limites, ElMensajeNombraElCampoSuLongitudYElLimite) {
    // mensajeCampo adds "El campo" and the quotes; mensaje takes its subject ready made.
    EXPECT_EQ(limites::mensajeCampo("Texto", 1'000'001, Unidad::caracteres, limites::kTexto),
              "ERROR : El campo «Texto» tiene 1000001 caracteres; admite como máximo 1000000.");
    EXPECT_EQ(limites::mensaje("La secuencia", 100'001, Unidad::bits, 100'000),
              "ERROR : La secuencia tiene 100001 bits; admite como máximo 100000.");
    EXPECT_EQ(limites::frase(limites::kTexto, Unidad::caracteres), "Como máximo 1000000 caracteres.");
    EXPECT_EQ(limites::frase(limites::kMemo, Unidad::letras), "Como máximo 100000 letras (un blanco tras una letra no cuenta).");
    EXPECT_EQ(limites::frase(limites::kGolomb, Unidad::bits), "Como máximo 16777216 bits.");
}

} // namespace
