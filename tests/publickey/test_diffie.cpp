// The 32-bit modular power and the Diffie-Hellman exchange built on it.
#include "publickey/P10_Diffie.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>

using P10_Diffie::intercambiar;
using P10_Diffie::potencia_modulo_32;

namespace {

// Independent reference: e repeated multiplications on magnitudes, then the
// sign the truncating remainders leave (that of b^e, unless the value is 0).
std::int64_t referencia(std::int64_t b, int e, std::int64_t m) {
    const std::uint64_t mb = b < 0 ? -static_cast<std::uint64_t>(b) : b;
    const std::uint64_t mm = m < 0 ? -static_cast<std::uint64_t>(m) : m;
    std::uint64_t r = 1;
    for (int i = 0; i < e; ++i) r = r * (mb % mm) % mm;  // both factors < 2^32
    const bool negativo = b < 0 && e % 2 == 1;
    return negativo ? -static_cast<std::int64_t>(r) : static_cast<std::int64_t>(r);
}

} // namespace

TEST(PotenciaModulo32, Casos) {
    struct Caso {
        std::int32_t b;
        std::int64_t e;
        std::int32_t m, esperado;
    };
    const Caso casos[] = {
        {3, 4, 7, 4},
        {-2, 3, 7, -1},            // truncating remainders keep the sign
        {-3, 2, 7, 2},
        {5, 1, 3, 2},              // the base is not reduced beforehand, but the result is
        {9, 0, 0, 1},              // e = 0 takes no remainder, even with m = 0
        {9, 0, 1, 1},
        {2, 10, 1000, 24},
        {2, 62, -7, 4},            // a negative modulus: the sign follows the dividend
        {-1, 0x7FFFFFFFFFFFFFFF, 5, -1},
        {INT32_MIN, 2, INT32_MIN, 0},
        {2147483646, 2, 2147483647, 1},  // products beyond 32 bits are exact
        {2, 2147483647, 1000, 328},
    };
    for (const auto& c : casos)
        EXPECT_EQ(potencia_modulo_32(c.b, c.e, c.m), c.esperado) << c.b << "^" << c.e << " mod " << c.m;
}

TEST(PotenciaModulo32, MenosUnoAlCuadradoEsUno) {
    for (std::int32_t m : {2, 3, 13, 71, 46340, 65537, 2147483647})
        EXPECT_EQ(potencia_modulo_32(m - 1, 2, m), 1) << m;
}

TEST(PotenciaModulo32, CoincideConLaMultiplicacionRepetida) {
    for (std::int32_t b : {-1000003, -46341, -7, -2, 0, 1, 2, 3, 10, 46341, 123456789, INT32_MAX, INT32_MIN})
        for (std::int32_t m : {-2147483647, -1000, -13, -1, 1, 2, 7, 13, 71, 65536, 999983, INT32_MAX, INT32_MIN})
            for (int e = 0; e <= 40; ++e)
                ASSERT_EQ(potencia_modulo_32(b, e, m), referencia(b, e, m)) << b << "^" << e << " mod " << m;
}

TEST(PotenciaModulo32, Errores) {
    EXPECT_THROW(potencia_modulo_32(3, -1, 7), std::domain_error);  // would never end
    try {
        potencia_modulo_32(3, 1, 0);
        FAIL() << "P = 0 divides by zero";
    } catch (const std::domain_error& e) {
        EXPECT_STREQ(e.what(), "ERROR : División por cero (P = 0).");
    }
}

TEST(Intercambio, LineasDeAmbosUsuarios) {
    const auto r = intercambiar(4, 13, 3, 5);
    EXPECT_EQ(r.yi, 12);
    EXPECT_EQ(r.yj, 10);
    EXPECT_EQ(r.K, 12);
    EXPECT_EQ(r.linea_i, "A ->   4^3(mod 13) = 12          Clave A  :  4^(3*5) (mod 13) = 12");
    EXPECT_EQ(r.linea_j, "B ->   4^5(mod 13) = 10          Clave B  :  4^(5*3) (mod 13) = 12");

    const auto n = intercambiar(-2, 7, 3, 1);
    EXPECT_EQ(n.linea_i, "A ->   -2^3(mod 7) = -1          Clave A  :  -2^(3*1) (mod 7) = -1");
}

TEST(Intercambio, ExponentesCeroDanUnoInclusoConPCero) {
    const auto r = intercambiar(5, 0, 0, 0);
    EXPECT_EQ(r.yi, 1);
    EXPECT_EQ(r.yj, 1);
    EXPECT_EQ(r.K, 1);
}

// The key is A^(Xi*Xj) with the product formed in 64 bits: it equals each
// user's power of the other's public value, also when Xi*Xj leaves 32 bits.
TEST(Intercambio, LaClaveEsLaDeAmbosLados) {
    struct Caso {
        std::int32_t A, P, Xi, Xj;
    };
    const Caso casos[] = {{4, 13, 3, 5}, {3, 2147483647, 2147483646, 2147483645}, {7, 71, 100000, 99999},
                          {5, 1000003, 65536, 65536}};
    for (const auto& c : casos) {
        const auto r = intercambiar(c.A, c.P, c.Xi, c.Xj);
        EXPECT_EQ(r.K, potencia_modulo_32(r.yi, c.Xj, c.P)) << c.Xi << "*" << c.Xj;
        EXPECT_EQ(r.K, potencia_modulo_32(r.yj, c.Xi, c.P)) << c.Xi << "*" << c.Xj;
    }
}

TEST(Intercambio, ExponenteNegativoRechazado) {
    for (auto [Xi, Xj] : {std::pair{-1, 5}, std::pair{3, -1}, std::pair{INT32_MIN, INT32_MIN}})
        EXPECT_THROW(intercambiar(4, 13, Xi, Xj), std::domain_error) << Xi << " " << Xj;
    EXPECT_THROW(intercambiar(4, 0, 3, 5), std::domain_error);
}
