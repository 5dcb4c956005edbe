// SPDX-License-Identifier: GPL-3.0-or-later
// Practice in the windows without a step grid (every record with practice
// and no grid): the practice table of their own in the practice row, a
// numbered exercise typed in as the student would, right and wrong answers,
// the two-step hint from the record, the solution beside the attempt, and
// the window's own action ending practice; the exercise sheet printed. With
// PRACTICAS_CAPTURAS=<folder> each window is also saved as a PNG while
// practising.
#include "MessageCatcher.h"
#include "ayudas/Ayudas.h"
#include "ensenanza/EstadoVentana.h"
#include "ensenanza/HojaEjercicios.h"
#include "shell/Registro.h"
#include "widgets/TablaPractica.h"
#include "widgets/Texto.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<QDialog> abrir(const registro::Practica& r) {
    std::unique_ptr<QDialog> w(ayudas::abrir(r));
    w->show();
    QApplication::setActiveWindow(w.get());
    (void)QTest::qWaitForWindowActive(w.get());
    return w;
}

void pulsar(QWidget* w, const QString& boton) {
    auto* b = w->findChild<QPushButton*>(boton);
    QVERIFY2(b && b->isEnabled(), qPrintable(boton));
    b->click();
    QApplication::processEvents();
}

void cargar(QWidget* w, std::uint64_t numero) {
    auto* campo = w->findChild<QLineEdit*>("NumeroEjercicio");
    QVERIFY(campo);
    campo->setText(QString::number(numero));
    QTest::keyClick(campo, Qt::Key_Return);
    QApplication::processEvents();
}

QString nota(const QWidget* w) { return w->findChild<QLabel*>("NotaPractica")->text(); }

// The cells the student fills, in reading order.
QList<QPair<int, int>> aRellenar(const TablaPractica* t) {
    QList<QPair<int, int>> casillas;
    for (int f = 0; f < t->rowCount(); ++f)
        for (int c = 0; c < t->columnCount(); ++c)
            if (t->aRellenar(f, c)) casillas.append({f, c});
    return casillas;
}

// An answer that is not `bien` (the values are integers or bits).
QString malo(const QString& bien) { return bien == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0"); }

constexpr std::uint64_t kNumero = 4711;

} // namespace

