// SPDX-License-Identifier: GPL-3.0-or-later
// The number-theory windows' step content as the real windows give it: a
// worked example typed in, the main button pressed, the explanation line
// while stepping, and the primality test's power per base.
#include "PasosEnVentana.h"

#include <QtTest>

using pasos_en_ventana::paso_a_paso;

class TestPasosEnVentana : public QObject {
    Q_OBJECT
private slots:
    void exponenciacionExplicaLaFilaImpar() {
        const auto v = paso_a_paso("Exp", "103^35", "Calc_expresion");
        QVERIFY(v.listo);
        QCOMPARE(v.explicacion(), QString::fromUtf8("Fila inicial: X = 1, Atemp = A = 103 y Mtemp = M = 35."));
        v.pulsar("Siguiente");
        QCOMPARE(v.explicacion(),
                 QString::fromUtf8("Mtemp = 35 es impar: X = X·Atemp mod N = 1·103 mod 561 = 103, y Mtemp pasa a 34."));
    }

    void inversoExplicaLaUltimaFila() {
        const auto v = paso_a_paso("ExpInversa", "Ejemplo de la ayuda", "Calc_expresion");
        QVERIFY(v.listo);
        v.pulsar("Siguiente");
        QCOMPARE(v.explicacion(), QString::fromUtf8("Gi = 1: el algoritmo termina y el inverso es el último Xi, -2, tal "
                                                    "como sale de los pasos; reducido a 0 … A - 1, es decir, 5 (mod 7)."));
    }

    // Every base's line is explained, and its power ends in the line's value.
    void primalidadExplicaYAbreCadaBase() {
        const auto v = paso_a_paso("TestPrimalidad", "Ejemplo de la ayuda: N = 97", "Calc_expresion");
        QVERIFY(v.listo);
        QVERIFY2(v.explicacion().startsWith(QStringLiteral("Base ")), qPrintable(v.explicacion()));
        const StringGrid* g = v.rejilla();
        for (int fila = 0; fila < g->rowCount() && !g->cell(0, fila).isEmpty(); ++fila) {
            const QString valor = g->cell(0, fila).section(QStringLiteral(" = "), 1).section(QLatin1Char(' '), 0, 0);
            QCOMPARE(v.ultimos(fila), std::vector<std::string>{valor.toStdString()});
        }
    }
};

QTEST_MAIN(TestPasosEnVentana)
#include "tst_PasosEnVentana.moc"
