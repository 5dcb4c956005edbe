// SPDX-License-Identifier: GPL-3.0-or-later
// The public-key windows' aids: "Usar la salida como entrada" gives, after the
// opposite button, what each round trip gives; the key notes come and go with
// the results.
#include "MessageCatcher.h"
#include "publickey/Form10_Diffie.h"
#include "publickey/Form10b_Elgamal.h"
#include "publickey/Form11_RSA.h"
#include "publickey/Form11b_RSA_Aleat.h"
#include "publickey/Form12_Mochila.h"
#include "shell/NotaClave.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QKeySequence>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Fields are line edits or long-text fields; both are read and written
// through their "text" property, which runs the change handlers as typing would.
QWidget* campo(QWidget* w, const char* n) { return w->findChild<QWidget*>(n); }
QString leer(QWidget* w, const char* n) { return campo(w, n)->property("text").toString(); }
void escribir(QWidget* w, const char* n, const QString& t) { campo(w, n)->setProperty("text", t); }
void pulsar(QWidget* w, const char* b) { w->findChild<QPushButton*>(b)->click(); }
QPushButton* usar(QWidget* w) { return w->findChild<QPushButton*>("UsarSalida"); }
NotaClave* nota(QWidget* w) { return w->findChild<NotaClave*>("NotaClave"); }
bool notaVisible(QWidget* w) { return nota(w)->isVisibleTo(w); }

// The button is no default button and follows `ultimo` in the tab order; its
// accelerator letter is its own in the window.
void botonBienColocado(QWidget* w, const char* ultimo) {
    QPushButton* b = usar(w);
    QVERIFY(b);
    QCOMPARE(b->text(), QStringLiteral("&Usar la salida como entrada"));
    for (QAbstractButton* otro : w->findChildren<QAbstractButton*>())
        if (otro != b)
            QVERIFY2(QKeySequence::mnemonic(otro->text()) != QKeySequence::mnemonic(b->text()),
                     qPrintable(otro->text()));
    QVERIFY(!b->autoDefault());
    QVERIFY(!b->isDefault());
    QWidget* siguiente = w->findChild<QWidget*>(ultimo)->nextInFocusChain();
    while (!(siguiente->focusPolicy() & Qt::TabFocus)) siguiente = siguiente->nextInFocusChain();
    QCOMPARE(siguiente, b);
}

} // namespace

class TestIdaVueltaYNotas : public QObject {
    Q_OBJECT
private slots:
    void rsa_data() {
        QTest::addColumn<QString>("P");
        QTest::addColumn<QString>("Q");
        QTest::addColumn<QString>("E");
        QTest::addColumn<bool>("jMenos1");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("vuelta");  // empty: does not come back
        QTest::addColumn<bool>("bloquesNoMenores");
        // Three-digit N: enciphered with J - 1, deciphered without it.
        QTest::newRow("letras, J-1") << "17" << "43" << "23" << true << "seguro que llueve" << "SEGURO QUE LLUEVE" << false;
        QTest::newRow("otros caracteres, J-1") << "17" << "43" << "23" << true << QString::fromUtf8("¡Sí, 2 €!")
                                             << QString::fromUtf8("@S@@ @ @@") << false;
        // Two-digit N = 35 with blocks of J digits: every code is below N.
        QTest::newRow("N de dos cifras, sin J-1") << "5" << "7" << "5" << false << "hola zz" << "HOLA ZZ" << false;
        // Three-digit N with blocks of J digits: blocks above N do not return.
        QTest::newRow("sin J-1") << "17" << "43" << "23" << false << "SEGURO QUE LLUEVE" << "" << true;
    }
    void rsa() {
        QFETCH(QString, P);
        QFETCH(QString, Q);
        QFETCH(QString, E);
        QFETCH(bool, jMenos1);
        QFETCH(QString, texto);
        QFETCH(QString, vuelta);
        QFETCH(bool, bloquesNoMenores);
        TForm11_RSA w;
        w.show();
        botonBienColocado(&w, "SalidaDecimal");
        QVERIFY(!usar(&w)->isEnabled());  // nothing to carry over yet
        escribir(&w, "P", P);
        escribir(&w, "Q", Q);
        escribir(&w, "E", E);
        w.findChild<QCheckBox*>("JMenos1")->setChecked(jMenos1);
        escribir(&w, "Txt_cifr_descifr", texto);
        pulsar(&w, "Cifrar");
        const QString decimal = leer(&w, "SalidaDecimal");
        StringGrid* g = w.findChild<StringGrid*>("Rejilla");
        bool marcadas = false;
        for (int f = 1; f < g->rowCount(); ++f) marcadas |= g->isRowMarked(f);
        QCOMPARE(marcadas, bloquesNoMenores);
        QCOMPARE(notaVisible(&w), bloquesNoMenores);

        QVERIFY(usar(&w)->isEnabled());
        usar(&w)->click();
        QCOMPARE(leer(&w, "Txt_cifr_descifr") + QStringLiteral("   ("), decimal.left(decimal.lastIndexOf("   (") + 4));
        QVERIFY(!w.findChild<QCheckBox*>("JMenos1")->isChecked());
        QVERIFY(!w.findChild<QWidget*>("SalidaDecimal")->isVisible());  // as entering the field would
        QVERIFY(!notaVisible(&w));
        MessageCatcher mensajes;
        pulsar(&w, "Descifrar");
        QCOMPARE(mensajes.texts, QStringList{});
        if (vuelta.isEmpty())
            QVERIFY(leer(&w, "SalidaASCII") != texto.toUpper());
        else
            QCOMPARE(leer(&w, "SalidaASCII"), vuelta);

        // And back: the characters become the text to encipher.
        usar(&w)->click();
        QCOMPARE(leer(&w, "Txt_cifr_descifr"), vuelta.isEmpty() ? leer(&w, "Txt_cifr_descifr") : vuelta);
    }

