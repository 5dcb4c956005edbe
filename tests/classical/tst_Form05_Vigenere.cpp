// SPDX-License-Identifier: GPL-3.0-or-later
// The Vigenere window driven through its controls.
#include "AbrirVentana.h"
#include "MessageCatcher.h"
#include "Teclado.h"
#include "classical/Form05_Vigenere.h"
#include "classical/FormTraza.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

// Runs the Vigenère window as a user would: fields are filled, buttons or keys are pressed, and
// the memos, line counts, trace grid and step explanation are read back. Qt Test calls init before
// and cleanup after each test, so every test starts from a new window holding its default key and
// text. The widget pointers found in init are shared by the tests, which mostly press a button and
// then compare the three trace rows with the memos. The worked values follow a 27-letter alphabet
// numbered from A = 1, with Ñ as 15 between N and O.
class TestForm05Vigenere : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm05_Vigenere> w;
    // These pointers are borrowed from the window's children and do not own anything. They are
    // valid only between init and cleanup, because destroying the window destroys them too.
    QLineEdit* clave{};
    QPlainTextEdit *ini{}, *cifrad{};
    QLabel *label6{}, *label7{};
    StringGrid* grid{};

    // The name must be that of an existing button, since the lookup result is used unchecked. A
    // click on a disabled button does nothing.
    void pulsar(const char* boton) { w->findChild<QPushButton*>(boton)->click(); }
    // Grid cells are addressed as column, then row. Row 0 is the operation's input, row 1 the key
    // letters under it and row 2 the output, so after "Descifrar" the ciphertext is on top.
    QStringList traza() const { return {grid->cell(0, 0), grid->cell(0, 1), grid->cell(0, 2)}; }

