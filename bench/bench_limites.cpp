// SPDX-License-Identifier: GPL-3.0-or-later
// Every limited field at its limit, with the heaviest input it can hold there:
// the window's action on it ("Clic"), pasting it into the empty field
// ("Pegar") and typing its last character ("Tecla"), each followed by the
// repaint it causes. And every window's step view and practice on the table
// its longest field gives at its limit: "Paso a paso", "Siguiente ▶" and
// "◀ Anterior" in turn, "Todo", "Practicar" (<window>/PasoAPaso, ...). Run one benchmark per process to read its peak memory:
//   /usr/bin/time -v bench_limites --benchmark_filter='^Form11_RSA.Txt_cifr_descifr/Clic$'
// (the figures of the README were taken under Xvfb with QT_QPA_PLATFORM=xcb).
#include "VentanaBench.h"
#include "platform/Limites.h"
#include "ayudas/Ayudas.h"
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
#include <variant>
#include <vector>

namespace {

// A limited field of a record.
struct Limite {
    const registro::Practica* practica;
    const registro::Campo* campo;
    std::int64_t maximo() const { return campo->limite; }
};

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

// The inputs that make a window's action heaviest (for RSA a one-digit N,
// one digit per block; the largest numbers the number-theory windows take);
// a window without them keeps the texts it opens with.
const std::map<QString, std::map<QString, QString>>& masPesados() {
    static const std::map<QString, std::map<QString, QString>> v = {
        {"Form01_Exp", {{"a", "3"}, {"m", "2147483647"}, {"n", "2147483647"}}},
        {"Form02_MCD", {{"a", "1836311903"}, {"b", "1134903170"}}},
        {"Form02b_ExpInverso", {{"a", "1836311903"}, {"b", "1134903170"}}},
        {"Form03_TestPimalidad", {{"n", "2147483647"}, {"fracc", "100"}}},
        {"Form07_Massey", {{"Num", "100000000"}}},
        {"Form11_RSA", {{"P", "2"}, {"Q", "3"}, {"E", "1"}}},
    };
    return v;
}

// The heaviest text of n units a field takes: random letters and bits for
// the long fields, blanks before the window's value for the short ones.
QString texto_para(const Limite& l, const QString& actual, qsizetype n) {
    const registro::Campo& c = *l.campo;
    if (c.unidad == limites::Unidad::bits && c.limite > limites::kCorto) return bits(n);
    if (c.unidad == limites::Unidad::bits) return tras_blancos(actual, QLatin1Char('0'))(n);
    if (c.limite > limites::kCorto) return letras(n);
    if (c.nombre == "Mochila") return tras_blancos(actual, QLatin1Char('0'))(n);
    if (l.practica->ventana == "Form09_DES") return letras(n);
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
    const registro::Practica& p = *l.practica;
    const auto pesados = masPesados().find(p.ventana);
    const Valores ninguno;
    Abierta a{std::unique_ptr<QDialog>(ayudas::abrir(p)), nullptr, nullptr, {}};
    a.w->show();
    for (const Valores* valores : {pesados == masPesados().end() ? &ninguno : &pesados->second, &otros})
        for (const auto& [nombre, valor] : *valores) a.w->findChild<QWidget*>(nombre)->setProperty("text", valor);
    if (auto* j = a.w->findChild<QCheckBox*>("JMenos1")) j->setChecked(false);
    a.campo = a.w->findChild<QWidget*>(l.campo->nombre);
    a.boton = a.w->findChild<QPushButton*>(boton ? QString::fromLatin1(boton)
                                                 : l.campo->nombre == "text_cifrad" ? QStringLiteral("Descifrar") : p.principal);
    a.actual = texto_de(a.campo);
    a.campo->setFocus();
    repintar(*a.w);
    return a;
}

void Clic(benchmark::State& estado, const Limite& l, const char* boton, std::function<QString(qsizetype)> texto,
          const Valores& otros = {}) {
    Abierta a = abrir(l, boton, otros);
    const QString t = texto ? texto(l.maximo()) : texto_para(l, a.actual, l.maximo());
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
    const QString t = texto_para(l, a.actual, l.maximo());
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
    const QString t = texto_para(l, a.actual, l.maximo());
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

// The window computed on its longest field at its limit, `antes` (if any)
// pressed, then `boton` timed; "SiguienteAnterior" steps forward and back in
// turn so that every click moves the view.
void Paso(benchmark::State& estado, const Limite& l, const char* antes, const char* boton) {
    Abierta a = abrir(l);
    poner(a.campo, texto_para(l, a.actual, l.maximo()));
    a.boton->click();
    repintar(*a.w);
    const auto pulsar = [&a, &estado](const char* nombre) {
        auto* b = a.w->findChild<QPushButton*>(QString::fromLatin1(nombre));
        if (!b || !b->isEnabled()) {
            estado.SkipWithError((std::string(nombre) + ": no hay botón activo").c_str());
            return static_cast<QPushButton*>(nullptr);
        }
        b->click();
        repintar(*a.w);
        return b;
    };
    if (antes && !pulsar(antes)) return;
    if (std::string(boton) == "SiguienteAnterior") {
        QPushButton* siguiente = pulsar("Siguiente");
        QPushButton* anterior = siguiente ? a.w->findChild<QPushButton*>(QStringLiteral("Anterior")) : nullptr;
        if (!anterior) return;
        bool ida = false;
        for (auto _ : estado) {
            (ida ? siguiente : anterior)->click();
            repintar(*a.w);
            ida = !ida;
        }
    } else {
        auto* b = a.w->findChild<QPushButton*>(QString::fromLatin1(boton));
        if (!b || !b->isEnabled()) {
            estado.SkipWithError((std::string(boton) + ": no hay botón activo").c_str());
            return;
        }
        // "Todo" ends the stepping: each click comes after a "Paso a paso".
        QPushButton* otra = antes ? a.w->findChild<QPushButton*>(QString::fromLatin1(antes)) : nullptr;
        for (auto _ : estado) {
            if (otra && !b->isEnabled()) {
                estado.PauseTiming();
                otra->click();
                repintar(*a.w);
                estado.ResumeTiming();
            }
            b->click();
            repintar(*a.w);
        }
    }
    a.mensajes->informar(estado);
}

// The limited field `campo` of the window `ventana`.
Limite limite(const char* ventana, const char* campo) {
    const registro::Practica* p = registro::porVentana(QString::fromLatin1(ventana));
    for (const registro::Campo& c : p->campos)
        if (c.nombre == QLatin1String(campo)) return {p, &c};
    return {p, nullptr};
}

// Every limited field of every record.
std::vector<Limite> limitados() {
    std::vector<Limite> v;
    for (const registro::Practica* p : registro::todas())
        for (const registro::Campo& c : p->campos)
            if (c.limite > 0) v.push_back({p, &c});
    return v;
}

void registrar() {
    for (const Limite& l : limitados()) {
        const std::string nombre = (l.practica->ventana + QLatin1Char('.') + l.campo->nombre).toStdString();
        benchmark::RegisterBenchmark((nombre + "/Clic").c_str(), [l](benchmark::State& e) { Clic(e, l, nullptr, {}); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark((nombre + "/Pegar").c_str(), [l](benchmark::State& e) { Pegar(e, l); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark((nombre + "/Tecla").c_str(), [l](benchmark::State& e) { Tecla(e, l); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    // The step view and practice, on each window's longest limited field.
    std::map<const registro::Practica*, Limite> largos;
    for (const Limite& l : limitados())
        if (!largos.count(l.practica) || largos.at(l.practica).maximo() < l.maximo()) largos.insert_or_assign(l.practica, l);
    for (const auto& [p, l] : largos) {
        if (std::holds_alternative<std::monostate>(p->pasosTraza)) continue;
        const std::string nombre = p->ventana.toStdString();
        const auto paso = [&nombre, l = l](const char* que, const char* antes, const char* boton) {
            benchmark::RegisterBenchmark((nombre + "/" + que).c_str(), [l, antes, boton](benchmark::State& e) { Paso(e, l, antes, boton); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(10);
        };
        paso("PasoAPaso", nullptr, "PasoAPaso");
        paso("SiguienteAnterior", "PasoAPaso", "SiguienteAnterior");
        paso("Todo", "PasoAPaso", "Todo");
        if (p->practica) paso("Practicar", nullptr, "Practicar");
    }
    // The opposite actions of the long text fields: a million digits for RSA
    // (one per block with N = 6), a million one-digit numbers for the knapsack
    // (one element, N = 2).
    const Valores mochila_de_uno{{"Mochila", "1"}, {"N", "2"}, {"W", "1"}};
    for (const char* ventana : {"Form11_RSA", "Form12_Mochila"}) {
        const Limite l = limite(ventana, "Txt_cifr_descifr");
        const Valores clave = l.practica->ventana == "Form12_Mochila" ? mochila_de_uno : Valores{};
        benchmark::RegisterBenchmark((std::string(ventana) + ".Txt_cifr_descifr/Descifrar").c_str(),
                                     [l, clave](benchmark::State& e) {
                                         Clic(e, l, "Descifrar", [](qsizetype n) { return al_azar(QStringLiteral("01"), n); }, clave);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    // Playfair counts a blank after a letter as nothing: 100,000 letters with
    // a blank after each are twice as many characters.
    benchmark::RegisterBenchmark("Form04_Playfair.text_ini/CifrarConBlancos", [](benchmark::State& e) {
        Clic(e, limite("Form04_Playfair", "text_ini"), "Cifrar", [](qsizetype n) {
            QString t;
            for (QChar c : letras(n)) t += QString(c) + QLatin1Char(' ');
            return t;
        });
    })->Unit(benchmark::kMillisecond)->Iterations(3);
    // A one-element knapsack cuts every character into 8 blocks: the longest
    // text it enciphers is 2^17 characters (2^20 rows).
    benchmark::RegisterBenchmark("Form12_Mochila.Txt_cifr_descifr/CifrarUnElemento", [mochila_de_uno](benchmark::State& e) {
        Clic(e, limite("Form12_Mochila", "Txt_cifr_descifr"), "Cifrar", [](qsizetype) { return letras(qsizetype{1} << 17); },
             mochila_de_uno);
    })->Unit(benchmark::kMillisecond)->Iterations(3);
    // The longest knapsack the field takes (2,000 elements) with ten-digit
    // public elements, over a million characters of eight 1-bits: every row
    // sums 2,000 numbers.
    benchmark::RegisterBenchmark("Form12_Mochila.Mochila/CifrarLargo", [](benchmark::State& e) {
        const Limite l = limite("Form12_Mochila", "Txt_cifr_descifr");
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
