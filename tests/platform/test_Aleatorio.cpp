// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Aleatorio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Checks that the generator stays in range, repeats its sequence under a fixed clock and returns 0
// for limits of 1 or less.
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
    // Setting the same clock again rewinds it, so the reseed must reproduce all 200 values.
    aleatorio::fijar_reloj(42);
    aleatorio::sembrar_reloj();
    for (int i = 0; i < 200; ++i) ASSERT_EQ(aleatorio::uniforme(7), primera[static_cast<std::size_t>(i)]);
    // The fixed clock moves on: the next reseed starts another sequence.
    aleatorio::sembrar_reloj();
    std::vector<std::int64_t> segunda;
    for (int i = 0; i < 200; ++i) segunda.push_back(aleatorio::uniforme(7));
    EXPECT_NE(segunda, primera);
    // Releases the clock, which other tests in the process share.
    aleatorio::fijar_reloj(std::nullopt);
    EXPECT_EQ(aleatorio::uniforme(0), 0);
    EXPECT_EQ(aleatorio::uniforme(-5), 0);
    EXPECT_EQ(aleatorio::uniforme(1), 0);
}

} // namespace
