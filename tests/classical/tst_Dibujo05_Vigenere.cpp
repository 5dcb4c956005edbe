// SPDX-License-Identifier: GPL-3.0-or-later
// The Vigenère table painted: at the default font and at 14 points, in a
// light and a dark palette, every text within its box and the picture; the
// step's row and column in the palette's mark, the letter found alone in the
// strongest colour, nothing marked for a blank or without a step. In the
// window: "Ver dibujo" follows the stepping and the next computation.
#include "PasosEnVentana.h"
#include "RevisarDibujo.h"
#include "classical/FormDibujo05_Vigenere.h"
#include "classical/P05_Vigenere.h"
#include "ensenanza/PanelPasos.h"
#include "ensenanza/VistaDibujos.h"
#include "widgets/PanelDibujo.h"
#include "widgets/Texto.h"

#include <QPlainTextEdit>

#include <QtTest>

class TestDibujo05Vigenere : public QObject {
    Q_OBJECT

private slots:
    void marcaFilaColumnaYLetra_data() {
        QTest::addColumn<int>("puntos");
        QTest::addColumn<QPalette>("paleta");
        QTest::addColumn<bool>("descifrar");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("paso");
        QTest::addColumn<QString>("encontrada");  // empty: nothing marked
        QTest::newRow("cifrar, normal, clara") << 0 << revisar_dibujo::clara() << false << "LOS CIELOS" << 1 << "Z";
        QTest::newRow("cifrar, 14 puntos, oscura") << 14 << revisar_dibujo::oscura() << false << "LOS CIELOS" << 4 << "X";
        // Deciphering, the cipher letter is what is found in the key's row.
        QTest::newRow("descifrar, normal, oscura") << 0 << revisar_dibujo::oscura() << true << "NZS XMGVO" << 0 << "N";
        QTest::newRow("descifrar, 14 puntos, clara") << 14 << revisar_dibujo::clara() << true << "NZS XMGVO" << 1 << "Z";
        // A digit counts as A: it is found as an A.
        QTest::newRow("descifrar un 7") << 0 << revisar_dibujo::clara() << true << "7" << 0 << "A";
        QTest::newRow("un espacio") << 14 << revisar_dibujo::clara() << false << "LOS CIELOS" << 3 << "";
        QTest::newRow("sin paso") << 0 << revisar_dibujo::oscura() << false << "LOS CIELOS" << -1 << "";
    }
    void marcaFilaColumnaYLetra() {
        QFETCH(int, puntos);
        QFETCH(QPalette, paleta);
        QFETCH(bool, descifrar);
        QFETCH(QString, memo);
        QFETCH(int, paso);
        QFETCH(QString, encontrada);
        FormDibujo05_Vigenere::Tabla tabla(std::make_shared<traza::Traza>(P05_Vigenere::trazar("CLAVE", texto::aAnsi(memo), descifrar)));
        tabla.irAPaso(paso);
        const auto p = revisar_dibujo::pintar(tabla, 300, revisar_dibujo::fuente(puntos), paleta);
        QVERIFY2(p.fallos.isEmpty(), qPrintable(p.fallos));
        const dibujo::Colores c = dibujo::Colores::de(paleta);
        const QStringList fuerte = revisar_dibujo::sobre(p, c.serie), marcadas = revisar_dibujo::sobre(p, c.marca);
        if (encontrada.isEmpty()) {
            QVERIFY(fuerte.isEmpty());
            QVERIFY(marcadas.isEmpty());
            return;
        }
        QCOMPARE(fuerte, QStringList{encontrada});
        // The rest of its row and column (26 letters each) and their two headers.
        QCOMPARE(marcadas.size(), 2 * 26 + 2);
        const auto pasoVisto = *tabla.paso();
        const QString clave = texto::aQt(std::string(1, Dibujo05_Vigenere::letra(pasoVisto.fila, 0)));
        QVERIFY(marcadas.contains(clave));
        QVERIFY(tabla.leyenda().startsWith(QStringLiteral("Columna %1: ").arg(paso + 1)));
    }

    // The table follows the step view column by column (a blank marks
    // nothing), shows nothing marked once stepping ends, and a deciphering
    // rebuilds it.
    void sigueElPasoAPaso() {
        auto v = pasos_en_ventana::paso_a_paso("Vigenere", "Clave CLAVE", "Cifrar");
        QVERIFY(v.listo);
        v.pulsar("VerDibujo");
        VentanaDibujo* ventana = vista_dibujos::abierta(v.ventana.get(), QStringLiteral("Tabla de Vigenère"));
        QVERIFY(ventana);
        auto tabla = [&] { return dynamic_cast<FormDibujo05_Vigenere::Tabla*>(ventana->panel()->dibujo()); };
        QVERIFY(tabla() && tabla()->paso());
        auto* pasos = v.ventana->findChild<PanelPasos*>();
        const std::string entrada = "LOS CIELOS", salida = v.traza()->tabla->texto(2, 0);
        for (std::size_t i = 0; i < entrada.size(); ++i) {
            QVERIFY(tabla()->paso());
            QCOMPARE(tabla()->paso()->entrada, entrada[i]);
            QCOMPARE(tabla()->paso()->blanco, entrada[i] == ' ');
            if (entrada[i] != ' ') QCOMPARE(tabla()->paso()->encontrada(), salida[i]);
            pasos->siguiente();
        }
        pasos->todo();
        QVERIFY(!tabla()->paso());

        v.ventana->findChild<QPlainTextEdit*>(QStringLiteral("text_cifrad"))->setPlainText(QStringLiteral("NZS"));
        v.pulsar("Descifrar");
        v.pulsar("PasoAPaso");
        QVERIFY(tabla() && tabla()->paso());
        QVERIFY(tabla()->paso()->descifrar);
        QCOMPARE(tabla()->paso()->entrada, 'N');
        QCOMPARE(texto::aQt(std::string(1, Dibujo05_Vigenere::letra(0, tabla()->paso()->columna))), QStringLiteral("L"));
    }
};

QTEST_MAIN(TestDibujo05Vigenere)
#include "tst_Dibujo05_Vigenere.moc"
