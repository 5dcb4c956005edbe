// SPDX-License-Identifier: GPL-3.0-or-later
// The practice table: what the student is given, marking by meaning, hints,
// the solution and moving from one empty cell to the next.
#include "widgets/TablaPractica.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

class TestTablaPractica : public QObject {
    Q_OBJECT

    QWidget ventana;
    TablaPractica* tabla{};
    QLineEdit* despues{};

    // i given, X and Y to fill; row 2's Y is left blank by the algorithm.
    void preparar() {
        using traza::Celda;
        tabla->preparar({"i", "X", "Y"},
                        {{Celda::de_entero(1), Celda::de_entero(103), Celda::de_entero(-2)},
                         {Celda::de_entero(2), Celda::de_entero(35), Celda::nada()},
                         {Celda::de_entero(3), Celda::de_polinomio({0, 1, 3}, "1+D1+D3"), Celda::de_entero(7)}},
                        {{{correccion::Tipo::Entero, true}, {correccion::Tipo::Entero}, {correccion::Tipo::Entero}}, {}, {}},
                        1);
    }
    void escribir(int f, int c, const QString& t) { tabla->item(f, c)->setText(t); }

private slots:
    void init() {
        auto* caja = new QVBoxLayout(&ventana);
        tabla = new TablaPractica;
        despues = new QLineEdit;
        caja->addWidget(tabla);
        caja->addWidget(despues);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        preparar();
    }
    void cleanup() {
        delete tabla;
        delete despues;
        delete ventana.layout();
    }

    void soloLoDado() {
        QCOMPARE(tabla->rowCount(), 3);
        QCOMPARE(tabla->respuesta(1, 0), QString("2"));
        QVERIFY(!tabla->aRellenar(1, 0));
        QVERIFY(tabla->aRellenar(1, 1));
        QVERIFY(tabla->respuesta(0, 1).isEmpty());
        QCOMPARE(tabla->horizontalHeaderItem(1)->text(), QString("X"));
    }

    void corregirPorSignificado() {
        escribir(0, 1, " +0103");  // right whatever its form
        escribir(0, 2, "5");       // -2 is not 5: the exercise follows the algorithm
        escribir(1, 2, "4");       // the algorithm leaves it blank: wrong, and not counted
        const auto r = tabla->corregir();
        QCOMPARE(r.total, 5);
        QCOMPARE(r.correctas, 1);
        QVERIFY(tabla->item(0, 1)->text().endsWith(QString::fromUtf8("✓")));
        QVERIFY(tabla->item(0, 2)->text().endsWith(QString::fromUtf8("✗")));
        QVERIFY(tabla->item(1, 2)->text().endsWith(QString::fromUtf8("✗")));
        QVERIFY(tabla->item(0, 1)->background().style() != Qt::NoBrush);
        QVERIFY(tabla->item(1, 1)->text().isEmpty());  // empty cells stay unmarked
        QCOMPARE(tabla->respuesta(0, 1), QString(" +0103"));
        QCOMPARE(tabla->resumen(r), QString("1 de 5 casillas correctas."));
        // Editing a marked cell takes its mark away.
        escribir(0, 2, "-2");
        QCOMPARE(tabla->item(0, 2)->text(), QString("-2"));
        QVERIFY(tabla->item(0, 2)->background().style() == Qt::NoBrush);
    }

    void pistaYSolucion() {
        escribir(0, 1, "103");
        escribir(0, 2, "9");
        QCOMPARE(tabla->pista(), std::optional<int>(0));  // the wrong cell first
        QCOMPARE(tabla->respuesta(0, 2), QString("-2"));
        QCOMPARE(tabla->pista(), std::optional<int>(1));  // then the first empty one
        QCOMPARE(tabla->respuesta(1, 1), QString("35"));
        tabla->verSolucion();
        const auto r = tabla->corregir();
        QCOMPARE(r.correctas, r.total);
        QVERIFY(tabla->resumen(r).startsWith(QString::fromUtf8("¡Enhorabuena!")));
        QCOMPARE(tabla->pista(), std::nullopt);
    }

    void tabYEnterDeHuecoEnHueco() {
        tabla->setFocus();
        QCOMPARE(tabla->currentRow(), 0);
        QCOMPARE(tabla->currentColumn(), 1);
        escribir(0, 2, "-2");  // filled: Tab skips it
        QTest::keyClick(tabla, Qt::Key_Tab);
        QCOMPARE(tabla->currentRow(), 1);
        QCOMPARE(tabla->currentColumn(), 1);
        QTest::keyClick(tabla, Qt::Key_Return);
        QCOMPARE(tabla->currentColumn(), 2);
        // Typing opens the cell; Enter closes it and moves on.
        QTest::keyClicks(tabla, "0");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(tabla->respuesta(1, 2), QString("0"));  // the editor closes on the next pass
        QTRY_COMPARE(tabla->currentRow(), 2);
        QCOMPARE(tabla->currentColumn(), 1);
        escribir(2, 2, "7");
        // No empty cell after this one: Tab leaves the table.
        QTest::keyClick(tabla, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), despues);
    }
};

QTEST_MAIN(TestTablaPractica)
#include "tst_TablaPractica.moc"
