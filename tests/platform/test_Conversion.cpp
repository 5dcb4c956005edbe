// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Conversion.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// Feeds text to the integer and real conversions and checks the value or the std::invalid_argument
// that results. Integer cases are a table of CasoEntero, run one by one through a parameterised
// test; separate tests cover the error message, the formatting of integers and the parsing of
// reals. The locale test changes state of the whole process, so it saves the locale first and puts
// it back at the end.
struct CasoEntero {
    std::string texto;
    std::optional<std::int32_t> valor;  // nullopt: the conversion fails
};

// GoogleTest finds this by argument type, so it must stay in the same namespace as CasoEntero. It
// makes a failing case show its text in quotes, where stray spaces are visible.
void PrintTo(const CasoEntero& c, std::ostream* os) { *os << "'" << c.texto << "'"; }

class TextoAEntero : public ::testing::TestWithParam<CasoEntero> {};

TEST_P(TextoAEntero, ConvierteOFalla) {
    const auto& c = GetParam();
    if (c.valor) {
        EXPECT_EQ(conversion::texto_a_entero(c.texto), *c.valor) << "'" << c.texto << "'";
    } else {
        EXPECT_THROW(conversion::texto_a_entero(c.texto), std::invalid_argument) << "'" << c.texto << "'";
    }
}

// Decimal text must fit a signed 32-bit integer, but hexadecimal is read as a 32-bit pattern, so
// $FFFFFFFF is -1. Leading zeros do not count toward the limit: $000000001 passes and $100000000
// fails. The minimum is written -2147483647 - 1 because 2147483648 does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(
    Reglas, TextoAEntero,
    ::testing::Values(
        CasoEntero{"12", 12}, CasoEntero{" 12", 12}, CasoEntero{"   -7", -7}, CasoEntero{"+5", 5},
        CasoEntero{"-0", 0}, CasoEntero{"007", 7}, CasoEntero{"2147483647", 2147483647},
        CasoEntero{"-2147483648", -2147483647 - 1}, CasoEntero{"$1F", 31}, CasoEntero{"x1f", 31},
        CasoEntero{"X10", 16}, CasoEntero{"0x10", 16}, CasoEntero{"0XfF", 255}, CasoEntero{" $D", 13},
        CasoEntero{"$FFFFFFFF", -1}, CasoEntero{"$80000000", -2147483647 - 1}, CasoEntero{"$000000001", 1},
        CasoEntero{"0", 0},
        // failures
        CasoEntero{"", std::nullopt}, CasoEntero{"   ", std::nullopt}, CasoEntero{"12 ", std::nullopt},
        CasoEntero{"1.5", std::nullopt}, CasoEntero{"2147483648", std::nullopt},
        CasoEntero{"-2147483649", std::nullopt}, CasoEntero{"99999999999999999999", std::nullopt},
        CasoEntero{"+", std::nullopt}, CasoEntero{"-", std::nullopt}, CasoEntero{"12a", std::nullopt},
        CasoEntero{"a12", std::nullopt}, CasoEntero{"$", std::nullopt}, CasoEntero{"0x", std::nullopt},
        CasoEntero{"$100000000", std::nullopt}, CasoEntero{"-$10", std::nullopt}, CasoEntero{"+0x10", std::nullopt},
        CasoEntero{"$1G", std::nullopt}, CasoEntero{"\t12", std::nullopt}, CasoEntero{"1 2", std::nullopt},
        CasoEntero{"- 1", std::nullopt}));

TEST(TextoAEntero, ElMensajeNombraElTexto) {
    try {
        // Reaching FAIL() means that nothing was thrown.
        conversion::texto_a_entero("12 ");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "'12 ' no es un valor entero válido.");
    }
    try {
        conversion::texto_a_entero("\xD1");  // Ñ, a Windows-1252 byte: the message is UTF-8
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "'Ñ' no es un valor entero válido.");
    }
    try {
        conversion::texto_a_entero(std::string(1000000, '1'));  // a huge paste
        FAIL();
    } catch (const std::invalid_argument& e) {
        // The message quotes only the first 40 characters and then an ellipsis, so its length
        // stays bounded.
        EXPECT_EQ(std::string(e.what()), "'" + std::string(40, '1') + "…' no es un valor entero válido.");
    }
}

