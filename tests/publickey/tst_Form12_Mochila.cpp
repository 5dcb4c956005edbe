// SPDX-License-Identifier: GPL-3.0-or-later
// The knapsack window driven through its controls.
#include "MessageCatcher.h"
#include "Teclado.h"
#include "publickey/Form12_Mochila.h"
#include "widgets/StringGrid.h"

#include "widgets/CampoLargo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Exercises the Merkle-Hellman knapsack window by writing its fields, clicking its buttons and
// comparing labels, outputs and the step grid with values worked out by hand. Each test gets a new
// window from init, and the widget pointers are valid until cleanup destroys it. The tests lean on
// one rule of the window: changing an input field hides the results and takes the grid back to two
// rows, so results must be read before the next edit. Some tests type their own key, while others
// rely on the one the window starts with.
class TestForm12Mochila : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm12_Mochila> w;
    CampoLargo *texto{}, *ascii{}, *decimal{};
    QLineEdit *mochila{}, *N{}, *W{}, *vectAi{};
    QLabel* label8{};
    StringGrid* grid{};

    QLineEdit* campo(const char* nombre) const { return w->findChild<QLineEdit*>(nombre); }
    QWidget* control(const char* nombre) const { return w->findChild<QWidget*>(nombre); }
    void pulsar(const char* boton) { w->findChild<QPushButton*>(boton)->click(); }
    // Collects one grid row for a single comparison; cell takes the column first and the row
    // second.
    QStringList fila(int r) const {
        QStringList celdas;
        for (int c = 0; c < 5; ++c) celdas << grid->cell(c, r);
        return celdas;
    }
    // Uses isHidden, which reports a widget's own hidden state, rather than isVisible, which also
    // depends on its parents. One output still showing is enough to return false.
    bool salidasOcultas() const {
        for (const char* n : {"Label3", "Label6", "Label8", "SalidaDecimal", "Tit", "SalidaASCII", "Vect_Ai", "SalidaDecimalText"})
            if (!control(n)->isHidden()) return false;
        return true;
    }

