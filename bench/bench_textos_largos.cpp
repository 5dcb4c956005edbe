// SPDX-License-Identifier: GPL-3.0-or-later
// Long texts through the windows: pasting a text of a million characters into
// the RSA, knapsack and DES text fields and the Golomb sequence field, and
// clicks whose results are that long, each followed by the repaint it causes.
// Fields are reached by their control names and their `text` property, so the
// same program times whichever widget the window uses.
#include "VentanaBench.h"
#include "des/Form09_DES.h"
#include "publickey/Form11_RSA.h"
#include "publickey/Form12_Mochila.h"
#include "publickey/P11_RSA.h"
#include "sequences/Form06_Golom.h"

#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMillon = 1'000'000;

QString qtexto(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// Letters and spaces, as a student would type them.
std::string letras(std::size_t n) {
    std::mt19937 gen(11);
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += P11_RSA::alfabeto[gen() % P11_RSA::alfabeto.size()];
    return s;
}

// One period of x^23 + x^5 + 1 from all ones: 8,388,607 bits.
std::string m_secuencia_23() {
    constexpr std::size_t k = 23, t = 5;
    std::vector<char> s(k, 1);
    while (s.size() < (std::size_t{1} << k) - 1) s.push_back(s[s.size() - k] ^ s[s.size() - k + t]);
    std::string texto;
    texto.reserve(s.size());
    for (char b : s) texto += static_cast<char>('0' + b);
    return texto;
}

QWidget* control(QDialog& w, const char* nombre) { return w.findChild<QWidget*>(nombre); }
QString texto_de(QDialog& w, const char* nombre) { return control(w, nombre)->property("text").toString(); }
void poner(QDialog& w, const char* nombre, const QString& t) { control(w, nombre)->setProperty("text", t); }

void repintar(QDialog& w) {
    QApplication::processEvents();
    w.repaint();
}

// Empties the field, then pastes `texto` into it with Ctrl+V and repaints.
void pegar_en_bucle(benchmark::State& estado, QDialog& w, const char* campo, const QString& texto) {
    w.show();
    QWidget* destino = control(w, campo);
    destino->setFocus();
    QApplication::processEvents();
    for (auto _ : estado) {
        estado.PauseTiming();
        destino->setProperty("text", QString());
        QGuiApplication::clipboard()->setText(texto);
        repintar(w);
        estado.ResumeTiming();
        QKeyEvent pegar(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(destino, &pegar);
        repintar(w);
    }
    if (texto_de(w, campo).size() != texto.size()) estado.SkipWithError("no se pegó");
}

void pulsar_en_bucle(benchmark::State& estado, QDialog& w, const char* boton) {
    w.show();
    auto* pulsador = w.findChild<QPushButton*>(boton);
    repintar(w);
    for (auto _ : estado) {
        pulsador->click();
        repintar(w);
    }
}

// ---------------------------------------------------------------------------
// RSA, N = 731 with J - 1: one letter per block.

void preparar_rsa(QDialog& w, bool jMenos1) {
    poner(w, "P", "17");
    poner(w, "Q", "43");
    poner(w, "E", "23");
    w.findChild<QCheckBox*>("JMenos1")->setChecked(jMenos1);
}

void RSA_Pegar(benchmark::State& estado) {
    TForm11_RSA w;
    pegar_en_bucle(estado, w, "Txt_cifr_descifr", qtexto(letras(kMillon)));
}
BENCHMARK(RSA_Pegar)->Unit(benchmark::kMillisecond)->Iterations(3);

void RSA_Cifrar(benchmark::State& estado) {
    TForm11_RSA w;
    preparar_rsa(w, true);
    poner(w, "Txt_cifr_descifr", qtexto(letras(kMillon)));
    pulsar_en_bucle(estado, w, "Cifrar");
    if (texto_de(w, "SalidaASCII").size() != static_cast<qsizetype>(kMillon)) estado.SkipWithError("salida corta");
}
BENCHMARK(RSA_Cifrar)->Unit(benchmark::kMillisecond)->Iterations(3);

// A million digits: 333,334 three-digit blocks.
QString digitos_rsa() {
    TForm11_RSA w;
    preparar_rsa(w, true);
    poner(w, "Txt_cifr_descifr", qtexto(letras(kMillon / 2)));
    w.findChild<QPushButton*>("Cifrar")->click();
    QString d = texto_de(w, "SalidaDecimal");
    d.remove(QLatin1Char(' '));
    return d.left(static_cast<qsizetype>(kMillon));
}

void RSA_Descifrar(benchmark::State& estado) {
    const QString d = digitos_rsa();
    TForm11_RSA w;
    preparar_rsa(w, false);
    poner(w, "Txt_cifr_descifr", d);
    pulsar_en_bucle(estado, w, "Descifrar");
}
BENCHMARK(RSA_Descifrar)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---------------------------------------------------------------------------
// Knapsack with 8 elements: one character per block.

void preparar_mochila(QDialog& w) {
    poner(w, "Mochila", "2 3 7 14 30 57 120 251");
    poner(w, "N", "491");
    poner(w, "W", "123");
}

void Mochila_Pegar(benchmark::State& estado) {
    TForm12_Mochila w;
    preparar_mochila(w);
    pegar_en_bucle(estado, w, "Txt_cifr_descifr", qtexto(letras(kMillon)));
}
BENCHMARK(Mochila_Pegar)->Unit(benchmark::kMillisecond)->Iterations(3);

void Mochila_Cifrar(benchmark::State& estado) {
    TForm12_Mochila w;
    preparar_mochila(w);
    poner(w, "Txt_cifr_descifr", qtexto(letras(kMillon)));
    pulsar_en_bucle(estado, w, "Cifrar");
    if (texto_de(w, "SalidaASCII").size() != static_cast<qsizetype>(kMillon)) estado.SkipWithError("salida corta");
}
BENCHMARK(Mochila_Cifrar)->Unit(benchmark::kMillisecond)->Iterations(3);

// The cipher numbers of a text, cut at a blank to about a million characters.
void Mochila_Descifrar(benchmark::State& estado) {
    QString d;
    {
        TForm12_Mochila w;
        preparar_mochila(w);
        poner(w, "Txt_cifr_descifr", qtexto(letras(kMillon / 3)));
        w.findChild<QPushButton*>("Cifrar")->click();
        d = texto_de(w, "SalidaDecimal");
        d.truncate(d.lastIndexOf(QLatin1Char(' '), static_cast<qsizetype>(kMillon)));
    }
    TForm12_Mochila w;
    preparar_mochila(w);
    poner(w, "Txt_cifr_descifr", d);
    pulsar_en_bucle(estado, w, "Descifrar");
}
BENCHMARK(Mochila_Descifrar)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---------------------------------------------------------------------------
// DES: a million characters, of which the first 8 are enciphered and all are
// shown in binary.

void DES_Pegar(benchmark::State& estado) {
    TForm09_DES w;
    pegar_en_bucle(estado, w, "Txt_cifr_descifr", qtexto(letras(kMillon)));
}
BENCHMARK(DES_Pegar)->Unit(benchmark::kMillisecond)->Iterations(3);

void DES_Cifrar(benchmark::State& estado) {
    TForm09_DES w;
    poner(w, "Txt_cifr_descifr", qtexto(letras(kMillon)));
    pulsar_en_bucle(estado, w, "Cifrar");
}
BENCHMARK(DES_Cifrar)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---------------------------------------------------------------------------
// Golomb on the 23-stage m-sequence.

void Golomb_Pegar(benchmark::State& estado) {
    TForm06_Golom w;
    pegar_en_bucle(estado, w, "Sec", qtexto(m_secuencia_23()));
}
BENCHMARK(Golomb_Pegar)->Unit(benchmark::kMillisecond)->Iterations(3);

void Golomb_Comprobar(benchmark::State& estado) {
    TForm06_Golom w;
    poner(w, "Sec", qtexto(m_secuencia_23()));
    pulsar_en_bucle(estado, w, "Comprobar");
    if (texto_de(w, "G3") != QString::fromUtf8("Se cumple el postulado G3.")) estado.SkipWithError("G3 inesperado");
}
BENCHMARK(Golomb_Comprobar)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN_QT()
