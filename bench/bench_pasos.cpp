// SPDX-License-Identifier: GPL-3.0-or-later
// The step view's and practice's buttons on the sequence windows at their
// limits, each click followed by the repaint it causes: "Paso a paso",
// "Siguiente ▶", "◀ Anterior" and "Todo", "Practicar", and the first
// keystroke in the sequence field after the computation. The figures of the
// developer notes were taken under Xvfb with QT_QPA_PLATFORM=xcb:
//   xvfb-run -a env QT_QPA_PLATFORM=xcb bench_pasos
#include "VentanaBench.h"
#include "secuencias_comun.h"
#include "ayudas/Ayudas.h"
#include "shell/Registro.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <map>
#include <memory>
#include <string>

namespace {

struct Caso {
    const char* ventana;
    const char* boton;  // the window's main action
    std::map<QString, QString> campos;
};

// Each window with the heaviest input of its step view: Golomb's 2^24 random
// bits, Massey's 100,000 (the continuation left to its default), Geffe's
// 100,000,000 bits of output from the help's registers.
const std::map<std::string, Caso>& casos() {
    static const std::map<std::string, Caso> c = {
        {"Golom", {"Form06_Golom", "Comprobar",
                   {{"Sec", QString::fromStdString(bench_secuencias::bits_aleatorios(std::size_t{1} << 24, 7))}, {"Rango_racha", "1,0"}}}},
        {"Massey", {"Form07_Massey", "Calcular",
                    {{"Sec", QString::fromStdString(bench_secuencias::bits_aleatorios(100'000, 11))}, {"Num", ""}}}},
        {"Geffe", {"Form08_Geffe", "Calcular",
                   {{"Pol1", "1+D1+D3+D6"}, {"semilla1", "101100"}, {"Pol2", "1+D1+D5"}, {"semilla2", "11010"},
                    {"Pol3", "1+D1+D3+D6+D9+D10"}, {"semilla3", "1001101011"}, {"NumBits", "100000000"}}}},
    };
    return c;
}

void repintar(QDialog& w) {
    QApplication::processEvents();
    w.repaint();
}

// The window open, shown, with the case's fields typed and its main action done.
std::unique_ptr<QDialog> calculada(const Caso& caso) {
    std::unique_ptr<QDialog> w(ayudas::abrir(*registro::porVentana(QString::fromLatin1(caso.ventana))));
    w->show();
    for (const auto& [nombre, texto] : caso.campos) w->findChild<QWidget*>(nombre)->setProperty("text", texto);
    w->findChild<QPushButton*>(caso.boton)->click();
    repintar(*w);
    return w;
}

QPushButton* boton(QDialog& w, const char* nombre, benchmark::State& estado) {
    auto* b = w.findChild<QPushButton*>(nombre);
    if (!b || !b->isEnabled()) estado.SkipWithError((std::string(nombre) + ": no hay botón activo").c_str());
    return b;
}

// `antes` (untimed) leaves the view where the timed button is meant to act.
void Pulsar(benchmark::State& estado, const Caso& caso, const char* nombre, const char* antes) {
    auto w = calculada(caso);
    if (antes) {
        if (auto* b = boton(*w, antes, estado)) b->click();
        repintar(*w);
    }
    QPushButton* b = boton(*w, nombre, estado);
    if (!b) return;
    for (auto _ : estado) {
        b->click();
        repintar(*w);
    }
}

// Stepping forward and back in turn, so every click moves the view.
void IdaYVuelta(benchmark::State& estado, const Caso& caso) {
    auto w = calculada(caso);
    if (auto* b = boton(*w, "PasoAPaso", estado)) b->click();
    repintar(*w);
    QPushButton* siguiente = boton(*w, "Siguiente", estado);
    if (!siguiente) return;
    siguiente->click();
    repintar(*w);
    QPushButton* anterior = boton(*w, "Anterior", estado);
    if (!anterior) return;
    bool ida = true;
    for (auto _ : estado) {
        (ida ? siguiente : anterior)->click();
        repintar(*w);
        ida = !ida;
    }
}

// The first character typed at the end of the sequence after the computation,
// on a sequence one bit short of the limit (the character fills it).
void Tecla(benchmark::State& estado, const Caso& caso) {
    Caso corto = caso;
    corto.campos["Sec"].chop(1);
    auto w = calculada(corto);
    QWidget* sec = w->findChild<QWidget*>("Sec");
    sec->setFocus();
    repintar(*w);
    for (auto _ : estado) {
        estado.PauseTiming();
        w->findChild<QPushButton*>(caso.boton)->click();
        repintar(*w);
        estado.ResumeTiming();
        QKeyEvent fin(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(sec, &fin);
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        QApplication::sendEvent(sec, &tecla);
        repintar(*w);
        estado.PauseTiming();
        if (sec->property("text").toString().size() != caso.campos.at("Sec").size()) estado.SkipWithError("no se escribió");
        QKeyEvent borrar(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(sec, &borrar);
        estado.ResumeTiming();
    }
}

// Golomb and Massey offer practice; Geffe's output has no table to practise on.
bool registrar() {
    for (const auto& [nombre, caso] : casos()) {
        const Caso* c = &caso;
        auto registrar_uno = [&nombre](const char* que, auto&& f) {
            benchmark::RegisterBenchmark((nombre + "/" + que).c_str(), f)->Unit(benchmark::kMillisecond)->Iterations(10);
        };
        registrar_uno("PasoAPaso", [c](benchmark::State& e) { Pulsar(e, *c, "PasoAPaso", nullptr); });
        registrar_uno("SiguienteAnterior", [c](benchmark::State& e) { IdaYVuelta(e, *c); });
        registrar_uno("Todo", [c](benchmark::State& e) { Pulsar(e, *c, "Todo", "PasoAPaso"); });
        if (nombre == "Geffe") continue;
        registrar_uno("Practicar", [c](benchmark::State& e) { Pulsar(e, *c, "Practicar", nullptr); });
        registrar_uno("TeclaTrasCalcular", [c](benchmark::State& e) { Tecla(e, *c); });
    }
    return true;
}

const bool registrados = registrar();

} // namespace

BENCHMARK_MAIN_QT()
