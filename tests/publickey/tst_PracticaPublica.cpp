// SPDX-License-Identifier: GPL-3.0-or-later
// Practice on the RSA and knapsack windows without a window of its own: the
// record's checks give the window's own messages, its solution is the trace
// the window shows, and the random-key window's practice is solved for the key
// the window drew and shows in its fields.
#include "MessageCatcher.h"
#include "publickey/Form11_RSA.h"
#include "publickey/Form11b_RSA_Aleat.h"
#include "publickey/Form12_Mochila.h"
#include "shell/Registro.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The fields as practice reads them from the window.
pasos::Campos campos(const QDialog* w) {
    pasos::Campos c;
    for (const char* n : {"Txt_cifr_descifr", "P", "Q", "E", "Mochila", "N", "W"})
        if (const QWidget* campo = w->findChild<QWidget*>(n)) c.push_back({n, texto::aAnsi(campo->property("text").toString())});
    if (const auto* caja = w->findChild<QCheckBox*>("JMenos1")) c.push_back({"JMenos1", caja->isChecked() ? "1" : "0"});
    return c;
}

void escribir(QDialog* w, const pasos::Campos& c) {
    for (const auto& [nombre, texto] : c) {
        QWidget* campo = w->findChild<QWidget*>(QString::fromStdString(nombre));
        if (auto* caja = qobject_cast<QCheckBox*>(campo)) caja->setChecked(texto == "1");
        else campo->setProperty("text", texto::aQt(texto));
    }
}

// The solution's table is the window's grid, row for row, and its results
// the window's.
void comoLaVentana(const traza::Traza& t, const QDialog* w) {
    const auto* g = w->findChild<StringGrid*>("Rejilla");
    QCOMPARE(static_cast<int>(t.filas()) + 1, g->rowCount());
    for (std::size_t f = 0; f < t.filas(); ++f)
        for (int c = 0; c < g->columnCount(); ++c) QCOMPARE(texto::aQt(t.celda(f, c).texto), g->cell(c, static_cast<int>(f) + 1));
    for (const traza::Valor& v : t.resultados)
        if (v.nombre != "NotaClave")
            QCOMPARE(texto::aQt(v.celda.texto), w->findChild<QWidget*>(QString::fromStdString(v.nombre))->property("text").toString());
}

} // namespace

class TestPracticaPublica : public QObject {
    Q_OBJECT
private slots:
    void comprobarDaLosMensajesDeLaVentana_data() {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("como");  // the window whose "&Cifrar" practice must match
        QTest::addColumn<QStringList>("datos");
        for (const char* v : {"Form11_RSA", "Form11b_RSA_Aleat"}) {
            QTest::addRow("%s acepta", v) << v << v << QStringList{"Txt_cifr_descifr", "hola", "P", "17", "Q", "43", "E", "23"};
            QTest::addRow("%s conversión", v) << v << v << QStringList{"P", "1 7"};
            QTest::addRow("%s N = 0", v) << v << v << QStringList{"P", "0"};
        }
        QTest::addRow("RSA sin inverso") << "Form11_RSA" << "Form11_RSA" << QStringList{"E", "22"};
        QTest::addRow("RSA E negativo") << "Form11_RSA" << "Form11_RSA" << QStringList{"E", "-1"};
        const char* m = "Form12_Mochila";
        QTest::addRow("mochila acepta") << m << m << QStringList{"Txt_cifr_descifr", "luna"};
        QTest::addRow("mochila N") << m << m << QStringList{"N", "4 91"};
        QTest::addRow("mochila W") << m << m << QStringList{"W", ""};
        QTest::addRow("mochila N = 0") << m << m << QStringList{"N", "0"};
        QTest::addRow("mochila vacía") << m << m << QStringList{"Mochila", ""};
        QTest::addRow("mochila con dos espacios") << m << m << QStringList{"Mochila", "2  3"};
    }
    // Practice refuses what "&Cifrar" refuses, with its message (the
    // random-key window's refuses nothing: it draws its key), and solves what
    // it accepts as the window does (the random key: see below).
    void comprobarDaLosMensajesDeLaVentana() {
        QFETCH(QString, ventana);
        QFETCH(QString, como);
        QFETCH(QStringList, datos);
        const registro::Practica* r = registro::porVentana(ventana);
        QVERIFY(r && r->practica);
        std::unique_ptr<QDialog> w(registro::porVentana(como)->crear(nullptr));
        w->show();
        pasos::Campos dados;
        for (qsizetype i = 0; i + 1 < datos.size(); i += 2) dados.push_back({texto::aAnsi(datos[i]), texto::aAnsi(datos[i + 1])});
        escribir(w.get(), dados);
        MessageCatcher mensajes;
        w->findChild<QPushButton*>("Cifrar")->click();
        QString dice;
        try {
            r->practica->comprobar(campos(w.get()));
        } catch (const std::exception& e) {
            dice = QString::fromUtf8(e.what());
        }
        QCOMPARE(dice, mensajes.last());
        if (dice.isEmpty() && ventana != QLatin1String("Form11b_RSA_Aleat"))
            comoLaVentana(r->practica->resolver(campos(w.get()), std::nullopt), w.get());
    }

