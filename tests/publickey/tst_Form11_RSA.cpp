// SPDX-License-Identifier: GPL-3.0-or-later
// The RSA window driven through its controls.
#include "MessageCatcher.h"
#include "Teclado.h"
#include "publickey/Form11_RSA.h"
#include "widgets/CampoLargo.h"
#include "widgets/EtiquetaSecuencia.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Drives a real RSA window: text and key go in, and the tests read the key line, the text in
// digits, the table with one row per block and the two outputs. A click upper-cases the text,
// resets the table, reads the key, writes the two labels, fills the rows and shows the outputs
// last, so a failure leaves whatever the earlier steps did. Unlike a change of text, entering a
// field hides old results. init() gives each test run a new window.
class TestForm11RSA : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm11_RSA> w;
    // Owned by the window and looked up again in init(); after cleanup() they point to nothing.
    CampoLargo *texto{}, *ascii{}, *decimal{};
    QLineEdit *P{}, *Q{}, *E{};
    QLabel* label3{};
    EtiquetaSecuencia* label4{};
    QCheckBox* jMenos1{};
    StringGrid* grid{};

    QLineEdit* campo(const char* nombre) const { return w->findChild<QLineEdit*>(nombre); }
    CampoLargo* largo(const char* nombre) const { return w->findChild<CampoLargo*>(nombre); }
    QWidget* control(const char* nombre) const { return w->findChild<QWidget*>(nombre); }
    void pulsar(const char* boton) { w->findChild<QPushButton*>(boton)->click(); }
    // Only sets the texts. No focus moves, so results on screen stay there, which the error tests
    // rely on.
    void clave(const QString& p, const QString& q, const QString& e) {
        P->setText(p);
        Q->setText(q);
        E->setText(e);
    }
    // cell() takes the column first, then the row. Row 0 is the header.
    QStringList fila(int r) const { return {grid->cell(0, r), grid->cell(1, r), grid->cell(2, r)}; }
    // Delivers a focus event directly, as if the tab key had entered the control. The handler runs
    // before this returns and no active window is needed. The reason matters: focus that returns
    // with window activation does not count as entering.
    static void entrar(QWidget* control) {
        QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(control, &foco);
    }
    // Covers the key line and the digits label as well as the outputs.
    bool resultadosOcultos() const {
        for (const char* n : {"Label3", "Label4", "Tit", "Label6", "SalidaASCII", "SalidaDecimal", "SalidaDecimalText"})
            if (!control(n)->isHidden()) return false;
        return true;
    }
    // Leaves out Label3 and Label4, because they can be visible without the outputs when a block
    // fails. Tests that need them check them separately.
    bool salidasVisibles() const {
        for (const char* n : {"Tit", "Label6", "SalidaASCII", "SalidaDecimal", "SalidaDecimalText"})
            if (!control(n)->isVisible()) return false;
        return true;
    }

