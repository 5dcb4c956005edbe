// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise records through the main menu: the records are exactly the
// menu's exercise entries; every entry opens its record's window, modally and
// with the menu hidden, under its caption, with the record's tooltips on its
// fields, its results and grid there and its help page behind F1; the
// window's return button closes it, destroys it and brings the menu back.
#include "MessageCatcher.h"
#include "platform/Limites.h"
#include "shell/P00_MenuPrincipal.h"
#include "shell/Registro.h"
#include "shell/VentanaAyuda.h"
#include "widgets/StringGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>

// One table drives the three tests: two hold it against the menu and the registry, the third opens
// the window of each row. A new exercise therefore needs a row here, in the menu's order.
class TestRegistro : public QObject {
    Q_OBJECT

    struct Entrada {
        const char* entrada;  // the menu entry's objectName
        const char* ventana;  // the window's objectName
        const char* titulo;   // its caption
        const char* volver;   // the button that returns to the menu
    };
    static constexpr Entrada kEntradas[] = {
        {"Exp", "Form01_Exp", "EXPONENCIACIÓN RÁPIDA", "Menu_principal"},
        {"ExpInversa", "Form02b_ExpInverso", "INVERSOS", "Menu_principal"},
        {"MCD", "Form02_MCD", "MÁXIMO COMÚN DIVISOR (A, B)", "Menu_principal"},
        {"TestPrimalidad", "Form03_TestPimalidad", "TEST DE PRIMALIDAD DE LEHMAN-PERALTA", "Menu_principal"},
        {"PostuladosGolom", "Form06_Golom", "POSTULADOS  DE  GOLOMB", "Menu_principal"},
        {"RegistrosRealimentacindeMasseyBerlekamp", "Form07_Massey", "ALGORITMO DE MASSEY-BERLEKAMP", "Menu_principal"},
        {"GeneradorGeffe", "Form08_Geffe", "GENERADOR DE GEFFE", "Menu_ant"},
        {"DistribucionClavesDiffieHellman", "Form10_Diffie", "DIFFIE-HELLMAN", "Menu_principal"},
        {"Playfair", "Form04_Playfair", "CIFRADO DE PLAYFAIR", "Menu_principal"},
        {"Vigenere", "Form05_Vigenere", "CIFRADO DE VIGENERE", "Menu_principal"},
        {"DES", "Form09_DES", "DES", "Menu_principal"},
        {"CifradodeElgamalPract10b1", "Form10b_Elgamal", "ELGAMAL", "Menu_principal"},
        {"RSA", "Form11_RSA", "RSA", "Menu_principal"},
        {"CifradoRSAaleatorioPract11b1", "Form11b_RSA_Aleat", "RSA", "Menu_principal"},
        {"MochilaMerkleHellman", "Form12_Mochila", "MOCHILA DE MERKLE Y HELLMAN", "Menu_principal"},
    };

private slots:
    void laTablaEsElMenuEntero() {
        QStringList entradas;
        for (const Entrada& e : kEntradas) entradas << QString::fromUtf8(e.entrada);
        // The lists are compared unsorted, so the order of kEntradas must be the menu's order too.
        QCOMPARE(entradas, TMenuPrincipal::entradasDePractica());
    }

    void losRegistrosSonLasEntradasDelMenu() {
        QStringList registradas, tabla;
        for (const registro::Practica* p : registro::todas()) registradas << p->entrada;
        for (const Entrada& e : kEntradas) tabla << QString::fromUtf8(e.entrada);
        // Both lists are sorted because only the set of entries matters here, not the order in
        // which the registry returns its records.
        std::sort(registradas.begin(), registradas.end());
        std::sort(tabla.begin(), tabla.end());
        QCOMPARE(registradas, tabla);
        // QCOMPARE leaves the test on a mismatch, so these lookups run only for entries just found
        // among the records.
        for (const Entrada& e : kEntradas)
            QCOMPARE(registro::porEntrada(QString::fromUtf8(e.entrada))->ventana, QString::fromUtf8(e.ventana));
    }

