// SPDX-License-Identifier: GPL-3.0-or-later
// The modular-inverse window driven through its controls.
#include "MessageCatcher.h"
#include "Teclado.h"
#include "VentanaTeoria.h"
#include "numtheory/Form02b_ExpInverso.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Drives a window that runs the extended Euclidean algorithm on two typed values, then checks the
// sentence and the table it shows. A fresh window comes from init, which also looks up the widgets
// the helpers use; calcular types and clicks, fila reads a grid row back and celdas builds the
// expected one. The result for 26 and 7 is the baseline: other accepted values are computed after
// it, so leftovers would show, and refused input must leave it intact. A MessageCatcher has to
// exist before the click whose messages it collects.
const QString kNoPrimos = QStringLiteral("ERROR : Los números insertados no son primos entre sí.");
}

class TestForm02bExpInverso : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm02b_ExpInverso> w;
    // These point at widgets owned by the window, so they are valid only between init and the
    // reset of w in cleanup.
    QLineEdit *a{}, *b{};
    QLabel* label{};
    StringGrid* grid{};

    // The result is on screen when click() returns, so callers can check it at once.
    void calcular(const QString& A, const QString& B) {
        a->setText(A);
        b->setText(B);
        w->findChild<QPushButton*>("Calc_expresion")->click();
    }
    // Cells are addressed column first, then row. Row 0 holds the headings, so results start at
    // row 1.
    QStringList fila(int r) const {
        QStringList celdas;
        for (int c = 0; c < 8; ++c) celdas << grid->cell(c, r);
        return celdas;
    }
    // Pads to eight cells, so a short list also demands that the rest of the row is blank: {"4",
    // "2", "1"} expects five empty cells after it, and {} a wholly empty row.
    static QStringList celdas(std::initializer_list<const char*> textos) {
        QStringList l;
        for (const char* t : textos) l << QString::fromUtf8(t);
        while (l.size() < 8) l << QString();
        return l;
    }
    // The screen after the example A = 26, B = 7.
    void comprobarVeintiseisYSiete() {
        // A failed check returns from this helper only; the calling test carries on.
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QString("7^(-1) (mod 26)  =  -11"));
        // Each row divides Gi-1 by Gi and sets Xi = Xi-2 - Ci·Xi-1. Here 26 = 3·7 + 5 gives 0 -
        // 3·1 = -3; the next rows give 1 - 1·(-3) = 4 and -3 - 2·4 = -11.
        QCOMPARE(fila(1), celdas({"1", "26", "7", "5", "3", "-3", "1", "0"}));
        QCOMPARE(fila(2), celdas({"2", "7", "5", "2", "1", "4", "-3", "1"}));
        QCOMPARE(fila(3), celdas({"3", "5", "2", "1", "2", "-11", "4", "-3"}));
        // Gi is 1, so the table ends without another division and the inverse is the last Xi, -11:
        // 7·(-11) = -77 = -3·26 + 1. It is shown as it comes, not reduced to 15.
        QCOMPARE(fila(4), celdas({"4", "2", "1"}));
        QCOMPARE(fila(5), celdas({}));
    }

