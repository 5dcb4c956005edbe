// SPDX-License-Identifier: GPL-3.0-or-later
// The step rows of the inverse (its values and errors are in the table of
// powers and inverses).
#include "numtheory/P02b_ExpInverso.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using P02b_ExpInverso::calc_inverso;
using P02b_ExpInverso::Fila;


// Checks the extended Euclid steps that find the inverse of b modulo a. After the step number,
// dividend, divisor, remainder and quotient, a row holds the new coefficient and the two before
// it; the run ends at divisor 1, whose row has no further cells.
TEST(CalcInverso, FilasYResultado) {
    struct Caso { std::int32_t a, b, inverso; std::vector<Fila> filas; };
    // New coefficient = older one - quotient · newer one: in row 3 of 26 and 7, -3 - 2·4 = -11. It
    // is not brought into 0..a-1; 7·(-11) = -77 = 1 (mod 26).
    const Caso casos[] = {
        {26, 7, -11,
         {{"1", "26", "7", "5", "3", "-3", "1", "0"},
          {"2", "7", "5", "2", "1", "4", "-3", "1"},
          {"3", "5", "2", "1", "2", "-11", "4", "-3"},
          {"4", "2", "1", "", "", "", "", ""}}},
        {7, 3, -2, {{"1", "7", "3", "1", "2", "-2", "1", "0"}, {"2", "3", "1", "", "", "", "", ""}}},
        {7, 10, -2,
         {{"1", "7", "10", "7", "0", "0", "1", "0"},
          {"2", "10", "7", "3", "1", "1", "0", "1"},
          {"3", "7", "3", "1", "2", "-2", "1", "0"},
          {"4", "3", "1", "", "", "", "", ""}}},
        {7, -3, 2, {{"1", "7", "-3", "1", "-2", "2", "1", "0"}, {"2", "-3", "1", "", "", "", "", ""}}},
        {9, 1, 1, {{"1", "9", "1", "", "", "", "", ""}}},
        {1, 5, 0, {{"1", "1", "5", "1", "0", "0", "1", "0"}, {"2", "5", "1", "", "", "", "", ""}}},
    };
    for (const auto& c : casos) {
        const auto r = calc_inverso(c.a, c.b);
        EXPECT_EQ(r.inverso, c.inverso) << c.a << ", " << c.b;
        EXPECT_EQ(r.filas, c.filas) << c.a << ", " << c.b;
    }
}

} // namespace
