// SPDX-License-Identifier: GPL-3.0-or-later
// The reading and writing of reals in the C form: the routines of our own,
// which stand in where the C++ library lacks the floating-point
// from_chars/to_chars, give what the library gives, under the C locale and
// under a Spanish one (decimal comma), digit for digit.
#include "platform/RealesC.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

struct CasoLectura {
    const char* texto;
    std::size_t leidos;  // characters read
    std::errc error;
    double valor;        // when error is errc{} (NAN: not a number)
};

const CasoLectura kLecturas[] = {
    {"1.5", 3, {}, 1.5},
    {"-2.25", 5, {}, -2.25},
    {"0.1", 3, {}, 0.1},
    {".5", 2, {}, 0.5},
    {"5.", 2, {}, 5.0},
    {"1e3", 3, {}, 1000.0},
    {"2.5E-1", 6, {}, 0.25},
    {"123abc", 3, {}, 123.0},
    {"1e", 1, {}, 1.0},
    {"1e+", 1, {}, 1.0},
    {"1,5", 1, {}, 1.0},
    {"0x10", 1, {}, 0.0},
    {"9007199254740993", 16, {}, 9007199254740992.0},  // 2^53 + 1 rounds to even
    {"2.2250738585072011e-308", 23, {}, 2.2250738585072011e-308},
    {"1.7976931348623157e308", 22, {}, 1.7976931348623157e308},
    {"4.9e-324", 8, {}, 4.9e-324},  // subnormal: kept
    {"1.7976931348623159e308", 22, std::errc::result_out_of_range, 0},
    {"1e999", 5, std::errc::result_out_of_range, 0},
    {"1e-400", 6, std::errc::result_out_of_range, 0},
    {"2e-324", 6, std::errc::result_out_of_range, 0},  // rounds to zero
    {"inf", 3, {}, INFINITY},
    {"-Infinity", 9, {}, -INFINITY},
    {"nan", 3, {}, NAN},
    {"-", 0, std::errc::invalid_argument, 0},
    {"+1", 0, std::errc::invalid_argument, 0},
    {" 1", 0, std::errc::invalid_argument, 0},
    {".", 0, std::errc::invalid_argument, 0},
    {"", 0, std::errc::invalid_argument, 0},
};

void comprobar_lectura(const CasoLectura& c, decltype(&reales_c::leer) leer, const char* quien) {
    const char* inicio = c.texto;
    const char* fin = c.texto + std::strlen(c.texto);
    double valor = -7.0;
    const reales_c::Lectura l = leer(inicio, fin, valor);
    EXPECT_EQ(l.error, c.error) << quien << " '" << c.texto << "'";
    EXPECT_EQ(static_cast<std::size_t>(l.fin - inicio), c.leidos) << quien << " '" << c.texto << "'";
    if (c.error != std::errc{}) {
        EXPECT_EQ(valor, -7.0) << quien << " '" << c.texto << "': a failed reading leaves the value";
    } else if (std::isnan(c.valor)) {
        EXPECT_TRUE(std::isnan(valor)) << quien << " '" << c.texto << "'";
    } else {
        EXPECT_EQ(valor, c.valor) << quien << " '" << c.texto << "'";
    }
}

struct CasoEntero {
    double valor;
    const char* texto;
};

const CasoEntero kEnteros[] = {
    {0.0, "0"},
    {7.0, "7"},
    {1e15, "1000000000000000"},
    {9007199254740992.0, "9007199254740992"},
    {1e23, "99999999999999991611392"},
    {1.7976931348623157e308,
     "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687817154045"
     "89535143824642343213268894641827684675467035375169860499105765512820762454900903893289440758685084551339423"
     "04583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368"},
};

// The locales the cases run under: C, and the Spanish one where the C
// library has it under one of its names.
std::vector<std::string> locales() {
    std::vector<std::string> nombres{"C"};
    const std::string anterior = std::setlocale(LC_ALL, nullptr);
    for (const char* nombre : {"es_ES.UTF-8", "es_ES.utf8", "es_ES", "Spanish_Spain.1252"})
        if (std::setlocale(LC_ALL, nombre)) {
            nombres.push_back(nombre);
            break;
        }
    std::setlocale(LC_ALL, anterior.c_str());
    return nombres;
}

// Finite doubles of every magnitude, in the shortest C form that reads back
// exactly (17 significant digits), written under the C locale.
std::vector<std::string> textos_al_azar() {
    std::mt19937_64 azar(20270104);
    std::vector<std::string> textos;
    while (textos.size() < 2000) {
        const std::uint64_t bits = azar();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) continue;
        char texto[40];
        std::snprintf(texto, sizeof texto, "%.17g", v);
        textos.emplace_back(texto);
    }
    return textos;
}

TEST(RealesC, LeenYEscribenLoMismoEnCadaLocale) {
    const std::string anterior = std::setlocale(LC_ALL, nullptr);
    const std::vector<std::string> al_azar = textos_al_azar();
    for (const std::string& locale : locales()) {
        SCOPED_TRACE("locale " + locale);
        ASSERT_TRUE(std::setlocale(LC_ALL, locale.c_str()));
        for (const CasoLectura& c : kLecturas) {
            comprobar_lectura(c, &reales_c::leer, "leer");
            comprobar_lectura(c, &reales_c::leer_propio, "leer_propio");
        }
        for (const CasoEntero& c : kEnteros) {
            EXPECT_EQ(reales_c::entero(c.valor), c.texto);
            EXPECT_EQ(reales_c::entero_propio(c.valor), c.texto);
        }
        for (const std::string& t : al_azar) {
            double de_biblioteca = 0, propio = 0;
            const auto a = reales_c::leer(t.data(), t.data() + t.size(), de_biblioteca);
            const auto b = reales_c::leer_propio(t.data(), t.data() + t.size(), propio);
            EXPECT_TRUE(a.error == b.error && a.fin == b.fin && de_biblioteca == propio) << t;
        }
        // Every whole power of two a double holds, written alike by both.
        for (int e = 0; e <= 1023; ++e) {
            const double v = std::ldexp(1.0, e);
            EXPECT_EQ(reales_c::entero_propio(v), reales_c::entero(v)) << "2^" << e;
        }
    }
    std::setlocale(LC_ALL, anterior.c_str());
}

} // namespace
