// SPDX-License-Identifier: GPL-3.0-or-later
// The Golomb window driven through its controls.
#include "AbrirVentana.h"
#include "MessageCatcher.h"
#include "Teclado.h"
#include "sequences/Form06_Golom.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"

#include "widgets/CampoLargo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <random>

// Types a sequence and a run tolerance into the window, presses the check button and compares the
// labels and grid with fixed expected texts. QtTest runs init before, and cleanup after, each test
// function and each data row, so a test starts from a new window and nothing carries over between
// tests. Tests that need an earlier result make it themselves with a first comprobar(), then look
// at what a second one replaces, hides or leaves alone.
class TestForm06Golom : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm06_Golom> w;
    // Non-owning pointers to children of w. They are looked up again in init() and dangle once
    // cleanup() has destroyed the window, so they must not be used outside a test.
    CampoLargo* sec{};
    QLineEdit* rango{};
    QLabel *g1{}, *g2{}, *g3{}, *labelG1{}, *labelG3{};
    StringGrid* grid{};

    // click() runs the connected slot before it returns, so the results can be read on the next
    // line with no event loop. Both fields are written on each call, so a tolerance from an
    // earlier check never leaks into the next one.
    void comprobar(const QString& s, const QString& tolerancia = "1,0") {
        sec->setText(s);
        rango->setText(tolerancia);
        w->findChild<QPushButton*>("Comprobar")->click();
    }
    // Starts at row 1 because row 0 is the header. An emptied data row still yields one entry,
    // five empty cells joined as "||||", while a grid with only its header would yield an empty
    // list.
    QStringList filas() const {  // the step rows, cells joined by "|"
        QStringList r;
        for (int f = 1; f < grid->rowCount(); ++f) {
            QStringList celdas;
            for (int c = 0; c < 5; ++c) celdas << grid->cell(c, f);
            r << celdas.join('|');
        }
        return r;
    }
    QStringList cabecera() const {
        QStringList r;
        for (int c = 0; c < 5; ++c) r << grid->cell(c, 0);
        return r;
    }

