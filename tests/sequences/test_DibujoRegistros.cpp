// SPDX-License-Identifier: GPL-3.0-or-later
// What the register pictures show, against the computations: Geffe's
// registers at each step are the generator's, Massey's register at each row
// predicts the row's discrepancy and at the end regenerates the sequence, and
// a long register is drawn around its taps with every position accounted for.
#include "sequences/DibujoRegistros.h"
#include "sequences/P07_Massey.h"
#include "sequences/P08_Geffe.h"
#include "sequences/Pasos08_Geffe.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using DibujoRegistros::Registro;

std::shared_ptr<const traza::Traza> geffe(const pasos::Campos& campos, std::int64_t bits) {
    std::array<std::string, 3> estados;
    std::array<P08_Geffe::registro_lfsr, 3> R;
    for (std::size_t i = 0; i < 3; ++i) {
        R[i] = P08_Geffe::preparar_registro(pasos::campo(campos, "Pol" + std::to_string(i + 1)));
        estados[i] = P08_Geffe::estado_inicial(pasos::campo(campos, "semilla" + std::to_string(i + 1)), R[i]);
    }
    return std::make_shared<const traza::Traza>(P08_Geffe::traza_calculo(campos, P08_Geffe::generar_geffe(estados, R, bits)));
}

std::string aleatoria(std::size_t n, unsigned semilla) {
    std::mt19937 g(semilla);
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += g() % 2 ? '1' : '0';
    return s;
}

} // namespace

// At every step, the three registers hold what the window's table of the
// first steps gives, with the taps of the window's registers (a term written
// twice taps nothing), and the bit the feedback brings is the one the next
// step's state ends with.
TEST(DibujoRegistros, GeffeComoElGenerador) {
    const pasos::Campos casos[] = {
        {{"Pol1", "1+D1+D3+D6"}, {"semilla1", "101100"}, {"Pol2", "1+D1+D5"}, {"semilla2", "11010"},
         {"Pol3", "1+D1+D3+D6+D9+D10"}, {"semilla3", "1001101011"}, {"NumBits", "60"}},
        {{"Pol1", "1+D2+D2+D4"}, {"semilla1", "0111"}, {"Pol2", "1+D1"}, {"semilla2", "1"}, {"Pol3", "D3+1+D1"}, {"semilla3", "110"},
         {"NumBits", "30"}},
    };
    for (const auto& campos : casos) {
        const auto t = geffe(campos, std::stoll(pasos::campo(campos, "NumBits")));
        auto modelo = DibujoRegistros::Geffe::de(t);
        ASSERT_TRUE(modelo);
        const pasos::Calculo tabla = Pasos08_Geffe::calculos(*t, -1).front().construir();
        const std::string salida = t->resultado("SecGenerada")->texto;
        ASSERT_EQ(modelo->bits(), static_cast<std::int64_t>(salida.size()));
        for (std::int64_t j = 0; j < modelo->bits(); ++j) {
            const DibujoRegistros::PasoGeffe p = modelo->en(j);
            const auto& fila = tabla.filas[static_cast<std::size_t>(j)];
            for (std::size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(p.registros[i].estado, fila[1 + 2 * i]) << "paso " << j << ", registro " << i + 1;
                EXPECT_EQ(p.x[i], fila[2 + 2 * i][0]);
                if (j + 1 < modelo->bits()) EXPECT_EQ(p.registros[i].realimentacion, modelo->en(j + 1).registros[i].estado.back());
            }
            EXPECT_EQ(p.z, salida[static_cast<std::size_t>(j)]);
            EXPECT_EQ(p.anteriores, salida.substr(static_cast<std::size_t>(std::max<std::int64_t>(0, j - DibujoRegistros::kAnteriores)),
                                                  static_cast<std::size_t>(std::min<std::int64_t>(j, DibujoRegistros::kAnteriores))));
        }
    }
    // 1+D2+D2+D4: D2 cancels, so L = 4 taps position 1 alone.
    const auto p = DibujoRegistros::Geffe::de(geffe(casos[1], 5))->en(0);
    EXPECT_EQ(p.registros[0].tomas, std::vector<std::int32_t>{1});
    EXPECT_EQ(p.registros[2].tomas, (std::vector<std::int32_t>{1, 3}));
    EXPECT_FALSE(DibujoRegistros::Geffe::de(geffe(casos[1], 0)));
}

