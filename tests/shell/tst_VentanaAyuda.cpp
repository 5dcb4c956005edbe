// SPDX-License-Identifier: GPL-3.0-or-later
// Where the help window goes beside its exercise, and the tooltips' lines.
#include "ayudas/Ayudas.h"
#include "shell/Registro.h"
#include "shell/VentanaAyuda.h"

#include <QDialog>
#include <memory>

#include <QtTest>

class TestVentanaAyuda : public QObject {
    Q_OBJECT
private slots:
    void sitioJunto_data() {
        QTest::addColumn<QRect>("ejercicio");
        QTest::addColumn<QRect>("pantalla");
        QTest::addColumn<QRect>("esperado");
        const QRect hd(0, 0, 1920, 1080);
        // Pract 01 centred on a 1920x1080 screen: beside it on the right.
        QTest::newRow("centrada") << QRect(716, 302, 488, 476) << hd << QRect(1204, 302, 640, 580);
        // Near the right edge: the left has more room.
        QTest::newRow("a la derecha") << QRect(1300, 100, 600, 500) << hd << QRect(660, 100, 640, 580);
        // Too low for the help's height: it moves up, still beside.
        QTest::newRow("abajo") << QRect(100, 900, 400, 150) << hd << QRect(500, 500, 640, 580);
        // Little room on both sides: as narrow as allowed, at the screen's
        // edge, covering as little as it can.
        QTest::newRow("ancha") << QRect(200, 0, 1520, 1080) << hd << QRect(1500, 0, 420, 580);
        // A screen that does not start at 0 (the second of two).
        QTest::newRow("segunda pantalla") << QRect(2636, 302, 488, 476) << QRect(1920, 0, 1920, 1080)
                                          << QRect(3124, 302, 640, 580);
    }
    void sitioJunto() {
        QFETCH(QRect, ejercicio);
        QFETCH(QRect, pantalla);
        QFETCH(QRect, esperado);
        const QRect sitio = VentanaAyuda::sitioJunto(ejercicio, pantalla, QSize(640, 580), QSize(420, 300));
        QCOMPARE(sitio, esperado);
        QVERIFY(pantalla.contains(sitio));
    }

    void lasAyudasSeParten_data() {
        QTest::addColumn<QString>("texto");
        QTest::newRow("corta") << QStringLiteral("Base A.");
        QTest::newRow("larga") << QStringLiteral(
            "Número entero de 32 bits con signo (−2147483648 … 2147483647), en decimal o en hexadecimal precedido de $ o "
            "0x. Sin blancos detrás.");
        QTest::newRow("palabra larga") << QStringLiteral("Secuencia: ") + QString(90, QLatin1Char('0')) +
                                              QStringLiteral(" y más texto detrás");
    }
    void lasAyudasSeParten() {
        QFETCH(QString, texto);
        const QString partida = ayudas::enLineas(texto);
        const QStringList lineas = partida.split(QLatin1Char('\n'));
        for (const QString& l : lineas) QVERIFY2(l.size() <= 60 || !l.contains(QLatin1Char(' ')), qPrintable(l));
        // Nothing lost: the lines joined by blanks are the text.
        QCOMPARE(lineas.join(QLatin1Char(' ')), texto);
        // Lines are filled: a line and the next word would not fit.
        for (int i = 0; i + 1 < lineas.size(); ++i)
            QVERIFY(lineas[i].size() + 1 + lineas[i + 1].section(QLatin1Char(' '), 0, 0).size() > 60);
    }

    // In every window, whoever set them: no tooltip line much past 60
    // characters (a single long word aside).
    void ningunaAyudaDeVentanaEsUnaLineaLarga() {
        for (const registro::Practica* p : registro::todas()) {
            std::unique_ptr<QDialog> w(ayudas::abrir(*p));
            w->show();
            for (const QWidget* c : w->findChildren<QWidget*>())
                for (const QString& l : c->toolTip().split(QLatin1Char('\n')))
                    QVERIFY2(l.size() <= 60 || !l.contains(QLatin1Char(' ')), qPrintable(p->ventana + "." + c->objectName() + ": " + l));
        }
    }
};

QTEST_MAIN(TestVentanaAyuda)
#include "tst_VentanaAyuda.moc"
