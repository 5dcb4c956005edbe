// SPDX-License-Identifier: GPL-3.0-or-later
// Arguments the windows never pass but the routines' contracts allow: each
// is refused with an exception instead of overflowing or running unbounded.
#include "sequences/P06_Golom.h"
#include "sequences/BitsEmpaquetados.h"
#include "sequences/P08_Geffe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// Calls routines with arguments at and beyond the limits of their contracts. One test runs a table
// of calls that must throw; the other uses values just inside those limits and checks the results,
// so that a refusal that is too broad also fails.
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

struct Rechazo {
    const char* llamada;
    // Holds the call unrun, so the exception appears inside the loop's assertion and not while the
    // table is being built.
    std::function<void()> ejecutar;
};

TEST(EntradasRechazadas, CadaLlamadaSeRechazaSinComportamientoIndefinido) {
    const std::vector<std::uint64_t> dos_palabras(2, 0x5555555555555555ull);
    // The array has 128 bits: 100 + 29 ends one bit too far, while kMax64 - 10 + 100 would
    // overflow if the end were computed by adding.
    const Rechazo casos[] = {
        {"postulado_g2 con cuentas que desbordan",
         [] { P06_Golom::postulado_g2({{kMax64, 0}, {1, 0}}, 1.0); }},
        {"postulado_g2 con una racha de longitud con cuentas que desbordan",
         [] { P06_Golom::postulado_g2({{kMax64, 1}}, 1.0); }},
        {"postulado_g2 con una cuenta negativa", [] { P06_Golom::postulado_g2({{-1, 0}}, 1.0); }},
        {"bits_a_texto desde INT64_MAX - 10", [&] { BitsEmpaquetados::bits_a_texto(dos_palabras, kMax64 - 10, 100); }},
        {"bits_a_texto más allá del final", [&] { BitsEmpaquetados::bits_a_texto(dos_palabras, 100, 29); }},
        {"bits_a_texto desde una posición negativa", [&] { BitsEmpaquetados::bits_a_texto(dos_palabras, -1, 5); }},
        {"criba_primos(2147483647)", [] { P08_Geffe::criba_primos(2147483647); }},
        {"criba_primos por encima del límite", [] { P08_Geffe::criba_primos(P08_Geffe::kMaxCriba + 1); }},
    };
    // The type of the exception is left open, and a call that fails to throw does not stop the
    // remaining cases.
    for (const auto& c : casos) EXPECT_ANY_THROW(c.ejecutar()) << c.llamada;
}

TEST(EntradasRechazadas, LosLimitesSiguenAdmitiendoLoValido) {
    const std::vector<std::uint64_t> dos_palabras(2, 0x5555555555555555ull);
    // In 0x55... the even bits are set and bit 124 is even, so the text, lowest bit first, starts
    // with 1.
    EXPECT_EQ(BitsEmpaquetados::bits_a_texto(dos_palabras, 124, 4), "1010");  // the last bits of the array
    EXPECT_EQ(BitsEmpaquetados::bits_a_texto(dos_palabras, 128, 0), "");
    // A count below zero yields an empty text even from the largest position, where nothing is
    // read.
    EXPECT_EQ(BitsEmpaquetados::bits_a_texto(dos_palabras, kMax64, -3), "");
    // The limit itself is accepted; the refusal starts at kMaxCriba + 1.
    EXPECT_EQ(P08_Geffe::criba_primos(P08_Geffe::kMaxCriba).back(), 65521);
    const auto r = P06_Golom::postulado_g2({{kMax64 / 2, 0}}, 1.0);
    EXPECT_EQ(r.filas.size(), 1u);
}

} // namespace
