// SPDX-License-Identifier: GPL-3.0-or-later
// The linear recurrence of the registers, worked out word by word and as a
// power series, against the register stepped one bit at a time.
#include "sequences/Recurrencias.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

using namespace Recurrencias;
using BitsEmpaquetados::bits_a_texto;

namespace {

std::string aleatoria(std::mt19937& g, std::size_t n) {
    std::string s(n, '0');
    for (char& c : s) c = static_cast<char>('0' + g() % 2);
    return s;
}

char suma(char a, char b) { return a == b ? '0' : '1'; }

// The register one bit at a time: each new bit is the sum of the bits e
// places back, for every exponent e.
std::string registro(const std::string& inicio, const std::vector<std::int32_t>& exps, std::int64_t total) {
    const auto L = static_cast<std::int64_t>(inicio.size());
    std::string s = inicio.substr(0, static_cast<std::size_t>(std::min(total, L)));
    for (std::int64_t j = L; j < total; ++j) {
        char b = '0';
        for (std::int32_t e : exps) b = suma(b, s[static_cast<std::size_t>(j - e)]);
        s += b;
    }
    return s;
}

} // namespace

TEST(Recurrencia, PalabraAPalabraIgualQueBitABit) {
    // Crosses the point (64 L bits) where the computation goes word by word;
    // the last rounds repeat terms many times over, odd and even. Both ways
    // of working it out give the register's bits.
    std::mt19937 g(99);
    for (int i = 0; i < 70; ++i) {
        const std::size_t L = 1 + g() % 40;
        const std::string inicio = aleatoria(g, L);
        std::vector<std::int32_t> exps;
        for (int j = 0; j < 1 + static_cast<int>(g() % 5); ++j) exps.push_back(static_cast<std::int32_t>(1 + g() % L));
        if (i >= 60)
            for (int j = 0; j < 200; ++j) exps.push_back(static_cast<std::int32_t>(1 + g() % 3 % L));
        const std::int64_t total = static_cast<std::int64_t>(g() % (200 * L));
        const std::string esperado = registro(inicio, exps, total);
        for (Metodo m : {Metodo::automatico, Metodo::palabras, Metodo::series})
            ASSERT_EQ(bits_a_texto(extender_recurrencia(inicio, exps, total, m), 0, total), esperado) << inicio;
    }
}

TEST(Recurrencia, SerieIgualQueElRegistroEnRegistrosDe1A2000) {
    // Random registers, dense and sparse, of lengths on both sides of the
    // word size and of the shortest block (4096 bits); counts that end just
    // before, at and after a word and a block.
    std::mt19937 g(100);
    std::vector<std::size_t> largos{1, 2, 3, 63, 64, 65, 127, 128, 129, 1000, 2000};
    for (int i = 0; i < 12; ++i) largos.push_back(1 + g() % 2000);
    for (std::size_t L : largos) {
        const std::string inicio = aleatoria(g, L);
        std::vector<std::int32_t> exps;
        const bool denso = g() % 3 != 0;
        const std::size_t terminos = denso ? L / 2 + 1 : 1 + g() % 4;
        for (std::size_t j = 0; j < terminos; ++j) exps.push_back(static_cast<std::int32_t>(1 + g() % L));
        if (g() % 2) exps.push_back(static_cast<std::int32_t>(L));  // degree L, as a Massey register mostly has
        const std::int64_t bloque = 64 * std::max<std::int64_t>(64, (static_cast<std::int64_t>(L) + 63) / 64);
        for (std::int64_t total : {std::int64_t{0}, static_cast<std::int64_t>(L) / 2, static_cast<std::int64_t>(L) + 63,
                                   static_cast<std::int64_t>(L) + 64, bloque - 1, bloque, bloque + 1, 2 * bloque + 65}) {
            const std::string esperado = registro(inicio, exps, total);
            ASSERT_EQ(bits_a_texto(extender_recurrencia(inicio, exps, total, Metodo::series), 0, total), esperado)
                << "L " << L << " total " << total;
            ASSERT_EQ(bits_a_texto(extender_recurrencia(inicio, exps, total), 0, total), esperado) << "L " << L << " total " << total;
        }
    }
}

TEST(Recurrencia, RegistrosDegenerados) {
    // No term at all: the register's bits come out and then zeros; no
    // register at all: only zeros.
    for (Metodo m : {Metodo::palabras, Metodo::series}) {
        EXPECT_EQ(bits_a_texto(extender_recurrencia("1", {}, 70, m), 0, 70), "1" + std::string(69, '0'));
        EXPECT_EQ(bits_a_texto(extender_recurrencia("1011", {}, 6, m), 0, 6), "101100");
        EXPECT_EQ(bits_a_texto(extender_recurrencia("", {}, 130, m), 0, 130), std::string(130, '0'));
        EXPECT_EQ(bits_a_texto(extender_recurrencia("1", {1}, 5, m), 0, 5), "11111");
        EXPECT_EQ(bits_a_texto(extender_recurrencia("1", {1, 1}, 5, m), 0, 5), "10000");  // the term cancels
        EXPECT_TRUE(extender_recurrencia("101", {1, 3}, 0, m).empty());
        EXPECT_THROW(extender_recurrencia("101", {4}, 10, m), std::invalid_argument);
        EXPECT_THROW(extender_recurrencia("101", {0}, 10, m), std::invalid_argument);
    }
}