private slots:
    void init() {
        w = abrirVentana<TForm06_Golom>("Form06_Golom");
        w->show();
        sec = w->findChild<CampoLargo*>("Sec");
        rango = w->findChild<QLineEdit*>("Rango_racha");
        g1 = w->findChild<QLabel*>("G1");
        g2 = w->findChild<QLabel*>("G2");
        g3 = w->findChild<QLabel*>("G3");
        labelG1 = w->findChild<QLabel*>("Label_G1");
        labelG3 = w->findChild<QLabel*>("Label_G3");
        grid = w->findChild<StringGrid*>("Rejilla");
        // A missing or renamed child fails here, and QtTest then skips the test function instead
        // of letting it dereference a null pointer.
        QVERIFY(sec && rango && g1 && g2 && g3 && labelG1 && labelG3 && grid);
    }
    void cleanup() { w.reset(); }

    void disenio() {
        QCOMPARE(w->objectName(), QString("Form06_Golom"));
        QCOMPARE(w->windowTitle(), QString("POSTULADOS  DE  GOLOMB"));
        QCOMPARE(w->findChild<QLabel*>("Label1")->text(), QString("Postulados  de  Golomb"));
        QCOMPARE(w->findChild<QLabel*>("Label2")->text(), QString("Secuencia"));
        QCOMPARE(w->findChild<QLabel*>("Label3")->text(), QString("Rango racha"));
        QCOMPARE(sec->text(), QString("1011001010000111"));
        QCOMPARE(rango->text(), QString("1,0"));
        // isHidden() asks whether the widget itself was hidden, whatever the state of its window.
        // The list type is spelled out because the braces mix QLabel and StringGrid pointers, from
        // which no common type can be deduced.
        for (QWidget* oculto : std::initializer_list<QWidget*>{g1, g2, g3, labelG1, labelG3, grid})
            QVERIFY2(oculto->isHidden(), qPrintable(oculto->objectName()));
        QCOMPARE(g1->text() + g2->text() + g3->text(), QString("G1G2G3"));
        QCOMPARE(labelG1->text() + labelG3->text(), QString("Label_G1Label_G3"));
        QCOMPARE(botonPorDefecto(w.get()), QString("Comprobar"));
        QCOMPARE(w->findChild<QPushButton*>("Comprobar")->text(), QString("&Comprobar postulados"));
        QCOMPARE(w->findChild<QPushButton*>("Menu_principal")->text(), QString("&Menu principal"));
        QCOMPARE(grid->columnCount(), 5);
        QCOMPARE(grid->rowCount(), 2);
        QVERIFY(grid->hasFixedHeaderRow());
        const QStringList orden{"Sec", "Rejilla", "Rango_racha", "Menu_principal", "Comprobar"};
        QCOMPARE(ordenDeTabulacion(w->findChild<QWidget*>(orden.first()), orden), orden);
    }

    void ejemplos_data() {
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("tolerancia");
        QTest::addColumn<QString>("cuentas");
        QTest::addColumn<bool>("cumpleG1");
        QTest::addColumn<QStringList>("rachas");
        QTest::addColumn<bool>("cumpleG2");
        QTest::addColumn<QString>("pareja");  // Label_G3, empty when G3 holds
        // Runs are counted cyclically: the leading 1 joins the final 111 into a run of 4, leaving
        // 8 runs, and there is no row for length 3. The last column is all runs over 2^length, so
        // 8/16 = 0.500 for length 4. Two runs were found there, 1.5 away from 0.5 and over the
        // tolerance of 1, so G2 fails. Label_G3 names the neighbouring shifts whose
        // autocorrelations differ.
        QTest::newRow("por defecto") << "1011001010000111" << "1,0" << "Número de ceros : 8      Número de unos : 8" << true
                                     << QStringList{"1|2|2|4|4.000", "2|1|1|2|2.000", "4|1|1|2|0.500"} << false
                                     << "AC(3) = 0.000    AC(4) =-0.250";
        const QStringList periodo15{"1|2|2|4|4.000", "2|1|1|2|2.000", "3|1|0|1|1.000", "4|0|1|1|0.500"};
        // Counts of 7 and 8 still satisfy G1, since a difference of one is accepted. Of the 8 runs
        // one has length 4, against 0.5 expected.
        QTest::newRow("periodo 15") << "111100010011010" << "1,0" << "Número de ceros : 7      Número de unos : 8" << true
                                    << periodo15 << true << "";
        // The largest gap here is 1 - 0.5 = 0.5, at length 4, so a tolerance of exactly 0.5 must
        // pass. The rows below accept a point as decimal separator as well as a comma, and show
        // 0.4 failing.
        QTest::newRow("tolerancia 0,5 en el limite") << "111100010011010" << "0,5"
                                                     << "Número de ceros : 7      Número de unos : 8" << true << periodo15
                                                     << true << "";
        QTest::newRow("tolerancia 0.5 en el limite") << "111100010011010" << "0.5"
                                                     << "Número de ceros : 7      Número de unos : 8" << true << periodo15
                                                     << true << "";
        QTest::newRow("tolerancia con punto") << "111100010011010" << "0.4"
                                              << "Número de ceros : 7      Número de unos : 8" << true << periodo15
                                              << false << "";
        // The outer zeros join cyclically into one run of 5, giving 2 runs in all and 2/32 =
        // 0.0625. Decimals are cut, not rounded: AC(1) is (5 - 2)/7 = 0.42857 and shows as 0.428.
        QTest::newRow("siete caracteres") << "0011000" << "1,0" << "Número de ceros : 5      Número de unos : 2" << false
                                          << QStringList{"2|0|1|1|0.500", "5|1|0|1|0.062"} << true
                                          << "AC(1) = 0.428    AC(2) =-0.142";
        QTest::newRow("0101") << "0101" << "1,0" << "Número de ceros : 2      Número de unos : 2" << true
                              << QStringList{"1|2|2|4|2.000"} << false << "AC(1) = -1.000    AC(2) =1.000";
        // With a single bit there are no two shifts to compare, so G3 holds.
        QTest::newRow("1") << "1" << "1,0" << "Número de ceros : 0      Número de unos : 1" << true
                           << QStringList{"1|0|1|1|0.500"} << true << "";
        // A sequence of equal bits is one run of its full length and is not joined to itself: 1/16
        // = 0.0625. The autocorrelation is 1 at each shift, so G3 holds although G1 fails.
        QTest::newRow("0000") << "0000" << "1,0" << "Número de ceros : 4      Número de unos : 0" << false
                              << QStringList{"4|1|0|1|0.062"} << true << "";
        // The expected share for length 100 is 2/2^100, which must print as 0.000 without
        // overflowing. Its gap to the one run found is practically 1, right at the tolerance, and
        // still passes.
        QTest::newRow("racha de 100") << QString(100, '1') + "0" << "1,0"
                                      << "Número de ceros : 1      Número de unos : 100" << false
                                      << QStringList{"1|1|0|1|1.000", "100|0|1|1|0.000"} << true << "";
    }
    void ejemplos() {
        QFETCH(QString, s);
        QFETCH(QString, tolerancia);
        QFETCH(QString, cuentas);
        QFETCH(bool, cumpleG1);
        QFETCH(QStringList, rachas);
        QFETCH(bool, cumpleG2);
        QFETCH(QString, pareja);
        comprobar(s, tolerancia);
        for (QWidget* visible : std::initializer_list<QWidget*>{g1, g2, g3, labelG1, grid})
            QVERIFY2(visible->isVisible(), qPrintable(visible->objectName()));
        QCOMPARE(labelG1->text(), cuentas);
        QCOMPARE(g1->text(), cumpleG1 ? QString("Se cumple el postulado G1.") : QString("No se cumple el postulado G1."));
        // The parentheses keep the commas inside the braces from being read as extra macro
        // arguments.
        QCOMPARE(cabecera(), (QStringList{"Longitud racha", "Nº rachas de 0", "Nº rachas de 1", "Nº rachas total", "Proporción"}));
        QCOMPARE(filas(), rachas);
        QCOMPARE(g2->text(), cumpleG2 ? QString("Se cumple el postulado G2.") : QString("No se cumple el postulado G2."));
        QCOMPARE(g3->text(), pareja.isEmpty() ? QString("Se cumple el postulado G3.") : QString("No se cumple el postulado G3."));
        // One data column decides both the G3 verdict and whether its detail label shows. The
        // label's text is compared only when the postulate fails.
        QCOMPARE(labelG3->isVisible(), !pareja.isEmpty());
        if (!pareja.isEmpty()) QCOMPARE(labelG3->text(), pareja);
    }

    void unaComprobacionNuevaEmpiezaDeCero() {
        comprobar("1011001010000111");
        QVERIFY(labelG3->isVisible());
        comprobar("111100010011010");
        QVERIFY(labelG3->isHidden());
        QCOMPARE(g3->text(), QString("Se cumple el postulado G3."));
        // Goes from a table of four rows to one of a single row, so rows left over from the longer
        // table would be noticed.
        comprobar("1");
        QCOMPARE(filas(), QStringList{"1|0|1|1|0.500"});
        QCOMPARE(grid->cell(0, 2), QString());  // the longer table's rows are gone
    }

    // Pins the order of work: the counts and G1 are updated before the tolerance is read. When
    // "uno" is refused, G1 already describes the new sequence, while the G2 and G3 texts are still
    // those of 0101. The new sequence would satisfy both with a valid tolerance, so the old "No se
    // cumple" texts show that they were not rewritten.
    void toleranciaNoValida() {
        comprobar("0101");
        MessageCatcher mensajes;
        comprobar("111100010011010", "uno");
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY2(mensajes.texts[0].contains("'uno'"), qPrintable(mensajes.texts[0]));
        QCOMPARE(labelG1->text(), QString("Número de ceros : 7      Número de unos : 8"));
        QCOMPARE(g1->text(), QString("Se cumple el postulado G1."));
        QCOMPARE(g2->text(), QString("No se cumple el postulado G2."));  // from the check of 0101
        QCOMPARE(g3->text(), QString("No se cumple el postulado G3."));
        QVERIFY(labelG3->isHidden());
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(cabecera()[0], QString("Longitud racha"));
        QCOMPARE(filas(), QStringList{"||||"});
        QVERIFY(w->isVisible());
    }

    void secuenciaRechazada_data() {
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("vacia") << "" << mensajes::kCampoVacio;
        // Positions in the message count from 1, so the '2' at index 3 is reported as 4. The next
        // row shows that a leading blank is refused, not trimmed.
        QTest::newRow("un dos") << "01021" << "'2' en la posición 4";
        QTest::newRow("un blanco") << " 0101" << "' ' en la posición 1";
        QTest::newRow("una letra acentuada") << "0110Ñ" << "'Ñ' en la posición 5";
        // Longer than G3 can be checked at every shift (and its first shifts
        // agree): past the field's limit, refused before any work.
        QString larga(16'777'217, '0');
        // With ones only at 0 and 3000, shifts 1 to 2999 never bring them together and give equal
        // autocorrelations. The first difference comes at shift 3000.
        larga[0] = larga[3000] = '1';
        QTest::newRow("G3 sin comprobar") << larga << "El campo «Secuencia» tiene 16777217 bits; admite como máximo 16777216.";
    }
    void secuenciaRechazada() {
        QFETCH(QString, s);
        QFETCH(QString, mensaje);
        // A valid check comes first so there is a result to keep. Unlike a bad tolerance, a bad
        // sequence is refused before any label or grid row is touched.
        comprobar("0101");
        MessageCatcher mensajes;
        comprobar(s);
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY2(mensajes.texts[0].contains(mensaje), qPrintable(mensajes.texts[0]));
        QCOMPARE(labelG1->text(), QString("Número de ceros : 2      Número de unos : 2"));  // nothing changed
        QCOMPARE(filas(), QStringList{"1|2|2|4|2.000"});
        QVERIFY(labelG3->isVisible());
    }

    void secuenciaRechazadaAntesDelPrimerResultado() {
        MessageCatcher mensajes;
        comprobar("01x");
        QCOMPARE(mensajes.texts.size(), 1);
        for (QWidget* oculto : std::initializer_list<QWidget*>{g1, g2, g3, labelG1, labelG3, grid}) QVERIFY(oculto->isHidden());
    }

    void unMillonDeCaracteresPegados() {
        std::mt19937 gen(1);
        QString s;
        s.reserve(1'000'000);
        for (int i = 0; i < 1'000'000; ++i) s += QChar(gen() % 2 ? '1' : '0');
        sec->clear();
        sec->insert(s);  // as a paste does
        QCOMPARE(sec->text().size(), 1'000'000);
        w->findChild<QPushButton*>("Comprobar")->click();
        // Dropping the empty parts collapses the wide gap between the two counts, leaving ten
        // words. The number of zeros is word 4 and the number of ones is word 9.
        const QStringList cuentas = labelG1->text().split(' ', Qt::SkipEmptyParts);
        QCOMPARE(cuentas.size(), 10);
        QCOMPARE(cuentas[4].toInt() + cuentas[9].toInt(), 1'000'000);
        // A million random bits hold about 500000 runs, and each length is about half as frequent
        // as the one before, so lengths beyond 14 still turn up.
        QVERIFY(grid->rowCount() > 15);
        QCOMPARE(g3->text(), QString("No se cumple el postulado G3."));
    }

    void menuPrincipalCierra() {
        w->findChild<QPushButton*>("Menu_principal")->click();
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestForm06Golom)
#include "tst_Form06_Golom.moc"
