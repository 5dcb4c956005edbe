// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Limites.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

using limites::Unidad;

// A text and the length expected of it in letters. The other two units need no field, because they
// are compared with the number of UTF-16 units in the text.
struct Medida {
    std::u16string texto;
    std::int64_t letras;
};

// A blank after a letter is free (words, and the space after every Playfair
// pair); any other blank counts, so blanks alone cannot make a long text short.
TEST(Limites, LasLetrasNoCuentanUnBlancoTrasUnaLetra) {
    // In "AB CD EF " the three blanks each follow a letter, so 9 units measure 6. In "AB  CD" the
    // second blank follows a blank and counts, giving 5. Line breaks, tabs and U+2029 are treated
    // as blanks too.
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
        EXPECT_EQ(limites::longitud(Unidad::letras, c.texto), c.letras) << std::string(c.texto.begin(), c.texto.end());
        EXPECT_EQ(limites::longitud(Unidad::caracteres, c.texto), static_cast<std::int64_t>(c.texto.size()));
        EXPECT_EQ(limites::longitud(Unidad::bits, c.texto), static_cast<std::int64_t>(c.texto.size()));
    }
}

TEST(Limites, ElMensajeNombraElCampoSuLongitudYElLimite) {
    const limites::Limite* l = limites::de("Form11_RSA", "Txt_cifr_descifr");
    // Stops the test here on a missing row, since the lines below dereference the pointer.
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(limites::mensaje(*l, 1'000'001),
              "ERROR : El campo «Texto» tiene 1000001 caracteres; admite como máximo 1000000.");
    EXPECT_EQ(limites::mensaje("La secuencia", 100'001, Unidad::bits, 100'000),
              "ERROR : La secuencia tiene 100001 bits; admite como máximo 100000.");
    EXPECT_EQ(limites::frase(*l), "Como máximo 1000000 caracteres.");
    EXPECT_EQ(limites::frase(*limites::de("Form04_Playfair", "text_ini")),
              "Como máximo 100000 letras (un blanco tras una letra no cuenta).");
    // A field without a row in the table gives a null pointer, so callers must check before using
    // the result.
    EXPECT_EQ(limites::de("Form11_RSA", "SalidaDecimal"), nullptr);
    EXPECT_EQ(limites::de("Form12_Mochila", "P"), nullptr);
}

// One row per field, every limit positive and every field named.
TEST(Limites, UnaFilaPorCampo) {
    std::set<std::pair<std::string_view, std::string_view>> vistos;
    for (const limites::Limite& l : limites::tabla()) {
        EXPECT_TRUE(vistos.emplace(l.ventana, l.campo).second) << l.ventana << "." << l.campo;
        EXPECT_GT(l.maximo, 0) << l.campo;
        EXPECT_FALSE(l.etiqueta.empty()) << l.campo;
        // Addresses are compared, not contents: the lookup has to return the row of the table
        // itself.
        EXPECT_EQ(limites::de(l.ventana, l.campo), &l);
    }
}

} // namespace
