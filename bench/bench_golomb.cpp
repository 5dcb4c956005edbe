// SPDX-License-Identifier: GPL-3.0-or-later
// Golomb's postulates on long sequences: one period of the 17-stage maximal
// register (131,071 bits, for which G3 holds, so every shift is computed),
// through the computation alone and through the window; the same for the
// 20-stage register (1,048,575 bits) and, computation only, the 23-stage one
// (8,388,607 bits); longer sequences whose first shifts agree, up to and
// past the longest the all-shifts transform takes (16,777,216 bits); a
// million random bits (G3 fails at once) and a paste of a million characters
// into the window.
#include "VentanaBench.h"
#include "sequences/Form06_Golom.h"
#include "sequences/P06_Golom.h"
#include "widgets/CampoLargo.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One period of x^k + x^t + 1 from all ones, s[i + k] = s[i + t] xor s[i]; t
// is 3 for k = 17 and 20 and 5 for k = 23, where the trinomial is primitive.
std::string m_secuencia(std::size_t k) {
    const std::size_t t = k == 23 ? 5 : 3;
    std::vector<char> s(k, 1);
    while (s.size() < (std::size_t{1} << k) - 1) s.push_back(s[s.size() - k] ^ s[s.size() - k + t]);
    std::string texto;
    for (char b : s) texto += static_cast<char>('0' + b);
    return texto;
}

std::string aleatoria(std::size_t n) {
    std::mt19937 gen(8);
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + gen() % 2);
    return s;
}

void Calculo_MSecuencia(benchmark::State& state) {
    const std::string s = m_secuencia(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        using namespace P06_Golom;
        const Bits bits = contar_bits(s);
        const ResultadoG2 g2 = postulado_g2(contar_rachas(s), 1.0);
        const ResultadoG3 g3 = postulado_g3(s);
        if (!diferencia_maxima_uno(bits.ceros, bits.unos) || !g2.cumple || !g3.cumple) state.SkipWithError("no cumple");
        benchmark::DoNotOptimize(g3);
    }
}
BENCHMARK(Calculo_MSecuencia)->Arg(17)->Arg(20)->Arg(23)->Unit(benchmark::kMillisecond);

// Longer sequences whose first shifts agree, so that every shift is needed:
// N zeros (G3 holds), and two ones d places apart (G3 fails at d); the last
// two are longer than the transform takes: found shift by shift (1,000) or
// refused with a message (3,000).
std::string dos_unos(std::size_t n, std::size_t d) {
    std::string s(n, '0');
    if (d != 0) s[0] = s[d] = '1';
    return s;
}

void Calculo_G3Largo(benchmark::State& state) {
    const std::string s = dos_unos(static_cast<std::size_t>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(P06_Golom::postulado_g3(s));
        } catch (const std::domain_error&) {
            state.counters["mensaje"] = 1;
        }
    }
}
BENCHMARK(Calculo_G3Largo)
    ->Args({8'388'609, 0})
    ->Args({8'388'609, 3'000'001})
    ->Args({10'000'000, 4'999'999})
    ->Args({16'777'215, 0})
    ->Args({16'777'216, 8'000'001})
    ->Args({16'777'217, 1'000})
    ->Args({16'777'217, 3'000})
    ->Args({100'000'000, 0})
    ->Unit(benchmark::kMillisecond);

// A click of "Comprobar postulados" with the sequence already in `Sec`.
void comprobar(benchmark::State& state, const std::string& s, const char* g3_esperado) {
    TForm06_Golom w;
    w.show();
    w.findChild<CampoLargo*>("Sec")->setText(QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())));
    auto* comprobar = w.findChild<QPushButton*>("Comprobar");
    auto* g3 = w.findChild<QLabel*>("G3");
    for (auto _ : state) {
        comprobar->click();
        QApplication::processEvents();
        if (g3->text() != QString::fromUtf8(g3_esperado)) state.SkipWithError("G3 inesperado");
    }
}

void Ventana_MSecuencia(benchmark::State& state) {
    comprobar(state, m_secuencia(static_cast<std::size_t>(state.range(0))), "Se cumple el postulado G3.");
}
BENCHMARK(Ventana_MSecuencia)->Arg(17)->Arg(20)->Arg(23)->Unit(benchmark::kMillisecond);

void Ventana_Ceros(benchmark::State& state) {
    comprobar(state, dos_unos(static_cast<std::size_t>(state.range(0)), 0), "Se cumple el postulado G3.");
}
BENCHMARK(Ventana_Ceros)->Arg(8'388'609)->Unit(benchmark::kMillisecond);

void Ventana_MillonAleatorio(benchmark::State& state) {
    comprobar(state, aleatoria(1'000'000), "No se cumple el postulado G3.");
}
BENCHMARK(Ventana_MillonAleatorio)->Unit(benchmark::kMillisecond);

// Pasting a million characters into `Sec` and drawing the window.
void Ventana_PegarMillon(benchmark::State& state) {
    const QString s = QString::fromLatin1(aleatoria(1'000'000));
    TForm06_Golom w;
    w.show();
    auto* sec = w.findChild<CampoLargo*>("Sec");
    for (auto _ : state) {
        sec->clear();
        sec->insert(s);
        w.repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(Ventana_PegarMillon)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN_QT()
