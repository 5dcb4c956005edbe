// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered exercises of the Golomb, Massey and Geffe windows, and Geffe's
// practice table.
#include "sequences/Ejercicios06_Golom.h"
#include "sequences/Ejercicios07_Massey.h"
#include "sequences/Ejercicios08_Geffe.h"

#include <array>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

namespace {

using pasos::Campos;

// Pins both exercise generators to exact fields for one number, so a change in how they draw their
// bits shows up, then checks the length and alphabet of the sequences for the numbers 0 to 299.
TEST(EjerciciosSecuencias, MismasEntradasEnTodasLasMaquinas) {
    EXPECT_EQ(Ejercicios06_Golom::ejercicio(4711), (Campos{{"Sec", "0100001011010"}, {"Rango_racha", "1,0"}}));
    EXPECT_EQ(Ejercicios07_Massey::ejercicio(4711), (Campos{{"Sec", "101110001100"}, {"Num", ""}}));
}

TEST(EjerciciosSecuencias, DeOchoADieciseisBits) {
    for (std::uint64_t n = 0; n < 300; ++n)
        for (const auto& sec : {pasos::campo(Ejercicios06_Golom::ejercicio(n), "Sec"),
                                pasos::campo(Ejercicios07_Massey::ejercicio(n), "Sec")}) {
            EXPECT_GE(sec.size(), 8u);
            EXPECT_LE(sec.size(), 16u);
            // An empty string would pass this check too; the lower length bound rules it out.
            EXPECT_EQ(sec.find_first_not_of("01"), std::string::npos);
        }
}

// The exponents of a polynomial "1+D1+D4", read apart from the window's reader.
std::vector<int> exponentes(const std::string& polinomio) {
    std::vector<int> e;
    std::istringstream terminos(polinomio);
    for (std::string t; std::getline(terminos, t, '+');)
        if (t.size() > 1 && t[0] == 'D') e.push_back(std::stoi(t.substr(1)));
    return e;
}

// A register's first `k` bits: its seed, then s(j) = sum of s(j - e).
std::string registro(const std::string& polinomio, const std::string& semilla, std::size_t k) {
    std::string s = semilla;
    while (s.size() < k) {
        int bit = 0;
        for (const int e : exponentes(polinomio)) bit ^= s[s.size() - static_cast<std::size_t>(e)] - '0';
        s += static_cast<char>('0' + bit);
    }
    return s.substr(0, k);
}

// Every Geffe exercise from 1 to 10,000: three primitive polynomials of
// degrees 2 to 5 (a seed of 1s runs through 2^L - 1 states, counted apart),
// seeds of their degree with some 1, 8 to 16 bits; register 1 picks both
// registers, the output takes both values and is neither register 2's nor
// register 3's; the table's bits are the registers' as computed apart and
// their Geffe combination.
TEST(EjerciciosSecuencias, GeffeParaHacerAMano) {
    for (std::uint64_t n = 1; n <= 10000; ++n) {
        const Campos c = Ejercicios08_Geffe::ejercicio(n);
        ASSERT_EQ(c.back().first, "NumBits") << n;
        const auto bits = static_cast<std::size_t>(std::stoi(pasos::campo(c, "NumBits")));
        ASSERT_TRUE(bits >= 8 && bits <= 16) << n;
        std::array<std::string, 3> x;
        for (int i = 0; i < 3; ++i) {
            const std::string r = std::to_string(i + 1), pol = pasos::campo(c, "Pol" + r), semilla = pasos::campo(c, "semilla" + r);
            const std::vector<int> e = exponentes(pol);
            const auto L = static_cast<std::size_t>(*std::max_element(e.begin(), e.end()));
            ASSERT_TRUE(L >= 2 && L <= 5 && semilla.size() == L && semilla.find('1') != std::string::npos) << n;
            const std::string periodo = registro(pol, std::string(L, '1'), (std::size_t{1} << L) + L);
            std::set<std::string> estados;
            for (std::size_t j = 0; j + L <= periodo.size(); ++j) estados.insert(periodo.substr(j, L));
            ASSERT_EQ(estados.size(), (std::size_t{1} << L) - 1) << n << " " << pol;
            x[i] = registro(pol, semilla, bits);
        }
        std::string z;
        for (std::size_t j = 0; j < bits; ++j) z += x[0][j] == '1' ? x[2][j] : x[1][j];
        ASSERT_TRUE(x[0].find('0') != std::string::npos && x[0].find('1') != std::string::npos) << n;
        ASSERT_TRUE(z.find('0') != std::string::npos && z.find('1') != std::string::npos && z != x[1] && z != x[2]) << n;
        const traza::Traza t = Ejercicios08_Geffe::resolver(c);
        ASSERT_EQ(t.filas(), bits) << n;
        for (std::size_t j = 0; j < bits; ++j) {
            ASSERT_EQ(t.celda(j, 0).entero, static_cast<std::int64_t>(j)) << n;
            for (int i = 0; i < 3; ++i) ASSERT_EQ(traza::bits_de(t.celda(j, i + 1)), std::string(1, x[i][j])) << n;
            ASSERT_EQ(traza::bits_de(t.celda(j, 4)), std::string(1, z[j])) << n;
        }
        ASSERT_EQ(t.resultado("SecGenerada")->texto, z) << n;
    }
}

// Geffe's table and hints for registers of degrees 3, 2 and 3: a bit of the
// initial state is read from the seed, a later one by the recurrence over
// the earlier bits, z by the combining rule; each rule leaves the value out
// and its explanation gives it. The polynomials are read in capitals, as
// "&Calcular" writes them, and one period is practised on its first 16 steps.
TEST(EjerciciosSecuencias, GeffeTablaYPistas) {
    const Campos c{{"Pol1", "1+d1+D3"}, {"semilla1", "101"}, {"Pol2", "1+D1+D2"}, {"semilla2", "01"},
                   {"Pol3", "1+D2+D3"}, {"semilla3", "110"}, {"NumBits", "10"}};
    const traza::Traza t = Ejercicios08_Geffe::resolver(c);
    EXPECT_EQ(t.entrada("Pol1"), "1+D1+D3");
    EXPECT_EQ(t.cabecera, (std::vector<std::string>{"Paso", "x1", "x2", "x3", "z"}));
    ASSERT_EQ(t.filas(), 10u);
    // Register 1: 101, then s(j) = s(j-1) + s(j-3): 1 0 1 0 0 1 1 1 0 1.
    std::string x1;
    for (std::size_t j = 0; j < 10; ++j) x1 += traza::bits_de(t.celda(j, 1));
    EXPECT_EQ(x1, "1010011101");
    struct Caso {
        int fila, columna;
        const char* regla;
        const char* explicacion;
    };
    const Caso casos[] = {
        {1, 1,
         "x1 del paso 1: el registro 1 da primero su estado inicial, los 3 \xFAltimos bits de la semilla 1 (101), del m\xE1s antiguo al "
         "m\xE1s nuevo: x1 es su bit 2.",
         "x1 del paso 1 = 0, el bit 2 del estado inicial 101 del registro 1."},
        {5, 1,
         "x1 del paso 5: pasado su estado inicial, el registro 1 sigue la recurrencia de 1+D1+D3, s(j) = s(j - 1) + s(j - 3) "
         "(m\xF3" "dulo 2), sobre los bits x1 de los pasos anteriores: x1 = s(5) = s(4) + s(2) = 0 + 1 (m\xF3" "dulo 2).",
         "x1 del paso 5 = s(5) = s(4) + s(2) = 0 + 1 = 1 (m\xF3" "dulo 2)."},
        {0, 4,
         "z del paso 0: z = x2 + x1\xB7x2 + x1\xB7x3 (m\xF3" "dulo 2) con x1 = 1, x2 = 0 y x3 = 1: el registro 1 elige; con x1 = 0 sale "
         "el bit del registro 2 y con x1 = 1 el del registro 3.",
         "z del paso 0 = x2 + x1\xB7x2 + x1\xB7x3 = 0 + 0 + 1 = 1 (m\xF3" "dulo 2): como x1 = 1 sale el bit del registro 3."},
    };
    for (const Caso& k : casos) {
        const correccion::Pista p = Ejercicios08_Geffe::pista(t, k.fila, k.columna, "");
        EXPECT_EQ(p.regla, k.regla);
        EXPECT_EQ(p.explicacion, k.explicacion);
    }
    Campos periodo = c;
    periodo.back().second = "0";
    EXPECT_EQ(Ejercicios08_Geffe::resolver(periodo).filas(), 16u);
    Campos ninguno = c;
    ninguno.back().second = "-3";
    EXPECT_EQ(Ejercicios08_Geffe::resolver(ninguno).filas(), 0u);
}

// Practice refuses what "&Calcular" refuses: a polynomial or a count that
// does not read, a seed shorter than its register or not of bits.
TEST(EjerciciosSecuencias, GeffeComprobarComoLaVentana) {
    const Campos bien = Ejercicios08_Geffe::ejercicio(12);
    EXPECT_NO_THROW(Ejercicios08_Geffe::comprobar(bien));
    for (const auto& [campo, texto] : std::vector<std::pair<std::string, std::string>>{
             {"Pol1", "1+D+"}, {"semilla2", "1"}, {"semilla3", "1x1x1"}, {"NumBits", "diez"}, {"Pol2", "1"}}) {
        Campos malos = bien;
        for (auto& [nombre, valor] : malos)
            if (nombre == campo) valor = texto;
        EXPECT_ANY_THROW(Ejercicios08_Geffe::comprobar(malos)) << campo;
    }
}

} // namespace