private slots:
    void init() {
        w = std::make_unique<TForm12_Mochila>();
        w->show();
        texto = w->findChild<CampoLargo*>("Txt_cifr_descifr");
        mochila = campo("Mochila");
        N = campo("N");
        W = campo("W");
        vectAi = campo("Vect_Ai");
        ascii = w->findChild<CampoLargo*>("SalidaASCII");
        decimal = w->findChild<CampoLargo*>("SalidaDecimal");
        label8 = w->findChild<QLabel*>("Label8");
        grid = w->findChild<StringGrid*>("Rejilla");
        QVERIFY(texto && mochila && N && W && vectAi && ascii && decimal && label8 && grid);
    }
    void cleanup() { w.reset(); }

    void disenio() {
        QCOMPARE(w->objectName(), QString("Form12_Mochila"));
        QCOMPARE(w->windowTitle(), QString("MOCHILA DE MERKLE Y HELLMAN"));
        const std::pair<const char*, const char*> textos[] = {
            {"Label1", "Mochila de Merkle y Hellman"}, {"Label2", "Texto a cifrar/descifrar"}, {"Label5", "Mochila Ei"},
            {"Label4", "N"}, {"Label7", "W"}, {"Label3", "Vector Ai "}, {"Tit", "Texto de salida:"},
            {"Label6", "Salida en ASCII"}, {"SalidaDecimalText", "Salida decimal"},
            {"Label9", "OJO : Para descifrar hay que pasarle una secuencia de nº decimales"}};
        for (const auto& [nombre, t] : textos) {
            // Checked before the next line dereferences the label; the name is the failure
            // message, since the loop alone would not tell which label is absent.
            QVERIFY2(w->findChild<QLabel*>(nombre), nombre);
            QCOMPARE(w->findChild<QLabel*>(nombre)->text(), QString(t));
        }
        QVERIFY(w->findChild<QLabel*>("Label8"));
        QCOMPARE(texto->text(), QString("LUNA"));
        QCOMPARE(decimal->text(), QString("SalidaDecimal"));
        QCOMPARE(vectAi->text(), QString());
        // Splitting keeps empty parts, so a doubled or leading blank in the initial knapsack would
        // break the count of eight.
        const QStringList sucesion = mochila->text().split(' ');
        QCOMPARE(sucesion.size(), 8);
        int suma = 0;
        // Each element must exceed the sum of those before it, as in 2, 3, 7, 14, where 14 > 12;
        // this lets deciphering pick elements greedily from the largest down.
        for (const QString& e : sucesion) {
            QVERIFY2(e.toInt() > suma, "super-increasing");
            suma += e.toInt();
        }
        QCOMPARE(N->text().size(), 3);
        QCOMPARE(W->text().size(), 3);
        // N above the total keeps a subset sum from being reduced modulo N, which would lose it
        // for deciphering.
        QVERIFY(N->text().toInt() > suma);
        QVERIFY(salidasOcultas());
        QVERIFY(control("Label9")->isVisible());
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->columnCount(), 5);
        QVERIFY(grid->hasFixedHeaderRow());
        QCOMPARE(fila(0), (QStringList{"i", "Letra i", "Secuencia binaria i", "Suma i", "Calculo i"}));
        const int anchos[] = {20, 55, 150, 260, 212};
        for (int c = 0; c < 5; ++c) QCOMPARE(grid->columnWidthPx(c), anchos[c]);
        QCOMPARE(botonPorDefecto(w.get()), QString("Cifrar"));
        QCOMPARE(w->findChild<QPushButton*>("Cifrar")->text(), QString("&Cifrar"));
        QCOMPARE(w->findChild<QPushButton*>("Descifrar")->text(), QString("&Descifrar"));
        QCOMPARE(w->findChild<QPushButton*>("Menu_principal")->text(), QString("&Menu principal"));
        // The window's own controls first; the step view's come after them.
        QCOMPARE(ordenDeTabulacion(texto).mid(0, 12), (QStringList{"Txt_cifr_descifr", "Mochila", "N", "W", "Vect_Ai", "Rejilla",
                                                        "SalidaASCII", "Menu_principal", "Cifrar", "Descifrar",
                                                        "SalidaDecimal", "UsarSalida"}));
    }

    void cifrarYDescifrar() {
        mochila->setText("2 3 7 14 30 57 120 251");
        N->setText("491");
        W->setText("123");
        pulsar("Cifrar");
        // Each Ai is Ei * W mod N: 2 * 123 = 246, and 7 * 123 = 861, less 491, gives 370. The text
        // starts with a blank.
        QCOMPARE(vectAi->text(), QString(" 246 369 370 249 253 137 30 431"));
        QVERIFY(vectAi->isVisible() && control("Label3")->isVisible());
        QVERIFY(label8->isHidden());
        QCOMPARE(grid->rowCount(), 5);
        // 'L' is 76, or 01001100, so the second, fifth and sixth Ai are added: 369 + 253 + 137 =
        // 759, and 759 - 491 = 268.
        QCOMPARE(fila(1), (QStringList{"1", "01001100", "01001100", "369 + 253 + 137", "759 mod 491 = 268"}));
        QCOMPARE(fila(4)[0], QString("4"));
        QCOMPARE(decimal->text(), QString("268 204 298 309"));
        QCOMPARE(ascii->text().size(), 4);
        for (const char* n : {"Tit", "Label6", "SalidaASCII", "SalidaDecimal", "SalidaDecimalText"})
            QVERIFY2(control(n)->isVisible(), n);

        // The cipher blocks become the input for the way back; this edit is also what triggers the
        // hiding checked next.
        texto->setText(decimal->text());
        QVERIFY(salidasOcultas());  // every change hides the results
        QCOMPARE(grid->rowCount(), 2);
        pulsar("Descifrar");
        QVERIFY(label8->isVisible());
        // 123 * 4 = 492, which leaves 1 modulo 491.
        QCOMPARE(label8->text(), QString("w^(-1) = 4"));
        QCOMPARE(grid->rowCount(), 5);
        // 268 * 4 = 1072 leaves 90 modulo 491. Taking the largest element that fits gives 57, then
        // 30 from the 33 left, then 3; their places in the knapsack set the bits of 01001100,
        // which is 'L' again.
        QCOMPARE(fila(1), (QStringList{"1", "268", "01001100", "57 + 30 + 3 = 90", "(268 * 4) mod 491 = 90"}));
        QCOMPARE(ascii->text(), QString("LUNA"));
        QCOMPARE(decimal->text(), QString("076 085 078 065"));
        QCOMPARE(texto->text(), QString("268 204 298 309"));  // the fields keep their texts
    }

    // Lower-case letters are enciphered by their own codes, without conversion to capitals, and an
    // empty text still counts as a valid run.
    void minusculasSinCambiarYTextoVacio() {
        texto->setText("luna");
        pulsar("Cifrar");
        QCOMPARE(texto->text(), QString("luna"));
        QCOMPARE(grid->rowCount(), 5);
        QCOMPARE(grid->cell(1, 1), QString("01101100"));  // 'l' = 108
        texto->setText("");
        pulsar("Cifrar");
        QCOMPARE(grid->rowCount(), 1);  // the header only
        // The Ai vector comes from the key alone, so it is filled even when there is no text to
        // encipher.
        QVERIFY(!vectAi->text().isEmpty());
        QCOMPARE(ascii->text(), QString());
        QCOMPARE(decimal->text(), QString());
    }

    void cadaCambioOcultaLosResultados_data() {
        QTest::addColumn<QString>("nombre");
        // One row per input field, named after the widget so that a failure tells which field did
        // not hide the results.
        for (const char* n : {"Txt_cifr_descifr", "Mochila", "N", "W"}) QTest::newRow(n) << QString(n);
    }
    void cadaCambioOcultaLosResultados() {
        QFETCH(QString, nombre);
        pulsar("Cifrar");
        QCOMPARE(grid->rowCount(), 5);
        QWidget* f = w->findChild<QWidget*>(nombre);
        // The "text" property serves both the long-text field and the line edits, and appending a
        // character guarantees a real change of text.
        f->setProperty("text", f->property("text").toString() + "1");
        QVERIFY(salidasOcultas());
        QCOMPARE(grid->rowCount(), 2);
        // The data row is blanked while the header row keeps its titles.
        QCOMPARE(grid->cell(1, 1), QString());
        QCOMPARE(grid->cell(1, 0), QString("Letra i"));
    }

    // Each row makes one click fail and says which text the message must contain. Rows with two or
    // three bad fields fix the reading order: the message must name the first one read.
    void errores_data() {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mochila");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("w");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<QString>("label8");  // what Label8 holds after the error
        QTest::addColumn<int>("filas");      // grid rows after the error
        const QString E = "2 3 7 14 30 57 120 251";
        QTest::newRow("N no numerico") << "Cifrar" << "LUNA" << E << "49x" << "123" << "49x" << "" << 2;
        QTest::newRow("W no numerico") << "Descifrar" << "268" << E << "491" << "" << "''" << "" << 2;
        QTest::newRow("N se lee antes que W") << "Cifrar" << "LUNA" << "2 x" << "4y" << "1z" << "'4y'" << "" << 2;
        QTest::newRow("W se lee antes que la mochila") << "Cifrar" << "LUNA" << "2 x" << "491" << "1z" << "'1z'" << "" << 2;
        QTest::newRow("N cero") << "Cifrar" << "LUNA" << E << "0" << "123" << "División por cero" << "" << 2;
        QTest::newRow("W cero") << "Descifrar" << "268" << E << "491" << "0" << "inverso" << "" << 2;
        // The leading blank yields an empty first element, reported as ''. Label8 already holds
        // the inverse, so the inverse is worked out before the knapsack is read.
        QTest::newRow("mochila con blanco delante") << "Descifrar" << "268" << " 2 3" << "491" << "123" << "''"
                                                    << "w^(-1) = 4" << 2;
        QTest::newRow("mochila con dos blancos") << "Cifrar" << "LUNA" << "2  3" << "491" << "123" << "''" << "" << 2;
        QTest::newRow("mochila vacia") << "Cifrar" << "LUNA" << "" << "491" << "123" << "División por cero" << "" << 2;
        // The block 268 is finished before 2x4 fails, so the grid keeps more than the two rows of
        // the other cases.
        QTest::newRow("bloque con letras") << "Descifrar" << "268 2x4" << E << "491" << "123" << "2x4"
                                           << "w^(-1) = 4" << 3;
    }
    void errores() {
        QFETCH(QString, boton);
        QFETCH(QString, texto);
        QFETCH(QString, mochila);
        QFETCH(QString, n);
        QFETCH(QString, w);
        QFETCH(QString, mensaje);
        QFETCH(QString, label8);
        QFETCH(int, filas);
        // The fetched locals shadow the members of the same name, hence this->. These edits also
        // clear earlier results, so the row count below comes from this click.
        this->texto->setText(texto);
        this->mochila->setText(mochila);
        N->setText(n);
        W->setText(w);
        MessageCatcher mensajes;
        pulsar(boton.toLatin1().constData());
        // Exactly one message is required, which also makes the index 0 below valid.
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY2(mensajes.texts[0].contains(mensaje), qPrintable(mensajes.texts[0]));
        QCOMPARE(this->label8->text(), label8);
        QCOMPARE(grid->rowCount(), filas);
        // A failed run must leave the outputs hidden, even when some grid rows were already
        // written.
        QVERIFY(ascii->isHidden() && decimal->isHidden() && control("Tit")->isHidden());
        QVERIFY(this->w->isVisible());
    }

    // Sets only the text, so the expected row depends on the window's initial knapsack, N = 491
    // and W = 123; changing those defaults breaks this test.
    void bloqueConLetrasDejaLasFilasAnteriores() {
        texto->setText("268 2x4");
        MessageCatcher mensajes;
        pulsar("Descifrar");
        QCOMPARE(fila(1), (QStringList{"1", "268", "01001100", "57 + 30 + 3 = 90", "(268 * 4) mod 491 = 90"}));
    }

    void menuPrincipalCierra() {
        pulsar("Menu_principal");
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestForm12Mochila)
#include "tst_Form12_Mochila.moc"
