// SPDX-License-Identifier: GPL-3.0-or-later
// The Geffe generator computation: registers, combining function, period.
#include "sequences/Recurrencias.h"
#include "sequences/P08_Geffe.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

using namespace P08_Geffe;

// Each term D^e becomes tap L + 1 - e, a position in the state counted from 1 at the output end:
// with L = 6, the exponents 1, 3 and 6 give 6, 4 and 1. L is the highest exponent wherever it
// stands in the text.
TEST(Geffe, PreparacionYPasoDelRegistro) {
    struct Caso {
        const char* polinomio;
        std::int32_t L;
        std::vector<std::int32_t> tomas;
    };
    // Taps follow the order of the text, so "D3+D1" gives 1, 3, and a repeated term stays twice
    // instead of cancelling. The constant 1 adds no tap, which leaves "1" with an empty register.
    for (const Caso& c : {Caso{"1+D1+D3+D6", 6, {6, 4, 1}}, Caso{"D3+D1", 3, {1, 3}}, Caso{"1+D2+D2+D5", 5, {4, 4, 1}},
                          Caso{"1+D1+D100", 100, {100, 1}}, Caso{"1", 0, {}}}) {
        const registro_lfsr R = preparar_registro(c.polinomio);
        EXPECT_EQ(R.L, c.L) << c.polinomio;
        EXPECT_EQ(R.tomas, c.tomas) << c.polinomio;
        EXPECT_EQ(R.num_tomas, static_cast<std::int32_t>(c.tomas.size()));
    }
    for (const char* malo : {"1+D1x", "1+D+D3", "1+D-2"}) EXPECT_THROW(preparar_registro(malo), std::invalid_argument) << malo;

    // 1+D1+D3, state b1 b2 b3 = 1 1 0: out b1, new state b2 b3 (b3 + b1).
    const registro_lfsr R = preparar_registro("1+D1+D3");
    std::string estado = estado_inicial("0110", R);
    EXPECT_EQ(estado, "110");  // the last L characters of a longer seed
    EXPECT_EQ(paso_registro(estado, R), '1');
    EXPECT_EQ(estado, "101");
}

// The exact text is compared, so a plain EXPECT_THROW would not do. The third argument of
// estado_inicial is the number the message names, and the position of a bad character counts from
// 1: the 'a' of "10a01" is in position 3.
TEST(Geffe, SemillasRechazadas) {
    const registro_lfsr R = preparar_registro("1+D1+D5");
    struct Caso {
        std::string semilla;
        registro_lfsr R;
        const char* mensaje;
    };
    for (const Caso& c :
         {Caso{"101", R, "ERROR : La semilla 2 tiene 3 bits y el registro es de longitud 5; la semilla debe tener al menos 5 bits."},
          Caso{"10a01", R, "ERROR : La semilla 2 contiene el carácter 'a' en la posición 3; solo se admiten los caracteres 0 y 1."},
          Caso{"1", preparar_registro("1"),
               "ERROR : El polinomio 2 no tiene ningún término de grado positivo: el registro tendría longitud 0."}}) {
        try {
            estado_inicial(c.semilla, c.R, 2);
            // Reached when the seed is accepted, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << c.semilla;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.mensaje);
        }
    }
}

