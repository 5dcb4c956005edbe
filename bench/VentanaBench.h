// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the benchmarks that time a whole click of an exercise window.
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

// Shows the window, puts `texto` into the memo named `memo` and times clicks
// of the button named `boton`, each followed by the repaint it causes.
inline void pulsar_en_bucle(benchmark::State& estado, QDialog& ventana, const char* memo, const QString& texto,
                            const char* boton) {
    ventana.show();
    ventana.findChild<QPlainTextEdit*>(memo)->setPlainText(texto);
    auto* pulsador = ventana.findChild<QPushButton*>(boton);
    for (auto _ : estado) {
        pulsador->click();
        QApplication::processEvents();
    }
}

// main() of a benchmark program that needs a Qt application.
#define BENCHMARK_MAIN_QT()                                                        \
    int main(int argc, char** argv) {                                             \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                       \
            qputenv("QT_QPA_PLATFORM", "offscreen");                              \
        QApplication aplicacion(argc, argv);                                      \
        benchmark::Initialize(&argc, argv);                                       \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;         \
        benchmark::RunSpecifiedBenchmarks();                                      \
        benchmark::Shutdown();                                                    \
        return 0;                                                                 \
    }
