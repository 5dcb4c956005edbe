#include "numtheory/P02b_ExpInverso.h"
#include "numtheory/Unit_FuncionesComunes.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using P02b_ExpInverso::calc_inverso;
using P02b_ExpInverso::Fila;

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

TEST(CalcInverso, FilasYResultado) {
    struct Caso { std::int32_t a, b, inverso; std::vector<Fila> filas; };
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

TEST(CalcInverso, SinInversoEsUnError) {
    EXPECT_THROW(calc_inverso(1, 0), std::domain_error);   // passes the mcd test, then would divide by 0
    EXPECT_THROW(calc_inverso(12, 8), std::domain_error);  // not coprime
    EXPECT_THROW(calc_inverso(-7, 3), std::domain_error);  // mcd -1: the remainders end in -1, 0
    EXPECT_THROW(calc_inverso(kMin32, -1), std::domain_error);
    EXPECT_THROW(calc_inverso(-1, kMin32), std::domain_error);
}

// B * X = 1 (mod A) for coprime pairs across the whole 32-bit range.
TEST(CalcInverso, EsElInverso) {
    const std::int32_t valores[] = {1, -1, 2, 3, -3, 7, 26, 65537, 1836311903, 1134903170, kMax32, kMax32 - 1,
                                    kMin32, kMin32 + 1, -1134903170, 1000000007};
    int probados = 0;
    for (const auto a : valores) {
        for (const auto b : valores) {
            if (Unit_FuncionesComunes::mcd(a, b) != 1) continue;
            ++probados;
            const auto r = calc_inverso(a, b);
            EXPECT_EQ((static_cast<std::int64_t>(b) * r.inverso - 1) % a, 0) << a << ", " << b;
            EXPECT_EQ(r.filas.back()[2], "1");
        }
    }
    EXPECT_GT(probados, 50);
}

} // namespace
