// SPDX-License-Identifier: GPL-3.0-or-later
// The DES window's hexadecimal lines and its round-trip button.
#include "des/Form09_DES.h"
#include "widgets/Texto.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Each test builds its own window, finds the widgets by object name and drives them with clicks,
// keys and property writes. The helpers use what findChild returns directly, so the names must
// match the form's.
class TestDESAyudas : public QObject {
    Q_OBJECT
    static QWidget* campo(QWidget* w, const char* n) { return w->findChild<QWidget*>(n); }
    // Going through the "text" property reads any widget that has one, without naming its class.
    static QString leer(QWidget* w, const char* n) { return campo(w, n)->property("text").toString(); }
    static void escribir(QWidget* w, const char* n, const QString& t) { campo(w, n)->setProperty("text", t); }
    static QLabel* linea(QWidget* w, const char* n) { return w->findChild<QLabel*>(n); }
    static bool lineasHexVisibles(QWidget* w) {
        for (const char* n : {"TextoHexadecimal", "ClaveHexadecimal", "SalidaHexadecimal"})
            if (!linea(w, n)->isVisible()) return false;
        return true;
    }
    // Not the negation of lineasHexVisibles: with only some of the lines showing, both return
    // false, so a partial change fails either check.
    static bool lineasHexOcultas(QWidget* w) {
        for (const char* n : {"TextoHexadecimal", "ClaveHexadecimal", "SalidaHexadecimal"})
            if (!linea(w, n)->isHidden()) return false;
        return true;
    }

private slots:
    void lineasHexadecimalesConLasDemasSalidas() {
        TForm09_DES w;
        w.show();
        QVERIFY(lineasHexOcultas(&w));
        QTest::keyClick(campo(&w, "Clave"), Qt::Key_Return);  // Enter still enciphers
        QVERIFY(lineasHexVisibles(&w));
        QCOMPARE(linea(&w, "TextoHexadecimal")->text(), QStringLiteral("Texto en hexadecimal :       444941424F4C4F53"));
        QCOMPARE(linea(&w, "ClaveHexadecimal")->text(), QStringLiteral("Clave en hexadecimal :       4D415249504F5341"));
        // The same 8 bytes as the decimal line.
        QCOMPARE(w.findChild<QLabel*>("SalidaDecimal")->text(), QStringLiteral("Salida decimal :   240  140  234  70  93  58  12  178  "));
        // Byte for byte the decimal line above: 240 is F0, 140 is 8C and 178 is B2.
        QCOMPARE(linea(&w, "SalidaHexadecimal")->text(), QStringLiteral("Salida hexadecimal :    F08CEA465D3A0CB2"));
        // Editing the key leaves the shown output out of step with the fields, so the lines must
        // hide again.
        QTest::keyClick(campo(&w, "Clave"), Qt::Key_X);
        QVERIFY(lineasHexOcultas(&w));
    }

    // Qt Test pairs this with idaYVuelta by its _data suffix and runs that once per row. The
    // accented text is 8 characters but 11 bytes in UTF-8, so it passes only if converted to one
    // byte per character.
    void idaYVuelta_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<bool>("cifrarPrimero");
        QTest::newRow("inicial") << "DIABOLOS" << "MARIPOSA" << true;
        QTest::newRow("minusculas y acentos") << QString::fromUtf8("añoñoño!") << "clave123" << true;
        QTest::newRow("descifrar primero") << "DIABOLOS" << "MARIPOSA" << false;
    }
    void idaYVuelta() {
        QFETCH(QString, texto);
        QFETCH(QString, clave);
        QFETCH(bool, cifrarPrimero);
        TForm09_DES w;
        w.show();
        QPushButton* usar = w.findChild<QPushButton*>("UsarSalida");
        // A default or autoDefault button can take Enter in a dialog, and Enter has to go on
        // enciphering.
        QVERIFY(!usar->autoDefault());
        QVERIFY(!usar->isDefault());
        QCOMPARE(w.findChild<QWidget*>("Descifrar")->nextInFocusChain(), usar);
        QVERIFY(!usar->isEnabled());
        escribir(&w, "Txt_cifr_descifr", texto);
        escribir(&w, "Clave", clave);
        w.findChild<QPushButton*>(cifrarPrimero ? "Cifrar" : "Descifrar")->click();
        // Read before the click, which moves the output into the text field and hides it.
        const std::string salida = texto::aAnsi(leer(&w, "SalidaASCII"));
        usar->click();
        // The 8 bytes reach the text field unchanged, and the change of the
        // field reset the window.
        QCOMPARE(texto::aAnsi(leer(&w, "Txt_cifr_descifr")), salida);
        QVERIFY(lineasHexOcultas(&w));
        QVERIFY(campo(&w, "SalidaASCII")->isHidden());
        // The opposite operation with the key untouched must restore the text. It holds in either
        // order, since for a given key each direction undoes the other.
        w.findChild<QPushButton*>(cifrarPrimero ? "Descifrar" : "Cifrar")->click();
        QCOMPARE(leer(&w, "SalidaASCII"), texto);
    }
};

QTEST_MAIN(TestDESAyudas)
#include "tst_DES_Ayudas.moc"
