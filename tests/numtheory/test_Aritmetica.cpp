// SPDX-License-Identifier: GPL-3.0-or-later
// Every named modular power and inverse, driven by one table of cases and by
// properties checked on each of them: the routines share one product, one
// power loop and one Euclid loop, and differ only in their own rules.
#include "numtheory/Aritmetica.h"
#include "numtheory/P01_Exp.h"
#include "numtheory/P02b_ExpInverso.h"
#include "numtheory/Unit_FuncionesComunes.h"
#include "publickey/P10_Diffie.h"
#include "publickey/P10b_Elgamal.h"
#include "publickey/P11_RSA.h"
#include "publickey/P11b_RSA_Aleat.h"
#include "publickey/P12_Mochila.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

enum class Rutina {
    // powers, called as (base, exponent, modulus)
    exp_modular,         // Unit_FuncionesComunes
    exp_rapida,          // P01_Exp
    potencia_modulo_32,  // P10_Diffie
    potencia_modular,    // P11_RSA
    // inverses, called as (number, modulus)
    calc_inverso,        // P02b_ExpInverso (its modulus is A, its number B)
    inverso_rsa,         // P11_RSA
    inverso_elgamal,     // P10b_Elgamal
    inverso_aleatorio,   // P11b_RSA_Aleat
    inverso_mochila,     // P12_Mochila
};

constexpr Rutina kPotencias[] = {Rutina::exp_modular, Rutina::exp_rapida, Rutina::potencia_modulo_32,
                                 Rutina::potencia_modular};
constexpr Rutina kInversos[] = {Rutina::calc_inverso, Rutina::inverso_rsa, Rutina::inverso_elgamal,
                                Rutina::inverso_aleatorio, Rutina::inverso_mochila};

const char* nombre(Rutina r) {
    switch (r) {
        case Rutina::exp_modular: return "Unit_FuncionesComunes::exp_modular";
        case Rutina::exp_rapida: return "P01_Exp::exp_rapida";
        case Rutina::potencia_modulo_32: return "P10_Diffie::potencia_modulo_32";
        case Rutina::potencia_modular: return "P11_RSA::potencia_modular";
        case Rutina::calc_inverso: return "P02b_ExpInverso::calc_inverso";
        case Rutina::inverso_rsa: return "P11_RSA::inverso_modular";
        case Rutina::inverso_elgamal: return "P10b_Elgamal::inverso_modular";
        case Rutina::inverso_aleatorio: return "P11b_RSA_Aleat::inverso_modular";
        case Rutina::inverso_mochila: return "P12_Mochila::inverso_modular";
    }
    return "?";
}

std::int32_t a32(std::int64_t v) { return static_cast<std::int32_t>(v); }

// b^e mod n for the powers.
std::int64_t potencia(Rutina r, std::int64_t b, std::int64_t e, std::int64_t n) {
    switch (r) {
        case Rutina::exp_modular: return Unit_FuncionesComunes::exp_modular(n, e, b);
        case Rutina::exp_rapida: return P01_Exp::exp_rapida(a32(b), a32(e), a32(n)).x;
        case Rutina::potencia_modulo_32: return P10_Diffie::potencia_modulo_32(a32(b), e, a32(n));
        case Rutina::potencia_modular: return P11_RSA::potencia_modular(a32(b), a32(e), a32(n));
        default: throw std::logic_error("not a power");
    }
}

// The inverse of a modulo m for the inverses.
std::int64_t inverso(Rutina r, std::int32_t a, std::int32_t m) {
    switch (r) {
        case Rutina::calc_inverso: return P02b_ExpInverso::calc_inverso(m, a).inverso;
        case Rutina::inverso_rsa: return P11_RSA::inverso_modular(a, m);
        case Rutina::inverso_elgamal: return P10b_Elgamal::inverso_modular(a, m);
        case Rutina::inverso_aleatorio: return P11b_RSA_Aleat::inverso_modular(a, m);
        case Rutina::inverso_mochila: return P12_Mochila::inverso_modular(a, m);
        default: throw std::logic_error("not an inverse");
    }
}

