// SPDX-License-Identifier: GPL-3.0-or-later
// What the plots of Golomb's postulates show, against the window's
// computation: every pixel column's least and greatest AC(k) over the shifts
// it covers, the first shift where G3 stops, and the runs of each length with
// the lengths G2 fails at.
#include "sequences/Autocorrelador.h"
#include "sequences/DibujoGolomb.h"
#include "sequences/P06_Golom.h"

#include <gtest/gtest.h>

#include <random>

namespace {

traza::Traza comprobada(const std::string& sec, const std::string& tolerancia = "1,0") {
    return P06_Golom::resolver({{"Sec", sec}, {"Rango_racha", tolerancia}});
}

// One period of the maximal register of x^15 + x + 1.
std::string mSecuencia15() {
    std::string s(15, '0');
    s[0] = '1';
    for (std::size_t j = 15; j < 32767; ++j) s += ((s[j - 15] - '0') ^ (s[j - 14] - '0')) ? '1' : '0';
    return s;
}

std::string aleatoria(std::size_t n, unsigned semilla) {
    std::mt19937 g(semilla);
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += g() % 2 ? '1' : '0';
    return s;
}

} // namespace

TEST(DibujoGolomb, CadaColumnaEsElMinimoYElMaximoDeSusDesplazamientos) {
    const std::string casos[] = {"1011001010000111", "111100010011010", "0101", "0000", "10", aleatoria(700, 3), mSecuencia15(),
                                 aleatoria(20'000, 9)};
    for (const std::string& s : casos) {
        const auto a = DibujoGolomb::Autocorrelacion::de(comprobada(s));
        ASSERT_TRUE(a) << s.size();
        const Autocorrelador ref(s);
        const auto N = static_cast<std::int64_t>(s.size());
        EXPECT_EQ(a->N(), N);
        EXPECT_DOUBLE_EQ(a->referencia(), -1.0 / static_cast<double>(N));
        for (int ancho : {1, 7, 300, 10'000}) {
            const auto cols = a->columnas(ancho);
            ASSERT_FALSE(cols.empty());
            EXPECT_LE(cols.size(), static_cast<std::size_t>(ancho));
            std::int64_t siguiente = 1;
            for (const auto& c : cols) {
                ASSERT_EQ(c.desde, siguiente) << s.size() << " a " << ancho;
                double mn = 2, mx = -2;
                for (std::int64_t k = c.desde; k <= c.hasta; ++k) {
                    mn = std::min(mn, ref.ac(static_cast<std::size_t>(k)));
                    mx = std::max(mx, ref.ac(static_cast<std::size_t>(k)));
                }
                EXPECT_EQ(c.minimo, mn);
                EXPECT_EQ(c.maximo, mx);
                siguiente = c.hasta + 1;
            }
            EXPECT_EQ(siguiente, N);
        }
        // A column per shift while the shifts fit.
        if (N - 1 <= static_cast<std::int64_t>(DibujoGolomb::Autocorrelacion::kGrupos))
            EXPECT_EQ(a->columnas(10'000).size(), static_cast<std::size_t>(N - 1));
        // The mark: where G3 stops, with the two values the window shows.
        const P06_Golom::ResultadoG3 g3 = P06_Golom::postulado_g3(s);
        ASSERT_EQ(a->primeraDiferencia().has_value(), !g3.cumple) << s.size();
        if (!g3.cumple) {
            EXPECT_EQ(*a->primeraDiferencia(), static_cast<std::int64_t>(g3.k));
            EXPECT_EQ(a->acDiferencia(), g3.ac);
            EXPECT_EQ(a->acAnterior(), g3.ac_anterior);
        }
    }
    // The m-sequence's plot is the line -1/N throughout.
    const auto m = DibujoGolomb::Autocorrelacion::de(comprobada(mSecuencia15()));
    for (const auto& c : m->columnas(500)) EXPECT_TRUE(c.minimo == m->referencia() && c.maximo == m->referencia());
    EXPECT_FALSE(DibujoGolomb::Autocorrelacion::de(comprobada("1")));
}

TEST(DibujoGolomb, LasRachasYDondeFallaG2) {
    const struct {
        std::string sec, tolerancia;
        std::vector<std::int64_t> fallan;
    } casos[] = {
        {"1011001010000111", "1,0", {4}},   // 2 runs against 0.5 at length 4
        {"111100010011010", "1,0", {}},      // the period-15 m-sequence
        {"111100010011010", "0,5", {}},      // length 4 at exactly 0.5 passes
        {"111100010011010", "0,4", {4}},     // length 4: 1 run against 0.5, beyond 0.4
        {"0101", "1,0", {1}},                // 4 runs against 2
        {"0011000", "1,0", {}},              // zeros 1 and ones 0 at length 5 and 2: within one
    };
    for (const auto& c : casos) {
        const traza::Traza t = comprobada(c.sec, c.tolerancia);
        const auto r = DibujoGolomb::rachas(t);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->longitudes.size(), t.filas());
        std::vector<std::int64_t> fallan;
        for (std::size_t f = 0; f < t.filas(); ++f) {
            const auto& l = r->longitudes[f];
            EXPECT_EQ(l.k, t.celda(f, 0).entero);
            EXPECT_EQ(l.ceros, t.celda(f, 1).entero);
            EXPECT_EQ(l.unos, t.celda(f, 2).entero);
            EXPECT_EQ(l.total, t.celda(f, 3).entero);
            EXPECT_EQ(l.esperadas, static_cast<double>(r->total) / static_cast<double>(std::int64_t{1} << l.k));
            if (l.falla()) fallan.push_back(l.k);
        }
        EXPECT_EQ(fallan, c.fallan) << c.sec << " " << c.tolerancia;
        EXPECT_EQ(r->cumple, t.resultado("G2")->texto == P06_Golom::veredicto(2, true));
    }
    EXPECT_FALSE(DibujoGolomb::rachas(traza::Traza{}));
}
