// SPDX-License-Identifier: GPL-3.0-or-later
// Every limited field at its limit, with the heaviest input it can hold there:
// the window's action on it ("Clic"), pasting it into the empty field
// ("Pegar") and typing its last character ("Tecla"), each followed by the
// repaint it causes. Run one benchmark per process to read its peak memory:
//   /usr/bin/time -v bench_limites --benchmark_filter='^Form11_RSA.Txt_cifr_descifr/Clic$'
// (the figures of the README were taken under Xvfb with QT_QPA_PLATFORM=xcb).
#include "VentanaBench.h"
#include "platform/Limites.h"
#include "shell/Registro.h"

#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QPlainTextEdit>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

using limites::Limite;

QString al_azar(const QString& alfabeto, qsizetype n) {
    std::mt19937 azar(25);
    QString t;
    t.reserve(n);
    for (qsizetype i = 0; i < n; ++i) t += alfabeto[static_cast<qsizetype>(azar() % alfabeto.size())];
    return t;
}

QString letras(qsizetype n) { return al_azar(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), n); }
QString bits(qsizetype n) { return al_azar(QStringLiteral("01"), n); }

// A short value behind blanks, as every number conversion and polynomial
// reader takes it.
std::function<QString(qsizetype)> tras_blancos(const QString& valor, QChar relleno = QLatin1Char(' ')) {
    return [valor, relleno](qsizetype n) { return QString(n - valor.size(), relleno) + valor; };
}

struct Ventana {
    const char* boton;
    // The key that makes the window's action heaviest (for RSA a one-digit N,
    // one digit per block; the knapsack's sample, a row per character).
    std::map<QString, QString> valores;
};

const std::map<std::string, Ventana>& ventanas() {
    static const std::map<std::string, Ventana> v = {
        {"Form01_Exp", {"Calc_expresion", {{"a", "3"}, {"m", "2147483647"}, {"n", "2147483647"}}}},
        {"Form02_MCD", {"Calc_expresion", {{"a", "1836311903"}, {"b", "1134903170"}}}},
        {"Form02b_ExpInverso", {"Calc_expresion", {{"a", "1836311903"}, {"b", "1134903170"}}}},
        {"Form03_TestPimalidad", {"Calc_expresion", {{"n", "2147483647"}, {"fracc", "100"}}}},
        {"Form04_Playfair", {"Cifrar", {}}},
        {"Form05_Vigenere", {"Cifrar", {}}},
        {"Form06_Golom", {"Comprobar", {}}},
        {"Form07_Massey", {"Calcular", {{"Num", "100000000"}}}},
        {"Form08_Geffe", {"Calcular", {}}},
        {"Form09_DES", {"Cifrar", {}}},
        {"Form10_Diffie", {"Calcular", {}}},
        {"Form10b_Elgamal", {"Cifrar", {}}},
        {"Form11_RSA", {"Cifrar", {{"P", "2"}, {"Q", "3"}, {"E", "1"}}}},
        {"Form11b_RSA_Aleat", {"Cifrar", {}}},
        {"Form12_Mochila", {"Cifrar", {}}},
    };
    return v;
}

// The heaviest text of n units a field takes: random letters and bits for
// the long fields, blanks before the window's value for the short ones.
QString texto_para(const Limite& l, const QString& actual, qsizetype n) {
    if (l.unidad == limites::Unidad::bits && l.maximo > limites::kCorto) return bits(n);
    if (l.unidad == limites::Unidad::bits) return tras_blancos(actual, QLatin1Char('0'))(n);
    if (l.maximo > limites::kCorto) return letras(n);
    if (l.campo == "Mochila") return tras_blancos(actual, QLatin1Char('0'))(n);
    if (l.ventana == "Form09_DES") return letras(n);
    return tras_blancos(actual)(n);
}

QString texto_de(QWidget* c) {
    if (auto* m = qobject_cast<QPlainTextEdit*>(c)) return m->toPlainText();
    return c->property("text").toString();
}

void poner(QWidget* c, const QString& t) {
    if (auto* m = qobject_cast<QPlainTextEdit*>(c)) m->setPlainText(t);
    else c->setProperty("text", t);
}

void repintar(QDialog& w) {
    QApplication::processEvents();
    w.repaint();
}

// A message box would wait for a click: it is closed, and the benchmark
// reports its text as an error.
class Mensajes {
public:
    Mensajes() {
        QObject::connect(&reloj_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* caja = qobject_cast<QMessageBox*>(w); caja && caja->isVisible()) {
                    texto_ = caja->text().toStdString();
                    caja->button(QMessageBox::Ok)->click();
                }
        });
        reloj_.start(20);
    }
    void informar(benchmark::State& estado) const {
        if (!texto_.empty()) estado.SkipWithError(texto_.c_str());
    }

private:
    QTimer reloj_;
    std::string texto_;
};

struct Abierta {
    std::unique_ptr<QDialog> w;
    QWidget* campo;
    QPushButton* boton;
    QString actual;  // what the field held once the window was set up
    std::unique_ptr<Mensajes> mensajes = std::make_unique<Mensajes>();
};

using Valores = std::map<QString, QString>;

Abierta abrir(const Limite& l, const char* boton = nullptr, const Valores& otros = {}) {
    const Ventana& v = ventanas().at(std::string(l.ventana));
    const QString nombre = QString::fromLatin1(l.ventana.data(), static_cast<qsizetype>(l.ventana.size()));
    Abierta a{std::unique_ptr<QDialog>(registro::porVentana(nombre)->crear(nullptr)), nullptr, nullptr, {}};
    a.w->show();
    for (const Valores* valores : {&v.valores, &otros})
        for (const auto& [nombre, valor] : *valores) a.w->findChild<QWidget*>(nombre)->setProperty("text", valor);
    if (auto* j = a.w->findChild<QCheckBox*>("JMenos1")) j->setChecked(false);
    a.campo = a.w->findChild<QWidget*>(QString::fromLatin1(l.campo.data(), static_cast<qsizetype>(l.campo.size())));
    a.boton = a.w->findChild<QPushButton*>(boton ? boton : l.campo == "text_cifrad" ? "Descifrar" : v.boton);
    a.actual = texto_de(a.campo);
    a.campo->setFocus();
    repintar(*a.w);
    return a;
}