bool es_potencia(Rutina r) { return r <= Rutina::potencia_modular; }

struct Caso {
    Rutina rutina;
    std::int64_t x, y, z;              // power: base, exponent, modulus; inverse: number, modulus (z unused)
    std::optional<std::int64_t> vale;  // the result; empty: std::domain_error
    const char* error = nullptr;       // its exact text, where the case pins it
};

std::ostream& operator<<(std::ostream& os, const Caso& c) {
    os << nombre(c.rutina) << ": ";
    if (es_potencia(c.rutina))
        return os << c.x << "^" << c.y << " mod " << c.z;
    return os << c.x << "^(-1) mod " << c.y;
}

std::int64_t ejecutar(const Caso& c) {
    return es_potencia(c.rutina) ? potencia(c.rutina, c.x, c.y, c.z) : inverso(c.rutina, a32(c.x), a32(c.y));
}

constexpr auto em = Rutina::exp_modular;
constexpr auto er = Rutina::exp_rapida;
constexpr auto p32 = Rutina::potencia_modulo_32;
constexpr auto pm = Rutina::potencia_modular;
constexpr auto ci = Rutina::calc_inverso;
constexpr auto ir = Rutina::inverso_rsa;
constexpr auto ie = Rutina::inverso_elgamal;
constexpr auto ia = Rutina::inverso_aleatorio;
constexpr auto im = Rutina::inverso_mochila;
constexpr std::nullopt_t falla = std::nullopt;

