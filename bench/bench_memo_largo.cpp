// SPDX-License-Identifier: GPL-3.0-or-later
// The Playfair and Vigenère memos holding a cipher text of 100,000 letters
// without blanks: a keystroke at its end, pasting it (Ctrl+V) over the
// selected sample text, and a click of "&Cifrar" on it, each followed by the
// repaint it causes. Line counters are refreshed when the field is left or a
// button is pressed, so leaving the memo is timed too.
#include "VentanaBench.h"
#include "classical/Form04_Playfair.h"
#include "classical/Form05_Vigenere.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>

namespace {

QString letras(std::size_t n) {
    std::mt19937 azar(5);
    QString t;
    t.reserve(static_cast<qsizetype>(n));
    for (std::size_t i = 0; i < n; ++i) t += QChar(static_cast<char16_t>('A' + azar() % 26));
    return t;
}

const QString& cifrado() {
    static const QString t = letras(100'000);
    return t;
}

void repintar(QDialog& w) {
    QApplication::processEvents();
    w.repaint();
}

QPlainTextEdit* memo(QDialog& w) {
    w.show();
    auto* m = w.findChild<QPlainTextEdit*>("text_ini");
    m->setFocus();
    repintar(w);
    return m;
}

template <class Ventana>
void Tecla(benchmark::State& estado) {
    Ventana w;
    QPlainTextEdit* m = memo(w);
    // A few letters short of the memo's limit, so every timed keystroke is
    // one the memo takes (past the limit it would be refused with a message).
    static const QString casiLleno = letras(100'000 - 16);
    m->setPlainText(casiLleno);
    m->moveCursor(QTextCursor::End);
    repintar(w);
    double peor = 0;
    for (auto _ : estado) {
        const auto inicio = std::chrono::steady_clock::now();
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("B"));
        QApplication::sendEvent(m, &tecla);
        repintar(w);
        peor = std::max(peor, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count());
    }
    // The slowest keystroke in milliseconds, beside the mean the run reports.
    estado.counters["peor_ms"] = peor;
}
BENCHMARK(Tecla<TForm04_Playfair>)->Name("Playfair_Tecla")->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(Tecla<TForm05_Vigenere>)->Name("Vigenere_Tecla")->Unit(benchmark::kMillisecond)->Iterations(15);

template <class Ventana>
void Pegar(benchmark::State& estado) {
    Ventana w;
    QPlainTextEdit* m = memo(w);
    for (auto _ : estado) {
        estado.PauseTiming();
        m->setPlainText(QStringLiteral("LA FUENTE DEL TEXTO"));
        m->selectAll();
        QGuiApplication::clipboard()->setText(cifrado());
        repintar(w);
        estado.ResumeTiming();
        QKeyEvent pegar(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(m, &pegar);
        repintar(w);
    }
    if (m->document()->characterCount() != cifrado().size() + 1) estado.SkipWithError("no se pegó");
}
BENCHMARK(Pegar<TForm04_Playfair>)->Name("Playfair_Pegar")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Pegar<TForm05_Vigenere>)->Name("Vigenere_Pegar")->Unit(benchmark::kMillisecond)->Iterations(3);

// Leaving the memo: upper-casing the three fields and counting the lines.
template <class Ventana>
void Salir(benchmark::State& estado) {
    Ventana w;
    QPlainTextEdit* m = memo(w);
    m->setPlainText(cifrado());
    auto* otro = w.template findChild<QPlainTextEdit*>("text_cifrad");
    repintar(w);
    for (auto _ : estado) {
        otro->setFocus(Qt::TabFocusReason);
        repintar(w);
        m->setFocus(Qt::TabFocusReason);
        repintar(w);
    }
    if (!w.template findChild<QLabel*>("Label6")->text().endsWith(" lineas")) estado.SkipWithError("sin cuenta");
}
BENCHMARK(Salir<TForm04_Playfair>)->Name("Playfair_SalirDelMemo")->Unit(benchmark::kMillisecond)->Iterations(3);

template <class Ventana>
void Cifrar(benchmark::State& estado) {
    Ventana w;
    memo(w)->setPlainText(cifrado());
    auto* cifrar = w.template findChild<QPushButton*>("Cifrar");
    for (auto _ : estado) {
        cifrar->click();
        repintar(w);
    }
}
BENCHMARK(Cifrar<TForm05_Vigenere>)->Name("Vigenere_Cifrar")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Cifrar<TForm04_Playfair>)->Name("Playfair_Cifrar")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN_QT()
