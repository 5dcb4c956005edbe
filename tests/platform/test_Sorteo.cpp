// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered exercises' draw: fixed values for a fixed window and number
// (the same on every machine), ranges kept, different windows apart.
#include "platform/Sorteo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

namespace {

TEST(Sorteo, ValoresFijados) {
    // Worked out apart (FNV-1a of the name, SplitMix64 from there): a change
    // to either would give a class different exercises under one number.
    sorteo::Sorteo s("Form01_Exp", 4711);
    EXPECT_EQ(s.siguiente(), 0x76c2df5c41c5755dULL);
    EXPECT_EQ(s.siguiente(), 0x2eabed8d07f96b61ULL);
}

TEST(Sorteo, MismaVentanaYNumeroMismosValores) {
    sorteo::Sorteo a("Form01_Exp", 4711), b("Form01_Exp", 4711), c("Form01_Exp", 4712), d("Form02_MCD", 4711);
    const auto x = a.siguiente();
    EXPECT_EQ(b.siguiente(), x);
    EXPECT_NE(c.siguiente(), x);
    EXPECT_NE(d.siguiente(), x);
}

TEST(Sorteo, EntreCubreElRangoSinSalirse) {
    sorteo::Sorteo s("rango", 1);
    std::set<std::int64_t> vistos;
    for (int i = 0; i < 2000; ++i) {
        const auto x = s.entre(-3, 3);
        ASSERT_GE(x, -3);
        ASSERT_LE(x, 3);
        vistos.insert(x);
    }
    EXPECT_EQ(vistos.size(), 7u);
    // The widest ranges form their width without overflow.
    for (int i = 0; i < 100; ++i) {
        const auto y = s.entre(INT64_MIN, INT64_MAX);
        (void)y;
        const auto z = s.entre(INT64_MAX - 1, INT64_MAX);
        ASSERT_GE(z, INT64_MAX - 1);
    }
    EXPECT_EQ(s.entre(5, 5), 5);
    EXPECT_THROW(s.entre(5, 4), std::invalid_argument);
}

TEST(Sorteo, DistintosSinRepetir) {
    sorteo::Sorteo s("bases", 9);
    auto v = s.distintos(2, 6, 5);
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<std::int64_t>{2, 3, 4, 5, 6}));
    EXPECT_THROW(s.distintos(2, 6, 6), std::invalid_argument);
}

} // namespace