const Caso kCasos[] = {
    // --- exp_modular: the value n - 1 comes back as -1.
    {em, 3, 3, 7, -1},  // 27 mod 7 = 6 = 7 - 1
    {em, 2, 3, 7, 1},
    {em, 2, 7, 15, 8},
    {em, 3, 0, 10, 1},
    {em, 5, 0, 2, -1},   // 1 = 2 - 1
    {em, -3, 3, 7, -6},  // truncating remainders: -27 gives -6, not 1
    {em, 16807, 2147483646, 2147483647, 1},
    // a base that is not reduced: its square needs more than 64 bits
    {em, 4000000000LL, 2, 1000000007, 784},
    {em, -3037000500LL, 1, 2147483647, -889516853},
    {em, 2, 3, 0, falla, "ERROR : El módulo de la potencia debe ser positivo."},
    {em, 2, 3, -7, falla, "ERROR : El módulo de la potencia debe ser positivo."},
    {em, 2, -1, 7, falla, "ERROR : El exponente de la potencia no puede ser negativo."},

    // --- exp_rapida (the step rows are checked with the exercise).
    {er, 3, 5, 7, 5},
    {er, 2, 10, 1000, 24},
    // M = 0: 1 whatever N is, N = 0 included.
    {er, 5, 0, 0, 1},
    {er, -9, 0, 1, 1},
    // M = 1: A mod N.
    {er, 10, 1, 7, 3},
    {er, 10, 1, 1, 0},
    // the sign follows the dividend; a negative N acts like |N|
    {er, -2, 3, 5, -3},
    {er, 3, 5, -7, 5},
    {er, 46340, 2, 46341, 1},  // A = N - 1: the square of -1
    // products beyond 32 bits are formed exactly
    {er, 2147483647, 2, 2147483646, 1},
    {er, kMin32, 1, kMin32, 0},
    {er, 3, -1, 7, falla, "ERROR : El exponente M no puede ser negativo."},
    {er, 3, 1, 0, falla, "ERROR : División por cero (N = 0)."},
    {er, 3, 2, 0, falla, "ERROR : División por cero (N = 0)."},

    // --- potencia_modulo_32 (Diffie-Hellman, ElGamal).
    {p32, 3, 4, 7, 4},
    {p32, -2, 3, 7, -1},  // truncating remainders keep the sign
    {p32, -3, 2, 7, 2},
    {p32, 5, 1, 3, 2},   // the base is not reduced beforehand, but the result is
    {p32, 9, 0, 0, 1},   // e = 0 takes no remainder, even with m = 0
    {p32, 9, 0, 1, 1},
    {p32, 2, 10, 1000, 24},
    {p32, 2, 62, -7, 4},  // a negative modulus: the sign follows the dividend
    {p32, -1, 0x7FFFFFFFFFFFFFFF, 5, -1},
    {p32, kMin32, 2, kMin32, 0},
    {p32, 2147483646, 2, 2147483647, 1},  // products beyond 32 bits are exact
    {p32, 2, 2147483647, 1000, 328},
    {p32, 3, -1, 7, falla, "ERROR : El exponente no puede ser negativo."},  // would never end
    {p32, 3, 1, 0, falla, "ERROR : División por cero (P = 0)."},

    // --- potencia_modular (RSA).
    {pm, 4, 13, 497, 445},
    {pm, 19, 23, 731, 26},
    {pm, 1000, 1, 731, 269},
    {pm, 7, 0, 0, 1},
    {pm, 7, 0, 5, 1},
    {pm, 2147483647, 2, 2147483646, 1},
    {pm, 2147483647, 2147483647, 2147483647, 0},
    {pm, -3, 3, 7, -6},
    {pm, 2, -1, 7, falla, "ERROR : El exponente no puede ser negativo (-1)."},
    {pm, 2, 3, 0, falla, "ERROR : División por cero (N = 0)."},

    // --- calc_inverso: the unreduced coefficient; the remainders must pass 1.
    {ci, 7, 26, 0, -11},
    {ci, 3, 7, 0, -2},
    {ci, 10, 7, 0, -2},
    {ci, -3, 7, 0, 2},
    {ci, 1, 9, 0, 1},
    {ci, 5, 1, 0, 0},
    {ci, 0, 1, 0, falla, "ERROR : El número 0 no tiene inverso."},  // passes the mcd test, then would divide by 0
    {ci, 8, 12, 0, falla, "ERROR : Los números insertados no son primos entre sí."},
    {ci, 3, -7, 0, falla, "ERROR : Los números insertados no son primos entre sí."},  // the remainders end in -1, 0
    {ci, -1, kMin32, 0, falla, "ERROR : El cociente de -2147483648 entre -1 no cabe en 32 bits."},
    {ci, kMin32, -1, 0, falla, "ERROR : El cociente de -2147483648 entre -1 no cabe en 32 bits."},

    // --- the RSA inverse, which ElGamal uses too: 1 or -1 ends it, a negative
    // coefficient is raised by m once, a zero remainder is an error.
    {ir, 23, 672, 0, 263},
    {ir, 695, 672, 0, 263},  // a > m: the first step only swaps the pair
    {ir, 1, 672, 0, 1},
    {ir, 1, 0, 0, 1},
    {ir, 3, 7, 0, 5},
    {ir, 123, 491, 0, 4},
    {ir, 65537, 2147483646, 0, 1431677609},
    // negative, but raising it by this m would leave 32 bits: kept as it is
    {ir, 2, -2147483647, 0, -1073741823},
    {ie, 2, -2147483647, 0, -1073741823},
    {ir, 4, 8, 0, falla, "ERROR : División por cero: 4 no tiene inverso módulo 8."},
    {ir, 22, 672, 0, falla},
    {ir, 5, 0, 0, falla},
    {ir, 0, 5, 0, falla, "ERROR : División por cero: 0 no tiene inverso módulo 5."},
    {ie, 3, 7, 0, 5},
    {ie, 5, 71, 0, 57},
    {ie, 1, 71, 0, 1},
    {ie, 1, 0, 0, 1},
    {ie, 2, 1, 0, 0},
    {ie, 10, 7, 0, 5},
    {ie, 2, 2147483647, 0, 1073741824},  // values beyond 32 bits inside the algorithm
    {ie, -3, 7, 0, 2},                   // a negative coefficient is raised by m
    {ie, -1, 7, 0, 6},                   // the remainders reach -1, not 1
    {ie, -6, 71, 0, 59},
    {ie, 6, 9, 0, falla, "ERROR : División por cero al calcular el inverso de 6 módulo 9."},
    {ie, 0, 7, 0, falla},
    {ie, 4, 0, 0, falla},
    {ie, kMin32, kMin32, 0, falla},

    // --- the random-key variant: never an error; a zero remainder ends it
    // with that step's coefficient, a = 0 gives 0.
    {ia, 23, 672, 0, 263},
    {ia, 695, 672, 0, 263},
    {ia, 1, 672, 0, 1},
    {ia, 0, 672, 0, 0},
    {ia, 0, 0, 0, 0},
    {ia, 4, 8, 0, 6},
    {ia, 22, 672, 0, 336},
    {ia, 5, 0, 0, 0},

    // --- the knapsack variant: as the random-key one, but a = 0 is an error.
    {im, 123, 491, 0, 4},  // 123 * 4 = 492
    {im, 1, 491, 0, 1},
    {im, 23, 672, 0, 263},
    {im, 695, 672, 0, 263},
    {im, 1, 672, 0, 1},
    {im, 1, 0, 0, 1},
    {im, 3, 7, 0, 5},
    {im, 65537, 2147483646, 0, 1431677609},
    {im, 4, 8, 0, 6},  // (8, 4): x = 0 - 2 * 1 = -2, then + 8; no inverse
    {im, 22, 672, 0, 336},
    {im, 0, 491, 0, falla, "ERROR : División por cero: 0 no tiene inverso módulo 491."},
    {im, 0, 5, 0, falla},
};

