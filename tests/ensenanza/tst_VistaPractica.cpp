// SPDX-License-Identifier: GPL-3.0-or-later
// Practice on a record that gives it from the computation's trace: the
// checks up front with the window's own message, the solution as the trace
// of the inputs the student sees (no second window), its typed cells marked
// by meaning, the values the computation draws given in the note, the hints
// explained from the trace, the sheet solved the same way.
#include "MessageCatcher.h"
#include "VentanaTrazada.h"
#include "ayudas/Ayudas.h"
#include "ensenanza/HojaEjercicios.h"
#include "ensenanza/VistaPractica.h"
#include "widgets/TablaPractica.h"

#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<prueba_trazada::Ventana> abrir() {
    std::unique_ptr<QDialog> w(ayudas::abrir(*registro::porEntrada("PruebaTrazada")));
    w->show();
    QApplication::setActiveWindow(w.get());
    (void)QTest::qWaitForWindowActive(w.get());
    return std::unique_ptr<prueba_trazada::Ventana>(static_cast<prueba_trazada::Ventana*>(w.release()));
}

void pulsar(QWidget* w, const char* boton) {
    auto* b = w->findChild<QPushButton*>(QString::fromLatin1(boton));
    QVERIFY2(b && b->isEnabled(), boton);
    b->click();
    QApplication::processEvents();
}

QString nota(const QWidget* w) { return w->findChild<QLabel*>("NotaPractica")->text(); }

} // namespace

class TestVistaPractica : public QObject {
    Q_OBJECT
private slots:
    // Inputs the checks refuse: the window's message, exactly, and no practice.
    void losDatosRechazadosDanElMensajeDeLaVentana_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("vacío") << "m" << "" << QString::fromStdString(errores::kCampoVacio);
        QTest::newRow("no es un número") << "n" << "3x" << QString::fromStdString(errores::kNoNumero);
        QTest::newRow("un mensaje propio") << "m" << "0" << QStringLiteral("ERROR : m no puede ser 0.");
    }
    void losDatosRechazadosDanElMensajeDeLaVentana() {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        MessageCatcher mensajes;
        auto w = abrir();
        w->findChild<QLineEdit*>(campo)->setText(texto);
        const int creadas = prueba_trazada::ventanasCreadas;
        pulsar(w.get(), "Practicar");
        QTRY_COMPARE(mensajes.texts, QStringList{mensaje});
        QVERIFY(!w->findChild<TablaPractica*>()->isVisible());
        QCOMPARE(prueba_trazada::ventanasCreadas.load(), creadas);
    }

    // The solution is the trace of what the student sees, made without a
    // second window; each typed cell is marked by what it holds, and a
    // sentence typed wrong names the part.
    void laSolucionEsLaTrazaYSeCorrigePorSignificado() {
        MessageCatcher mensajes;
        auto w = abrir();
        const int creadas = prueba_trazada::ventanasCreadas;
        pulsar(w.get(), "Practicar");
        QCOMPARE(prueba_trazada::ventanasCreadas.load(), creadas);
        auto* t = w->findChild<TablaPractica*>();
        QVERIFY(t->isVisible());
        QCOMPARE(t->rowCount(), 3);
        QCOMPARE(t->horizontalHeaderItem(2)->text(), QString("Potencia"));
        QCOMPARE(t->respuesta(1, 0), QString("2"));  // given
        QCOMPARE(nota(w.get()), QString("Datos: s = 3"));
        // Row 2 is x = 0052, 7^2 (mod 97) = 0049.
        t->item(1, 1)->setText(" 52");
        t->item(1, 2)->setText("7 ^ 2 (mod 97)=49");
        t->item(0, 1)->setText("11");
        t->item(0, 2)->setText("7^1 (mod 96) = 7");
        pulsar(w.get(), "Corregir");
        QCOMPARE(nota(w.get()), QStringLiteral("2 de 6 casillas correctas (Fila 1: falla el módulo)."));
        QVERIFY(t->item(1, 1)->text().endsWith(QStringLiteral("✓")));
        QVERIFY(t->item(1, 2)->text().endsWith(QStringLiteral("✓")));
        QVERIFY(t->item(0, 1)->text().endsWith(QStringLiteral("✗")));
        // The first hint on the first wrong cell gives its row's explanation
        // from the trace with the value left out; the second fills it in.
        pulsar(w.get(), "Pista");
        QCOMPARE(t->respuesta(0, 1), QString("11"));
        QCOMPARE(nota(w.get()), QStringLiteral("Paso 1: x = … (Otra «Pista» rellena «x».)"));
        pulsar(w.get(), "Pista");
        QCOMPARE(t->respuesta(0, 1), QString("0010"));
        QCOMPARE(nota(w.get()), QString("Paso 1: x = 10"));
        pulsar(w.get(), "VerSolucion");
        pulsar(w.get(), "Corregir");
        QVERIFY(nota(w.get()).startsWith(QStringLiteral("¡Enhorabuena!")));
        QCOMPARE(mensajes.texts, QStringList{});
    }

    // A numbered exercise draws the computation's own values from its number,
    // the same for the whole class, and tells them.
    void unEjercicioNumeradoDaLosValoresSorteados() {
        MessageCatcher mensajes;
        auto w = abrir();
        auto* numero = w->findChild<QLineEdit*>("NumeroEjercicio");
        numero->setText("12");
        QTest::keyClick(numero, Qt::Key_Return);
        QCOMPARE(w->a->text(), QString("4"));
        pulsar(w.get(), "Practicar");
        QCOMPARE(nota(w.get()), QString("Datos: s = 5"));
        pulsar(w.get(), "VerSolucion");
        auto* t = w->findChild<TablaPractica*>();
        const traza::Traza esperada = prueba_trazada::resolver(registro::porEntrada("PruebaTrazada")->practica->ejercicio(12), 12);
        QCOMPARE(t->rowCount(), static_cast<int>(esperada.filas()));
        for (int f = 0; f < t->rowCount(); ++f) QCOMPARE(t->respuesta(f, 1).toStdString(), esperada.celda(static_cast<std::size_t>(f), 1).texto);
        QCOMPARE(mensajes.texts, QStringList{});
    }

    // The sheet solves each exercise from the trace: its drawn values and
    // results with the solutions.
    void laHojaSeResuelveDesdeLaTraza() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not available to this build: the sheet is not read back");
        QTemporaryDir dir;
        MessageCatcher mensajes;
        auto w = abrir();
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(dir.filePath("hoja.pdf"));
        const int creadas = prueba_trazada::ventanasCreadas;
        QVERIFY(hoja_ejercicios::imprimir(w.get(), 12, 2, impresora));
        QCOMPARE(prueba_trazada::ventanasCreadas.load(), creadas);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {dir.filePath("hoja.pdf"), QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        const QString soluciones = texto.mid(texto.indexOf("Soluciones"));
        QVERIFY2(soluciones.contains("Datos: s = 5") && soluciones.contains("Datos: s = 6"), qPrintable(soluciones));
        // Exercise 12: a = 4, n = 3; its last x is (4^3 + 5) mod 97 = 69.
        QVERIFY2(soluciones.contains("0069") && soluciones.contains("69"), qPrintable(soluciones));
        QVERIFY(!texto.left(texto.indexOf("Soluciones")).contains("0069"));
        QCOMPARE(mensajes.texts, QStringList{});
    }
};

QTEST_MAIN(TestVistaPractica)
#include "tst_VistaPractica.moc"
