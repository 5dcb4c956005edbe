// SPDX-License-Identifier: GPL-3.0-or-later
// Berlekamp-Massey on long random sequences: the whole step table, computed
// and with the text of every cell produced, alone and through the window.
// Peak memory is the process's high-water mark; run one benchmark at a time
// (--benchmark_filter) for a figure of that benchmark alone.
#include "VentanaBench.h"
#include "secuencias_comun.h"
#include "sequences/Form07_Massey.h"
#include "sequences/P07_Massey.h"
#include "widgets/CampoLargo.h"
#include "widgets/StringGrid.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

void BM_TablaCompleta(benchmark::State& estado) {
    const std::string s = bench_secuencias::bits_aleatorios(static_cast<std::size_t>(estado.range(0)), 1);
    std::size_t caracteres = 0;
    for (auto _ : estado) {
        const P07_Massey::Tabla t = P07_Massey::algoritmo_massey(s);
        caracteres = 0;
        for (std::int32_t f = 1; f <= t.filas(); ++f)
            for (int c = 0; c < P07_Massey::Tabla::kColumnas; ++c) caracteres += t.celda(c, f, true).size();
        benchmark::DoNotOptimize(caracteres);
    }
    estado.counters["caracteres_tabla"] = static_cast<double>(caracteres);
    estado.counters["memoria_max_MB"] = bench_secuencias::memoria_maxima_mb();
}
BENCHMARK(BM_TablaCompleta)->Arg(4096)->Arg(10000)->Unit(benchmark::kMillisecond);

// A click of "Calcular" with the sequence in Sec, and the events it leaves.
StringGrid* calcular(TForm07_Massey& w, const QString& s) {
    w.show();
    w.findChild<CampoLargo*>("Sec")->setText(s);
    w.findChild<QPushButton*>("Calcular")->click();
    QApplication::processEvents();
    return w.findChild<StringGrid*>("Rejilla");
}

// That click with Num empty (the continuation is as long as the sequence),
// then the window painted at the top and at the bottom of the table, where
// the polynomials are longest.
StringGrid* calcular_y_pintar(TForm07_Massey& w, const QString& s) {
    StringGrid* grid = calcular(w, s);
    benchmark::DoNotOptimize(w.grab());
    grid->scrollToBottom();
    benchmark::DoNotOptimize(w.grab());
    return grid;
}

// ... and every cell read back with cell().
void BM_VentanaCompleta(benchmark::State& estado) {
    const QString s = QString::fromStdString(bench_secuencias::bits_aleatorios(static_cast<std::size_t>(estado.range(0)), 2));
    qint64 caracteres = 0;
    for (auto _ : estado) {
        TForm07_Massey w;
        StringGrid* grid = calcular_y_pintar(w, s);
        caracteres = 0;
        for (int f = 0; f < grid->rowCount(); ++f)
            for (int c = 0; c < grid->columnCount(); ++c) caracteres += grid->cell(c, f).size();
        benchmark::DoNotOptimize(caracteres);
    }
    estado.counters["caracteres_tabla"] = static_cast<double>(caracteres);
    estado.counters["memoria_max_MB"] = bench_secuencias::memoria_maxima_mb();
}
BENCHMARK(BM_VentanaCompleta)->Arg(4096)->Arg(10000)->Unit(benchmark::kMillisecond);

// The longest sequence the window takes; cells are produced only as shown.
void BM_VentanaPintada(benchmark::State& estado) {
    const QString s = QString::fromStdString(bench_secuencias::bits_aleatorios(static_cast<std::size_t>(estado.range(0)), 3));
    for (auto _ : estado) {
        TForm07_Massey w;
        calcular_y_pintar(w, s);
    }
    estado.counters["memoria_max_MB"] = bench_secuencias::memoria_maxima_mb();
}
BENCHMARK(BM_VentanaPintada)->Arg(P07_Massey::kMaxSecuencia)->Unit(benchmark::kMillisecond);

