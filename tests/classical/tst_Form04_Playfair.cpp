// SPDX-License-Identifier: GPL-3.0-or-later
// The Playfair window driven through its controls.
#include "AbrirVentana.h"
#include "MessageCatcher.h"
#include "Teclado.h"
#include "classical/Form04_Playfair.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include "widgets/Texto.h"

#include <QtTest>

namespace {
// Compared whole against the message caught, so the spacing and the full stop count too.
const QString kClaveMal = QStringLiteral("ERROR : No se ha introducido la clave correctamente.");
}

// Each test gets its own window: init opens it and finds its controls, the test fills fields and
// clicks buttons as a user would, and cleanup destroys it. No key, matrix or trace passes from one
// test to the next.
class TestForm04Playfair : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm04_Playfair> w;
    // These pointers belong to the window in w. init fetches them again for each test, and they
    // dangle once cleanup has run.
    QLineEdit* clave{};
    QPlainTextEdit *ini{}, *cifrad{};
    QLabel *label5{}, *label6{}, *label7{};
    StringGrid* grid{};

    // click() runs the button's handler before returning, so results can be checked at once. A
    // misspelt name makes findChild return null and crashes the test instead of failing it.
    void pulsar(const char* boton) { w->findChild<QPushButton*>(boton)->click(); }
    // The grid read row by row.
    QString matriz() const {
        QString s;
        // cell takes the column first. Letter (r, c) lands at 5 * r + c of the string: with
        // CIFRAS, L in row 2, column 2 is character 12.
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) s += grid->cell(c, r);
        return s;
    }

