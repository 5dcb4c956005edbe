// The helpers the sequence exercises share: the bit check and the linear
// recurrence.
#include "sequences/Unit_Secuencias.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

using namespace Unit_Secuencias;

namespace {

// Checks that a string with a character other than 0 and 1 is refused with the exact message, and
// that the linear recurrence gives the bits of a register stepped one at a time. The recurrence
// test builds its expected string from random registers with a fixed seed, so a failure repeats
// from run to run.
std::string aleatoria(std::mt19937& g, std::size_t n) {
    std::string s(n, '0');
    for (char& c : s) c = static_cast<char>('0' + g() % 2);
    return s;
}

char suma(char a, char b) { return a == b ? '0' : '1'; }

} // namespace

TEST(Bits, ComprobacionDeBits) {
    EXPECT_NO_THROW(comprobar_bits("0110", "La secuencia"));
    try {
        // Two characters are wrong here, and the message names the first, the blank, with
        // positions counted from 1.
        comprobar_bits("0110 1\xF1", "La secuencia");  // \xF1: n with tilde
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "ERROR : La secuencia contiene el carácter ' ' en la posición 5; solo se admiten los caracteres 0 y 1.");
    }
    try {
        comprobar_bits("01\xF1", "La semilla 2");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "ERROR : La semilla 2 contiene el carácter 'ñ' en la posición 3; solo se admiten los caracteres 0 y 1.");
    }
}

TEST(Recurrencia, PalabraAPalabraIgualQueBitABit) {
    // Crosses the point (64 L bits) where the computation goes word by word;
    // the last rounds repeat terms many times over, odd and even.
    std::mt19937 g(99);
    for (int i = 0; i < 70; ++i) {
        const std::size_t L = 1 + g() % 40;
        const std::string inicio = aleatoria(g, L);
        std::vector<std::int32_t> exps;
        // The bound is drawn again on every turn, which gives one to five terms; moving the draw
        // out of the loop would change the random cases that follow.
        for (int j = 0; j < 1 + static_cast<int>(g() % 5); ++j) exps.push_back(static_cast<std::int32_t>(1 + g() % L));
        // The remainder by L keeps the exponents within the register: with L = 1 they are all 1,
        // with L = 2 they are 1 or 2.
        if (i >= 60)
            for (int j = 0; j < 200; ++j) exps.push_back(static_cast<std::int32_t>(1 + g() % 3 % L));
        const std::int64_t total = static_cast<std::int64_t>(g() % (200 * L));
        // The total may be smaller than L, even 0, and then just a prefix of the register is
        // expected.
        std::string esperado = inicio.substr(0, static_cast<std::size_t>(std::min<std::int64_t>(total, static_cast<std::int64_t>(L))));
        for (std::int64_t j = static_cast<std::int64_t>(L); j < total; ++j) {
            char b = '0';
            // No exponent exceeds L and j starts at L, so j - e never goes below 0.
            for (std::int32_t e : exps) b = suma(b, esperado[static_cast<std::size_t>(j - e)]);
            esperado += b;
        }
        ASSERT_EQ(bits_a_texto(extender_recurrencia(inicio, exps, total), 0, total), esperado) << inicio;
    }
}