// The same apart: the click alone (with the events it leaves), then the
// window painted at the top and at the bottom of the table.
void BM_Clic(benchmark::State& estado) {
    const QString s = QString::fromStdString(bench_secuencias::bits_aleatorios(static_cast<std::size_t>(estado.range(0)), 3));
    TForm07_Massey w;
    for (auto _ : estado) calcular(w, s);
    estado.counters["memoria_max_MB"] = bench_secuencias::memoria_maxima_mb();
}
BENCHMARK(BM_Clic)->Arg(P07_Massey::kMaxSecuencia)->Unit(benchmark::kMillisecond);

void BM_Pintar(benchmark::State& estado) {
    const QString s = QString::fromStdString(bench_secuencias::bits_aleatorios(static_cast<std::size_t>(estado.range(0)), 3));
    TForm07_Massey w;
    StringGrid* grid = calcular(w, s);
    for (auto _ : estado) {
        grid->scrollToTop();
        benchmark::DoNotOptimize(w.grab());
        grid->scrollToBottom();
        benchmark::DoNotOptimize(w.grab());
    }
}
BENCHMARK(BM_Pintar)->Arg(P07_Massey::kMaxSecuencia)->Unit(benchmark::kMillisecond);

// Ctrl+C on the whole table (every cell selected) of a 10,000-bit sequence.
void BM_CopiaTabla(benchmark::State& estado) {
    const QString s = QString::fromStdString(bench_secuencias::bits_aleatorios(static_cast<std::size_t>(estado.range(0)), 5));
    TForm07_Massey w;
    StringGrid* grid = calcular(w, s);
    grid->setFocus();
    grid->selectAll();
    for (auto _ : estado) {
        QKeyEvent copiar(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
        QApplication::sendEvent(grid, &copiar);
    }
    estado.counters["caracteres"] = static_cast<double>(QApplication::clipboard()->text().size());
}
BENCHMARK(BM_CopiaTabla)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The continuation after a 100,000-bit random sequence (L = 50,001, some
// 25,000 taps): the computation alone, for 10^6 and 10^8 bits ...
void BM_Continuacion(benchmark::State& estado) {
    const std::string s = bench_secuencias::bits_aleatorios(P07_Massey::kMaxSecuencia, 4);
    const P07_Massey::Tabla t = P07_Massey::algoritmo_massey(s);
    const std::string C = t.conexion();
    for (auto _ : estado) benchmark::DoNotOptimize(P07_Massey::continuar_secuencia(s, C, t.complejidad(), static_cast<std::int32_t>(estado.range(0))));
    estado.counters["L"] = t.complejidad();
}
BENCHMARK(BM_Continuacion)->Arg(1'000'000)->Arg(100'000'000)->Unit(benchmark::kMillisecond);

// ... and through the window: a click of "Calcular" with Num holding the
// count (the table of the 100,000 bits included), then the window painted.
void BM_VentanaContinuacion(benchmark::State& estado) {
    const QString s = QString::fromStdString(bench_secuencias::bits_aleatorios(P07_Massey::kMaxSecuencia, 4));
    for (auto _ : estado) {
        TForm07_Massey w;
        w.findChild<QLineEdit*>("Num")->setText(QString::number(estado.range(0)));
        calcular_y_pintar(w, s);
    }
    estado.counters["memoria_max_MB"] = bench_secuencias::memoria_maxima_mb();
}
BENCHMARK(BM_VentanaContinuacion)->Arg(1'000'000)->Arg(100'000'000)->Unit(benchmark::kMillisecond);

// A keystroke at the end of Sec holding 100,000 bits, with the grid reset it
// causes and the repaint that follows: run under xcb (QT_QPA_PLATFORM=xcb) for
// the figure a student sees.
void BM_TeclaEnSec(benchmark::State& estado) {
    TForm07_Massey w;
    w.show();
    auto* sec = w.findChild<CampoLargo*>("Sec");
    sec->setText(QString::fromStdString(bench_secuencias::bits_aleatorios(P07_Massey::kMaxSecuencia, 4)));
    sec->setFocus();
    sec->setCursorPosition(static_cast<int>(sec->text().size()));
    QApplication::processEvents();
    w.repaint();
    for (auto _ : estado) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        QApplication::sendEvent(sec, &tecla);
        QApplication::processEvents();
        w.repaint();
    }
}
BENCHMARK(BM_TeclaEnSec)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

BENCHMARK_MAIN_QT()