private slots:
    // QtTest calls this before each test function and each data row, so no result carries over
    // from one to the next. If the check at the end fails, the test itself is not run.
    void init() {
        w = std::make_unique<TForm02b_ExpInverso>();
        w->show();
        a = w->findChild<QLineEdit*>("a");
        b = w->findChild<QLineEdit*>("b");
        label = w->findChild<QLabel*>("Label14");
        grid = w->findChild<StringGrid*>("rejilla");
        QVERIFY(a && b && label && grid);
    }
    void cleanup() { w.reset(); }

    void disenio() {
        QCOMPARE(w->objectName(), QString("Form02b_ExpInverso"));
        QCOMPARE(w->windowTitle(), QString("INVERSOS"));
        const std::pair<const char*, const char*> etiquetas[] = {
            {"Label4", "Inversos"}, {"Label8", "X"},      {"Label11", "__"},      {"Label10", "__"},
            {"Label9", "__"},       {"Label5", "B"},      {"Label6", "-1"},       {"Label7", "(mod A)"},
            {"Label2", "Valor de A"}, {"Label1", "Valor de B"}};
        for (const auto& [nombre, texto] : etiquetas) {
            auto* l = w->findChild<QLabel*>(nombre);
            QVERIFY2(l, nombre);
            QCOMPARE(l->text(), QString::fromUtf8(texto));
        }
        // The label holds a placeholder from the start and stays hidden until a calculation
        // succeeds.
        QVERIFY(label->isHidden());
        QCOMPARE(label->text(), QString("B^(-1)  (mod A)  =  num"));
        QCOMPARE(grid->rowCount(), 30);
        QCOMPARE(grid->columnCount(), 8);
        QCOMPARE(fila(0), (QStringList{"i", "Gi-1", "Gi", "Gi+1", "Ci", "Xi", "Xi-1", "Xi-2"}));
        QCOMPARE(botonPorDefecto(w.get()), QString("Calc_expresion"));
        QCOMPARE(w->findChild<QPushButton*>("Calc_expresion")->text(), QString("&Calcular expresión"));
        QCOMPARE(w->findChild<QPushButton*>("Menu_principal")->text(), QString("&Menu principal"));
    }

    void veintiseisYSiete() {
        calcular("26", "7");
        comprobarVeintiseisYSiete();
    }

    void otrosCasos_data() {
        QTest::addColumn<QString>("A");
        QTest::addColumn<QString>("B");
        QTest::addColumn<QString>("frase");
        QTest::addColumn<QStringList>("primera");
        QTest::addColumn<QStringList>("ultima");
        QTest::newRow("siete y tres") << "7" << "3" << "3^(-1) (mod 7)  =  -2"
                                      << celdas({"1", "7", "3", "1", "2", "-2", "1", "0"}) << celdas({"2", "3", "1"});
        // The first quotient is 0, which only swaps the pair: 7 = 0·10 + 7. That costs one extra
        // row, so the table ends at row 4.
        QTest::newRow("B mayor que A") << "7" << "10" << "10^(-1) (mod 7)  =  -2"
                                       << celdas({"1", "7", "10", "7", "0", "0", "1", "0"}) << celdas({"4", "3", "1"});
        // Division truncates toward zero: 7 = (-2)·(-3) + 1, so Xi = 0 - (-2)·1 = 2.
        QTest::newRow("B negativo") << "7" << "-3" << "-3^(-1) (mod 7)  =  2"
                                    << celdas({"1", "7", "-3", "1", "-2", "2", "1", "0"}) << celdas({"2", "-3", "1"});
        // Gi is 1 at once, so the first row is also the last and the inverse is 1.
        QTest::newRow("B uno") << "9" << "1" << "1^(-1) (mod 9)  =  1" << celdas({"1", "9", "1"}) << celdas({"1", "9", "1"});
        // A leading space and the $ hexadecimal prefix are accepted, and the sentence repeats both
        // fields as typed while the table shows the numbers.
        QTest::newRow("campos tal cual") << " 26" << "$7" << "$7^(-1) (mod  26)  =  -11"
                                         << celdas({"1", "26", "7", "5", "3", "-3", "1", "0"}) << celdas({"4", "2", "1"});
    }
    void otrosCasos() {
        QFETCH(QString, A);
        QFETCH(QString, B);
        QFETCH(QString, frase);
        QFETCH(QStringList, primera);
        QFETCH(QStringList, ultima);
        // Fills four rows first, so a shorter table must wipe what it does not overwrite.
        calcular("26", "7");
        MessageCatcher mensajes;
        calcular(A, B);
        QVERIFY(mensajes.texts.isEmpty());
        QCOMPARE(label->text(), frase);
        QCOMPARE(fila(1), primera);
        // Finds the last written row by the first blank in the index column; the row after it must
        // be blank in all eight cells.
        int n = 1;
        while (!grid->cell(0, n + 1).isEmpty()) ++n;
        QCOMPARE(fila(n), ultima);
        QCOMPARE(fila(n + 1), celdas({}));
    }

    // Every refused input leaves the previous result on screen untouched.
    void rechazos_data() {
        QTest::addColumn<QString>("A");
        QTest::addColumn<QString>("B");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("a vacio") << "" << "7" << QString(mensajes::kCampoVacio);
        QTest::newRow("b vacio") << "26" << "" << QString(mensajes::kCampoVacio);
        // A trailing space is refused, although a leading one is accepted.
        QTest::newRow("a no numero") << "26 " << "7" << QString(mensajes::kNoNumero);
        QTest::newRow("b no numero") << "26" << "x" << QString(mensajes::kNoNumero);
        QTest::newRow("no primos entre si") << "12" << "8" << kNoPrimos;
        // -7 = (-2)·3 - 1, so the remainders end in -1 rather than 1, and that counts as not
        // coprime.
        QTest::newRow("mcd menos uno") << "-7" << "3" << kNoPrimos;
        // The quotient would be 2147483648, one more than a signed 32-bit integer holds; the input
        // must end in the ordinary message.
        QTest::newRow("menor entero entre menos uno") << "-2147483648" << "-1" << kNoPrimos;
        // The greatest common divisor of 1 and 0 is 1, so the coprimality check alone would not
        // refuse this pair; zero has its own message.
        QTest::newRow("cero no tiene inverso") << "1" << "0" << QString("ERROR : El número 0 no tiene inverso.");
    }
    void rechazos() {
        QFETCH(QString, A);
        QFETCH(QString, B);
        QFETCH(QString, mensaje);
        calcular("26", "7");
        MessageCatcher mensajes;
        calcular(A, B);
        QCOMPARE(mensajes.texts, QStringList{mensaje});
        comprobarVeintiseisYSiete();
        QVERIFY(w->isVisible());
    }

    // With no earlier result to keep, two refusals in a row must give their messages in order and
    // leave label and table as they were at the start.
    void rechazoAntesDelPrimerResultadoDejaLaEtiquetaOculta() {
        MessageCatcher mensajes;
        calcular("12", "8");
        calcular("1", "0");
        QCOMPARE(mensajes.texts, (QStringList{kNoPrimos, "ERROR : El número 0 no tiene inverso."}));
        QVERIFY(label->isHidden());
        QCOMPARE(fila(1), celdas({}));
    }

    // Tab goes a, b; Enter in either runs the computation.
    void teclado() {
        QCOMPARE(ordenDeTabulacion(w->findChild<QWidget*>("a"), {"a", "b"}), (QStringList{"a", "b"}));
        a->setText("26");
        b->setText("7");
        // loQuePulsaEnter also presses the button it names, so the result can be checked straight
        // after.
        QCOMPARE(loQuePulsaEnter(b), QString("Calc_expresion"));
        comprobarVeintiseisYSiete();
        a->setText("7");
        b->setText("3");
        QCOMPARE(loQuePulsaEnter(a), QString("Calc_expresion"));
        QCOMPARE(label->text(), QString("3^(-1) (mod 7)  =  -2"));
    }

    void laFraseMasLargaSeVeEntera() {
        // Long operands on purpose, to test the label's width. The value holds: 2147483607 is 2^31
        // - 41, and 41·1047552999 = 20·2^31 - 1.
        calcular("-2147483648", "2147483607");
        QCOMPARE(label->text(), QString("2147483607^(-1) (mod -2147483648)  =  1047552999"));
        QVERIFY(seVeEntera(label));
    }

    void menuPrincipalCierra() {
        // Closing must not destroy the window, since w still owns it and is read on the next line.
        w->findChild<QPushButton*>("Menu_principal")->click();
        QVERIFY(!w->isVisible());
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestForm02bExpInverso)
#include "tst_Form02b_ExpInverso.moc"