void Clic(benchmark::State& estado, const Limite& l, const char* boton, std::function<QString(qsizetype)> texto,
          const Valores& otros = {}) {
    Abierta a = abrir(l, boton, otros);
    const QString t = texto ? texto(l.maximo) : texto_para(l, a.actual, l.maximo);
    poner(a.campo, t);
    repintar(*a.w);
    for (auto _ : estado) {
        a.boton->click();
        repintar(*a.w);
    }
    a.mensajes->informar(estado);
}

void Pegar(benchmark::State& estado, const Limite& l) {
    Abierta a = abrir(l);
    const QString t = texto_para(l, a.actual, l.maximo);
    for (auto _ : estado) {
        estado.PauseTiming();
        poner(a.campo, QString());
        QGuiApplication::clipboard()->setText(t);
        repintar(*a.w);
        estado.ResumeTiming();
        QKeyEvent pegar(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(a.campo, &pegar);
        repintar(*a.w);
    }
    a.mensajes->informar(estado);
    if (texto_de(a.campo) != t) estado.SkipWithError("no se pegó");
}

// The field one short of its limit, its cursor at the end, and the character
// that fills it typed.
void Tecla(benchmark::State& estado, const Limite& l) {
    Abierta a = abrir(l);
    const QString t = texto_para(l, a.actual, l.maximo);
    const QString casi = t.left(t.size() - 1);
    const QString ultima = t.right(1);
    for (auto _ : estado) {
        estado.PauseTiming();
        poner(a.campo, casi);
        if (auto* m = qobject_cast<QPlainTextEdit*>(a.campo)) m->moveCursor(QTextCursor::End);
        repintar(*a.w);
        estado.ResumeTiming();
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ultima);
        QApplication::sendEvent(a.campo, &tecla);
        repintar(*a.w);
    }
    a.mensajes->informar(estado);
    if (texto_de(a.campo) != t) estado.SkipWithError("no se escribió");
}

void registrar() {
    for (const Limite& l : limites::tabla()) {
        const std::string nombre = std::string(l.ventana) + "." + std::string(l.campo);
        benchmark::RegisterBenchmark((nombre + "/Clic").c_str(), [&l](benchmark::State& e) { Clic(e, l, nullptr, {}); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark((nombre + "/Pegar").c_str(), [&l](benchmark::State& e) { Pegar(e, l); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark((nombre + "/Tecla").c_str(), [&l](benchmark::State& e) { Tecla(e, l); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    // The opposite actions of the long text fields: a million digits for RSA
    // (one per block with N = 6), a million one-digit numbers for the knapsack
    // (one element, N = 2).
    const Valores mochila_de_uno{{"Mochila", "1"}, {"N", "2"}, {"W", "1"}};
    for (const char* ventana : {"Form11_RSA", "Form12_Mochila"}) {
        const Limite& l = *limites::de(ventana, "Txt_cifr_descifr");
        const Valores clave = l.ventana == "Form12_Mochila" ? mochila_de_uno : Valores{};
        benchmark::RegisterBenchmark((std::string(ventana) + ".Txt_cifr_descifr/Descifrar").c_str(),
                                     [&l, clave](benchmark::State& e) {
                                         Clic(e, l, "Descifrar", [](qsizetype n) { return al_azar(QStringLiteral("01"), n); }, clave);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    // Playfair counts a blank after a letter as nothing: 100,000 letters with
    // a blank after each are twice as many characters.
    benchmark::RegisterBenchmark("Form04_Playfair.text_ini/CifrarConBlancos", [](benchmark::State& e) {
        Clic(e, *limites::de("Form04_Playfair", "text_ini"), "Cifrar", [](qsizetype n) {
            QString t;
            for (QChar c : letras(n)) t += QString(c) + QLatin1Char(' ');
            return t;
        });
    })->Unit(benchmark::kMillisecond)->Iterations(3);
    // A one-element knapsack cuts every character into 8 blocks: the longest
    // text it enciphers is 2^17 characters (2^20 rows).
    benchmark::RegisterBenchmark("Form12_Mochila.Txt_cifr_descifr/CifrarUnElemento", [mochila_de_uno](benchmark::State& e) {
        Clic(e, *limites::de("Form12_Mochila", "Txt_cifr_descifr"), "Cifrar", [](qsizetype) { return letras(qsizetype{1} << 17); },
             mochila_de_uno);
    })->Unit(benchmark::kMillisecond)->Iterations(3);
    // The longest knapsack the field takes (2,000 elements) with ten-digit
    // public elements, over a million characters of eight 1-bits: every row
    // sums 2,000 numbers.
    benchmark::RegisterBenchmark("Form12_Mochila.Mochila/CifrarLargo", [](benchmark::State& e) {
        const Limite& l = *limites::de("Form12_Mochila", "Txt_cifr_descifr");
        QStringList unos;
        for (int i = 0; i < 2000; ++i) unos << QStringLiteral("1");
        Clic(e, l, "Cifrar", [](qsizetype n) { return QString(n, QChar(0xFF)); },
             {{"Mochila", unos.join(QLatin1Char(' '))}, {"N", "2147483647"}, {"W", "2147483646"}});
    })->Unit(benchmark::kMillisecond)->Iterations(3);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    registrar();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