TEST(PotenciasEInversos, TablaDeCasos) {
    for (const Caso& c : kCasos) {
        if (c.vale) {
            EXPECT_EQ(ejecutar(c), *c.vale) << c;
            continue;
        }
        try {
            const std::int64_t v = ejecutar(c);
            ADD_FAILURE() << c << " gave " << v << " instead of an error";
        } catch (const std::domain_error& e) {
            if (c.error) {
                EXPECT_STREQ(e.what(), c.error) << c;
            }
        }
    }
}

// Independent reference for a power: e multiplications on magnitudes, then
// the sign the truncating remainders leave (that of b^e, unless it is 0).
std::int64_t referencia(std::int64_t b, int e, std::int64_t m) {
    const std::uint64_t mb = b < 0 ? -static_cast<std::uint64_t>(b) : b;
    const std::uint64_t mm = m < 0 ? -static_cast<std::uint64_t>(m) : m;
    std::uint64_t r = 1;
    for (int i = 0; i < e; ++i) r = r * (mb % mm) % mm;  // both factors < 2^32
    const bool negativo = b < 0 && e % 2 == 1;
    return negativo ? -static_cast<std::int64_t>(r) : static_cast<std::int64_t>(r);
}

// What each power makes of the plain value v = b^e mod m: only exp_modular
// has a rule of its own (positive moduli, n - 1 given as -1).
std::optional<std::int64_t> segun_rutina(Rutina r, std::int64_t v, std::int64_t m) {
    if (r != Rutina::exp_modular) return v;
    if (m <= 0) return std::nullopt;
    return v == m - 1 ? -1 : v;
}

