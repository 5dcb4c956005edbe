// SPDX-License-Identifier: GPL-3.0-or-later
// Every field that takes text or bits has a limit: at the limit the window's
// action runs; one past it the action is refused with the message naming the
// field, its length and the limit, and nothing on screen changes; typing or
// pasting past it leaves the field as it was. The round trip of the public-key
// windows, repeated from a short text, ends at the limit with the message and
// the window still answering.
#include "MessageCatcher.h"
#include "platform/Aleatorio.h"
#include "platform/Limites.h"
#include "shell/Registro.h"
#include "shell/VentanaAyuda.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

using limites::Limite;

// The action of each window's fields, and the fields a click needs that open
// empty.
struct Ventana {
    const char* boton;
    std::map<QString, QString> valores;
};

const std::map<std::string, Ventana>& ventanas() {
    static const std::map<std::string, Ventana> v = {
        {"Form01_Exp", {"Calc_expresion", {{"a", "3"}, {"m", "5"}, {"n", "7"}}}},
        {"Form02_MCD", {"Calc_expresion", {{"a", "12"}, {"b", "8"}}}},
        {"Form02b_ExpInverso", {"Calc_expresion", {{"a", "7"}, {"b", "3"}}}},
        {"Form03_TestPimalidad", {"Calc_expresion", {{"n", "97"}}}},
        {"Form04_Playfair", {"Cifrar", {}}},
        {"Form05_Vigenere", {"Cifrar", {}}},
        {"Form06_Golom", {"Comprobar", {}}},
        {"Form07_Massey", {"Calcular", {{"Num", "5"}}}},
        {"Form08_Geffe", {"Calcular", {}}},
        {"Form09_DES", {"Cifrar", {}}},
        {"Form10_Diffie", {"Calcular", {}}},
        {"Form10b_Elgamal", {"Cifrar", {}}},
        {"Form11_RSA", {"Cifrar", {}}},
        {"Form11b_RSA_Aleat", {"Cifrar", {}}},
        {"Form12_Mochila", {"Cifrar", {}}},
    };
    return v;
}

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString textoDe(const QWidget* c) {
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(c)) return memo->toPlainText();
    return c->property("text").toString();
}

void ponerTexto(QWidget* c, const QString& t) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(c)) memo->setPlainText(t);
    else c->setProperty("text", t);
}

QString repetir(const QString& patron, qsizetype n) {
    QString t;
    t.reserve(n);
    while (t.size() < n) t += patron;
    t.truncate(n);
    return t;
}

// A text of `n` units (as the field counts them) the action takes, built from
// what the field holds: long inputs repeat it, short ones put blanks (zeros in
// the knapsack's first element) in front of it, which every conversion and
// parser of those fields skips.
QString deLongitud(const Limite& l, const QString& actual, qsizetype n) {
    if (l.unidad == limites::Unidad::letras) return repetir(QStringLiteral("AB"), n);
    if (l.maximo > limites::kCorto) return repetir(actual.isEmpty() ? QStringLiteral("0110") : actual, n);
    if (l.unidad == limites::Unidad::bits) return QString(n - actual.size(), QLatin1Char('0')) + actual;
    if (l.campo == "Mochila") return QString(n - actual.size(), QLatin1Char('0')) + actual;
    return QString(n - actual.size(), QLatin1Char(' ')) + actual;
}

// Everything the window shows: every text with its visibility, the memos, and
// the grid's size and first rows.
QStringList estado(QWidget* w) {
    QStringList e;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (auto* g = qobject_cast<StringGrid*>(c)) {
            e << QStringLiteral("%1 %2x%3").arg(c->objectName()).arg(g->columnCount()).arg(g->rowCount());
            for (int f = 0; f < std::min(g->rowCount(), 4); ++f)
                for (int col = 0; col < g->columnCount(); ++col) e << g->cell(col, f);
        } else if (qobject_cast<QPlainTextEdit*>(c) || c->property("text").isValid()) {
            e << c->objectName() + (c->isVisibleTo(w) ? QStringLiteral(" visible: ") : QStringLiteral(" oculto: ")) +
                     textoDe(c);
        }
    }
    return e;
}

