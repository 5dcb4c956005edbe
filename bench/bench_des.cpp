// SPDX-License-Identifier: GPL-3.0-or-later
// The DES window with a long text pasted into it (up to the field's 4,000
// characters): a click of "Cifrar" (the text bits cover every character) and
// the window painted afterwards.
#include "VentanaBench.h"
#include "des/Form09_DES.h"

#include "widgets/CampoLargo.h"

namespace {

void BM_CifrarTextoLargo(benchmark::State& estado) {
    const QString texto = "DIABOLOS" + QString(static_cast<qsizetype>(estado.range(0)) - 8, QChar(0xF1));  // ñ
    TForm09_DES w;
    w.show();
    w.findChild<CampoLargo*>("Txt_cifr_descifr")->setText(texto);
    auto* cifrar = w.findChild<QPushButton*>("Cifrar");
    for (auto _ : estado) {
        cifrar->click();
        QApplication::processEvents();
        benchmark::DoNotOptimize(w.grab());
    }
}
BENCHMARK(BM_CifrarTextoLargo)->Arg(8)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN_QT();