TEST(PotenciasEInversos, CadaPotenciaIgualQueMultiplicarRepetidamente) {
    const std::int32_t bases[] = {-1000003, -46341, -7, -2, 0, 1, 2, 3, 10, 46341, 123456789, kMax32, kMin32};
    const std::int32_t modulos[] = {-2147483647, -1000, -13, -1, 1, 2, 7, 13, 71, 65536, 999983, kMax32, kMin32};
    for (const Rutina r : kPotencias) {
        for (const std::int32_t b : bases)
            for (const std::int32_t m : modulos) {
                const auto esperado_en = [&](int e) { return segun_rutina(r, referencia(b, e, m), m); };
                if (!esperado_en(0)) continue;
                for (int e = 0; e <= 40; ++e)
                    ASSERT_EQ(potencia(r, b, e, m), *esperado_en(e)) << nombre(r) << ": " << b << "^" << e << " mod " << m;
            }
        // every small modulus with every base below it
        for (std::int64_t m = 2; m <= 30; ++m)
            for (std::int64_t b = 0; b < m; ++b)
                for (int e = 0; e <= 40; ++e)
                    ASSERT_EQ(potencia(r, b, e, m), *segun_rutina(r, referencia(b, e, m), m))
                        << nombre(r) << ": " << b << "^" << e << " mod " << m;
    }
}

TEST(PotenciasEInversos, MenosUnoAlCuadradoEsUno) {
    for (const Rutina r : kPotencias)
        for (const std::int32_t m : {2, 3, 13, 71, 46340, 46341, 65537, kMax32})
            EXPECT_EQ(potencia(r, m - 1, 2, m), *segun_rutina(r, 1, m)) << nombre(r) << " " << m;
}

TEST(PotenciasEInversos, ExponenteNegativoYModuloCeroSonErrores) {
    for (const Rutina r : kPotencias) {
        EXPECT_THROW(potencia(r, 3, -1, 7), std::domain_error) << nombre(r);
        EXPECT_THROW(potencia(r, 3, kMin32, 7), std::domain_error) << nombre(r);
        EXPECT_THROW(potencia(r, 3, 1, 0), std::domain_error) << nombre(r);
        EXPECT_THROW(potencia(r, 3, 2, 0), std::domain_error) << nombre(r);
    }
}

// Whether the routine promises an inverse of a modulo m: the exercise's
// own test for calc_inverso (its window's mcd, compared with 1 exactly),
// a greatest common divisor of 1 for the others.
bool promete_inverso(Rutina r, std::int32_t a, std::int32_t m) {
    if (r == Rutina::calc_inverso) return Unit_FuncionesComunes::mcd(m, a) == 1;
    return std::gcd(static_cast<std::int64_t>(a), static_cast<std::int64_t>(m)) == 1;
}

// a * x = 1 (mod m) for every pair with an inverse, across the 32-bit range
// and with either sign; the public-key inverses also land in 0 ... m - 1
// for a positive m.
TEST(PotenciasEInversos, CadaInversoLoEs) {
    const std::int32_t valores[] = {1,          -1,         2,      3,      -3,         7,           -7,
                                    5,          26,         71,     -71,    1000,       -1000,       65536,
                                    65537,      1836311903, 1134903170, kMax32, kMax32 - 1, -kMax32, kMin32,
                                    kMin32 + 1, -1134903170, 1000000007};
    for (const Rutina r : kInversos) {
        int probados = 0;
        const auto comprobar = [&](std::int32_t a, std::int32_t m) {
            if (!promete_inverso(r, a, m)) return;
            ++probados;
            const std::int64_t x = inverso(r, a, m);
            const std::int64_t modulo = m < 0 ? -static_cast<std::int64_t>(m) : m;
            const std::int64_t producto = static_cast<std::int64_t>(a) * x % modulo;
            ASSERT_EQ((producto + modulo) % modulo, 1 % modulo) << nombre(r) << ": " << a << " mod " << m;
            if (r == Rutina::calc_inverso) {
                ASSERT_EQ(P02b_ExpInverso::calc_inverso(m, a).filas.back()[2], "1") << a << " mod " << m;
            }
            if (r != Rutina::calc_inverso && m > 1) {
                EXPECT_GE(x, 0) << nombre(r) << ": " << a << " mod " << m;
                EXPECT_LT(x, m) << nombre(r) << ": " << a << " mod " << m;
            }
        };
        for (const std::int32_t a : valores)
            for (const std::int32_t m : valores) comprobar(a, m);
        for (const std::int32_t m : {7, -7, -12, 71, -71, 1000, -1000, 65537, kMax32, -kMax32, kMin32})
            for (std::int32_t a = -300; a <= 300; ++a) comprobar(a, m);
        EXPECT_GT(probados, 1000) << nombre(r);
    }
}