// Every row's register predicts the bit its step compares: s_n plus the
// prediction is the row's discrepancy, the one the algorithm computes with
// the same C(D); at the end the register, started from the first L bits,
// gives the whole sequence again, and its continuation is the window's.
TEST(DibujoRegistros, MasseyPrediceYRegenera) {
    const char* const casos[] = {"1101001", "1", "10", "0000000000100", "0111", nullptr};
    std::vector<std::string> secuencias(std::begin(casos), std::end(casos) - 1);
    secuencias.push_back(aleatoria(300, 7));
    for (const std::string& sec : secuencias) {
        const auto t = P07_Massey::resolver({{"Sec", sec}, {"Num", "40"}});
        const std::size_t filas = t.filas();
        ASSERT_EQ(filas, sec.size() + 1);
        for (std::size_t f = 0; f < filas; ++f) {
            const auto p = DibujoRegistros::massey(t, static_cast<int>(f));
            ASSERT_TRUE(p);
            const std::int64_t n = f == 0 ? 0 : static_cast<std::int64_t>(f) - 1;
            EXPECT_EQ(p->n, n);
            EXPECT_EQ(p->sn, sec[static_cast<std::size_t>(n)]);
            const char esperada = P07_Massey::xor_bits(p->sn, p->registro.realimentacion);
            EXPECT_EQ(p->delta, esperada) << sec << ", fila " << f;
            // The same C(D), written back from the taps (the text shown may be cut).
            std::vector<std::int32_t> exps{0};
            for (auto it = p->registro.tomas.rbegin(); it != p->registro.tomas.rend(); ++it) exps.push_back(p->registro.L - *it + 1);
            EXPECT_EQ(p->delta, P07_Massey::discrepancia(sec, BitsEmpaquetados::texto_polinomio(exps), static_cast<std::int32_t>(n)))
                << sec << ", fila " << f;
            EXPECT_EQ(p->registro.estado, sec.substr(static_cast<std::size_t>(n - p->registro.L), static_cast<std::size_t>(p->registro.L)));
        }
        const auto fin = DibujoRegistros::massey(t, -1);
        ASSERT_TRUE(fin && fin->final);
        const Registro& r = fin->registro;
        // The polynomial as the window writes it, cut after kLargoPolinomio characters.
        const std::string C = t.resultado("LFSR")->texto.substr(10);
        EXPECT_EQ(fin->polinomio, C.size() <= DibujoRegistros::kLargoPolinomio ? C : C.substr(0, DibujoRegistros::kLargoPolinomio) + "...");
        // Regenerated with the Geffe window's register stepping, from its taps.
        P08_Geffe::registro_lfsr lfsr;
        lfsr.L = r.L;
        lfsr.tomas = r.tomas;
        lfsr.num_tomas = static_cast<std::int32_t>(r.tomas.size());
        std::string estado = sec.substr(0, static_cast<std::size_t>(r.L)), regenerada;
        if (r.L == 0) estado.clear();
        for (std::size_t i = 0; i < sec.size() && r.L > 0; ++i) regenerada += P08_Geffe::paso_registro(estado, lfsr);
        if (r.L > 0) EXPECT_EQ(regenerada, sec);
        EXPECT_EQ(fin->registro.estado, sec.substr(sec.size() - static_cast<std::size_t>(r.L)));
        EXPECT_EQ(fin->continuacion, t.resultado("SecCD")->texto.substr(0, DibujoRegistros::kContinuacion));
        EXPECT_EQ(fin->largo_continuacion, 40);
    }
}

// A register longer than its room: positions 1 and L, its taps as many as fit
// (nearest the ends first), their neighbours; the stretches cover 1 … L in
// order, every tap is shown or counted in its omitted stretch, the places
// never exceed the room and a gap no wider than an omitted box is drawn.
TEST(DibujoRegistros, RegistroLargoAlrededorDeSusTomas) {
    const struct {
        std::int32_t L;
        std::vector<std::int32_t> exponentes;
        std::int32_t celdas;
    } casos[] = {
        {6, {0, 1, 3, 6}, 6},             // fits whole
        {50'000, {0, 1, 50'000}, 20},     // taps at both ends
        {50'000, {0, 7, 25'000, 49'990, 50'000}, 12},
        {1'000, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 500, 990, 991, 992, 993, 994, 995, 996}, 9},  // more taps than room
        {10, {1, 10}, 5},
        {12, {1, 5, 9, 12}, 9},  // the gap of 3 before L is drawn, not omitted
    };
    for (const auto& c : casos) {
        const Registro r = DibujoRegistros::registro(c.L, c.exponentes, std::string(static_cast<std::size_t>(c.L), '0'));
        const auto tramos = DibujoRegistros::tramos(r, c.celdas);
        ASSERT_FALSE(tramos.empty());
        std::int32_t siguiente = 1, lugares = 0, tomas = 0;
        std::set<std::int32_t> visibles;
        for (const auto& t : tramos) {
            EXPECT_EQ(t.desde, siguiente) << c.L;
            EXPECT_LE(t.desde, t.hasta);
            siguiente = t.hasta + 1;
            if (t.omitido) {
                lugares += DibujoRegistros::kLugaresOmitido;
                tomas += t.tomas;
                EXPECT_GT(t.largo(), DibujoRegistros::kLugaresOmitido) << "a gap no wider than its box is drawn";
            } else {
                lugares += t.largo();
                for (std::int32_t p = t.desde; p <= t.hasta; ++p) visibles.insert(p);
            }
        }
        EXPECT_EQ(siguiente, c.L + 1);
        EXPECT_LE(lugares, c.celdas);
        EXPECT_TRUE(visibles.count(1) && visibles.count(c.L));
        for (std::int32_t p : r.tomas) tomas += visibles.count(p) ? 1 : 0;
        EXPECT_EQ(tomas, static_cast<std::int32_t>(r.tomas.size()));
        if (c.L <= c.celdas) EXPECT_EQ(tramos.size(), 1u);
    }
    // Taps L - e + 1: 1+D1+D3+D6 at L = 6 taps 6, 4 and 1.
    EXPECT_EQ(DibujoRegistros::registro(6, {0, 1, 3, 6}, "101100").tomas, (std::vector<std::int32_t>{1, 4, 6}));
    EXPECT_EQ(DibujoRegistros::registro(6, {0, 1, 3, 6}, "101100").realimentacion, '0');  // 1 + 1 + 0
}
