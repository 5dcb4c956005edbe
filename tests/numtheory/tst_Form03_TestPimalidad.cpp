// SPDX-License-Identifier: GPL-3.0-or-later
// The primality-test window driven through its controls, with the random
// generator fixed so that every run is repeatable.
#include "MessageCatcher.h"
#include "Teclado.h"
#include "VentanaTeoria.h"
#include "numtheory/Form03_TestPimalidad.h"
#include "platform/Aleatorio.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

// Drives a window that raises bases to (N-1)/2 modulo N and calls N probably prime or composite
// from the results. calcular fills in N and the percentage of bases and clicks; the tests then
// read the verdict, the count, the repetition label and a grid with one line per base. The clock
// behind the random generator is fixed for the whole run, while the window is rebuilt for each
// test or data row. The run for 1009 at 25 % is the long result that later runs must shrink,
// replace or leave alone.
class TestForm03TestPimalidad : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm03_TestPimalidad> w;
    // All of these belong to the window and are looked up again by init, so they must not be used
    // once w is reset.
    QLineEdit *n{}, *fracc{};
    QLabel *frase{}, *f{}, *repet{}, *filas{};
    StringGrid* grid{};

    void calcular(const QString& N, const QString& pct) {
        n->setText(N);
        fracc->setText(pct);
        w->findChild<QPushButton*>("Calc_expresion")->click();
    }
    // Counts lines from row 0, as this grid has no heading row. The bound is tested first because
    // a full grid has no blank cell to stop at.
    int lineasEscritas() const {
        int k = 0;
        while (k < grid->rowCount() && !grid->cell(0, k).isEmpty()) ++k;
        return k;
    }
    // The screen after 1009 at 25 %.
    void comprobarMilNueve() {
        QCOMPARE(frase->text(), QString("1009 es probablemente primo."));
        // 25 % of 1009 is 252.25, which gives 252 bases.
        QCOMPARE(f->text(), QString("252 nºs aleatorios"));
        QCOMPARE(repet->text(), QString("Con repetición"));
        // The grid has one row per base here, and the label below reports the grid's rows, not the
        // lines written.
        QCOMPARE(grid->rowCount(), 252);
        QCOMPARE(lineasEscritas(), 252);
        QCOMPARE(filas->text(), QString("252 filas"));
    }