class TestPracticaSinRejilla : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        int cuantas = 0;
        for (const registro::Practica* r : registro::todas()) cuantas += r->practica && r->rejilla.isEmpty();
        if (cuantas == 0) QSKIP("no window practises without a step grid");
    }

    void cadaVentana_data() {
        QTest::addColumn<QString>("ventana");
        for (const registro::Practica* r : registro::todas())
            if (r->practica && r->rejilla.isEmpty()) QTest::newRow(qPrintable(r->ventana)) << r->ventana;
    }

    // Exercise 4711 loaded: the fields are the exercise's. "Practicar" shows
    // the table with the given cells written and the others empty; one right
    // and one wrong answer are marked so; the first hint on the wrong cell
    // gives the record's rule and keeps the answer, the second fills it in;
    // "Ver solución" shows the values and "Mis respuestas" the answers again;
    // the window's main action ends practice with its own results shown.
    void cadaVentana() {
        QFETCH(QString, ventana);
        const registro::Practica& r = *registro::porVentana(ventana);
        MessageCatcher mensajes;
        auto w = abrir(r);
        auto* t = w->findChild<TablaPractica*>();
        QVERIFY(t && !t->isVisible());
        cargar(w.get(), kNumero);
        const pasos::Campos campos = r.practica->ejercicio(kNumero);
        for (const auto& [nombre, texto] : campos)
            QCOMPARE(estado_ventana::textoDe(w->findChild<QWidget*>(QString::fromStdString(nombre))), texto);
        QCOMPARE(nota(w.get()), QStringLiteral("Ejercicio nº %1").arg(kNumero));

        pulsar(w.get(), "Practicar");
        QVERIFY2(mensajes.texts.isEmpty(), qPrintable(mensajes.texts.join('\n')));
        QVERIFY(t->isVisible());
        const traza::Traza solucion = r.practica->resolver(campos, kNumero);
        QCOMPARE(t->rowCount(), static_cast<int>(solucion.filas()));
        QCOMPARE(t->columnCount(), solucion.tabla->columnas());
        for (int c = 0; c < t->columnCount(); ++c)
            QCOMPARE(t->horizontalHeaderItem(c)->text(), texto::aQt(solucion.cabecera[static_cast<std::size_t>(c)]));
        const auto esperado = [&](int f, int c) { return texto::aQt(solucion.celda(static_cast<std::size_t>(f), c).texto); };
        for (int f = 0; f < t->rowCount(); ++f)
            for (int c = 0; c < t->columnCount(); ++c) QCOMPARE(t->respuesta(f, c), t->aRellenar(f, c) ? QString() : esperado(f, c));
        const auto casillas = aRellenar(t);
        QVERIFY(casillas.size() >= 2);
        const auto [f1, c1] = casillas[0];
        const auto [f2, c2] = casillas[1];
        t->item(f1, c1)->setText(malo(esperado(f1, c1)));
        t->item(f2, c2)->setText(esperado(f2, c2));
        pulsar(w.get(), "Corregir");
        QCOMPARE(nota(w.get()), QStringLiteral("1 de %1 casillas correctas.").arg(casillas.size()));
        QVERIFY(t->item(f1, c1)->text().endsWith(QStringLiteral("✗")));
        QVERIFY(t->item(f2, c2)->text().endsWith(QStringLiteral("✓")));

        const correccion::Pista pista = r.practica->pista(solucion, f1, c1, texto::aAnsi(malo(esperado(f1, c1))));
        QVERIFY(!pista.regla.empty() && !pista.explicacion.empty());
        pulsar(w.get(), "Pista");
        QCOMPARE(t->respuesta(f1, c1), malo(esperado(f1, c1)));
        QCOMPARE(nota(w.get()), texto::aQt(pista.regla) + QStringLiteral(" (Otra «Pista» rellena «%1».)").arg(t->horizontalHeaderItem(c1)->text()));
        if (const QString carpeta = qEnvironmentVariable("PRACTICAS_CAPTURAS"); !carpeta.isEmpty())
            w->grab().save(carpeta + "/" + ventana + "-practica.png");
        pulsar(w.get(), "Pista");
        QCOMPARE(t->respuesta(f1, c1), esperado(f1, c1));
        QCOMPARE(nota(w.get()), texto::aQt(pista.explicacion));

        t->item(f1, c1)->setText(malo(esperado(f1, c1)));
        pulsar(w.get(), "VerSolucion");
        QCOMPARE(t->respuesta(f1, c1), esperado(f1, c1));
        QVERIFY2(nota(w.get()).endsWith(QStringLiteral("Sus respuestas: 1 de %1 casillas correctas.").arg(casillas.size())), qPrintable(nota(w.get())));
        pulsar(w.get(), "MisRespuestas");
        QCOMPARE(t->respuesta(f1, c1), malo(esperado(f1, c1)));

        pulsar(w.get(), r.principal);
        QVERIFY2(mensajes.texts.isEmpty(), qPrintable(mensajes.texts.join('\n')));
        QVERIFY(!t->isVisible());
        QVERIFY(!w->findChild<QPushButton*>("Corregir")->isEnabled());
        for (const registro::Resultado& res : r.resultados)
            if (auto* l = w->findChild<QLabel*>(res.nombre); l && res.nombre != QLatin1String("NotaClave")) QVERIFY2(l->isVisible(), qPrintable(res.nombre));
    }

    // Practice started again and again, then the main action: the table is
    // gone and the window shows its results; editing an input ends practice.
    void empezarDeNuevo_data() { cadaVentana_data(); }
    void empezarDeNuevo() {
        QFETCH(QString, ventana);
        const registro::Practica& r = *registro::porVentana(ventana);
        MessageCatcher mensajes;
        auto w = abrir(r);
        cargar(w.get(), 12);
        auto* t = w->findChild<TablaPractica*>();
        for (int vez = 0; vez < 3; ++vez) pulsar(w.get(), "Practicar");
        QVERIFY(t->isVisible());
        pulsar(w.get(), r.principal);
        QVERIFY(!t->isVisible());
        pulsar(w.get(), "Practicar");
        QVERIFY(t->isVisible());
        auto* campo = w->findChild<QLineEdit*>(r.campos.front().nombre);
        campo->setText(campo->text() + "1");
        QApplication::processEvents();
        QVERIFY(!t->isVisible());
        QVERIFY2(mensajes.texts.isEmpty(), qPrintable(mensajes.texts.join('\n')));
    }

    // The sheet of two exercises: each statement's values, the table's
    // headers, and the solutions' values.
    void hoja_data() { cadaVentana_data(); }
    void hoja() {
        QFETCH(QString, ventana);
        const registro::Practica& r = *registro::porVentana(ventana);
        auto w = abrir(r);
        QTemporaryDir dir;
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = dir.filePath("hoja.pdf");
        impresora.setOutputFileName(pdf);
        QVERIFY(hoja_ejercicios::imprimir(w.get(), 30, 2, impresora));
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not available to this build: the sheet is not read back");
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        for (const std::uint64_t n : {30, 31}) {
            QVERIFY(texto.contains(QStringLiteral("Ejercicio nº %1").arg(n)));
            const pasos::Campos campos = r.practica->ejercicio(n);
            QVERIFY(r.practica->enunciado);
            QVERIFY2(texto.contains(QString::fromUtf8(r.practica->enunciado(campos))), qPrintable(QString::fromUtf8(r.practica->enunciado(campos))));
            for (const auto& [nombre, valor] : campos) QVERIFY2(texto.contains(texto::aQt(valor)), qPrintable(QString::fromStdString(nombre)));
            const traza::Traza s = r.practica->resolver(campos, n);
            for (const std::string& cabecera : s.cabecera) QVERIFY(texto.contains(texto::aQt(cabecera)));
        }
    }
};

QTEST_MAIN(TestPracticaSinRejilla)
#include "tst_PracticaSinRejilla.moc"
