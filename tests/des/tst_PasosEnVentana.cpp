// SPDX-License-Identifier: GPL-3.0-or-later
// The DES window's step content as the real window gives it: each worked
// example typed in (the published ones in hexadecimal), the button pressed,
// its published output, and every round's computations ending in the cells
// of the grid.
#include "PasosEnVentana.h"

#include <QtTest>

using pasos_en_ventana::paso_a_paso;

// Runs each worked DES example in a real window through paso_a_paso and checks the published
// output, the opening explanation and the grid. For each round, the last two values of the step
// computations must equal the Ri and Ki cells, so explanation and grid cannot drift apart. One
// step forward then checks the wording for the chosen direction.
class TestPasosEnVentana : public QObject {
    Q_OBJECT

    static QString salidaHexadecimal(const pasos_en_ventana::Abierta& v) {
        // Takes what follows the first colon of the caption and trims the padding, leaving the 16
        // digits.
        return v.ventana->findChild<QLabel*>("SalidaHexadecimal")->text().section(':', 1).trimmed();
    }

private slots:
    void ejemplosDanSusSalidasPublicadas_data() {
        QTest::addColumn<QString>("ejemplo");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("salida");
        QTest::newRow("muestra") << "DIABOLOS" << "Cifrar" << "F08CEA465D3A0CB2";
        QTest::newRow("libros") << "Ejemplo de los libros" << "Cifrar" << "85E813540F0AB405";
        QTest::newRow("al revés") << "El mismo al revés" << "Descifrar" << "0123456789ABCDEF";
        QTest::newRow("Now is t") << "«Now is t»" << "Cifrar" << "3FA40E8A984D4815";
    }
    void ejemplosDanSusSalidasPublicadas() {
        QFETCH(QString, ejemplo);
        QFETCH(QString, boton);
        QFETCH(QString, salida);
        // The converted strings are temporaries that last until the call returns, so their
        // pointers are valid just during it.
        const auto v = paso_a_paso("DES", ejemplo.toUtf8().constData(), boton.toLatin1().constData());
        QVERIFY(v.listo);
        QCOMPARE(salidaHexadecimal(v), salida);
        QVERIFY2(v.explicacion().startsWith(QString::fromUtf8("Ronda 0: el bloque pasa por la permutación inicial IP")),
                 qPrintable(v.explicacion()));
        const StringGrid* g = v.rejilla();
        QCOMPARE(g->rowCount(), 18);
        // Rows 2 to 17 are the 16 rounds; row 0 is the heading and row 1 holds the starting
        // halves.
        for (int fila = 2; fila < 18; ++fila)
            QCOMPARE(v.ultimos(fila), (std::vector<std::string>{texto::aAnsi(g->cell(2, fila)), texto::aAnsi(g->cell(3, fila))}));
        v.pulsar("Siguiente");
        QVERIFY2(v.explicacion().startsWith(boton == "Cifrar" ? "Ronda 1: L1 = R0; R1 = L0 XOR f(R0, K1)"
                                                              : "Ronda 1 del descifrado, con la subclave K16: L16 = R0;"),
                 qPrintable(v.explicacion()));
    }
};

QTEST_MAIN(TestPasosEnVentana)
#include "tst_PasosEnVentana.moc"
