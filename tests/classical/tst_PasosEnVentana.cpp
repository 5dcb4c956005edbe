// SPDX-License-Identifier: GPL-3.0-or-later
// The classical ciphers' step content as the real windows give it: a worked
// example typed in, "Cifrar" or "Descifrar" pressed, the explanation line
// while stepping, and every step's computation ending in what the window shows.
#include "PasosEnVentana.h"

#include <QPlainTextEdit>
#include <QtTest>

using pasos_en_ventana::paso_a_paso;

class TestPasosEnVentana : public QObject {
    Q_OBJECT

    static QStringList parejas(const pasos_en_ventana::Abierta& v, const char* memo) {
        return v.ventana->findChild<QPlainTextEdit*>(QLatin1String(memo))->toPlainText().split(' ', Qt::SkipEmptyParts);
    }

private slots:
    // Every pair of the help page's example is explained, and its
    // computation ends in the pair the cipher memo shows.
    void playfairRecorreLasParejasDelEjemplo() {
        const auto v = paso_a_paso("Playfair", "Clave CIFRAS", "Cifrar");
        QVERIFY(v.listo);
        QVERIFY2(v.explicacion().startsWith(QString::fromUtf8("Pareja 1, LA: L (fila 3, columna 3) y A (fila 1, columna 5)")),
                 qPrintable(v.explicacion()));
        const QStringList salida = parejas(v, "text_cifrad");
        QCOMPARE(salida.size(), 8);
        for (int i = 0; i < salida.size(); ++i) QCOMPARE(v.ultimos(i), std::vector<std::string>{salida[i].toStdString()});
        QVERIFY(v.ultimos(salida.size()).empty());
    }

    void playfairDescifraElEjemplo() {
        const auto v = paso_a_paso("Playfair", "Para descifrar", "Descifrar");
        QVERIFY(v.listo);
        QCOMPARE(v.ventana->findChild<QPlainTextEdit*>("text_ini")->toPlainText(), QString("LA FU EN TE DE LT EX TO "));
        QVERIFY2(v.explicacion().startsWith(QString::fromUtf8("Pareja 1, NF: N (fila 3, columna 5) y F (fila 1, columna 3)")),
                 qPrintable(v.explicacion()));
        QVERIFY(v.explicacion().endsWith(": LA."));
    }

    void playfairLetraDobleJotaYLetraSola() {
        const auto v = paso_a_paso("Playfair", "Clave PLAYFAIR", "Cifrar");
        QVERIFY(v.listo);
        QVERIFY2(v.explicacion().startsWith(QString::fromUtf8("Pareja 1, LL: la misma letra dos veces no se separa")),
                 qPrintable(v.explicacion()));
        const int ultima = static_cast<int>(parejas(v, "text_cifrad").size()) - 1;
        const QString frase = texto::aQt(v.explicar(ultima));
        QVERIFY2(frase.contains(QString::fromUtf8("queda sola y se completa con Q")), qPrintable(frase));
    }

    // Every column of the trace, spaces apart, ends in the letter below it.
    void vigenereRecorreLasColumnasDelEjemplo() {
        const auto v = paso_a_paso("Vigenere", "Clave CLAVE", "Cifrar");
        QVERIFY(v.listo);
        QCOMPARE(v.explicacion(),
                 QString::fromUtf8("Columna 1: L (12) con la C de la clave (su letra 1), que desplaza 3 - 1 = 2: 12 + 2 = 14, la N."));
        const QString entrada = v.rejilla()->cell(0, 0), salida = v.rejilla()->cell(0, 2);
        for (int i = 0; i < entrada.size(); ++i) {
            if (entrada[i] == ' ') {
                QVERIFY(v.ultimos(i).empty());
                continue;
            }
            QCOMPARE(v.ultimos(i), std::vector<std::string>{texto::aAnsi(QString(salida[i]))});
        }
    }

    void vigenereDescifraElEjemplo() {
        const auto v = paso_a_paso("Vigenere", "Para descifrar", "Descifrar");
        QVERIFY(v.listo);
        QCOMPARE(v.ventana->findChild<QPlainTextEdit*>("text_ini")->toPlainText(), QString("LOS CIELOS"));
        QCOMPARE(v.explicacion(),
                 QString::fromUtf8("Columna 1: N (14) con la C de la clave (su letra 1), que desplaza 3 - 1 = 2: 14 - 2 = 12, la L."));
    }
};

QTEST_MAIN(TestPasosEnVentana)
#include "tst_PasosEnVentana.moc"
