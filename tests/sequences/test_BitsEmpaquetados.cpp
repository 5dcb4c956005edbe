// SPDX-License-Identifier: GPL-3.0-or-later
// The packed bits: packing a text of bits in either order, unpacking it, the
// parity under a mask and the polynomial text form, each against the same
// thing done one bit at a time.
#include "sequences/BitsEmpaquetados.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <utility>

using namespace BitsEmpaquetados;

namespace {

std::string aleatoria(std::mt19937& g, std::size_t n) {
    std::string s(n, '0');
    for (char& c : s) c = static_cast<char>('0' + g() % 2);
    return s;
}

Palabras aleatorias(std::mt19937& g, std::size_t n) {
    Palabras w(n);
    for (auto& x : w) x = (std::uint64_t{g()} << 32) | g();
    return w;
}

} // namespace

TEST(Bits, ComprobacionDeBits) {
    EXPECT_NO_THROW(comprobar_bits("0110", "La secuencia"));
    try {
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
    // A character that cannot be seen is named by its code: a NUL, a tab, the
    // no-break space.
    for (const auto& [texto, mensaje] : {std::pair{std::string("01\0" "1", 4), "de código 0 en la posición 3"},
                                         std::pair{std::string("0\t1"), "de código 9 en la posición 2"},
                                         std::pair{std::string("\xA0" "1"), "de código 160 en la posición 1"}}) {
        try {
            comprobar_bits(texto, "La secuencia");
            ADD_FAILURE() << mensaje;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("ERROR : La secuencia contiene el carácter ") + mensaje +
                                                 "; solo se admiten los caracteres 0 y 1.");
        }
    }
}

TEST(Bits, TextoDeLosBits) {
    // Whole words go eight characters at a time, the rest one by one.
    std::mt19937 g(101);
    Palabras w(5);
    for (auto& x : w) x = (std::uint64_t{g()} << 32) | g();
    std::string todos;
    for (std::int64_t j = 0; j < 320; ++j) todos += bit(w, j) ? '1' : '0';
    for (std::int64_t first : {0, 1, 63, 64, 100})
        for (std::int64_t count : {1, 63, 64, 65, 128, 200}) {
            if (first + count > 320) continue;
            EXPECT_EQ(bits_a_texto(w, first, count), todos.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)))
                << first << " " << count;
        }
}

// Every length around the eight-character and word steps, in both orders;
// the characters other than "1" leave their bit clear, also inside a group
// of eight ("3" and "q" have the low bit of "1").
TEST(Bits, EmpaquetarEnLosDosOrdenes) {
    std::mt19937 g(5);
    for (std::size_t n = 0; n <= 200; ++n) {
        std::string s = aleatoria(g, n);
        if (n >= 20 && n % 3 == 0) s[n / 2] = "3q 2"[n % 4];
        for (Orden orden : {Orden::directo, Orden::invertido}) {
            const Palabras w = empaquetar(s, orden);
            ASSERT_EQ(w.size(), (n + 63) / 64);
            for (std::size_t i = 0; i < w.size() * 64; ++i) {
                const char c = i < n ? s[orden == Orden::directo ? i : n - 1 - i] : '0';
                ASSERT_EQ(bit(w, static_cast<std::int64_t>(i)), c == '1') << n << " bit " << i;
            }
        }
    }
}

TEST(Bits, EmpaquetarEnPalabrasDadas) {
    Palabras w{0x8000000000000000ull, 0};
    empaquetar_en("0110", w);  // sets bits 1 and 2, keeps the rest
    EXPECT_EQ(w[0], 0x8000000000000006ull);
    Palabras corta(1, 0);
    EXPECT_THROW(empaquetar_en(std::string(65, '1'), corta), std::out_of_range);
    EXPECT_EQ(bits_a_texto(empaquetar(std::string(130, '1') + "0"), 0, 131), std::string(130, '1') + "0");  // and back
}

// The parity of a window under a mask, from any bit on (across words and
// past the end of the array), against the bits one by one.
TEST(Bits, ParidadBajoMascara) {
    std::mt19937 g(6);
    const Palabras w = aleatorias(g, 4);
    for (std::size_t palabras_mascara : {1, 2, 3}) {
        const Palabras mascara = aleatorias(g, palabras_mascara);
        for (std::int64_t desde : {0, 1, 5, 63, 64, 65, 130, 200, 255, 300}) {
            bool esperada = false;
            for (std::int64_t i = 0; i < static_cast<std::int64_t>(palabras_mascara) * 64; ++i)
                if (bit(mascara, i) && desde + i < 256) esperada ^= bit(w, desde + i);
            ASSERT_EQ(paridad(mascara, w, desde), esperada) << palabras_mascara << " desde " << desde;
        }
    }
}

// The text form from packed coefficients and from exponents: the worked
// forms, and random polynomials whose terms reach past the precomputed
// terms (D^100000) and cross the words where the number of digits changes.
TEST(Bits, TextoDePolinomio) {
    const struct {
        std::vector<std::int32_t> exponentes;
        const char* texto;
    } casos[] = {
        {{}, ""}, {{0}, "1"}, {{0, 1, 3}, "1+D1+D3"}, {{5}, "+D5"}, {{0, 9, 10, 99, 100}, "1+D9+D10+D99+D100"},
    };
    for (const auto& c : casos) {
        Palabras p(2, 0);
        for (std::int32_t e : c.exponentes) poner_bit(p, e);
        EXPECT_EQ(texto_polinomio(c.exponentes), c.texto);
        EXPECT_EQ(texto_polinomio(p), c.texto);
        EXPECT_EQ(largo_texto_polinomio(p), std::string(c.texto).size());
    }
    std::mt19937 g(7);
    for (std::int32_t tope : {200, 1100, 100'100, 1'000'100}) {
        Palabras p(static_cast<std::size_t>(tope / 64 + 1), 0);
        std::vector<std::int32_t> exponentes;
        for (std::int32_t e = 0; e < tope; ++e)
            if (g() % 7 == 0 || e == 99'999 || e == 100'000 || e == 100'001 || e == tope - 1) {
                poner_bit(p, e);
                exponentes.push_back(e);
            }
        const std::string texto = texto_polinomio(p);
        ASSERT_EQ(texto, texto_polinomio(exponentes)) << tope;
        ASSERT_EQ(largo_texto_polinomio(p), texto.size()) << tope;
        ASSERT_EQ(texto.substr(texto.size() - 2 - std::to_string(tope - 1).size()), "+D" + std::to_string(tope - 1));
    }
}
