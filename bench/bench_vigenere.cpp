// SPDX-License-Identifier: GPL-3.0-or-later
// Vigenere on a 100,000-character text: the computation alone, and a whole
// click of the window (memo, the three long trace rows in the grid, counters,
// and the repaint that follows).
#include "classical/Form05_Vigenere.h"
#include "classical/P05_Vigenere.h"

#include "VentanaBench.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

std::string texto_largo() {
    std::mt19937 azar(11);
    std::string t;
    while (t.size() < 100'000) t += azar() % 6 == 0 ? ' ' : static_cast<char>('A' + azar() % 26);
    return t;
}

void BM_cifrar_vigenere(benchmark::State& estado) {
    const std::string texto = texto_largo();
    for (auto _ : estado) benchmark::DoNotOptimize(P05_Vigenere::cifrar_vigenere(texto, "CLAVE"));
}
BENCHMARK(BM_cifrar_vigenere)->Unit(benchmark::kMillisecond);

void BM_ventana_cifrar(benchmark::State& estado) {
    TForm05_Vigenere ventana;
    pulsar_en_bucle(estado, ventana, "text_ini", QString::fromLatin1(texto_largo()), "Cifrar");
}
BENCHMARK(BM_ventana_cifrar)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN_QT()