TEST(Geffe, CombinacionYAritmetica) {
    // The three bits of x run through the whole truth table, x1 being the lowest: x = 5 gives x1 =
    // 1, x2 = 0, x3 = 1, and z = x3 = 1.
    for (int x = 0; x < 8; ++x) {
        const char x1 = '0' + (x & 1), x2 = '0' + ((x >> 1) & 1), x3 = '0' + ((x >> 2) & 1);
        EXPECT_EQ(combinar_geffe(x1, x2, x3), x1 == '1' ? x3 : x2) << x1 << x2 << x3;
    }
    EXPECT_THROW(combinar_geffe('1', 'x', '0'), std::invalid_argument);

    EXPECT_EQ(potencia_entera(2, 10), 1024);
    EXPECT_EQ(potencia_entera(7, 0), 1);
    EXPECT_EQ(potencia_entera(7, -3), 1);
    // -2^31 still fits in 32 bits while 2^31 does not. It is written as a subtraction because
    // 2147483648 is too large for an int literal.
    EXPECT_EQ(potencia_entera(-2, 31), -2147483647 - 1);
    EXPECT_EQ(potencia_entera(-1, 2147483647), -1);  // at once, not after 2^31 rounds
    EXPECT_EQ(potencia_entera(0, 2147483647), 0);
    EXPECT_THROW(potencia_entera(2, 31), std::domain_error);

    EXPECT_EQ(criba_primos(30), (std::vector<std::int32_t>{2, 3, 5, 7, 11, 13, 17, 19, 23, 29}));
    // The upper bound itself is included.
    EXPECT_EQ(criba_primos(2), (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(criba_primos(1).empty());
}

// The period expected is the least common multiple of the 2^L - 1. Lengths 2, 4 and 3 give 3, 15
// and 7, hence 105 and not the product 315; with 26 and 13, 2^13 - 1 divides 2^26 - 1 and adds
// nothing.
TEST(Geffe, Periodo) {
    struct Caso {
        std::int32_t L1, L2, L3;
        std::int64_t periodo;
    };
    for (const Caso& c : {Caso{6, 5, 10, 63 * 11 * 31}, Caso{1, 1, 1, 1}, Caso{10, 9, 7, 66'389'631}, Caso{2, 4, 3, 105},
                          Caso{6, 6, 4, 315}, Caso{12, 1, 1, 4095}, Caso{26, 13, 1, 67'108'863},
                          Caso{26, 11, 1, 67'108'863LL * 2047},
                          Caso{26, 2, 1, 67'108'863}})
        if (c.periodo <= Recurrencias::kMaxBits) EXPECT_EQ(periodo_geffe(c.L1, c.L2, c.L3), c.periodo) << c.L1 << " " << c.L2 << " " << c.L3;
        else EXPECT_THROW(periodo_geffe(c.L1, c.L2, c.L3), std::domain_error) << c.L1 << " " << c.L2 << " " << c.L3;
    EXPECT_THROW(periodo_geffe(27, 1, 1), std::domain_error);
    EXPECT_THROW(periodo_geffe(99, 5, 3), std::domain_error);
    EXPECT_THROW(periodo_geffe(0, 5, 3), std::domain_error);
}

TEST(Geffe, GeneracionIgualQuePasoAPaso) {
    // The generator against the registers stepped one bit at a time.
    std::mt19937 g(11);
    for (int vuelta = 0; vuelta < 40; ++vuelta) {
        std::array<registro_lfsr, 3> R;
        std::array<std::string, 3> estados;
        for (std::size_t i = 0; i < 3; ++i) {
            const int grado = 1 + static_cast<int>(g() % 24);
            std::string pol = "1";
            for (int e = 1; e < grado; ++e)
                if (g() % 3 == 0) pol += "+D" + std::to_string(e);
            // The top term is always present, so L equals grado and a seed of grado bits fits
            // exactly.
            pol += "+D" + std::to_string(grado);
            R[i] = preparar_registro(pol);
            std::string semilla;
            for (int j = 0; j < grado; ++j) semilla += static_cast<char>('0' + g() % 2);
            estados[i] = estado_inicial(semilla, R[i]);
        }
        const std::int64_t k = g() % 4000;
        std::string esperado;
        // paso_registro changes the state it is given, so the reference steps a copy and
        // generar_geffe still gets the initial states.
        std::array<std::string, 3> e = estados;
        for (std::int64_t j = 0; j < k; ++j) {
            // All three registers advance at every step, also the one whose bit is not chosen.
            const char x1 = paso_registro(e[0], R[0]), x2 = paso_registro(e[1], R[1]), x3 = paso_registro(e[2], R[2]);
            esperado += combinar_geffe(x1, x2, x3);
        }
        ASSERT_EQ(generar_geffe(estados, R, k), esperado) << vuelta;
    }
}

// With 1+D1 the single bit feeds itself back, so the registers give 1, 0 and 1 forever and x1 = 1
// lets x3 = 1 out each time. A count of zero or less gives an empty text, not an error.
TEST(Geffe, CuentasLimite) {
    const std::array<registro_lfsr, 3> R{preparar_registro("1+D1"), preparar_registro("1+D1"), preparar_registro("1+D1")};
    const std::array<std::string, 3> estados{"1", "0", "1"};
    EXPECT_EQ(generar_geffe(estados, R, 0), "");
    EXPECT_EQ(generar_geffe(estados, R, -5), "");
    EXPECT_EQ(generar_geffe(estados, R, 3), "111");
    EXPECT_THROW(generar_geffe(estados, R, Recurrencias::kMaxBits + 1), std::domain_error);
}
