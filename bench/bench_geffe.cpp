// SPDX-License-Identifier: GPL-3.0-or-later
// The Geffe generator with primitive registers of degrees 10, 9 and 7: one
// whole period (lcm(1023, 511, 127) = 66,389,631 bits), computed alone and
// through the window (NumBits "0", the output shown), and the largest count
// the window takes. Peak memory is the process's high-water mark; run one
// benchmark at a time (--benchmark_filter) for a figure of that one alone.
#include "VentanaBench.h"
#include "secuencias_comun.h"
#include "sequences/Form08_Geffe.h"
#include "widgets/EtiquetaSecuencia.h"
#include "sequences/P08_Geffe.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

const char* const kPolinomios[3] = {"1+D3+D10", "1+D4+D9", "1+D1+D7"};
const char* const kSemillas[3] = {"1011001110", "110100101", "1001011"};

void BM_PeriodoCalculo(benchmark::State& estado) {
    std::array<P08_Geffe::registro_lfsr, 3> R;
    std::array<std::string, 3> estados;
    for (std::size_t i = 0; i < 3; ++i) {
        R[i] = P08_Geffe::preparar_registro(kPolinomios[i]);
        estados[i] = P08_Geffe::estado_inicial(kSemillas[i], R[i]);
    }
    std::size_t bits = 0;
    for (auto _ : estado) {
        const std::string s = P08_Geffe::generar_geffe(estados, R, P08_Geffe::periodo_geffe(R[0].L, R[1].L, R[2].L));
        bits = s.size();
        benchmark::DoNotOptimize(s.data());
    }
    estado.counters["bits"] = static_cast<double>(bits);
    estado.counters["memoria_max_MB"] = bench_secuencias::memoria_maxima_mb();
}
BENCHMARK(BM_PeriodoCalculo)->Unit(benchmark::kMillisecond);

// A click of "Calcular" with the given NumBits, then the window painted.
void BM_Ventana(benchmark::State& estado, const char* numBits) {
    std::size_t bits = 0;
    for (auto _ : estado) {
        TForm08_Geffe w;
        w.show();
        for (int i = 0; i < 3; ++i) {
            w.findChild<QLineEdit*>(QStringLiteral("Pol%1").arg(i + 1))->setText(kPolinomios[i]);
            w.findChild<QLineEdit*>(QStringLiteral("semilla%1").arg(i + 1))->setText(kSemillas[i]);
        }
        w.findChild<QLineEdit*>("NumBits")->setText(numBits);
        w.findChild<QPushButton*>("Calcular")->click();
        QApplication::processEvents();
        benchmark::DoNotOptimize(w.grab());
        bits = w.findChild<EtiquetaSecuencia*>("SecGenerada")->texto().size();
    }
    estado.counters["bits"] = static_cast<double>(bits);
    estado.counters["memoria_max_MB"] = bench_secuencias::memoria_maxima_mb();
}
BENCHMARK_CAPTURE(BM_Ventana, periodo, "0")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Ventana, limite, "100000000")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN_QT()
