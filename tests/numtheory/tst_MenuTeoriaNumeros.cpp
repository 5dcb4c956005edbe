// The main menu opens each number-theory window, modally, by its entry.
#include "MessageCatcher.h"
#include "shell/P00_MenuPrincipal.h"

#include <QAction>
#include <QDialog>
#include <QtTest>

// Triggers menu actions by object name and checks which dialog each one opens. A callback set up
// beforehand notes the dialog's name and title and closes it, and the comparisons follow once the
// action returns.
class TestMenuTeoriaNumeros : public QObject {
    Q_OBJECT

private slots:
    void abreLaVentana_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("MCD") << "MCD" << "Form02_MCD" << "MÁXIMO COMÚN DIVISOR (A, B)";
        QTest::newRow("ExpInversa") << "ExpInversa" << "Form02b_ExpInverso" << "INVERSOS";
        QTest::newRow("TestPrimalidad") << "TestPrimalidad" << "Form03_TestPimalidad"
                                        << "TEST DE PRIMALIDAD DE LEHMAN-PERALTA";
    }
    void abreLaVentana() {
        QFETCH(QString, entrada);
        QFETCH(QString, ventana);
        QFETCH(QString, titulo);
        // The menu is built anew for each data row.
        TMenuPrincipal menu;
        menu.show();
        auto* accion = menu.findChild<QAction*>(entrada);
        QVERIFY(accion);
        QVERIFY(accion->isEnabled());
        QString abierta, caption;
        // This must be registered before trigger(), which does not return while the modal dialog
        // is open. The callback copies what it needs, as the dialog may be gone afterwards.
        whenModalDialog([&](QDialog* d) {
            abierta = d->objectName();
            caption = d->windowTitle();
            d->close();
        });
        accion->trigger();
        // If no dialog appeared, the name is still empty and the comparison fails.
        QCOMPARE(abierta, ventana);
        QCOMPARE(caption, titulo);
        QVERIFY(menu.isVisible());
    }
};

QTEST_MAIN(TestMenuTeoriaNumeros)
#include "tst_MenuTeoriaNumeros.moc"
