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
        QTest::addColumn<QRect>("explicacion");
        QTest::addColumn<QRect>("pantalla");
        QTest::addColumn<QRect>("esperado");
        QTest::addColumn<QPoint>("movido");  // where the exercise goes
        const QRect hd(0, 0, 1920, 1080), portatil(0, 0, 1366, 768);
        // Pract 01 centred on a 1920x1080 screen: beside it on the right.
        QTest::newRow("centrada") << QRect(716, 302, 488, 476) << QRect() << hd << QRect(1204, 302, 640, 580) << QPoint(716, 302);
        // Near the right edge: the left has more room.
        QTest::newRow("a la derecha") << QRect(1300, 100, 600, 500) << QRect() << hd << QRect(660, 100, 640, 580)
                                      << QPoint(1300, 100);
        // Too low for the help's height: it moves up, still beside.
        QTest::newRow("abajo") << QRect(100, 900, 400, 150) << QRect() << hd << QRect(500, 500, 640, 580) << QPoint(100, 900);
        // Little room on both sides: as narrow as allowed, at the screen's
        // edge, covering as little as it can.
        QTest::newRow("ancha") << QRect(200, 0, 1520, 1080) << QRect() << hd << QRect(1500, 0, 420, 580) << QPoint(200, 0);
        // A screen that does not start at 0 (the second of two).
        QTest::newRow("segunda pantalla") << QRect(2636, 302, 488, 476) << QRect() << QRect(1920, 0, 1920, 1080)
                                          << QRect(3124, 302, 640, 580) << QPoint(2636, 302);
        // Both fit on the screen, but neither side of the centred exercise
        // is wide enough: the exercise moves left just enough.
        QTest::newRow("caben las dos") << QRect(233, 40, 900, 700) << QRect(250, 600, 860, 60) << portatil
                                       << QRect(946, 40, 420, 580) << QPoint(46, 40);
        // They do not fit: the help covers the side without the explanation
        // line, from the screen's edge.
        QTest::newRow("línea a la izquierda") << QRect(83, 0, 1200, 768) << QRect(100, 500, 600, 60) << portatil
                                              << QRect(726, 0, 640, 580) << QPoint(83, 0);
        QTest::newRow("línea a la derecha") << QRect(83, 0, 1200, 768) << QRect(700, 500, 560, 60) << portatil
                                            << QRect(0, 0, 640, 580) << QPoint(83, 0);
        // A line across the whole window: above it.
        QTest::newRow("línea de lado a lado") << QRect(83, 0, 1200, 768) << QRect(100, 640, 1170, 60) << portatil
                                              << QRect(83, 60, 640, 580) << QPoint(83, 0);
    }
    void sitioJunto() {
        QFETCH(QRect, ejercicio);
        QFETCH(QRect, explicacion);
        QFETCH(QRect, pantalla);
        QFETCH(QRect, esperado);
        QFETCH(QPoint, movido);
        const VentanaAyuda::Sitio sitio = VentanaAyuda::sitioJunto(ejercicio, explicacion, pantalla, QSize(640, 580), QSize(420, 300));
        QCOMPARE(sitio.ayuda, esperado);
        QCOMPARE(sitio.ejercicio, movido);
        QVERIFY(pantalla.contains(sitio.ayuda));
        const QRect linea = explicacion.translated(sitio.ejercicio - ejercicio.topLeft());
        QVERIFY(!sitio.ayuda.intersects(linea));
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