    void rsaConPrimosAleatorios() {
        // Draws until N has three digits, as the round trip needs.
        TForm11b_RSA_Aleat w;
        w.show();
        botonBienColocado(&w, "SalidaDecimal");
        w.findChild<QCheckBox*>("JMenos1")->setChecked(true);
        for (int intento = 0; intento < 500; ++intento) {
            escribir(&w, "Txt_cifr_descifr", "hola mundo");
            pulsar(&w, "Cifrar");
            const int N = leer(&w, "P").toInt() * leer(&w, "Q").toInt();
            if (N > 100 && N < 1000 && !notaVisible(&w)) break;  // no note: both drawn numbers are prime
            w.findChild<QCheckBox*>("JMenos1")->setChecked(true);
        }
        usar(&w)->click();
        pulsar(&w, "Descifrar");
        QCOMPARE(leer(&w, "SalidaASCII"), QStringLiteral("HOLA MUNDO"));
    }

    void rsaNotas_data() {
        QTest::addColumn<QString>("P");
        QTest::addColumn<QString>("Q");
        QTest::addColumn<QString>("nota");
        QTest::newRow("primos") << "17" << "43" << "";
        QTest::newRow("P compuesto") << "15" << "43" << "P = 15 no es primo.";
        QTest::newRow("P y Q compuestos") << "15" << "49" << "P = 15 no es primo.\nQ = 49 no es primo.";
    }
    void rsaNotas() {
        QFETCH(QString, P);
        QFETCH(QString, Q);
        QFETCH(QString, nota);
        TForm11_RSA w;
        w.show();
        escribir(&w, "P", P);
        escribir(&w, "Q", Q);
        escribir(&w, "E", "11");  // prime to every Ø(N) of the table
        w.findChild<QCheckBox*>("JMenos1")->setChecked(true);
        pulsar(&w, "Cifrar");
        QCOMPARE(notaVisible(&w), !nota.isEmpty());
        if (!nota.isEmpty()) QCOMPARE(::nota(&w)->texto(), nota);
        // Deciphering checks the same key; entering a field hides the note.
        escribir(&w, "Txt_cifr_descifr", "0102");
        pulsar(&w, "Descifrar");
        QCOMPARE(notaVisible(&w), !nota.isEmpty());
        QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(campo(&w, "P"), &foco);
        QVERIFY(!notaVisible(&w));
    }