// Without an inverse the RSA and ElGamal inverses fail and the random-key
// one never does; the knapsack one fails at a = 0 only.
TEST(PotenciasEInversos, SinInverso) {
    for (const auto& [a, m] : {std::pair{6, 9}, std::pair{4, 8}, std::pair{22, 672}, std::pair{5, 0},
                               std::pair{kMin32, kMin32}, std::pair{-6, 9}}) {
        for (const Rutina r : {Rutina::inverso_rsa, Rutina::inverso_elgamal})
            EXPECT_THROW(inverso(r, a, m), std::domain_error) << nombre(r) << ": " << a << " mod " << m;
        EXPECT_NO_THROW(inverso(Rutina::inverso_aleatorio, a, m)) << a << " mod " << m;
        EXPECT_NO_THROW(inverso(Rutina::inverso_mochila, a, m)) << a << " mod " << m;
    }
    for (const std::int32_t m : {0, 1, 5, 491, -7, kMin32}) {
        EXPECT_EQ(inverso(Rutina::inverso_aleatorio, 0, m), 0) << m;
        for (const Rutina r : {Rutina::calc_inverso, Rutina::inverso_rsa, Rutina::inverso_elgamal,
                               Rutina::inverso_mochila})
            EXPECT_THROW(inverso(r, 0, m), std::domain_error) << nombre(r) << ": 0 mod " << m;
    }
}

} // namespace

// The product in two 64-bit words, the one built where the compiler has no
// 128-bit integer: the truncating remainder of products far past 64 bits,
// at the ends of the range and with every sign, worked out beforehand.
TEST(ProductoModular, EnDosPalabrasDa) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const struct {
        std::int64_t a, b, n, resto;
    } casos[] = {
        {kMin, kMin, kMax, 1},
        {kMax, kMax, kMin, 1},
        {kMin, -1, 7, 1},
        {-3, kMax, 1000000007, -873516009},
        {std::int64_t{1} << 62, (std::int64_t{1} << 62) + 1, -((std::int64_t{1} << 61) - 1), 6},
        {kMax, kMin, -1, 0},
        {kMin, kMax, 1, 0},
        {kMax, -kMax, (std::int64_t{1} << 32) + 15, -1073754260},
        {-(std::int64_t{1} << 40) + 3, (std::int64_t{1} << 50) - 7, -(std::int64_t{1} << 62) - 11, -4608300619172675616},
        {3037000500, 3037000500, kMax, 145474193},
        {0, kMin, 5, 0},
        {-6, 4, 5, -4},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(aritmetica::producto_modular_64(c.a, c.b, c.n), c.resto) << c.a << " * " << c.b << " mod " << c.n;
        EXPECT_EQ(aritmetica::producto_modular(c.a, c.b, c.n), c.resto) << c.a << " * " << c.b << " mod " << c.n;
    }
    EXPECT_THROW(aritmetica::producto_modular_64(kMax, kMax, 0), std::domain_error);
}

// And it agrees with the product the build uses on a spread of values whose
// products overflow 64 bits, where both forms exist.
TEST(ProductoModular, EnDosPalabrasIgualQueElDelCompilador) {
    std::uint64_t x = 0x9E3779B97F4A7C15u;  // a simple xorshift walk over the whole range
    const auto siguiente = [&x] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return static_cast<std::int64_t>(x);
    };
    for (int i = 0; i < 20000; ++i) {
        const std::int64_t a = siguiente(), b = siguiente();
        std::int64_t n = siguiente() >> (i % 63);
        if (n == 0) n = 3;
        ASSERT_EQ(aritmetica::producto_modular_64(a, b, n), aritmetica::producto_modular(a, b, n))
            << a << " * " << b << " mod " << n;
    }
}