private slots:
    void init() {
        w = abrirVentana<TForm05_Vigenere>("Form05_Vigenere");
        w->show();
        // Focus is only given within an active window, and several tests depend on focus moving or
        // staying.
        QApplication::setActiveWindow(w.get());
        clave = w->findChild<QLineEdit*>("clave");
        ini = w->findChild<QPlainTextEdit*>("text_ini");
        cifrad = w->findChild<QPlainTextEdit*>("text_cifrad");
        label6 = w->findChild<QLabel*>("Label6");
        label7 = w->findChild<QLabel*>("Label7");
        grid = w->findChild<StringGrid*>("rejilla");
        // A failure here makes Qt Test skip the test function, so no test runs with a null widget.
        QVERIFY(clave && ini && cifrad && label6 && label7 && grid);
    }
    void cleanup() { w.reset(); }

    void alAbrirse() {
        QCOMPARE(w->objectName(), QString("Form05_Vigenere"));
        QCOMPARE(w->windowTitle(), QString("CIFRADO DE VIGENERE"));
        for (const char* nombre : {"Label4", "Label5", "Label8", "Label10", "Label3", "Label1", "Label2", "Menu_principal",
                                   "Descifrar"})
            QVERIFY2(w->findChild<QWidget*>(nombre), nombre);
        // The default button is the one Enter triggers, which the key tests rely on.
        QCOMPARE(botonPorDefecto(w.get()), QString("Cifrar"));
        QCOMPARE(w->findChild<QLabel*>("Label10")->text(), QString("Texto cifrado/descifrado"));
        QCOMPARE(clave->text(), QString("CLAVE"));
        QCOMPARE(ini->toPlainText(), QString("LOS CIELOS"));
        QCOMPARE(grid->columnCount(), 1);
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(traza(), (QStringList{"", "", ""}));
        QCOMPARE(label6->text(), QString("N lineas"));  // no activation handler
        QCOMPARE(label7->text(), QString("N lineas"));
    }

    void cifraConTrazaYDescifra() {
        pulsar("Cifrar");
        QCOMPARE(cifrad->toPlainText(), QString("NZS XMGVOÑ"));
        // With C shifting by 2, L (12) becomes 14, N. The last S (20) meets V, which shifts by 22:
        // 42 - 27 = 15, Ñ. The key row is blank under the space, so the key goes on with V at the
        // next letter.
        QCOMPARE(traza(), (QStringList{"LOS CIELOS", "CLA VECLAV", "NZS XMGVOÑ"}));
        QCOMPARE(label6->text(), QString("1 lineas"));
        QCOMPARE(label7->text(), QString("1 lineas"));
        QVERIFY(grid->columnWidth(0) >= grid->fontMetrics().horizontalAdvance("NZS XMGVOÑ"));
        // A text unrelated to the answer, so the comparison below passes only if deciphering
        // really overwrites this memo.
        ini->setPlainText("otro");
        cifrad->setPlainText("nzs\nxmgvoÑ");
        pulsar("Descifrar");
        // The input memo is upper-cased in place but keeps its line break, hence two lines in
        // label7 and one in label6.
        QCOMPARE(cifrad->toPlainText(), QString("NZS\nXMGVOÑ"));
        QCOMPARE(ini->toPlainText(), QString("LOSCIELOS"));  // lines joined without separators
        QCOMPARE(traza(), (QStringList{"NZSXMGVOÑ", "CLAVECLAV", "LOSCIELOS"}));
        QCOMPARE(label6->text(), QString("1 lineas"));
        QCOMPARE(label7->text(), QString("2 lineas"));
    }

    // The trace the window publishes is the one it shows: its rows are the
    // grid's, its result the memo it wrote; a refused operation keeps it.
    void publicaLaTrazaQueMuestra() {
        QVERIFY(!w->traza());
        QSignalSpy cambios(w.get(), &VentanaPractica::trazaCambiada);
        for (const char* boton : {"Cifrar", "Descifrar"}) {
            pulsar(boton);
            const auto t = w->traza();
            QVERIFY(t);
            // The published trace is addressed as row, then column, the reverse of the grid's
            // order.
            for (int r = 0; r < 3; ++r) QCOMPARE(texto::aQt(t->celda(static_cast<std::size_t>(r), 0).texto), grid->cell(0, r));
            QCOMPARE(texto::aQt(t->entrada("clave")), clave->text());
        }
        // "Descifrar" ran last, so the result is filed under the plaintext memo's name.
        QCOMPARE(texto::aQt(w->traza()->resultado("text_ini")->texto), ini->toPlainText());
        QCOMPARE(cambios.count(), 2);
        clave->clear();
        {
            MessageCatcher mensajes;
            pulsar("Cifrar");
        }
        // Still two signals, one for each completed operation: the refusal with an empty key
        // announces nothing.
        QCOMPARE(cambios.count(), 2);
        QVERIFY(w->traza());
    }

    void cadaOperacionEmpiezaDeCero() {
        pulsar("Cifrar");
        ini->setPlainText("z");
        pulsar("Cifrar");
        QCOMPARE(cifrad->toPlainText(), QString("B"));
        // The key starts again at C instead of going on from the ten-character text before, and no
        // old letters remain in the rows. Z is 27, and 27 + 2 = 29 wraps to 2, B.
        QCOMPARE(traza(), (QStringList{"Z", "C", "B"}));
    }

    // The key is upper-cased before it is used, however it was typed and
    // whether the button or Enter in the key field runs the operation.
    void laClaveSeUsaEnMayusculas_data() {
        QTest::addColumn<QString>("tecleada");
        QTest::addColumn<bool>("conEnter");
        // Three spellings by two ways of starting the operation give six rows.
        for (const char* k : {"llave", "LlAvE", "LLAVE"}) {
            QTest::newRow(qPrintable(QString("%1, botón").arg(k))) << QString(k) << false;
            QTest::newRow(qPrintable(QString("%1, Enter").arg(k))) << QString(k) << true;
        }
    }
    void laClaveSeUsaEnMayusculas() {
        QFETCH(QString, tecleada);
        QFETCH(bool, conEnter);
        ini->setPlainText("texto claro");
        clave->setFocus();
        clave->setText(tecleada);
        if (conEnter) QCOMPARE(loQuePulsaEnter(clave), QString("Cifrar"));
        else pulsar("Cifrar");
        // Focus has not left the key field, so its upper-casing below comes from the operation
        // itself and not from leaving the field.
        QVERIFY(clave->hasFocus());
        QCOMPARE(clave->text(), QString("LLAVE"));
        // T (21) with L, which shifts by 11, gives 32 - 27 = 5, E.
        QCOMPARE(cifrad->toPlainText(), QString("EOXOS NVANS"));
        QCOMPARE(traza(), (QStringList{"TEXTO CLARO", "LLAVE LLAVE", "EOXOS NVANS"}));
        // Deciphering with the key in lower case again gives the text back.
        clave->setText(tecleada.toLower());
        pulsar("Descifrar");
        QCOMPARE(clave->text(), QString("LLAVE"));
        QCOMPARE(ini->toPlainText(), QString("TEXTO CLARO"));
    }

    void unaTrazaMasAnchaQueUnaColumnaSeVeHastaElFinal() {
        // The longest text the memo takes, in a large font: wider than any column may be.
        QFont grande = grid->font();
        grande.setPointSizeF(grande.pointSizeF() * 2);
        grid->setFont(grande);
        // Ten characters repeated 10,000 times make 100,000, the length checked in the output row.
        ini->setPlainText(QString("ABCDEFGHI ").repeated(10'000));
        pulsar("Cifrar");
        QCOMPARE(grid->cell(0, 2).size(), 100'000);
        const int vista = grid->viewport()->width();
        const int columna = grid->columnWidth(0);
        QVERIFY2(columna > 100 * vista, qPrintable(QString::number(columna)));
        const int texto = DelegadoTraza::ancho_celda(grid->font(), 100'000);
        // The column is narrower than its text, so scrolling the column alone could not bring the
        // last letters into view. The delegate has to shift the text as well.
        QVERIFY(texto > columna);
        QCOMPARE(DelegadoTraza::inicio_texto(grid->columnViewportPosition(0), columna, vista, texto), 0.0);
        // Scrolled to the end, the last letters stand at the right edge of the view.
        QApplication::processEvents();  // the scroll range follows the new width
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        // At the end of the scroll range the column's right edge meets the view's right edge,
        // which makes its left position negative.
        QCOMPARE(grid->columnViewportPosition(0), vista - columna);
        // The text must end at the same edge. With a view of 100, a column of 1,000 and a text of
        // 1,500, the column starts at -900 but the text at -1,400.
        QCOMPARE(DelegadoTraza::inicio_texto(grid->columnViewportPosition(0), columna, vista, texto) + texto,
                 double(vista));
        grid->viewport()->repaint();  // and drawing that slice is sound
    }

    void alSalirPoneMayusculasYCuentaLineas() {
        // The plaintext memo needs the focus first, so that moving to the key field makes it lose
        // it.
        ini->setFocus();
        ini->setPlainText("ñu\nla\n\n");
        cifrad->setPlainText(QString("abc ").repeated(300));
        clave->setFocus();
        QCOMPARE(ini->toPlainText(), QString("ñU\nLA\n\n"));
        QCOMPARE(cifrad->toPlainText(), QString("ABC ").repeated(300));
        // Three line breaks give three lines: the empty line after the last break is not counted.
        QCOMPARE(label6->text(), QString("3 lineas"));
        QVERIFY2(label7->text().section(' ', 0, 0).toInt() > 5, qPrintable(label7->text()));  // wrapped lines count
    }

    void camposVacios_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("texto");
        QTest::newRow("cifrar sin clave") << "Cifrar" << "" << "ab";
        QTest::newRow("cifrar sin texto") << "Cifrar" << "k" << "";
        QTest::newRow("descifrar sin clave") << "Descifrar" << "" << "ab";
        QTest::newRow("descifrar sin texto") << "Descifrar" << "k" << "";
    }
    void camposVacios() {
        QFETCH(QString, boton);
        QFETCH(QString, clave);
        QFETCH(QString, texto);
        // A successful run first, so that the output memo and the trace hold something a refusal
        // could wrongly erase.
        pulsar("Cifrar");
        // The memo that is read and the one that is written swap roles with the button.
        QPlainTextEdit* entrada = boton == "Cifrar" ? ini : cifrad;
        QPlainTextEdit* salida = boton == "Cifrar" ? cifrad : ini;
        const QString antes = salida->toPlainText();
        // The fetched string hides the member of the same name, so the field is reached through
        // this. Focus moves before the texts are set, so this move cannot upper-case them.
        this->clave->setFocus();
        this->clave->setText(clave);
        entrada->setPlainText(texto);
        MessageCatcher mensajes;
        pulsar(boton.toLatin1());
        // Exactly one message is expected, even though the click could have failed in more than
        // one place.
        QCOMPARE(mensajes.texts, QStringList{mensajes::kCampoVacio});
        QCOMPARE(salida->toPlainText(), antes);
        QCOMPARE(entrada->toPlainText(), texto);  // not upper-cased, not even by the focus the box took
        QCOMPARE(this->clave->text(), clave);
        QCOMPARE(traza(), (QStringList{"LOS CIELOS", "CLA VECLAV", "NZS XMGVOÑ"}));
    }

    void menuPrincipalCierra() {
        pulsar("Menu_principal");
        QVERIFY(!w->isVisible());
    }

    // Step by step through the trace: each column's arithmetic under the
    // grid, a space copied through, F8 and Shift+F8 moving along.
    void pasoAPasoExplicaCadaColumna() {
        // Stepping walks through a trace, so an operation has to come first.
        pulsar("Cifrar");
        pulsar("PasoAPaso");
        auto* explicacion = w->findChild<QLabel*>("Explicacion");
        QVERIFY(explicacion);
        QCOMPARE(explicacion->text(),
                 QString("Columna 1: L (12) con la C de la clave (su letra 1), que desplaza 3 - 1 = 2: 12 + 2 = 14, la N."));
        // Stepping opens on column 1, so three presses reach column 4, the space between the
        // words.
        for (int i = 0; i < 3; ++i) QTest::keyClick(w.get(), Qt::Key_F8);
        QCOMPARE(explicacion->text(), QString("Columna 4: un espacio del texto se copia tal cual y no gasta letra de la clave."));
        QTest::keyClick(w.get(), Qt::Key_F8, Qt::ShiftModifier);
        QVERIFY(explicacion->text().startsWith("Columna 3: S (20)"));
    }
};

QTEST_MAIN(TestForm05Vigenere)
#include "tst_Form05_Vigenere.moc"
