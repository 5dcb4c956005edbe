// SPDX-License-Identifier: GPL-3.0-or-later
// RSA and the knapsack on a 10,000-character text: the computation alone and
// whole clicks of the windows, grid (10,000 rows), labels and outputs
// included, each click followed by the repaint it causes. And the knapsack's
// first keystroke in its text field after enciphering a million characters
// (the window equipped as the menu opens it), which throws the big trace away.
#include "publickey/Form11_RSA.h"
#include "publickey/Form11b_RSA_Aleat.h"
#include "publickey/Form12_Mochila.h"
#include "publickey/P11_RSA.h"
#include "publickey/P12_Mochila.h"
#include "ayudas/Ayudas.h"
#include "shell/Registro.h"
#include "widgets/CampoLargo.h"
#include "widgets/StringGrid.h"

#include "VentanaBench.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>

#include <random>
#include <string>
#include <vector>

namespace {

// Times RSA and knapsack work both as bare library calls and as button clicks in the dialogs. The
// Calculo benchmarks hand the text straight to the library and gather its rows through a callback.
// The Ventana ones set a dialog's fields by control name, then time filling the text, clicking,
// delivering events and repainting. Those that decipher first encipher once, outside the timed
// loop, to obtain their input, and compare the final output with the starting text.
constexpr std::size_t kLongitud = 10'000;

// Letters and spaces, as a student would type them.
std::string texto_largo() {
    // The fixed seed yields the same text in each call, so runs are comparable and the round-trip
    // checks can simply generate the text again.
    std::mt19937 gen(11);
    std::string s;
    for (std::size_t i = 0; i < kLongitud; ++i) s += P11_RSA::alfabeto[gen() % P11_RSA::alfabeto.size()];
    return s;
}

// Latin-1 maps each byte to one character, so the window receives exactly as many characters as
// the string has bytes.
QString qtexto(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// Clicks `boton` once per iteration with `entrada` in the text field, and
// checks that the grid holds one row per block.
void pulsar(benchmark::State& estado, QDialog& w, const QString& entrada, const char* boton, int filas) {
    w.show();
    auto* campo = w.findChild<CampoLargo*>("Txt_cifr_descifr");
    auto* pulsador = w.findChild<QPushButton*>(boton);
    auto* rejilla = w.findChild<StringGrid*>("Rejilla");
    for (auto _ : estado) {
        // The field is refilled inside the timed loop, so its cost counts as part of the click.
        campo->setText(entrada);
        pulsador->click();
        // Queued events are delivered first; repaint then draws at once instead of leaving the
        // painting for after the measurement.
        QApplication::processEvents();
        w.repaint();
        // The grid has one row beyond the blocks: 10,000 blocks give a rowCount of 10,001.
        if (rejilla->rowCount() != filas + 1) estado.SkipWithError("filas inesperadas");
    }
}

// ---------------------------------------------------------------------------
// RSA, N = 731: enciphered two digits (one letter) per block, deciphered
// three digits per block.

void Calculo_RSA_Cifrar(benchmark::State& estado) {
    const std::string t = texto_largo();
    const P11_RSA::Clave clave = P11_RSA::derivar_clave(23, 17, 43, true);
    for (auto _ : estado) {
        std::vector<P11_RSA::Fila> filas;
        // The first callback discards what it is given; the second keeps the rows, so the time
        // includes growing a fresh vector in each iteration.
        const auto s = P11_RSA::cifrar(t, clave, {[](const std::string&, const std::string&) {},
                                                  [&filas](const P11_RSA::Fila& f) { filas.push_back(f); }});
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(Calculo_RSA_Cifrar)->Unit(benchmark::kMillisecond);

// N is 17 × 43 = 731, three digits long. With the box checked a block has one digit fewer, and
// even 99 stays below N; unchecked, blocks have the three digits that a cipher value up to 730 may
// need.
void preparar_rsa(QDialog& w, bool jMenos1) {
    w.findChild<QLineEdit*>("P")->setText("17");
    w.findChild<QLineEdit*>("Q")->setText("43");
    w.findChild<QLineEdit*>("E")->setText("23");
    w.findChild<QCheckBox*>("JMenos1")->setChecked(jMenos1);
}

void Ventana_RSA_Cifrar(benchmark::State& estado) {
    TForm11_RSA w;
    preparar_rsa(w, true);
    pulsar(estado, w, qtexto(texto_largo()), "Cifrar", static_cast<int>(kLongitud));
}
BENCHMARK(Ventana_RSA_Cifrar)->Unit(benchmark::kMillisecond);

void Ventana_RSA_Descifrar(benchmark::State& estado) {
    TForm11_RSA w;
    w.show();
    preparar_rsa(w, true);
    w.findChild<CampoLargo*>("Txt_cifr_descifr")->setText(qtexto(texto_largo()));
    w.findChild<QPushButton*>("Cifrar")->click();
    const QString salida = w.findChild<CampoLargo*>("SalidaDecimal")->text();
    // Deciphering must read three-digit blocks, so the box is cleared after the untimed
    // enciphering.
    preparar_rsa(w, false);
    // Only the part before the bracketed tail is fed back; if there were no such tail, indexOf
    // would give -1 and left would keep the whole text.
    pulsar(estado, w, salida.left(salida.indexOf("   (")), "Descifrar", static_cast<int>(kLongitud));
    if (w.findChild<CampoLargo*>("SalidaASCII")->text() != qtexto(texto_largo())) estado.SkipWithError("no vuelve");
}
BENCHMARK(Ventana_RSA_Descifrar)->Unit(benchmark::kMillisecond);

// A new random key every click: the block count depends on it.
void Ventana_RSA_Aleat_Cifrar(benchmark::State& estado) {
    TForm11b_RSA_Aleat w;
    w.show();
    auto* campo = w.findChild<CampoLargo*>("Txt_cifr_descifr");
    auto* cifrar = w.findChild<QPushButton*>("Cifrar");
    const QString t = qtexto(texto_largo());
    for (auto _ : estado) {
        campo->setText(t);
        cifrar->click();
        QApplication::processEvents();
        w.repaint();
    }
}
BENCHMARK(Ventana_RSA_Aleat_Cifrar)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// Knapsack with 8 elements: one character per block.

void preparar_mochila(QDialog& w) {
    // Each element exceeds the sum of those before it (14 > 2 + 3 + 7), which makes deciphering
    // unambiguous. N must exceed the total, 484, and share no factor with W.
    w.findChild<QLineEdit*>("Mochila")->setText("2 3 7 14 30 57 120 251");
    w.findChild<QLineEdit*>("N")->setText("491");
    w.findChild<QLineEdit*>("W")->setText("123");
}

void Calculo_Mochila_Cifrar(benchmark::State& estado) {
    const std::string t = texto_largo();
    // Derived before the loop, so the key's cost stays out of the figures.
    const P12_Mochila::vector_mochila A = P12_Mochila::vector_publico({2, 3, 7, 14, 30, 57, 120, 251}, 123, 491).A;
    for (auto _ : estado) {
        std::vector<P12_Mochila::Fila> filas;
        const auto s = P12_Mochila::cifrar(t, A, 491, [&filas](const P12_Mochila::Fila& f) { filas.push_back(f); });
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(Calculo_Mochila_Cifrar)->Unit(benchmark::kMillisecond);

void Ventana_Mochila_Cifrar(benchmark::State& estado) {
    TForm12_Mochila w;
    preparar_mochila(w);
    pulsar(estado, w, qtexto(texto_largo()), "Cifrar", static_cast<int>(kLongitud));
}
BENCHMARK(Ventana_Mochila_Cifrar)->Unit(benchmark::kMillisecond);

void Ventana_Mochila_Descifrar(benchmark::State& estado) {
    TForm12_Mochila w;
    w.show();
    preparar_mochila(w);
    w.findChild<CampoLargo*>("Txt_cifr_descifr")->setText(qtexto(texto_largo()));
    w.findChild<QPushButton*>("Cifrar")->click();
    // Unlike the RSA output, this text is fed back whole, with nothing cut off.
    const QString salida = w.findChild<CampoLargo*>("SalidaDecimal")->text();
    pulsar(estado, w, salida, "Descifrar", static_cast<int>(kLongitud));
    if (w.findChild<CampoLargo*>("SalidaASCII")->text() != qtexto(texto_largo())) estado.SkipWithError("no vuelve");
}
BENCHMARK(Ventana_Mochila_Descifrar)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// The first keystroke after a million characters enciphered: the text one
// letter short of the limit is enciphered (not timed), then its last letter
// is typed, which empties the grid and withdraws the trace, and the window
// repaints.

void TeclaTrasCifrar(benchmark::State& estado, const char* ventana, const std::vector<std::pair<const char*, QString>>& clave,
                     int filas) {  // a window whose text field's change empties its grid
    std::unique_ptr<QDialog> w(ayudas::abrir(*registro::porVentana(QString::fromLatin1(ventana))));
    w->show();
    for (const auto& [nombre, valor] : clave) {
        QWidget* campo = w->findChild<QWidget*>(nombre);
        if (auto* caja = qobject_cast<QCheckBox*>(campo)) caja->setChecked(valor == QLatin1String("1"));
        else campo->setProperty("text", valor);
    }
    std::mt19937 gen(5);
    QString casi;
    for (int i = 1; i < 1'000'000; ++i) casi += QChar('A' + static_cast<int>(gen() % 26));
    auto* texto = w->findChild<CampoLargo*>("Txt_cifr_descifr");
    auto* rejilla = w->findChild<StringGrid*>("Rejilla");
    for (auto _ : estado) {
        estado.PauseTiming();
        texto->setText(casi);
        texto->setFocus();
        texto->setCursorPosition(static_cast<int>(casi.size()));
        w->findChild<QPushButton*>("Cifrar")->click();
        QApplication::processEvents();
        w->repaint();
        if (rejilla->rowCount() != filas + 1) {
            estado.SkipWithError(("filas inesperadas: " + std::to_string(rejilla->rowCount())).c_str());
            break;
        }
        estado.ResumeTiming();
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
        QApplication::sendEvent(texto, &tecla);
        QApplication::processEvents();
        w->repaint();
    }
    if (texto->text().size() != 1'000'000 || rejilla->rowCount() != 2) estado.SkipWithError("no se escribió");
}

void Mochila_TeclaTrasCifrar(benchmark::State& estado) {
    TeclaTrasCifrar(estado, "Form12_Mochila", {{"Mochila", "2 3 7 14 30 57 120 251"}, {"N", "491"}, {"W", "123"}}, 999'999);
}
BENCHMARK(Mochila_TeclaTrasCifrar)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN_QT()