private slots:
    // The fixed clock is state shared by the whole process, so it is set once before the tests and
    // released after the last one.
    void initTestCase() { aleatorio::fijar_reloj(77); }
    void cleanupTestCase() { aleatorio::fijar_reloj(std::nullopt); }
    void init() {
        w = std::make_unique<TForm03_TestPimalidad>();
        w->show();
        n = w->findChild<QLineEdit*>("n");
        fracc = w->findChild<QLineEdit*>("fracc");
        frase = w->findChild<QLabel*>("Label3");
        f = w->findChild<QLabel*>("f");
        repet = w->findChild<QLabel*>("repet");
        filas = w->findChild<QLabel*>("Label5");
        grid = w->findChild<StringGrid*>("rejilla");
        // A renamed or missing widget stops the test here, before a helper can use a null pointer.
        QVERIFY(n && fracc && frase && f && repet && filas && grid);
    }
    void cleanup() { w.reset(); }

    void disenio() {
        QCOMPARE(w->objectName(), QString("Form03_TestPimalidad"));
        QCOMPARE(w->windowTitle(), QString("TEST DE PRIMALIDAD DE LEHMAN-PERALTA"));
        QCOMPARE(w->findChild<QLabel*>("Label4")->text(), QString("Test de primalidad de Lehman-Peralta"));
        QCOMPARE(w->findChild<QLabel*>("Label2")->text(), QString("Valor de N"));
        QCOMPARE(w->findChild<QLabel*>("Label1")->text(), QString("% de números a escoger"));
        QVERIFY(n->text().isEmpty());
        QCOMPARE(fracc->text(), QString("25"));
        QVERIFY(f->isHidden());
        QCOMPARE(f->text(), QString("% num"));
        // Unlike the other result labels, this one is on screen before the first calculation.
        QVERIFY(!repet->isHidden());
        QCOMPARE(repet->text(), QString("Sin repetición"));
        QVERIFY(filas->isHidden());
        QCOMPARE(filas->text(), QString("Nº filas"));
        QVERIFY(frase->isHidden());
        QCOMPARE(frase->text(), QString("num es probablemente primo"));
        // 30 rows is also the size the grid returns to after a short result.
        QCOMPARE(grid->rowCount(), 30);
        QCOMPARE(grid->columnCount(), 1);
        QVERIFY(!grid->hasFixedHeaderRow());
        QCOMPARE(botonPorDefecto(w.get()), QString("Calc_expresion"));
        QCOMPARE(w->findChild<QPushButton*>("Calc_expresion")->text(), QString("&Calcular expresión"));
        QCOMPARE(w->findChild<QPushButton*>("Menu_principal")->text(), QString("&Menu principal"));
    }

    // The note beside "compuesto": 5 at 25 % tries one base, which can never
    // show both 1 and -1; 15 always meets a base that proves it; a probable
    // prime gets no note, and a new run takes the old note away.
    void nota_del_veredicto() {
        auto* nota = w->findChild<QWidget*>("NotaClave");
        QVERIFY(nota);
        // 25 % of 5 is 1.25, so one base is tried.
        calcular("5", "25");
        QCOMPARE(frase->text(), QString("5 es compuesto."));
        QVERIFY(nota->isVisible());
        const QString texto = nota->findChild<QLabel*>("TextoNota")->text();
        QVERIFY2(texto.startsWith("Ninguna base prueba que 5 sea compuesto"), qPrintable(texto));
        calcular("15", "100");
        // The base number depends on the draw, so only the form of the sentence is checked.
        QVERIFY2(nota->findChild<QLabel*>("TextoNota")->text().contains(QRegularExpression("^La base \\d+ prueba que 15 es compuesto")),
                 qPrintable(nota->findChild<QLabel*>("TextoNota")->text()));
        calcular("97", "25");
        QVERIFY(!nota->isVisible());
    }

    void resultados_data() {
        QTest::addColumn<QString>("N");
        QTest::addColumn<QString>("pct");
        QTest::addColumn<QString>("sentencia");
        QTest::addColumn<QString>("cuenta");
        QTest::addColumn<QString>("repeticion");
        QTest::addColumn<int>("lineas");
        // 2 and 3 get their verdict without drawing a base, even at 100 %.
        QTest::newRow("dos") << "2" << "25" << "2 es probablemente primo." << "0 nºs aleatorios" << "Sin repetición" << 0;
        QTest::newRow("tres") << "3" << "100" << "3 es probablemente primo." << "0 nºs aleatorios" << "Sin repetición" << 0;
        QTest::newRow("cinco al 25") << "5" << "25" << "5 es compuesto." << "1 nºs aleatorios" << "Sin repetición" << 1;
        // The bases run from 2 to N-1, so 5 has only three: 2, 3 and 4. Their squares modulo 5 are
        // -1, -1 and 1, so both values appear and the verdict changes from the row above.
        QTest::newRow("cinco al 100") << "5" << "100" << "5 es probablemente primo." << "3 nºs aleatorios"
                                      << "Sin repetición" << 3;
        QTest::newRow("97") << "97" << "25" << "97 es probablemente primo." << "24 nºs aleatorios" << "Sin repetición" << 24;
        // 5 % of 97 is 4.85, and the negative count is shown as -5, not cut toward zero to -4. No
        // base is drawn, so the grid stays empty and no -1 can turn up.
        QTest::newRow("porcentaje negativo") << "97" << "-5" << "97 es compuesto." << "-5 nºs aleatorios"
                                             << "Sin repetición" << 0;
        // Numbers below 2 get a sentence of their own, not the one for composites.
        QTest::newRow("uno") << "1" << "25" << "1 no es primo." << "0 nºs aleatorios" << "Sin repetición" << 0;
        QTest::newRow("negativo tal cual") << " -7" << "25" << " -7 no es primo." << "0 nºs aleatorios"
                                           << "Sin repetición" << 0;
        // $61 is 97 in hexadecimal, so the count matches the decimal row while the sentence keeps
        // the typed form.
        QTest::newRow("hexadecimal tal cual") << "$61" << "25" << "$61 es probablemente primo." << "24 nºs aleatorios"
                                              << "Sin repetición" << 24;
    }
    void resultados() {
        QFETCH(QString, N);
        QFETCH(QString, pct);
        QFETCH(QString, sentencia);
        QFETCH(QString, cuenta);
        QFETCH(QString, repeticion);
        QFETCH(int, lineas);
        calcular("1009", "25");  // a long run first: the grid goes back to 30 rows
        MessageCatcher mensajes;
        calcular(N, pct);
        QVERIFY(mensajes.texts.isEmpty());
        QVERIFY(frase->isVisible() && f->isVisible() && filas->isVisible());
        QCOMPARE(frase->text(), sentencia);
        QCOMPARE(f->text(), cuenta);
        QCOMPARE(repet->text(), repeticion);
        // The grid keeps 30 rows however few lines are written, and the row label says 30 even
        // when there are none.
        QCOMPARE(grid->rowCount(), 30);
        QCOMPARE(lineasEscritas(), lineas);
        QCOMPARE(filas->text(), QString("30 filas"));
    }

    void lineaDeCadaBase() {
        // At 100 % each base from 2 to 6 is used exactly once.
        calcular("7", "100");
        QCOMPARE(lineasEscritas(), 5);
        QStringList lineas;
        for (int k = 0; k < 5; ++k) lineas << grid->cell(0, k);
        // Bases are drawn in random order; sorting makes the comparison independent of it.
        lineas.sort();
        // The exponent is (7-1)/2 = 3, and a residue of 6 is written as -1: 3^3 = 27 = 4·7 - 1.
        QCOMPARE(lineas, (QStringList{"2^3 = 1 (mod 7)", "3^3 = -1 (mod 7)", "4^3 = 1 (mod 7)", "5^3 = -1 (mod 7)",
                                      "6^3 = -1 (mod 7)"}));
    }

    void laRejillaCrece() {
        calcular("1009", "25");
        comprobarMilNueve();
        // 504 is (1009-1)/2. For a prime, each such power is 1 or -1, so no other value may
        // appear.
        const QRegularExpression forma("^\\d+\\^504 = -?1 \\(mod 1009\\)$");
        for (int k = 0; k < 252; ++k) QVERIFY2(forma.match(grid->cell(0, k)).hasMatch(), qPrintable(grid->cell(0, k)));
        // 25 % of 100003 would be about 25000 bases; the count stops at 1000, and the grid grows
        // only that far.
        calcular("100003", "25");
        QCOMPARE(f->text(), QString("1000 nºs aleatorios"));
        QCOMPARE(grid->rowCount(), 1000);
        QCOMPARE(filas->text(), QString("1000 filas"));
    }

    void compuestoParaEnLaPrimeraBaseQueFalla() {
        calcular("15", "25");
        QCOMPARE(frase->text(), QString("15 es compuesto."));
        const int k = lineasEscritas();
        // 25 % of 15 is 3.75, so at most three bases are tried, fewer if one fails early.
        QVERIFY(k >= 1 && k <= 3);
        // The last line must be the base that failed, and 14 cannot fail: 14 is -1 modulo 15, so
        // 14^7 is -1.
        QVERIFY(!grid->cell(0, k - 1).startsWith("14^"));
    }

    void rechazos_data() {
        QTest::addColumn<QString>("N");
        QTest::addColumn<QString>("pct");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("rejillaVaciada");
        // The last column tells how far the calculation got. An empty field is noticed before the
        // grid is touched; text that is not a number is noticed only after the grid has been
        // cleared.
        QTest::newRow("n vacio") << "" << "25" << QString(mensajes::kCampoVacio) << false;
        QTest::newRow("fracc vacio") << "1009" << "" << QString(mensajes::kCampoVacio) << false;
        QTest::newRow("n no numero") << "1009 " << "25" << QString(mensajes::kNoNumero) << true;
        // The percentage must be a whole number, so a decimal point is refused.
        QTest::newRow("fracc no numero") << "1009" << "2.5" << QString(mensajes::kNoNumero) << true;
    }
    void rechazos() {
        QFETCH(QString, N);
        QFETCH(QString, pct);
        QFETCH(QString, mensaje);
        QFETCH(bool, rejillaVaciada);
        // Leaves a full grid and visible labels, so that any change made by the refused run can be
        // seen.
        calcular("1009", "25");
        MessageCatcher mensajes;
        calcular(N, pct);
        QCOMPARE(mensajes.texts, QStringList{mensaje});
        if (rejillaVaciada) {
            QCOMPARE(lineasEscritas(), 0);
            QCOMPARE(grid->cell(0, 251), QString());
            // Clearing empties the cells but keeps the row count, and the labels still describe
            // the previous result.
            QCOMPARE(grid->rowCount(), 252);
            QCOMPARE(frase->text(), QString("1009 es probablemente primo."));
            QCOMPARE(f->text(), QString("252 nºs aleatorios"));
            QCOMPARE(filas->text(), QString("252 filas"));
        } else {
            comprobarMilNueve();
        }
    }

    // Tab goes n, fracc; Enter in either runs the test.
    void teclado() {
        QCOMPARE(ordenDeTabulacion(w->findChild<QWidget*>("n"), {"n", "fracc"}), (QStringList{"n", "fracc"}));
        // The percentage is not typed, so the window's initial 25 applies: 24 bases for 97.
        n->setText("97");
        QCOMPARE(loQuePulsaEnter(n), QString("Calc_expresion"));
        QCOMPARE(f->text(), QString("24 nºs aleatorios"));
        n->setText("15");
        QCOMPARE(loQuePulsaEnter(fracc), QString("Calc_expresion"));
        QCOMPARE(frase->text(), QString("15 es compuesto."));
    }

    void losTextosMasLargosSeVenEnteros() {
        // The extreme 32-bit values give the longest count. Their product, -4611686016279904256,
        // needs 64-bit arithmetic; divided by 100 it is -46116860162799042.56, shown as ...043.
        calcular("2147483647", "-2147483648");
        QCOMPARE(f->text(), QString("-46116860162799043 nºs aleatorios"));
        QVERIFY(seVeEntera(f));
        QVERIFY(seVeEntera(repet));
        QVERIFY(seVeEntera(frase));
        // The second run checks the longer verdict sentence and the row label, whose widths the
        // first run does not cover.
        calcular("2147483647", "100");
        QVERIFY(seVeEntera(frase));
        QVERIFY(seVeEntera(filas));
    }

    void menuPrincipalCierra() {
        // The click hides the window but leaves the object alive; cleanup destroys it.
        w->findChild<QPushButton*>("Menu_principal")->click();
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestForm03TestPimalidad)
#include "tst_Form03_TestPimalidad.moc"