private slots:
    void init() {
        w = std::make_unique<TForm11_RSA>();
        w->show();
        texto = largo("Txt_cifr_descifr");
        P = campo("P");
        Q = campo("Q");
        E = campo("E");
        ascii = largo("SalidaASCII");
        decimal = largo("SalidaDecimal");
        label3 = w->findChild<QLabel*>("Label3");
        label4 = w->findChild<EtiquetaSecuencia*>("Label4");
        jMenos1 = w->findChild<QCheckBox*>("JMenos1");
        grid = w->findChild<StringGrid*>("Rejilla");
        QVERIFY(texto && P && Q && E && ascii && decimal && label3 && label4 && jMenos1 && grid);
    }
    void cleanup() { w.reset(); }

    void disenio() {
        QCOMPARE(w->objectName(), QString("Form11_RSA"));
        QCOMPARE(w->windowTitle(), QString("RSA"));
        const std::pair<const char*, const char*> textos[] = {
            {"Label1", "RSA"}, {"Label2", "Texto a cifrar/descifrar"}, {"Label7", "P"}, {"Label8", "Q"}, {"Label5", "E"},
            {"Tit", "Texto de salida:"}, {"Label6", "Salida en ASCII"}, {"SalidaDecimalText", "Salida decimal"},
            {"Label9", "OJO : Para descifrar hay que pasarle una secuencia de nº decimales"}};
        for (const auto& [nombre, t] : textos) {
            QVERIFY2(w->findChild<QLabel*>(nombre), nombre);
            QCOMPARE(w->findChild<QLabel*>(nombre)->text(), QString(t));
        }
        QCOMPARE(texto->text(), QString("SEGURO QUE LLUEVE"));
        QCOMPARE(E->text(), QString("23"));
        // The initial P and Q are checked by their properties, not by value: two different primes
        // of two digits. They must differ because Ø(N) = (P-1)(Q-1) holds only for distinct
        // primes.
        QVERIFY(P->text() != Q->text());
        for (const QLineEdit* f : {P, Q}) {
            const int v = f->text().toInt();
            QVERIFY(v >= 10 && v <= 99);
            // Trial division up to the square root is enough to prove a two-digit number prime.
            for (int d = 2; d * d <= v; ++d) QVERIFY(v % d != 0);
        }
        QCOMPARE(jMenos1->text(), QString("J - 1"));
        QVERIFY(!jMenos1->isChecked());
        QVERIFY(resultadosOcultos());
        QVERIFY(control("Label9")->isVisible());
        // The header and one empty row: the state to which each reset returns.
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->columnCount(), 3);
        QVERIFY(grid->hasFixedHeaderRow());
        QCOMPARE(fila(0), (QStringList{"i", "Bloque i", "Calculo i"}));
        QCOMPARE(grid->columnWidthPx(0), 35);
        QCOMPARE(grid->columnWidthPx(1), 290);
        QCOMPARE(grid->columnWidthPx(2), 400);
        QCOMPARE(grid->fontPointSize(), 10);
        QCOMPARE(botonPorDefecto(w.get()), QString("Cifrar"));
        QCOMPARE(w->findChild<QPushButton*>("Cifrar")->text(), QString("&Cifrar"));
        QCOMPARE(w->findChild<QPushButton*>("Descifrar")->text(), QString("&Descifrar"));
        QCOMPARE(w->findChild<QPushButton*>("Menu_principal")->text(), QString("&Menu principal"));
        // The window's own controls first; the step view's come after them.
        QCOMPARE(ordenDeTabulacion(texto).mid(0, 12), (QStringList{"Txt_cifr_descifr", "P", "Q", "E", "JMenos1", "Rejilla",
                                                        "SalidaASCII", "Menu_principal", "Cifrar", "Descifrar",
                                                        "SalidaDecimal", "UsarSalida"}));
    }


    void cifrarConBloquesDeJCifras() {
        clave("17", "43", "23");
        pulsar("Cifrar");
        QVERIFY(label3->isVisible() && label4->isVisible() && salidasVisibles());
        // N = 17*43 = 731 and Ø(N) = 16*42 = 672. D = 263 because 23*263 = 6049 = 9*672 + 1. J = 3
        // is the number of digits of N.
        QCOMPARE(label3->text(), QString("N = 731   D = 263    Ø(731) = 672    Clave = (23,731)    J = 3"));
        // Two digits per letter, 00 for a blank. The text has 17 characters, 34 digits, which do
        // not divide into blocks of 3; the added 00 makes 18 codes.
        QCOMPARE(label4->text(),
                 QString("Texto en decimal : 19 05 07 21 18 15 00 17 21 05 00 12 12 21 05 22 05 00   (18)"));
        QCOMPARE(grid->rowCount(), 13);  // 36 digits in blocks of 3
        // Blocks cut across letters: 19 05 07 begins with block 190, and the next is 507, which
        // gives 091.
        QCOMPARE(fila(1), (QStringList{"1", "190", "190^23 (mod 731) = 708"}));
        QCOMPARE(fila(12), (QStringList{"12", "500", "500^23 (mod 731) = 131"}));
        QCOMPARE(decimal->text(), QString("708 091 199 305 001 029 424 415 436 198 577 131   (12)"));
        // One character per block, not per letter of the text.
        QCOMPARE(ascii->text().size(), 12);
        QCOMPARE(ascii->text().at(1), QChar('['));  // 91
    }

    void idaYVueltaConJMenos1() {
        clave("17", "43", "23");
        texto->setText("seguro que llueve");
        jMenos1->setChecked(true);
        pulsar("Cifrar");
        QCOMPARE(texto->text(), QString("SEGURO QUE LLUEVE"));  // upper-cased first
        QVERIFY(label3->text().endsWith("    J-1 = 2"));
        // With J - 1 = 2 digits each block is exactly one letter code, so 17 letters give 17 rows
        // plus the header and need no padding.
        QCOMPARE(grid->rowCount(), 18);
        const QString cifrado = decimal->text();
        QVERIFY(cifrado.endsWith("   (17)"));

        // The count must go: deciphering splits the text at blanks and would read it as one more
        // block.
        texto->setText(cifrado.left(cifrado.indexOf("   (")));
        // Cipher blocks are written with the J = 3 digits of N, so the mark used for enciphering
        // has to be off to decipher them.
        jMenos1->setChecked(false);
        pulsar("Descifrar");
        QCOMPARE(label4->text(), "Texto en decimal : " + texto->text());
        QVERIFY(label3->text().endsWith("    J = 3"));
        QCOMPARE(grid->rowCount(), 18);
        // The first letter, S, is code 19. It was enciphered as 026, and the power with D = 263
        // brings 019 back.
        QCOMPARE(fila(1), (QStringList{"1", "026", "026^263 (mod 731) = 019"}));
        QCOMPARE(ascii->text(), QString("SEGURO QUE LLUEVE"));
        QVERIFY(decimal->text().startsWith("019 005 007 "));
        QVERIFY(salidasVisibles());
    }

    void textoVacioYLetrasSinCodigo() {
        clave("17", "43", "23");
        texto->setText("");
        pulsar("Cifrar");
        // No text means no blocks, so only the header is left; the count printed in both decimal
        // lines is still 1.
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(label4->text(), QString("Texto en decimal :    (1)"));
        QCOMPARE(ascii->text(), QString());
        QCOMPARE(decimal->text(), QString("   (1)"));

        texto->setText("ñ1");  // Ñ and digits have code 28
        // Two-digit blocks keep each code whole, so the decimals come back as 28 and 28.
        jMenos1->setChecked(true);
        pulsar("Cifrar");
        QCOMPARE(texto->text(), QString("Ñ1"));
        QVERIFY(label4->text().startsWith("Texto en decimal : 28 28   (2)"));
        const QString c = decimal->text();
        texto->setText(c.left(c.indexOf("   (")));
        jMenos1->setChecked(false);
        pulsar("Descifrar");
        // Code 28 is shown as @ whatever the character was, so such characters do not survive the
        // round trip.
        QCOMPARE(ascii->text(), QString("@@"));
    }

    void entrarEnUnCampoOcultaLosResultados_data() {
        QTest::addColumn<QString>("nombre");
        for (const char* n : {"Txt_cifr_descifr", "P", "Q", "E"}) QTest::newRow(n) << QString(n);
    }
    void entrarEnUnCampoOcultaLosResultados() {
        QFETCH(QString, nombre);
        pulsar("Cifrar");
        jMenos1->setChecked(true);  // changes nothing by itself
        QVERIFY(salidasVisibles());
        // Makes sure there is a filled table, so that the two rows expected below prove a reset.
        QVERIFY(grid->rowCount() > 2);
        entrar(w->findChild<QWidget*>(nombre));
        QVERIFY(resultadosOcultos());
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(fila(0), (QStringList{"i", "Bloque i", "Calculo i"}));
        QCOMPARE(fila(1), (QStringList{"", "", ""}));
    }

    // Failures before any label is written: the labels keep the previous key.
    void erroresDeLaClave_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("q");
        QTest::addColumn<QString>("e");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("P no numerico") << "Cifrar" << "1x" << "43" << "23" << "'1x'";
        QTest::newRow("E con blanco detras") << "Descifrar" << "17" << "43" << "23 " << "'23 '";
        // All three values are bad and the message names E, which shows the reading order; the
        // next row shows P before Q.
        QTest::newRow("E se lee antes que P") << "Cifrar" << "1x" << "4y" << "2z" << "'2z'";
        QTest::newRow("P se lee antes que Q") << "Descifrar" << "1x" << "4y" << "23" << "'1x'";
        // 22 and Ø(N) = 672 are both even, so no D exists. In the next row P = 1 makes Ø(N) = 0,
        // which leaves 23 without an inverse.
        QTest::newRow("E sin inverso") << "Cifrar" << "17" << "43" << "22" << "no tiene inverso";
        QTest::newRow("P igual a 1") << "Descifrar" << "1" << "43" << "23" << "no tiene inverso";
        QTest::newRow("E cero") << "Cifrar" << "17" << "43" << "0" << "no tiene inverso";
        QTest::newRow("E negativo") << "Cifrar" << "17" << "43" << "-23" << "negativo";
        // 50000 * 50000 = 2500000000 exceeds 2147483647.
        QTest::newRow("N fuera de rango") << "Cifrar" << "50000" << "50000" << "23" << "32 bits";
        // N = 2147483647 still fits, but Ø(N) = -2 * -2147483648 = 4294967296 does not, so the two
        // products are checked separately.
        QTest::newRow("fi fuera de rango") << "Descifrar" << "-1" << "-2147483647" << "23" << "32 bits";
    }
    void erroresDeLaClave() {
        QFETCH(QString, boton);
        QFETCH(QString, p);
        QFETCH(QString, q);
        QFETCH(QString, e);
        QFETCH(QString, mensaje);
        // A valid result first, so there is something on screen that the failing click could
        // wrongly change or hide.
        clave("17", "43", "23");
        pulsar("Cifrar");
        const QString antes3 = label3->text(), antes4 = label4->text(), antesDecimal = decimal->text();
        texto->setText("abc");
        clave(p, q, e);
        MessageCatcher mensajes;
        pulsar(boton.toLatin1().constData());
        // One failure gives one message; the table holds only the part of the text that identifies
        // the error.
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY2(mensajes.texts[0].contains(mensaje), qPrintable(mensajes.texts[0]));
        QCOMPARE(texto->text(), QString("ABC"));  // upper-cased before the key
        QCOMPARE(grid->rowCount(), 2);            // the grid was reset
        QCOMPARE(label3->text(), antes3);
        QCOMPARE(label4->text(), antes4);
        QCOMPARE(decimal->text(), antesDecimal);
        QVERIFY(label3->isVisible() && label4->isVisible() && salidasVisibles());  // nothing hidden
        QVERIFY(w->isVisible());
    }

    // Enter in a field presses "&Cifrar"; when it fails, the message box takes
    // the focus away and gives it back to the field: that is no entering, so the
    // previous results stay on screen.
    void intoEnUnCampoConErrorDejaLosResultados() {
        clave("17", "43", "23");
        // Real focus is needed here, not the event sent by entrar(), so the window has to be
        // active before Enter is pressed.
        QApplication::setActiveWindow(w.get());
        E->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // Focus arrives through the event loop, so the check is repeated until it holds or times
        // out.
        QTRY_VERIFY(E->hasFocus());
        QCOMPARE(loQuePulsaEnter(E), QString("Cifrar"));
        QVERIFY(salidasVisibles());
        const QString antes = decimal->text();
        // 22 has no inverse modulo 672, so the second Enter fails while the first result is
        // showing.
        E->setText("22");
        MessageCatcher mensajes;
        QCOMPARE(loQuePulsaEnter(E), QString("Cifrar"));
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY(mensajes.texts[0].contains("no tiene inverso"));
        QApplication::setActiveWindow(w.get());  // what the desktop does when the box closes
        QTRY_VERIFY(E->hasFocus());
        QVERIFY(label3->isVisible() && label4->isVisible() && salidasVisibles());
        QCOMPARE(decimal->text(), antes);
        QCOMPARE(grid->rowCount(), 2);  // the click reset the grid before failing
    }

    void moduloCeroFallaTrasLasEtiquetas() {
        // Ø(N) = (0-1)*(2-1) = -1, so the key is accepted. The zero modulus shows only at the
        // first power, after the key line was written but before row 1 or the outputs.
        clave("0", "2", "1");  // Ø(N) = -1: E = 1 has an inverse, N = 0
        MessageCatcher mensajes;
        pulsar("Cifrar");
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY(mensajes.texts[0].contains("División por cero"));
        QVERIFY(label3->isVisible());
        QVERIFY(label3->text().startsWith("N = 0   D = 1"));
        QCOMPARE(fila(1), (QStringList{"", "", ""}));
        QVERIFY(ascii->isHidden());
    }

    void bloqueNoNumericoDejaLasFilasAnteriores() {
        clave("17", "43", "23");
        texto->setText("SEGURO QUE LLUEVE");  // a longer table first: none of it may show again
        pulsar("Cifrar");
        // Entering the field hides the first result and cuts the table back, as a user would do
        // before typing a new text.
        entrar(texto);
        texto->setText("026 061 0a0");
        MessageCatcher mensajes;
        pulsar("Descifrar");
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY(mensajes.texts[0].contains("'0A0'"));  // upper-cased, then read as a block
        QCOMPARE(label4->text(), QString("Texto en decimal : 026 061 0A0"));
        // Rows are written as the blocks are calculated, so those before the bad one remain: 061
        // deciphers to 005, the letter E.
        QCOMPARE(fila(2), (QStringList{"2", "061", "061^263 (mod 731) = 005"}));
        QCOMPARE(grid->rowCount(), 4);  // header, two rows, the spare row
        QCOMPARE(fila(3), (QStringList{"", "", ""}));
        // The outputs appear only once all the blocks have succeeded.
        QVERIFY(ascii->isHidden() && decimal->isHidden() && control("Tit")->isHidden());
    }

    void descifrarConElSufijoFallaEnSuBloque() {
        clave("17", "43", "23");
        texto->setText("SEG");
        jMenos1->setChecked(true);
        pulsar("Cifrar");
        // The whole output is pasted, count included. Split at blanks, "(3)" becomes a fourth
        // block that is not a number.
        texto->setText(decimal->text());  // "026 061 080   (3)"
        jMenos1->setChecked(false);
        MessageCatcher mensajes;
        pulsar("Descifrar");
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY(mensajes.texts[0].contains("(3)"));
        // The three real blocks were already in the table when the fourth failed.
        QCOMPARE(fila(3)[1], QString("080"));
    }

    void menuPrincipalCierra() {
        pulsar("Menu_principal");
        // The window hides on closing and is destroyed later by cleanup().
        QVERIFY(!w->isVisible());
    }
};

// Generates main() with the QApplication that the widgets need; the .moc file below must follow
// the class, whose slots it describes.
QTEST_MAIN(TestForm11RSA)
#include "tst_Form11_RSA.moc"
