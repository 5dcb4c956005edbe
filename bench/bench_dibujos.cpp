// SPDX-License-Identifier: GPL-3.0-or-later
// The sequence windows' pictures at the fields' limits: Golomb's AC(k) over
// every shift of 16,777,216 random bits (worked out when the plot opens) and
// its plot painted 1,000 pixels across; a step of Massey's register on a
// 100,000-bit random sequence (L about 50,000) and its picture painted; a
// step of Geffe's registers near the end of 100,000,000 bits.
#include "VentanaBench.h"
#include "secuencias_comun.h"
#include "sequences/DibujoGolomb.h"
#include "sequences/DibujoRegistros.h"
#include "sequences/FormDibujoGolomb.h"
#include "sequences/FormDibujoRegistros.h"
#include "sequences/P06_Golom.h"
#include "sequences/P07_Massey.h"
#include "sequences/P08_Geffe.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using bench_secuencias::bits_aleatorios;

const traza::Traza& golomb() {
    static const traza::Traza t = P06_Golom::resolver({{"Sec", bits_aleatorios(std::size_t{1} << 24, 3)}, {"Rango_racha", "1,0"}});
    return t;
}

void Dibujo_AutocorrelacionLarga(benchmark::State& state) {
    for (auto _ : state) {
        auto a = DibujoGolomb::Autocorrelacion::de(golomb());
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(Dibujo_AutocorrelacionLarga)->Unit(benchmark::kMillisecond)->Iterations(3);

void Dibujo_PintarAutocorrelacion(benchmark::State& state) {
    const FormDibujoGolomb::DibujoAutocorrelacion d(*DibujoGolomb::Autocorrelacion::de(golomb()));
    for (auto _ : state) benchmark::DoNotOptimize(dibujo::imagen(d, 1000, QFont(), QPalette()));
}
BENCHMARK(Dibujo_PintarAutocorrelacion)->Unit(benchmark::kMillisecond);

void Dibujo_PasoMassey(benchmark::State& state) {
    static const auto t = std::make_shared<const traza::Traza>(P07_Massey::resolver({{"Sec", bits_aleatorios(100'000, 5)}, {"Num", "0"}}));
    FormDibujoRegistros::DibujoMassey d(t);
    int fila = 90'000;
    for (auto _ : state) {
        d.irAPaso(fila++);
        benchmark::DoNotOptimize(dibujo::imagen(d, 1000, QFont(), QPalette()));
    }
}
BENCHMARK(Dibujo_PasoMassey)->Unit(benchmark::kMillisecond);

void Dibujo_PasoGeffe(benchmark::State& state) {
    const pasos::Campos campos{{"Pol1", "1+D1+D3+D6"}, {"semilla1", "101100"}, {"Pol2", "1+D1+D5"}, {"semilla2", "11010"},
                               {"Pol3", "1+D1+D3+D6+D9+D10"}, {"semilla3", "1001101011"}, {"NumBits", "100000000"}};
    std::array<std::string, 3> estados;
    std::array<P08_Geffe::registro_lfsr, 3> R;
    for (std::size_t i = 0; i < 3; ++i) {
        R[i] = P08_Geffe::preparar_registro(pasos::campo(campos, "Pol" + std::to_string(i + 1)));
        estados[i] = P08_Geffe::estado_inicial(pasos::campo(campos, "semilla" + std::to_string(i + 1)), R[i]);
    }
    const auto t = std::make_shared<const traza::Traza>(P08_Geffe::traza_calculo(campos, P08_Geffe::generar_geffe(estados, R, 100'000'000)));
    // The first step near the end works the registers out that far; the
    // next ones read them.
    for (auto _ : state) {
        auto modelo = DibujoRegistros::Geffe::de(t);
        for (std::int64_t j = 99'999'990; j < 100'000'000; ++j) benchmark::DoNotOptimize(modelo->en(j));
    }
}
BENCHMARK(Dibujo_PasoGeffe)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN_QT()
