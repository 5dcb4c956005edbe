// SPDX-License-Identifier: GPL-3.0-or-later
// The fast-exponentiation window driven through its controls.
#include "MessageCatcher.h"
#include "Teclado.h"
#include "VentanaTeoria.h"
#include "numtheory/Form01_Exp.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Drives a real TForm01_Exp window the way a user would: it fills three line edits, clicks the
// button and compares the label, the grid and the published trace with values worked out by hand.
// Qt Test calls init before each test function and each data row, so every test starts from a new
// window, and cleanup destroys it afterwards. Most tests go through calcular to run the window and
// fila to read a grid row. Tests of bad input often make a good run of 3, 5, 7 first, so that they
// can tell what a failure keeps from what it clears.
class TestForm01Exp : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm01_Exp> w;
    // These pointers are borrowed: the children belong to the window held in w, so they are valid
    // only from init until cleanup resets it.
    QLineEdit *a{}, *m{}, *n{};
    QLabel* label{};
    StringGrid* grid{};

    // click() runs the connected slots before it returns, so the results can be checked on the
    // next line. A test that expects a message must create its MessageCatcher before this call,
    // because the message comes up during the click.
    void calcular(const QString& A, const QString& M, const QString& N) {
        a->setText(A);
        m->setText(M);
        n->setText(N);
        w->findChild<QPushButton*>("Calc_expresion")->click();
    }
    // StringGrid::cell takes the column first and the row second. Row 0 is the header, so the
    // first row of a run is fila(1).
    QStringList fila(int r) const { return {grid->cell(0, r), grid->cell(1, r), grid->cell(2, r)}; }