struct Abierta {
    std::unique_ptr<QDialog> w;
    QWidget* campo;
    QPushButton* boton;
};

Abierta abrir(const Limite& l) {
    const Ventana& v = ventanas().at(std::string(l.ventana));
    Abierta a{std::unique_ptr<QDialog>(registro::porVentana(qs(l.ventana))->crear(nullptr)), nullptr, nullptr};
    a.w->show();
    for (const auto& [nombre, valor] : v.valores) a.w->findChild<QWidget*>(nombre)->setProperty("text", valor);
    a.campo = a.w->findChild<QWidget*>(qs(l.campo));
    const char* boton = l.campo == "text_cifrad" ? "Descifrar" : v.boton;
    a.boton = a.w->findChild<QPushButton*>(boton);
    return a;
}

} // namespace

class TestCamposLimitados : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { aleatorio::sembrar(25); }

    void cadaCampo_data() {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("campo");
        for (const Limite& l : limites::tabla())
            QTest::newRow(qPrintable(qs(l.ventana) + QLatin1Char('.') + qs(l.campo))) << qs(l.ventana) << qs(l.campo);
    }
    void cadaCampo() {
        QFETCH(QString, ventana);
        QFETCH(QString, campo);
        const Limite& l = *limites::de(ventana.toStdString(), campo.toStdString());
        Abierta a = abrir(l);
        QVERIFY2(a.campo && a.boton, "campo o botón");
        QCOMPARE(a.w->objectName(), ventana);
        QVERIFY2(QString(a.campo->toolTip()).replace(QLatin1Char('\n'), QLatin1Char(' ')).endsWith(QLatin1Char(' ') + qs(limites::frase(l))), qPrintable(a.campo->toolTip()));
        const QString actual = textoDe(a.campo);

        // At the limit the click does its work, with no message.
        {
            MessageCatcher mensajes;
            ponerTexto(a.campo, deLongitud(l, actual, l.maximo));
            const QStringList antes = estado(a.w.get());
            a.boton->click();
            QCoreApplication::processEvents();
            QCOMPARE(mensajes.texts, QStringList());
            QVERIFY(estado(a.w.get()) != antes);
        }
        // One past it: the message, and the window as it was.
        {
            MessageCatcher mensajes;
            ponerTexto(a.campo, deLongitud(l, actual, l.maximo + 1));
            const QStringList antes = estado(a.w.get());
            a.boton->click();
            QTRY_COMPARE(mensajes.texts, QStringList{qs(limites::mensaje(l, l.maximo + 1))});
            QCOMPARE(estado(a.w.get()), antes);
        }
    }

    // Typing a character into a full field, or pasting past the limit, leaves
    // the field as it was and says why; a paste that fills it exactly is taken.
    void escribirYPegar_data() { cadaCampo_data(); }
    void escribirYPegar() {
        QFETCH(QString, ventana);
        QFETCH(QString, campo);
        const Limite& l = *limites::de(ventana.toStdString(), campo.toStdString());
        Abierta a = abrir(l);
        const QString actual = textoDe(a.campo);
        const QString lleno = deLongitud(l, actual, l.maximo);
        a.campo->setFocus();
        {
            MessageCatcher mensajes;
            ponerTexto(a.campo, lleno);
            QTest::keyClick(a.campo, Qt::Key_1);
            QTRY_COMPARE(mensajes.texts, QStringList{qs(limites::mensaje(l, l.maximo + 1))});
            QCOMPARE(textoDe(a.campo), lleno);
        }
        {
            MessageCatcher mensajes;
            ponerTexto(a.campo, QString());
            QGuiApplication::clipboard()->setText(deLongitud(l, actual, l.maximo + 1));
            QTest::keyClick(a.campo, Qt::Key_V, Qt::ControlModifier);
            QTRY_COMPARE(mensajes.texts, QStringList{qs(limites::mensaje(l, l.maximo + 1))});
            QCOMPARE(textoDe(a.campo), QString());

            QGuiApplication::clipboard()->setText(lleno);
            QTest::keyClick(a.campo, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::processEvents();
            QCOMPARE(mensajes.texts.size(), 1);
            QCOMPARE(textoDe(a.campo).size(), lleno.size());
        }
    }

    // Each window's help page lists the limit of every limited field, before
    // its keys.
    void ayudaConLimites() {
        for (const registro::Practica* p : registro::todas()) {
            QFile archivo(p->ayuda);
            QVERIFY2(archivo.open(QIODevice::ReadOnly), qPrintable(p->ayuda));
            const QString pagina = VentanaAyuda::conLimites(QString::fromUtf8(archivo.readAll()), p->ventana);
            const qsizetype teclas = pagina.indexOf(QStringLiteral("<h3>Teclas</h3>"));
            int campos = 0;
            for (const Limite& l : limites::tabla()) {
                if (qs(l.ventana) != p->ventana) continue;
                ++campos;
                const QString linea = QStringLiteral("<li><b>%1</b>: %2</li>").arg(qs(l.etiqueta), qs(limites::frase(l)));
                QVERIFY2(pagina.contains(linea), qPrintable(p->ventana + ": " + linea));
                QVERIFY(pagina.indexOf(linea) < teclas);
            }
            QVERIFY2(campos > 0, qPrintable(p->ventana));
        }
    }

    // "&Cifrar" and "Usar la salida como entrada" again and again from "HOLA":
    // the text grows every round until the button refuses to carry it; the
    // text field keeps the last text it took, and the window still enciphers.
    void idaVueltaRepetida_data() {
        QTest::addColumn<QString>("ventana");
        QTest::newRow("RSA") << "Form11_RSA";
        QTest::newRow("RSA aleatorio") << "Form11b_RSA_Aleat";
        QTest::newRow("mochila") << "Form12_Mochila";
    }
    void idaVueltaRepetida() {
        QFETCH(QString, ventana);
        const Limite& l = *limites::de(ventana.toStdString(), "Txt_cifr_descifr");
        Abierta a = abrir(l);
        auto* usar = a.w->findChild<QPushButton*>("UsarSalida");
        QVERIFY(usar);
        a.campo->setProperty("text", QStringLiteral("HOLA"));
        MessageCatcher mensajes;
        int rondas = 0;
        for (; rondas < 40 && mensajes.texts.isEmpty(); ++rondas) {
            a.boton->click();
            QCOMPARE(mensajes.texts, QStringList());
            const QString entrada = textoDe(a.campo);
            const QStringList antes = estado(a.w.get());
            usar->click();
            QCoreApplication::processEvents();
            if (!mensajes.texts.isEmpty()) {
                QCOMPARE(estado(a.w.get()), antes);
                QCOMPARE(textoDe(a.campo), entrada);
            } else {
                QVERIFY(textoDe(a.campo).size() > entrada.size());
                QVERIFY(textoDe(a.campo).size() <= l.maximo);
            }
        }
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY(mensajes.texts[0].startsWith(QStringLiteral("ERROR : El campo «Texto» tiene ")));
        QVERIFY(mensajes.texts[0].endsWith(QStringLiteral(" caracteres; admite como máximo 1000000.")));
        QVERIFY2(rondas > 5, "el texto llega al límite tras varias rondas");
        // Still answering: the last text enciphers again.
        a.boton->click();
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY(a.w->findChild<QWidget*>("SalidaDecimal")->isVisibleTo(a.w.get()));
    }
};

QTEST_MAIN(TestCamposLimitados)
#include "tst_CamposLimitados.moc"