    void mochila_data() {
        QTest::addColumn<QString>("mochila");
        QTest::addColumn<QString>("N");
        QTest::addColumn<QString>("W");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QByteArray>("vuelta");  // Windows-1252 bytes; empty: does not come back
        QTest::addColumn<QString>("nota");
        QTest::newRow("inicial") << "2 3 7 14 30 57 120 251" << "491" << "123" << "LUNA" << QByteArray("LUNA") << "";
        // 32 bits in blocks of 10: 8 zero bits padded, one character of code 0.
        QTest::newRow("diez elementos") << "1 2 4 8 16 32 64 128 256 512" << "1031" << "3" << "luna"
                                        << QByteArray("luna\0", 5) << "";
        // À is 11000000: 2 + 3 = 5, which the greedy decomposition takes as 4.
        QTest::newRow("no supercreciente") << "2 3 4 14 30 57 120 251" << "491" << "123" << QString::fromUtf8("À")
                                           << QByteArray()
                                           << "La mochila no es supercreciente: el elemento 3 (4) no supera la suma de los anteriores (5).";
        // G is 01000111: 3 + 57 + 120 + 251 = 431, reduced to 31 before it is deciphered.
        QTest::newRow("N no mayor que la suma") << "2 3 7 14 30 57 120 251" << "400" << "123" << "G" << QByteArray()
                                                << "N = 400 no es mayor que la suma de la mochila (484).";
        QTest::newRow("W no primo con N") << "2 3 7 14 30 57 120 251" << "490" << "14" << "LUNA" << QByteArray()
                                          << "W = 14 no es primo con N = 490 (MCD = 14).";
    }
    void mochila() {
        QFETCH(QString, mochila);
        QFETCH(QString, N);
        QFETCH(QString, W);
        QFETCH(QString, texto);
        QFETCH(QByteArray, vuelta);
        QFETCH(QString, nota);
        TForm12_Mochila w;
        w.show();
        botonBienColocado(&w, "SalidaDecimal");
        escribir(&w, "Mochila", mochila);
        escribir(&w, "N", N);
        escribir(&w, "W", W);
        escribir(&w, "Txt_cifr_descifr", texto);
        pulsar(&w, "Cifrar");
        QCOMPARE(notaVisible(&w), !nota.isEmpty());
        if (!nota.isEmpty()) QCOMPARE(::nota(&w)->texto(), nota);
        const QString decimal = leer(&w, "SalidaDecimal");
        usar(&w)->click();
        QCOMPARE(leer(&w, "Txt_cifr_descifr"), decimal);
        QVERIFY(!notaVisible(&w));  // the change of the text field hid every result
        QVERIFY(!usar(&w)->isEnabled());
        pulsar(&w, "Descifrar");
        QCOMPARE(notaVisible(&w), !nota.isEmpty());
        const std::string salida = texto::aAnsi(leer(&w, "SalidaASCII"));
        if (vuelta.isEmpty())
            QVERIFY(salida != texto::aAnsi(texto));
        else
            QCOMPARE(QByteArray::fromStdString(salida), vuelta);
    }

    void elgamal_data() {
        QTest::addColumn<QString>("P");
        QTest::addColumn<QString>("M");
        QTest::addColumn<QString>("vuelta");  // the M that deciphering gives
        QTest::addColumn<QString>("nota");
        QTest::newRow("inicial") << "71" << "30" << "30" << "";
        QTest::newRow("M = P - 1") << "71" << "70" << "70" << "";
        QTest::newRow("M no menor que P") << "71" << "100" << "29"
                                          << "M = 100 no es menor que P = 71: al descifrar se obtiene M mod P = 29.";
        // 7 is prime to 65, so the mask has an inverse; the message comes back
        // here, but the note still says P is no prime.
        QTest::newRow("P compuesto") << "65" << "30" << "" << "P = 65 no es primo.";
    }
    void elgamal() {
        QFETCH(QString, P);
        QFETCH(QString, M);
        QFETCH(QString, vuelta);
        QFETCH(QString, nota);
        TForm10b_Elgamal w;
        w.show();
        botonBienColocado(&w, "Cifrar");
        escribir(&w, "P", P);
        escribir(&w, "M_o_C", M);
        pulsar(&w, "Cifrar");
        QCOMPARE(notaVisible(&w), !nota.isEmpty());
        if (!nota.isEmpty()) QCOMPARE(::nota(&w)->texto(), nota);
        const QString cm = w.findChild<QLabel*>("CM_txt")->text();
        usar(&w)->click();
        QCOMPARE(leer(&w, "M_o_C"), cm.mid(cm.lastIndexOf(" = ") + 3));
        QVERIFY(!w.findChild<QLabel*>("CM_txt")->isVisible());  // Cambio ran
        QVERIFY(!notaVisible(&w));
        MessageCatcher mensajes;
        QTest::keyClick(campo(&w, "M_o_C"), Qt::Key_Return);  // Enter still presses "&Descifrar"
        QCOMPARE(mensajes.texts, QStringList{});
        if (!vuelta.isEmpty()) QVERIFY(w.findChild<QLabel*>("CM_txt")->text().endsWith(" = " + vuelta));
        QCOMPARE(notaVisible(&w), P != "71");  // deciphering notes only a P that is no prime
    }

    void diffieNotas_data() {
        QTest::addColumn<QString>("P");
        QTest::addColumn<bool>("nota");
        QTest::newRow("13") << "13" << false;
        QTest::newRow("12") << "12" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("2147483647") << "2147483647" << false;
    }
    void diffieNotas() {
        QFETCH(QString, P);
        QFETCH(bool, nota);
        TForm10_Diffie w;
        w.show();
        QVERIFY(!usar(&w));  // no round trip in a key agreement
        escribir(&w, "P", P);
        pulsar(&w, "Calcular");
        QCOMPARE(notaVisible(&w), nota);
        if (nota) QCOMPARE(::nota(&w)->texto(), "P = " + P + " no es primo.");
        escribir(&w, "Xi", "2");
        QVERIFY(!notaVisible(&w));
    }
};

QTEST_MAIN(TestIdaVueltaYNotas)
#include "tst_IdaVueltaYNotas.moc"