private slots:
    void init() {
        w = std::make_unique<TForm01_Exp>();
        w->show();
        a = w->findChild<QLineEdit*>("a");
        m = w->findChild<QLineEdit*>("m");
        n = w->findChild<QLineEdit*>("n");
        label = w->findChild<QLabel*>("Label3");
        grid = w->findChild<StringGrid*>("rejilla");
        // If a child is missing, this fails init and Qt Test skips the test function, so no test
        // goes on with a null pointer.
        QVERIFY(a && m && n && label && grid);
    }
    void cleanup() { w.reset(); }

    void disenio() {
        QCOMPARE(w->objectName(), QString("Form01_Exp"));
        QCOMPARE(w->windowTitle(), QString("EXPONENCIACIÓN RÁPIDA"));
        // The label already holds its design text but is hidden until a run shows it, so
        // visibility and text are checked apart.
        QVERIFY(label->isHidden());
        QCOMPARE(label->text(), QString("A^M (mod N)  =  num"));
        // The header takes one of the 30 rows, which leaves rows 1 to 29 for the steps on show.
        QCOMPARE(grid->rowCount(), 30);
        QCOMPARE(grid->columnCount(), 3);
        QCOMPARE(fila(0), (QStringList{"X", "Atemp", "Mtemp"}));
        // The name is also the failure message, so a failed check says which widget was not found.
        for (const char* nombre : {"Label4", "Label6", "Label8", "Label7", "Label2", "Label1", "Label5", "Menu_principal"})
            QVERIFY2(w->findChild<QWidget*>(nombre), nombre);
        QCOMPARE(botonPorDefecto(w.get()), QString("Calc_expresion"));
        QCOMPARE(w->findChild<QPushButton*>("Calc_expresion")->text(), QString("&Calcular expresión"));
        QCOMPARE(w->findChild<QPushButton*>("Menu_principal")->text(), QString("&Menu principal"));
    }

    void tresALaQuintaModuloSiete() {
        calcular("3", "5", "7");
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QString("3^5 (mod 7)  =  5"));
        // Columns are X, Atemp and Mtemp, and a blank cell means that the step left that value
        // alone. Mtemp = 5 is odd, so X = 1·3 = 3 and Mtemp = 4; then Atemp = 9 mod 7 = 2 with
        // Mtemp = 2, and Atemp = 4 with Mtemp = 1.
        QCOMPARE(fila(1), (QStringList{"1", "3", "5"}));
        QCOMPARE(fila(2), (QStringList{"3", "", "4"}));
        QCOMPARE(fila(3), (QStringList{"", "2", "2"}));
        QCOMPARE(fila(4), (QStringList{"", "4", "1"}));
        // The last odd step gives X = 3·4 mod 7 = 5 and Mtemp = 0, which ends the run with the
        // result in the X column.
        QCOMPARE(fila(5), (QStringList{"5", "", "0"}));
        QCOMPARE(fila(6), (QStringList{"", "", ""}));
    }

    void laFraseRepiteLosCamposTalCual() {
        // A leading blank and a hexadecimal number are both accepted: $A is 10, and 2^10 = 1024
        // leaves 24 modulo 1000. The sentence is built from the text as typed, not from the
        // numbers read.
        calcular(" 2", "$A", "1000");
        QCOMPARE(label->text(), QString(" 2^$A (mod 1000)  =  24"));
    }

    void unaRunMasLargaVaciaLaAnteriorYMuestraVeintinueveFilas() {
        calcular("3", "5", "7");
        calcular("2", "2147483647", "1000");  // 61 step rows after row 1
        QCOMPARE(grid->rowCount(), 30);
        QCOMPARE(fila(1), (QStringList{"1", "2", "2147483647"}));
        // 2147483647 is 31 one bits, which takes 31 odd steps and 30 halvings, 61 rows in all.
        // They follow row 1, so the final Mtemp = 0 lands in row 62.
        QCOMPARE(grid->cell(2, 62), QString("0"));  // kept beyond the last row, not shown
        QCOMPARE(label->text(), QString("2^2147483647 (mod 1000)  =  328"));
        calcular("3", "1", "7");  // a short run empties rows 1-29 only
        // With exponent 1 the run needs only rows 1 and 2, so anything left in row 3 would come
        // from the long run before it.
        QCOMPARE(fila(3), (QStringList{"", "", ""}));
        QCOMPARE(grid->cell(2, 62), QString("0"));
    }

    void campoVacio_data() {
        // The column names and types must match the QFETCH calls in campoVacio, which runs once
        // for each row added here.
        QTest::addColumn<QString>("A");
        QTest::addColumn<QString>("M");
        QTest::addColumn<QString>("N");
        QTest::newRow("a") << "" << "5" << "7";
        QTest::newRow("m") << "3" << "" << "7";
        QTest::newRow("n") << "3" << "5" << "";
    }
    void campoVacio() {
        QFETCH(QString, A);
        QFETCH(QString, M);
        QFETCH(QString, N);
        // This good run comes before the catcher exists, so the catcher holds only what the second
        // run reports.
        calcular("3", "5", "7");
        MessageCatcher mensajes;
        calcular(A, M, N);
        QCOMPARE(mensajes.texts, QStringList{mensajes::kCampoVacio});
        QCOMPARE(label->text(), QString("3^5 (mod 7)  =  5"));  // nothing else changes
        // The old last row is still there, so the check for empty fields comes before the grid is
        // emptied.
        QCOMPARE(fila(5), (QStringList{"5", "", "0"}));
    }

    void noNumero_data() {
        QTest::addColumn<QString>("A");
        QTest::addColumn<QString>("M");
        QTest::addColumn<QString>("N");
        // A blank after the number is refused, although one before it is accepted. Blanks alone
        // count as a bad number and not as an empty field, and 2147483648 is one more than a
        // signed 32-bit integer can hold.
        QTest::newRow("a con blanco detras") << "3 " << "5" << "7";
        QTest::newRow("m decimal") << "3" << "1.5" << "7";
        QTest::newRow("n solo blancos") << "3" << "5" << "   ";
        QTest::newRow("fuera de rango") << "2147483648" << "5" << "7";
    }
    void noNumero() {
        QFETCH(QString, A);
        QFETCH(QString, M);
        QFETCH(QString, N);
        calcular("3", "5", "7");
        MessageCatcher mensajes;
        calcular(A, M, N);
        QCOMPARE(mensajes.texts, QStringList{mensajes::kNoNumero});
        QVERIFY(label->isVisible());
        // The label keeps the earlier sentence while the grid is blank, because the grid is
        // emptied before the numbers are read and the label changes only later.
        QCOMPARE(label->text(), QString("3^5 (mod 7)  =  5"));
        QCOMPARE(fila(1), (QStringList{"", "", ""}));  // the grid was already emptied
    }

    void noNumeroAntesDelPrimerResultadoDejaLaEtiquetaOculta() {
        MessageCatcher mensajes;
        calcular("x", "5", "7");
        QCOMPARE(mensajes.texts, QStringList{mensajes::kNoNumero});
        QVERIFY(label->isHidden());
    }

    void ceroComoModulo() {
        MessageCatcher mensajes;
        calcular("3", "5", "0");
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY(mensajes.texts[0].contains("División por cero"));
        // The starting row is written before the modulus is first used. The first reduction then
        // fails, so row 2 stays blank.
        QCOMPARE(fila(1), (QStringList{"1", "3", "5"}));
        QCOMPARE(fila(2), (QStringList{"", "", ""}));
        QVERIFY(label->isVisible());
        // The label has been made visible but still has its design text, since no result was
        // reached to put in it.
        QCOMPARE(label->text(), QString("A^M (mod N)  =  num"));
        QVERIFY(w->isVisible());
    }

    void exponenteNegativoRechazado() {
        calcular("3", "5", "7");
        MessageCatcher mensajes;
        // -1 reads as a valid integer, so it gets the message about negative numbers and not the
        // one for text that is no number.
        calcular("3", "-1", "7");
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY(mensajes.texts[0].contains("negativo"));
        QCOMPARE(label->text(), QString("3^5 (mod 7)  =  5"));
    }

    // Tab goes a, m, n; Enter in any of them runs the computation.
    void teclado() {
        QCOMPARE(ordenDeTabulacion(w->findChild<QWidget*>("a"), {"a", "m", "n"}), (QStringList{"a", "m", "n"}));
        // Each line holds A, M, N and the expected sentence. In the last, (-2)^3 = -8 and the
        // remainder keeps the sign of the dividend, so the result is -3 and not 2.
        const char* datos[][4] = {{"3", "5", "7", "3^5 (mod 7)  =  5"},
                                  {"2", "10", "1000", "2^10 (mod 1000)  =  24"},
                                  {"-2", "3", "5", "-2^3 (mod 5)  =  -3"}};
        // Case k presses Enter in field k, so each of the three fields gets its turn.
        QLineEdit* campos[] = {a, m, n};
        for (int k = 0; k < 3; ++k) {
            a->setText(datos[k][0]);
            m->setText(datos[k][1]);
            n->setText(datos[k][2]);
            // Nothing clicks the button here, so the label checked next can only change if Enter
            // really starts the computation.
            QCOMPARE(loQuePulsaEnter(campos[k]), QString("Calc_expresion"));
            QCOMPARE(label->text(), QString(datos[k][3]));
        }
    }

    void laFraseMasLargaSeVeEntera() {
        // The operands are nearly as long as 32-bit numbers get: A, N and the result take 11
        // characters each. M has 10, because a negative exponent is refused.
        calcular("-2147483647", "2147483647", "-2147483648");
        QCOMPARE(label->text(), QString("-2147483647^2147483647 (mod -2147483648)  =  -2147483647"));
        QVERIFY(seVeEntera(label));
    }

    // The trace the window publishes is what its grid and label show: the
    // rows of the last run, none once the grid is emptied, the first row alone
    // when N = 0 stops the run; an empty field changes nothing.
    void publicaLaTrazaQueMuestra() {
        QVERIFY(!w->traza());
        calcular("3", "5", "7");
        auto t = w->traza();
        QVERIFY(t);
        // The trace leaves out the header, so its row f is the grid's row f + 1 in the loop below.
        QCOMPARE(t->filas(), std::size_t{5});
        for (int f = 0; f < 5; ++f)
            for (int col = 0; col < 3; ++col) QCOMPARE(QString::fromStdString(t->celda(f, col).texto), grid->cell(col, f + 1));
        QCOMPARE(QString::fromStdString(t->resultado("Label3")->texto), label->text());
        MessageCatcher mensajes;
        calcular("3", "", "7");
        // An empty field stops the run before anything is touched, so the trace is still the one
        // from the good run.
        QCOMPARE(w->traza(), t);
        calcular("3", "x", "7");
        QVERIFY(!w->traza());
        calcular("3", "5", "0");
        QVERIFY(w->traza());
        QCOMPARE(w->traza()->filas(), std::size_t{1});
        // The run stopped at N = 0 with no result, so the trace names none even though the label
        // is on show with its design text.
        QVERIFY(w->traza()->resultados.empty());
    }

    void menuPrincipalCierra() {
        w->findChild<QPushButton*>("Menu_principal")->click();
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestForm01Exp)
#include "tst_Form01_Exp.moc"
