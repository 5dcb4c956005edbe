// SPDX-License-Identifier: GPL-3.0-or-later
// Polynomial products and series inverses over GF(2), against the product
// formed one bit at a time.
#include "sequences/PolinomiosGF2.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

using namespace PolinomiosGF2;

namespace {

// Checks products and inverses of polynomials over GF(2) packed in 64-bit words, where bit i of
// word j is the coefficient of D^(64j + i). Random operands from fixed seeds go through a slow
// reference product, and the tested products must match it word for word. The inverse has no
// reference of its own: it is multiplied back by the series, and the product cut to n words must
// be 1.
Palabras aleatorio(std::mt19937_64& g, std::size_t n) {
    Palabras p(n);
    for (auto& w : p) w = g();
    return p;
}

// a * b: a shifted by i and added for every bit i of b.
Palabras producto_bit_a_bit(const Palabras& a, const Palabras& b) {
    // Degrees below 64 * a.size() and 64 * b.size() add up to at most 64 * (a.size() + b.size()) -
    // 2, so the product fits and its top bit stays 0.
    Palabras r(a.size() + b.size(), 0);
    for (std::size_t j = 0; j < 64 * b.size(); ++j) {
        if (((b[j / 64] >> (j % 64)) & 1) == 0) continue;
        for (std::size_t i = 0; i < 64 * a.size(); ++i)
            if ((a[i / 64] >> (i % 64)) & 1) r[(i + j) / 64] ^= std::uint64_t{1} << ((i + j) % 64);
    }
    return r;
}

} // namespace

TEST(PolinomiosGF2, ProductoDePalabras) {
    std::mt19937_64 g(5);
    // The fixed pairs reach the ends of the double word: 1ull << 63 squared is D^126, which is bit
    // 62 of the second half.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> casos{{0, 0}, {1, 1}, {~0ull, ~0ull}, {1ull << 63, 1ull << 63}, {3, 3}};
    for (int i = 0; i < 2000; ++i) casos.emplace_back(g(), g());
    for (const auto& [a, b] : casos) {
        const auto ref = producto_bit_a_bit({a}, {b});
        const auto rp = producto_palabras_portable(a, b);
        const auto rh = producto_palabras(a, b);
        ASSERT_EQ(rp.first, ref[0]) << a << " " << b;
        ASSERT_EQ(rp.second, ref[1]) << a << " " << b;
        ASSERT_EQ(rh, rp) << a << " " << b;
    }
    EXPECT_EQ(producto_palabras(3, 3), (std::pair<std::uint64_t, std::uint64_t>{5, 0}));  // (1 + D)^2 = 1 + D^2
}

TEST(PolinomiosGF2, ProductoIgualQueBitABit) {
    // Sizes on both sides of the Karatsuba threshold, odd halves, several
    // levels of splitting, and factors of very different lengths.
    std::mt19937_64 g(6);
    const std::pair<std::size_t, std::size_t> tamanos[] = {{1, 1},   {2, 3},   {7, 9},   {32, 32}, {33, 33}, {47, 49},
                                                            {65, 65}, {97, 97}, {130, 3}, {3, 130}, {200, 77},
                                                            {101, 250}};
    for (const auto& [na, nb] : tamanos) {
        const Palabras a = aleatorio(g, na), b = aleatorio(g, nb);
        const Palabras ref = producto_bit_a_bit(a, b);
        ASSERT_EQ(multiplicar(a, b), ref) << na << " x " << nb;
        for (Nucleo nucleo : nucleos_disponibles())
            ASSERT_EQ(multiplicar(a, b, nucleo), ref) << na << " x " << nb << " nucleo " << static_cast<int>(nucleo);
    }
    // An empty factor gives an empty product, not a run of zero words.
    EXPECT_TRUE(multiplicar({}, {1}).empty());
}

TEST(PolinomiosGF2, InversoDeUnaSerie) {
    std::mt19937_64 g(7);
    for (std::size_t n : {1u, 2u, 3u, 5u, 24u, 25u, 64u, 100u, 333u}) {
        for (std::size_t largo_f : {std::size_t{1}, n / 2 + 1, n + 7}) {
            Palabras f = aleatorio(g, largo_f);
            // A series has an inverse only if its constant term is 1, so the random word gets its
            // lowest bit set.
            f[0] |= 1;
            const Palabras inv = inverso(f, n);
            ASSERT_EQ(inv.size(), n);
            Palabras p = multiplicar(f, inv);
            // The inverse is exact modulo D^(64 n); the words past n hold whatever the cut left
            // over and are dropped before comparing.
            p.resize(n);
            Palabras uno(n, 0);
            uno[0] = 1;
            ASSERT_EQ(p, uno) << n << " " << largo_f;
        }
    }
    EXPECT_EQ(inverso({1}, 2), (Palabras{1, 0}));
    EXPECT_EQ(inverso({3}, 1), (Palabras{~0ull}));  // 1 / (1 + D) = 1 + D + D^2 + ...
    // The polynomial D has constant term 0, and the empty one has no constant term, so neither can
    // be inverted.
    EXPECT_THROW(inverso({2}, 4), std::invalid_argument);
    EXPECT_THROW(inverso({}, 4), std::invalid_argument);
}
