/*
 * Checks the conversion between Windows-1252, Unicode and UTF-8, and the random numbers seeded
 * from a clock. The conversion is tried on all 256 byte values in both directions, then on single
 * characters with known codes. The generator keeps its state between calls, so fixing the clock
 * has to come before seeding, and both before drawing, for a sequence to repeat.
 */
#include "platform/Aleatorio.h"
#include "platform/CodePage1252.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(CodePage1252, LosDoscientosCincuentaYSeisBytesVanYVuelven) {
    std::string todos;
    // The counter is an int because a char could not reach 256 and end the loop.
    for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
    EXPECT_EQ(cp1252::desde_utf8(cp1252::a_utf8(todos)), todos);

    std::set<char32_t> vistos;
    for (int b = 0; b < 256; ++b) vistos.insert(cp1252::a_unicode(static_cast<unsigned char>(b)));
    EXPECT_EQ(vistos.size(), 256u) << "the mapping must be one to one";
}

TEST(CodePage1252, TablaDeWindows) {
    EXPECT_EQ(cp1252::a_unicode(0x80), U'\u20AC');  // €
    EXPECT_EQ(cp1252::a_unicode(0x9F), U'\u0178');  // Ÿ
    EXPECT_EQ(cp1252::a_unicode(0x81), U'\u0081');  // unassigned: the control character
    EXPECT_EQ(cp1252::a_unicode(0xD1), U'\u00D1');  // Ñ
    EXPECT_EQ(cp1252::desde_unicode(U'\u20AC'), '\x80');
    EXPECT_EQ(cp1252::desde_unicode(U'\u0100'), '?');  // Ā is not in the code page
    EXPECT_EQ(cp1252::desde_unicode(U'\U0001F600'), '?');
    EXPECT_EQ(cp1252::a_utf8("A\xD1o"), "AÑo");
    EXPECT_EQ(cp1252::desde_utf8("año €"), "a\xF1o \x80");
    // 0xFF cannot occur in UTF-8 and 0xC3 lacks its second byte; each gives one question mark.
    EXPECT_EQ(cp1252::desde_utf8("\xFF\xC3"), "??");  // broken UTF-8
}

TEST(Aleatorio, UniformeEnRangoYRepetibleConRelojFijo) {
    aleatorio::fijar_reloj(42);
    aleatorio::sembrar_reloj();
    std::vector<std::int64_t> primera;
    for (int i = 0; i < 200; ++i) {
        const auto v = aleatorio::uniforme(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
        primera.push_back(v);
    }
    aleatorio::fijar_reloj(42);
    aleatorio::sembrar_reloj();
    for (int i = 0; i < 200; ++i) ASSERT_EQ(aleatorio::uniforme(7), primera[static_cast<std::size_t>(i)]);
    // The fixed clock moves on: the next reseed starts another sequence.
    aleatorio::sembrar_reloj();
    std::vector<std::int64_t> segunda;
    for (int i = 0; i < 200; ++i) segunda.push_back(aleatorio::uniforme(7));
    EXPECT_NE(segunda, primera);
    // Removes the fixed clock, which would otherwise outlast this test.
    aleatorio::fijar_reloj(std::nullopt);
    EXPECT_EQ(aleatorio::uniforme(0), 0);
    EXPECT_EQ(aleatorio::uniforme(-5), 0);
    EXPECT_EQ(aleatorio::uniforme(1), 0);
}

} // namespace
