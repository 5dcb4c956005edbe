// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodePage1252.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Checks the Windows-1252 mapping both ways, byte by byte and on whole strings, including input
// with no equivalent.
TEST(CodePage1252, LosDoscientosCincuentaYSeisBytesVanYVuelven) {
    std::string todos;
    // The counter is an int because an unsigned char would never reach 256. Byte 0 is included, so
    // lengths must not rely on a terminator.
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
    // FF cannot start a UTF-8 sequence and C3 lacks its second byte; each becomes one question
    // mark.
    EXPECT_EQ(cp1252::desde_utf8("\xFF\xC3"), "??");  // broken UTF-8
}

} // namespace