    // The RSA window publishes the trace it shows, the one practice solves,
    // and withdraws it when a field is entered.
    void laVentanaPublicaLaSolucion() {
        TForm11_RSA w;
        w.show();
        const registro::Practica* r = registro::porVentana("Form11_RSA");
        const pasos::Campos ejercicio = r->practica->ejercicio(4711);
        escribir(&w, ejercicio);
        w.findChild<QPushButton*>("Cifrar")->click();
        QVERIFY(w.traza());
        comoLaVentana(*w.traza(), &w);
        comoLaVentana(r->practica->resolver(campos(&w), 4711), &w);
        QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w.findChild<QWidget*>("P"), &foco);
        QVERIFY(!w.traza());
    }

    // "&Cifrar" draws its key: practice solves for the key it wrote into P, Q
    // and E, whatever they held before, and with "J - 1" as the box says.
    void rsaAlAzarResueltoConLoQueMuestraLaVentana() {
        const registro::Practica* r = registro::porVentana("Form11b_RSA_Aleat");
        QVERIFY(r && r->practica);
        for (const bool j1 : {false, true}) {
            TForm11b_RSA_Aleat w;
            w.show();
            escribir(&w, {{"Txt_cifr_descifr", "SEGURO QUE LLUEVE"}, {"P", "17"}, {"Q", "43"}, {"E", "23"}, {"JMenos1", j1 ? "1" : "0"}});
            w.findChild<QPushButton*>("Cifrar")->click();
            QVERIFY(w.traza());
            QCOMPARE(w.traza()->sorteados.size(), std::size_t{3});
            QCOMPARE(texto::aQt(w.traza()->sorteado("P")->texto), w.findChild<QLineEdit*>("P")->text());
            QCOMPARE(texto::aQt(w.traza()->sorteado("E")->texto), w.findChild<QLineEdit*>("E")->text());
            r->practica->comprobar(campos(&w));
            const traza::Traza t = r->practica->resolver(campos(&w), std::nullopt);
            comoLaVentana(t, &w);
            QVERIFY(t.sorteados.empty());  // the key was read, not drawn
        }
    }

    // Fields that hold no key: practice draws one, as the button would, and
    // gives it as drawn values.
    void rsaAlAzarSinClaveEnLosCampos() {
        const registro::Practica* r = registro::porVentana("Form11b_RSA_Aleat");
        const pasos::Campos c{{"Txt_cifr_descifr", "HOLA"}, {"P", ""}, {"Q", "4"}, {"E", "x"}, {"JMenos1", "0"}};
        r->practica->comprobar(c);
        const traza::Traza t = r->practica->resolver(c, std::nullopt);
        QCOMPARE(t.sorteados.size(), std::size_t{3});
        QVERIFY(t.filas() > 0);
        QCOMPARE(t.entrada("P"), std::to_string(t.sorteado("P")->entero));
    }

    // A numbered exercise draws its key from its number, the same every time,
    // and gives it as drawn values.
    void rsaAlAzarNumerado() {
        const registro::Practica* r = registro::porVentana("Form11b_RSA_Aleat");
        const pasos::Campos c{{"Txt_cifr_descifr", "hola"}, {"P", "x"}, {"Q", ""}, {"E", ""}, {"JMenos1", "1"}};
        const traza::Traza a = r->practica->resolver(c, 12), b = r->practica->resolver(c, 12);
        QCOMPARE(a.sorteados.size(), std::size_t{3});
        QCOMPARE(a.sorteado("P")->entero, b.sorteado("P")->entero);
        QVERIFY(a.sorteado("P")->entero != a.sorteado("Q")->entero);
        // Enciphering with that key in the window gives the same table.
        TForm11_RSA w;
        w.show();
        escribir(&w, {{"Txt_cifr_descifr", "hola"}, {"P", a.sorteado("P")->texto}, {"Q", a.sorteado("Q")->texto},
                      {"E", a.sorteado("E")->texto}, {"JMenos1", "1"}});
        w.findChild<QPushButton*>("Cifrar")->click();
        comoLaVentana(a, &w);
    }
};

QTEST_MAIN(TestPracticaPublica)
#include "tst_PracticaPublica.moc"
