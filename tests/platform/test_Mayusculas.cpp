// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Mayusculas.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* entrada;
    const char* salida;
};

// Only a-z change: not the neighbours of the range ('`' and '{', '@' and '['),
// nor the Windows-1252 lower-case letters (á 0xE1, ñ 0xF1, ü 0xFC; á is 'a'
// plus 0x80, so a test of the low seven bits alone would change it).
const Caso kCasos[] = {
    {"1+d1+d3+d6", "1+D1+D3+D6"},
    {"az", "AZ"},
    {"`{@[", "`{@["},
    {"\xE1\xF1\xFC\xE1", "\xE1\xF1\xFC\xE1"},
    {"a\xE1z", "A\xE1Z"},
    {"", ""},
};

} // namespace

TEST(Mayusculas, SoloCambianLasLetrasAscii) {
    for (const Caso& c : kCasos) EXPECT_EQ(mayusculas::ascii(c.entrada), c.salida) << c.entrada;
}