    // Each row is named after its menu entry, so one exercise can be run alone, for example with
    // abreYCierraSuVentana:DES on the command line.
    void abreYCierraSuVentana_data() {
        QTest::addColumn<QString>("entrada");
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("volver");
        for (const Entrada& e : kEntradas)
            QTest::newRow(e.entrada) << QString::fromUtf8(e.entrada) << QString::fromUtf8(e.ventana)
                                     << QString::fromUtf8(e.titulo) << QString::fromUtf8(e.volver);
    }
    void abreYCierraSuVentana() {
        QFETCH(QString, entrada);
        QFETCH(QString, ventana);
        QFETCH(QString, titulo);
        QFETCH(QString, volver);
        TMenuPrincipal menu;
        menu.show();
        auto* accion = menu.findChild<QAction*>(entrada);
        QVERIFY(accion);
        QVERIFY(accion->isEnabled());

        const registro::Practica* p = registro::porEntrada(entrada);
        QVERIFY(p);
        QVERIFY(p->crear);
        // size() is 0 for a file that does not exist, so this one check covers both a missing and
        // an empty help page.
        QVERIFY2(QFile(p->ayuda).size() > 0, qPrintable(p->ayuda));

        // The callback only stores what it sees, and the checks come after trigger(). A failed
        // QVERIFY inside the lambda would leave just the lambda, with the modal window still open.
        QString abierta, caption, ayuda;
        QStringList faltan;  // what the record names and the window lacks
        bool modal = false, menuOculto = false, hayBoton = false;
        QPointer<QDialog> dialogo;
        // This has to be set up before trigger(): the checks that follow that call already read
        // what the callback stored while the window was open.
        whenModalDialog([&](QDialog* d) {
            dialogo = d;
            abierta = d->objectName();
            caption = d->windowTitle();
            modal = d->isModal() && QApplication::activeModalWidget() == d;
            // Read now, because the menu is visible again once the window has closed.
            menuOculto = menu.isHidden();
            // The record's tooltip, followed by the field's limit where it has one.
            for (const registro::Campo& c : p->campos) {
                const QWidget* w = d->findChild<QWidget*>(c.nombre);
                // A null limit means that the field has none, and its tooltip is then the record's
                // text alone.
                const limites::Limite* l = limites::de(p->ventana.toStdString(), c.nombre.toStdString());
                const QString esperada = l ? c.ayuda + QLatin1Char(' ') + QString::fromStdString(limites::frase(*l)) : c.ayuda;
                // Line breaks in the tooltip are turned into spaces, on a copy, so wrapping does
                // not count as a difference. The test for a missing widget must stay first, as the
                // last condition dereferences it.
                if (!w || c.ayuda.isEmpty() || w->toolTip().replace(QLatin1Char('\n'), QLatin1Char(' ')) != esperada) faltan << "tooltip " + c.nombre;
            }
            for (const registro::Resultado& r : p->resultados)
                if (!d->findChild<QWidget*>(r.nombre)) faltan << "result " + r.nombre;
            // An empty grid name marks an exercise without a grid. Otherwise the child must have
            // the name and also be a StringGrid.
            if (!p->rejilla.isEmpty() && !d->findChild<StringGrid*>(p->rejilla)) faltan << "grid " + p->rejilla;
            // Shortcuts only match in the active window, so F1 has to wait for this. A failure is
            // noted and not asserted, so that the window still gets closed below.
            if (!QTest::qWaitForWindowActive(d)) faltan << "active window";
            QTest::keyClick(d, Qt::Key_F1);
            // The help is looked up as a descendant of the exercise window. If F1 opened none, the
            // text stays empty and the later comparison with the page fails.
            if (auto* pagina = d->findChild<QTextBrowser*>(QStringLiteral("TextoAyuda"))) ayuda = pagina->toPlainText();
            auto* boton = d->findChild<QAbstractButton*>(volver);
            hayBoton = boton != nullptr;
            // Without the button the window is closed directly, so that the test can go on and
            // report the missing button through hayBoton.
            if (boton)
                boton->click();
            else
                d->close();
        });
        accion->trigger();
        QCOMPARE(abierta, ventana);
        QCOMPARE(caption, titulo);
        QCOMPARE(faltan, QStringList{});
        QFile pagina(p->ayuda);
        QVERIFY(pagina.open(QIODevice::ReadOnly));
        // The page shown is the record's, with the limits of the window's fields.
        QTextDocument esperada;
        // The expected page passes through the same conLimites and through a text document, so
        // both sides are compared as rendered plain text, free of markup.
        esperada.setHtml(VentanaAyuda::conLimites(QString::fromUtf8(pagina.readAll()), p->ventana));
        QCOMPARE(ayuda, esperada.toPlainText());
        QVERIFY(modal);
        QVERIFY(menuOculto);
        QVERIFY2(hayBoton, qPrintable(volver));
        // QPointer turns null when its object is destroyed. It would also be null had the callback
        // never run, but then the comparison of the window's name has already failed.
        QVERIFY2(dialogo.isNull(), "the window is destroyed on closing");
        QVERIFY(menu.isVisible());
    }
};

QTEST_MAIN(TestRegistro)
#include "tst_Registro.moc"