private slots:
    void init() {
        w = abrirVentana<TForm04_Playfair>("Form04_Playfair");
        w->show();
        // Focus moves only inside the active window, and the tests that leave a field depend on
        // it.
        QApplication::setActiveWindow(w.get());
        clave = w->findChild<QLineEdit*>("clave");
        ini = w->findChild<QPlainTextEdit*>("text_ini");
        cifrad = w->findChild<QPlainTextEdit*>("text_cifrad");
        label5 = w->findChild<QLabel*>("Label5");
        label6 = w->findChild<QLabel*>("Label6");
        label7 = w->findChild<QLabel*>("Label7");
        grid = w->findChild<StringGrid*>("rejilla");
        // A failure here makes QtTest skip the test function, so no test body runs with a null
        // control.
        QVERIFY(clave && ini && cifrad && label5 && label6 && label7 && grid);
    }
    void cleanup() { w.reset(); }

    void alActivarseMuestraLaMatrizDeLaClave() {
        QCOMPARE(w->objectName(), QString("Form04_Playfair"));
        QCOMPARE(w->windowTitle(), QString("CIFRADO DE PLAYFAIR"));
        for (const char* nombre : {"Label4", "Label3", "Label1", "Label2", "Button1", "Menu_principal", "Cifrar", "Descifrar"})
            QVERIFY2(w->findChild<QWidget*>(nombre), nombre);
        QCOMPARE(botonPorDefecto(w.get()), QString("Cifrar"));
        QCOMPARE(w->findChild<QPushButton*>("Button1")->text(), QString("&Actualizar matriz"));
        QCOMPARE(clave->text(), QString("CIFRAS"));
        QCOMPARE(ini->toPlainText(), QString("LA FUENTE DEL TEXTO"));
        QCOMPARE(grid->rowCount(), 5);
        QCOMPARE(grid->columnCount(), 5);
        // The key's letters come first, then the rest of the alphabet without those already placed
        // and without J: 25 letters.
        QCOMPARE(matriz(), QString("CIFRASBDEGHKLMNOPQTUVWXYZ"));
        QCOMPARE(label5->text(), QString("Matriz 5×5"));
        QCOMPARE(label6->text(), QString("1 lineas"));
        QCOMPARE(label7->text(), QString("0 lineas"));
    }

    void cifraLasLineasUnidasYDescifraDeVuelta() {
        clave->setText("clave");
        ini->setPlainText("la fuente\ndel texto");
        // The matrix is CLAVE / BDFGH / IKMNO / PQRST / UWXYZ. LA shares a row and steps right to
        // AV; FU are corners of a rectangle and give BX; TE shares a column and steps down to ZH.
        pulsar("Cifrar");
        QCOMPARE(clave->text(), QString("CLAVE"));
        QCOMPARE(matriz(), QString("CLAVEBDFGHIKMNOPQRSTUWXYZ"));
        QCOMPARE(ini->toPlainText(), QString("LA FUENTE\nDEL TEXTO"));
        // Pairs LA FU EN TE DE LT EX TO: "DE" spans the line break.
        QCOMPARE(cifrad->toPlainText(), QString("AV BX VO ZH HL EQ AZ ZT "));
        QCOMPARE(label6->text(), QString("2 lineas"));
        QCOMPARE(label7->text(), QString("1 lineas"));
        // Different text from the original, so what is read after deciphering can't be a leftover.
        ini->setPlainText("otro");
        // The first eight pairs are the output above, in lower case and broken over two lines. The
        // added KR deciphers to MQ, to exercise the final Q.
        cifrad->setPlainText("av bx vo zh\nhl eq az zt kr ");
        pulsar("Descifrar");
        QCOMPARE(cifrad->toPlainText(), QString("AV BX VO ZH\nHL EQ AZ ZT KR "));
        QCOMPARE(ini->toPlainText(), QString("LA FU EN TE DE LT EX TO M "));  // "MQ": the last Q dropped
        QCOMPARE(label6->text(), QString("1 lineas"));
        QCOMPARE(label7->text(), QString("2 lineas"));
    }

    void camposVacios_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("texto");
        // An empty key gets the empty-field message alone, not the key message too.
        // Lower case throughout: the check comes before any upper-casing.
        QTest::newRow("cifrar sin clave") << "Cifrar" << "" << "ab";
        // The key "x.y" would be refused for its full stop. Getting the empty-field message alone
        // shows that the empty check comes before the key check.
        QTest::newRow("cifrar sin texto") << "Cifrar" << "x.y" << "";
        QTest::newRow("descifrar sin clave") << "Descifrar" << "" << "ab";
        QTest::newRow("descifrar sin texto") << "Descifrar" << "x.y" << "";
    }
    void camposVacios() {
        QFETCH(QString, boton);
        QFETCH(QString, clave);
        QFETCH(QString, texto);
        // The two memos swap roles with the button, so one body checks both directions.
        QPlainTextEdit* entrada = boton == "Cifrar" ? ini : cifrad;
        QPlainTextEdit* salida = boton == "Cifrar" ? cifrad : ini;
        entrada->setFocus();  // the message box takes the focus from it
        // QFETCH declares a local clave that hides the member, hence this->.
        this->clave->setText(clave);
        entrada->setPlainText(texto);
        salida->setPlainText("previo");
        MessageCatcher mensajes;
        pulsar(boton.toLatin1());
        QCOMPARE(mensajes.texts, QStringList{mensajes::kCampoVacio});
        QCOMPARE(salida->toPlainText(), QString("previo"));
        QCOMPARE(entrada->toPlainText(), texto);
        QCOMPARE(this->clave->text(), clave);
        // The key field was changed but the matrix is still that of CIFRAS: a refused operation
        // doesn't rebuild it.
        QCOMPARE(matriz(), QString("CIFRASBDEGHKLMNOPQTUVWXYZ"));
        QCOMPARE(label6->text(), QString("1 lineas"));  // counters as the activation left them
    }

    // The trace the window publishes holds the matrix it shows, the key it
    // came from and, after an operation, the memo it read and the one it
    // wrote; a refused text leaves the matrix's trace.
    void publicaLaTrazaQueMuestra() {
        auto matrizDe = [](const traza::Traza& t) {
            QString s;
            for (std::size_t r = 0; r < 5; ++r)
                for (int c = 0; c < 5; ++c) s += texto::aQt(t.celda(r, c).texto);
            return s;
        };
        QVERIFY(w->traza());
        QCOMPARE(matrizDe(*w->traza()), matriz());
        QVERIFY(!P04_Playfair::operada(*w->traza()));
        clave->setText("playfair");
        pulsar("Cifrar");
        auto t = w->traza();
        QCOMPARE(matrizDe(*t), matriz());
        QCOMPARE(texto::aQt(t->entrada("clave")), QString("PLAYFAIR"));
        QCOMPARE(texto::aQt(t->entrada("text_ini")), ini->toPlainText());
        QCOMPARE(texto::aQt(t->resultado("text_cifrad")->texto), cifrad->toPlainText());
        QCOMPARE(texto::aQt(t->resultado("Label5")->texto), label5->text());
        // The key is still valid and only the digit is refused. The click before left an
        // operation's trace, so the last check shows that it was replaced and not kept.
        ini->setPlainText("HOLA 1");
        MessageCatcher mensajes;
        pulsar("Cifrar");
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY(!P04_Playfair::operada(*w->traza()));
    }

    void claveIncorrectaAvisaYCifraConLaMatrizActual() {
        clave->setText("cla.ve");
        ini->setPlainText("abab");
        MessageCatcher mensajes;
        pulsar("Cifrar");
        QCOMPARE(mensajes.texts, QStringList{kClaveMal});
        QCOMPARE(clave->text(), QString("CLA.VE"));
        QCOMPARE(matriz(), QString("CIFRASBDEGHKLMNOPQTUVWXYZ"));
        QCOMPARE(cifrad->toPlainText(), QString("IG IG "));  // under the CIFRAS matrix
    }

    void actualizarMatriz() {
        clave->setText("ja ja");
        pulsar("Button1");
        QCOMPARE(matriz(), QString("IABCDEFGHKLMNOPQRSTUVWXYZ"));
        clave->setText(";");
        // Two lines, so a refreshed counter would read 2 and not 1.
        ini->setPlainText("dos\nlineas");
        MessageCatcher mensajes;
        pulsar("Button1");
        QCOMPARE(mensajes.texts, QStringList{kClaveMal});
        QCOMPARE(matriz(), QString("IABCDEFGHKLMNOPQRSTUVWXYZ"));
        QCOMPARE(label6->text(), QString("1 lineas"));  // the labels stay as they were too
        // This button answers an empty key with the key message, where "Cifrar" and "Descifrar"
        // give the empty-field one.
        clave->clear();
        pulsar("Button1");
        QCOMPARE(mensajes.texts, (QStringList{kClaveMal, kClaveMal}));
        QCOMPARE(matriz(), QString("IABCDEFGHKLMNOPQRSTUVWXYZ"));
    }

    void simboloFueraDeLaMatrizDejaLaSalida() {
        // AB is a valid pair ahead of the 1, so the check below also rules out a partly written
        // output.
        ini->setPlainText("AB1C");
        cifrad->setPlainText("previo");
        MessageCatcher mensajes;
        pulsar("Cifrar");
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY2(mensajes.texts[0].contains("'1'"), qPrintable(mensajes.texts[0]));
        QCOMPARE(cifrad->toPlainText(), QString("previo"));
        QVERIFY(w->isVisible());
    }

    void cifradoImparDejaLaSalida() {
        // Three letters once the space is skipped, so the last has no partner.
        cifrad->setPlainText("AB C");
        MessageCatcher mensajes;
        pulsar("Descifrar");
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY2(mensajes.texts[0].contains("impar"), qPrintable(mensajes.texts[0]));
        QCOMPARE(ini->toPlainText(), QString("LA FUENTE DEL TEXTO"));
    }

    void alSalirPoneMayusculasYCuentaLineas() {
        // The key must hold the focus first, or moving to the memo below would not count as
        // leaving it.
        clave->setFocus();
        clave->setText("ñandú");
        ini->setPlainText("uno\ndos\n");
        // The empty line in the middle counts, unlike one at the end: three lines here.
        cifrad->setPlainText("a\n\nb");
        ini->setFocus();  // leaves the key field
        QCOMPARE(clave->text(), QString("ñANDú"));  // only a-z change
        QCOMPARE(ini->toPlainText(), QString("UNO\nDOS\n"));
        QCOMPARE(cifrad->toPlainText(), QString("A\n\nB"));
        QCOMPARE(label6->text(), QString("2 lineas"));  // the empty last line is not counted
        QCOMPARE(label7->text(), QString("3 lineas"));
        ini->clear();
        cifrad->setFocus();
        QCOMPARE(label6->text(), QString("0 lineas"));
    }

    void cuentaLasLineasPartidasPorElAjuste() {
        // 800 letters. The number of wrapped lines depends on font and width, so the test only
        // asks for more than 5.
        ini->setPlainText(QString("AB").repeated(400));  // one line of text, no blanks
        pulsar("Cifrar");
        for (QLabel* contador : {label6, label7}) {
            const QStringList partes = contador->text().split(' ');
            QCOMPARE(partes.size(), 2);
            QCOMPARE(partes[1], QString("lineas"));
            QVERIFY2(partes[0].toInt() > 5, qPrintable(contador->text()));  // far too long for one line
        }
    }

    void menuPrincipalCierra() {
        pulsar("Menu_principal");
        QVERIFY(!w->isVisible());
    }

    // Step by step after "Cifrar", then after "Descifrar": the line under the
    // matrix explains each pair with its rule; the matrix stays as it is.
    void pasoAPasoExplicaCadaPareja() {
        pulsar("Cifrar");
        const QString antes = matriz();
        pulsar("PasoAPaso");
        auto* explicacion = w->findChild<QLabel*>("Explicacion");
        QVERIFY(explicacion);
        QVERIFY(explicacion->text().startsWith("Pareja 1, LA: L (fila 3, columna 3) y A (fila 1, columna 5) no comparten"));
        QVERIFY(explicacion->text().endsWith(": NF."));
        // F8 goes to the window itself and advances one pair.
        QTest::keyClick(w.get(), Qt::Key_F8);
        QVERIFY(explicacion->text().startsWith("Pareja 2, FU: "));
        QString marcadas;  // the pair and its substitutes, marked in the matrix
        for (const auto& m : grid->textMarks()) marcadas += grid->cell(m.col, m.row);
        QCOMPARE(marcadas, QString("FUAQ"));
        QCOMPARE(matriz(), antes);
        // Reads the cipher text that "Cifrar" left in its memo, so the first pair is now NF and
        // must lead back to LA.
        pulsar("Descifrar");
        // Stepping is started again for the new operation, and its explanation appears in the same
        // label.
        pulsar("PasoAPaso");
        QVERIFY(explicacion->text().startsWith("Pareja 1, NF: N (fila 3, columna 5) y F (fila 1, columna 3)"));
        QVERIFY(explicacion->text().endsWith(": LA."));
    }
};

QTEST_MAIN(TestForm04Playfair)
#include "tst_Form04_Playfair.moc"