TEST(EnteroATexto, DecimalConSigno) {
    EXPECT_EQ(conversion::entero_a_texto(0), "0");
    EXPECT_EQ(conversion::entero_a_texto(-2147483648LL), "-2147483648");
    // This is 2^53 + 1, which a double cannot hold; a detour through floating point would end in
    // 2.
    EXPECT_EQ(conversion::entero_a_texto(9007199254740993LL), "9007199254740993");
}

// The tolerance is read the same whatever the process locale: under a
// Spanish locale (as Qt sets it from the environment) a C-library parse
// would stop at "." and read "1.5" as 1.
TEST(TextoAReal, NoDependeDelLocale) {
    const char* anterior = std::setlocale(LC_ALL, nullptr);
    const std::string guardado = anterior ? anterior : "C";
    // The Spanish locale under the names the C libraries give it: glibc and
    // the BSDs, then Windows' C runtime. Linux machines (the test command
    // generates es_ES.UTF-8) must have it; elsewhere the test says it has
    // nothing to run.
    bool espanol = false;
    for (const char* nombre : {"es_ES.UTF-8", "es_ES.utf8", "es_ES", "es-ES", "Spanish_Spain.1252", "Spanish"})
        if (std::setlocale(LC_ALL, nombre)) {
            espanol = true;
            break;
        }
#if defined(__linux__)
    ASSERT_TRUE(espanol) << "the es_ES.UTF-8 locale is not installed";
#else
    if (!espanol) GTEST_SKIP() << "this C library has no Spanish locale under any of its names";
#endif
#if defined(__EMSCRIPTEN__)
    // The WebAssembly build's C library (musl) keeps "." under every locale:
    // there is no comma to be misled by.
    if (std::string_view(std::localeconv()->decimal_point) != ",") {
        std::setlocale(LC_ALL, guardado.c_str());
        GTEST_SKIP() << "this C library (musl) keeps the decimal point under the Spanish locale";
    }
#endif
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the Spanish locale set does not use a decimal comma";
    const struct {
        const char* texto;
        double valor;
    } casos[] = {{"1,5", 1.5}, {"1.5", 1.5}, {"0,5", 0.5}, {"0.5", 0.5}, {" -2,25 ", -2.25}, {"+3.75", 3.75},
                 {"1,5E2", 150.0}, {"2.5e-1", 0.25}, {",125", 0.125}, {"1.", 1.0}, {"1e-400", 0.0}};
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(conversion::texto_a_real(c.texto), c.valor) << c.texto;
    for (const char* malo : {"inf", "nan", "1.5x", "1,5 x", "1e999", "0.0001e400", "1,0.0", "0x10"})
        EXPECT_THROW(conversion::texto_a_real(malo), std::invalid_argument) << malo;
    std::setlocale(LC_ALL, guardado.c_str());
}

// The same rules under whatever locale the process has. A separator may lead the digits but not
// stand alone or appear twice, and an exponent needs digits.
TEST(TextoAReal, AceptaComaYPunto) {
    EXPECT_DOUBLE_EQ(conversion::texto_a_real("1,0"), 1.0);
    EXPECT_DOUBLE_EQ(conversion::texto_a_real("1.0"), 1.0);
    EXPECT_DOUBLE_EQ(conversion::texto_a_real(" 0,5 "), 0.5);
    EXPECT_DOUBLE_EQ(conversion::texto_a_real("-2"), -2.0);
    EXPECT_DOUBLE_EQ(conversion::texto_a_real(",25"), 0.25);
    EXPECT_DOUBLE_EQ(conversion::texto_a_real("1,5E2"), 150.0);
    for (const char* malo : {"", " ", "abc", "1,0,0", "1e", "1e+", ",", "1,5x", "1e999"})
        EXPECT_THROW(conversion::texto_a_real(malo), std::invalid_argument) << malo;
}

} // namespace
