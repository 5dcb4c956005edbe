// SPDX-License-Identifier: GPL-3.0-or-later
// The greatest-common-divisor window driven through its controls.
#include "MessageCatcher.h"
#include "Teclado.h"
#include "VentanaTeoria.h"
#include "numtheory/Form02_MCD.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Exercises the greatest-common-divisor window through its two fields, its button and the
// keyboard, then reads the sentence and the grid of successive divisions. A new window is made for
// each test function, so a result carries over only within one test. The failure tests use that:
// they compute 12 and 8 first, then check what a rejected input leaves on screen. Others cover
// signed input, the limits of 32 bits and runs longer than the visible grid.
class TestForm02MCD : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm02_MCD> w;
    QLineEdit *a{}, *b{};
    QLabel* label{};
    StringGrid* grid{};

    // The click is handled before it returns, so callers can check the label and grid straight
    // away.
    void calcular(const QString& A, const QString& B) {
        a->setText(A);
        b->setText(B);
        w->findChild<QPushButton*>("Calc_expresion")->click();
    }
    QStringList fila(int r) const {
        return {grid->cell(0, r), grid->cell(1, r), grid->cell(2, r), grid->cell(3, r)};
    }

private slots:
    void init() {
        w = std::make_unique<TForm02_MCD>();
        w->show();
        a = w->findChild<QLineEdit*>("a");
        b = w->findChild<QLineEdit*>("b");
        label = w->findChild<QLabel*>("Label3");
        grid = w->findChild<StringGrid*>("rejilla");
        QVERIFY(a && b && label && grid);
    }
    // Destroys the window together with its child widgets; the raw pointers above must not be used
    // until init has run again.
    void cleanup() { w.reset(); }

    void disenio() {
        QCOMPARE(w->objectName(), QString("Form02_MCD"));
        QCOMPARE(w->windowTitle(), QString("MÁXIMO COMÚN DIVISOR (A, B)"));
        QCOMPARE(w->findChild<QLabel*>("Label4")->text(), QString("Máximo Común Divisor (A, B)"));
        QCOMPARE(w->findChild<QLabel*>("Label2")->text(), QString("Valor de A"));
        QCOMPARE(w->findChild<QLabel*>("Label1")->text(), QString("Valor de B"));
        QVERIFY(a->text().isEmpty() && b->text().isEmpty());
        // The label already carries its placeholder text but stays hidden until a computation
        // shows it.
        QVERIFY(label->isHidden());
        QCOMPARE(label->text(), QString("MCD (A, B)  =  num"));
        QCOMPARE(grid->rowCount(), 30);
        QCOMPARE(grid->columnCount(), 4);
        QCOMPARE(fila(0), (QStringList{"i", "Gi-1", "Gi", "Gi+1"}));
        QCOMPARE(botonPorDefecto(w.get()), QString("Calc_expresion"));
        QCOMPARE(w->findChild<QPushButton*>("Calc_expresion")->text(), QString("&Calcular expresión"));
        QCOMPARE(w->findChild<QPushButton*>("Menu_principal")->text(), QString("&Menu principal"));
    }

    // Each row moves the pair one place to the left: 12 8 4, then 8 4 0, then 4 0. The closing row
    // has no remainder, so its last cell is blank, and its middle column holds the answer 4.
    void doceYOcho() {
        calcular("12", "8");
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QString("MCD (12,8)  =  4"));
        QCOMPARE(fila(1), (QStringList{"1", "12", "8", "4"}));
        QCOMPARE(fila(2), (QStringList{"2", "8", "4", "0"}));
        QCOMPARE(fila(3), (QStringList{"3", "4", "0", ""}));
        QCOMPARE(fila(4), (QStringList{"", "", "", ""}));
    }

    void laFraseRepiteLosCamposTalCual() {
        // The field reads $8 as hexadecimal 8. As -12 mod 8 is -4 and 8 mod -4 is 0, the answer
        // keeps the minus sign.
        calcular(" -12", "$8");
        QCOMPARE(label->text(), QString("MCD ( -12,$8)  =  -4"));
        QCOMPARE(fila(1), (QStringList{"1", "-12", "8", "-4"}));
    }

    void unaRunLargaMuestraVeintinueveFilasYUnaCortaVaciaLaAnterior() {
        // Two consecutive Fibonacci numbers, for which Euclid needs the most divisions for their
        // size: the quotient is 1 until the last division, 2 by 1. Row 29 is the last visible one.
        calcular("1836311903", "1134903170");  // 44 divisions and the final row
        QCOMPARE(grid->rowCount(), 30);
        QCOMPARE(fila(29), (QStringList{"29", "2584", "1597", "987"}));
        QCOMPARE(fila(45), (QStringList{"45", "1", "0", ""}));  // kept beyond the last row, not shown
        QCOMPARE(label->text(), QString("MCD (1836311903,1134903170)  =  1"));
        // With B = 0 row 1 is already the closing row, so rows 2 to 29 must come out blank
        // although the long run had filled them.
        calcular("7", "0");
        QCOMPARE(fila(1), (QStringList{"1", "7", "0", ""}));
        QCOMPARE(fila(2), (QStringList{"", "", "", ""}));
        QCOMPARE(fila(29), (QStringList{"", "", "", ""}));
        QCOMPARE(label->text(), QString("MCD (7,0)  =  7"));
    }

    void campoVacio_data() {
        QTest::addColumn<QString>("A");
        QTest::addColumn<QString>("B");
        QTest::newRow("a") << "" << "8";
        QTest::newRow("b") << "12" << "";
    }
    void campoVacio() {
        QFETCH(QString, A);
        QFETCH(QString, B);
        calcular("12", "8");
        // Starts collecting only now, so the list compared below belongs to the rejected input
        // alone.
        MessageCatcher mensajes;
        calcular(A, B);
        QCOMPARE(mensajes.texts, QStringList{mensajes::kCampoVacio});
        QCOMPARE(label->text(), QString("MCD (12,8)  =  4"));
        // The old rows are still there: an empty field is noticed before the grid is touched.
        QCOMPARE(fila(3), (QStringList{"3", "4", "0", ""}));
    }

    void noNumero_data() {
        QTest::addColumn<QString>("A");
        QTest::addColumn<QString>("B");
        QTest::newRow("a con blanco detras") << "12 " << "8";
        QTest::newRow("b decimal") << "12" << "1.5";
        QTest::newRow("b solo blancos") << "12" << "  ";
        // 2147483648 is one more than the largest 32-bit integer, and is reported as not being a
        // number.
        QTest::newRow("fuera de rango") << "2147483648" << "8";
    }
    void noNumero() {
        QFETCH(QString, A);
        QFETCH(QString, B);
        calcular("12", "8");
        MessageCatcher mensajes;
        calcular(A, B);
        QCOMPARE(mensajes.texts, QStringList{mensajes::kNoNumero});
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QString("MCD (12,8)  =  4"));
        QCOMPARE(fila(1), (QStringList{"", "", "", ""}));  // the grid was already emptied
        // Clearing the grid must spare row 0, which holds the headings.
        QCOMPARE(fila(0), (QStringList{"i", "Gi-1", "Gi", "Gi+1"}));
    }

    // The quotient would be 2147483648, which does not fit in 32 bits, and in C++ the plain
    // remainder of this pair is undefined in that width. The window must still show the remainder
    // 0 and the answer -1 with no message.
    void menorEnteroEntreMenosUno() {
        MessageCatcher mensajes;
        calcular("-2147483648", "-1");
        QVERIFY(mensajes.texts.isEmpty());
        QCOMPARE(fila(1), (QStringList{"1", "-2147483648", "-1", "0"}));
        QCOMPARE(label->text(), QString("MCD (-2147483648,-1)  =  -1"));
    }

    // Tab goes a, b; Enter in either runs the computation.
    void teclado() {
        QCOMPARE(ordenDeTabulacion(w->findChild<QWidget*>("a"), {"a", "b"}), (QStringList{"a", "b"}));
        a->setText("12");
        b->setText("8");
        QCOMPARE(loQuePulsaEnter(a), QString("Calc_expresion"));
        QCOMPARE(label->text(), QString("MCD (12,8)  =  4"));
        // New numbers before the second Enter, so the earlier sentence cannot pass for its result.
        // The run is 17 5 2, then 5 2 1, then 2 1 0, which puts the closing row at 4.
        a->setText("17");
        b->setText("5");
        QCOMPARE(loQuePulsaEnter(b), QString("Calc_expresion"));
        QCOMPARE(label->text(), QString("MCD (17,5)  =  1"));
        QCOMPARE(fila(4), (QStringList{"4", "1", "0", ""}));
    }

    void laFraseMasLargaSeVeEntera() {
        // The lowest 32-bit value has 11 characters and appears three times: the first remainder
        // is 0, so the divisor itself is the answer.
        calcular("-2147483648", "-2147483648");
        QCOMPARE(label->text(), QString("MCD (-2147483648,-2147483648)  =  -2147483648"));
        QVERIFY(seVeEntera(label));
    }

    void menuPrincipalCierra() {
        w->findChild<QPushButton*>("Menu_principal")->click();
        // Checks that the window is no longer visible after the click; the object itself lives on
        // until cleanup.
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestForm02MCD)
#include "tst_Form02_MCD.moc"
