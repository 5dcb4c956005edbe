// SPDX-License-Identifier: GPL-3.0-or-later
// Playfair on a 100,000-character text: the computation alone, and a whole
// click of the window (reading the memo, enciphering, filling the output memo
// and counting its wrapped lines).
#include "classical/Form04_Playfair.h"
#include "classical/P04_Playfair.h"

#include "VentanaBench.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr std::size_t kLongitud = 100'000;

// Letters of the matrix with a space now and then, as a student's text.
std::string texto_largo() {
    std::mt19937 azar(7);
    const std::string_view letras = P04_Playfair::kAlfabeto;
    std::string t;
    t.reserve(kLongitud);
    while (t.size() < kLongitud) t += azar() % 6 == 0 ? ' ' : letras[azar() % letras.size()];
    return t;
}

void BM_cifrar_playfair(benchmark::State& estado) {
    const auto matriz = P04_Playfair::construir_matriz("CLAVE");
    const std::string texto = texto_largo();
    for (auto _ : estado) benchmark::DoNotOptimize(P04_Playfair::cifrar_playfair(matriz, texto));
    estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * texto.size()));
}
BENCHMARK(BM_cifrar_playfair)->Unit(benchmark::kMillisecond);

void BM_descifrar_playfair(benchmark::State& estado) {
    const auto matriz = P04_Playfair::construir_matriz("CLAVE");
    const std::string cifrado = P04_Playfair::cifrar_playfair(matriz, texto_largo());
    for (auto _ : estado) benchmark::DoNotOptimize(P04_Playfair::descifrar_playfair(matriz, cifrado));
}
BENCHMARK(BM_descifrar_playfair)->Unit(benchmark::kMillisecond);

void BM_ventana_cifrar(benchmark::State& estado) {
    TForm04_Playfair ventana;
    pulsar_en_bucle(estado, ventana, "text_ini", QString::fromLatin1(texto_largo()), "Cifrar");
}
BENCHMARK(BM_ventana_cifrar)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN_QT()
