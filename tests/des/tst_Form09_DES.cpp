// SPDX-License-Identifier: GPL-3.0-or-later
// The DES window driven through its controls.
#include "AbrirVentana.h"
#include "Hex.h"
#include "MessageCatcher.h"
#include "Vectores.h"
#include "Teclado.h"
#include "des/Form09_DES.h"
#include "des/Pasos09_DES.h"
#include "shell/Registro.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include "shell/NotaClave.h"
#include "widgets/CampoLargo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <random>

namespace {

// Stands in the Ki column of row 0, which uses no subkey. A subkey prints as six groups of eight
// bits with five spaces between, 48 + 5 = 53 characters, so the dashes are as wide as the bits of
// the rows below.
const QString kGuiones(53, '-');

// The outputs shown only with a result.
const char* const kSalidas[] = {"Label3", "Label4", "Label6", "SalidaDecimal", "Tit", "SalidaASCII", "SalidaBinario"};

} // namespace

// Every test gets a window of its own: init opens it and looks up its controls, the helpers fill
// the fields, press buttons by object name and read back what is shown, and cleanup destroys it.
// No result passes from one test to the next, so a test that needs an earlier run makes it itself.
class TestForm09DES : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm09_DES> w;
    // These pointers belong to the window's children, not to the test. They dangle once cleanup
    // resets w, until the next init looks them up again.
    CampoLargo* texto{};
    QLineEdit *clave{}, *ascii{};
    StringGrid* grid{};

    // Reads the text through the property system, so one helper serves labels and any other widget
    // with a "text" property. The name must exist in the window: the found pointer is used
    // unchecked.
    QString etiqueta(const char* nombre) const { return w->findChild<QWidget*>(nombre)->property("text").toString(); }
    // The grid's cell takes the column first and the row second. Row 0 is the header, so round
    // data begins at row 1.
    QStringList fila(int r) const { return {grid->cell(0, r), grid->cell(1, r), grid->cell(2, r), grid->cell(3, r)}; }
    void pulsar(const char* boton) { w->findChild<QPushButton*>(boton)->click(); }
    // Goes through the same controls as a user: both fields are filled before the button is
    // clicked, and the key stays in place for a later pulsar on its own.
    void ejecutar(const QString& t, const QString& k, const char* boton) {
        texto->setText(t);
        clave->setText(k);
        pulsar(boton);
    }
    // The state without a result: header, one blank row and every output hidden. A failed check
    // here marks the test as failed but by default returns only from this helper, so the caller
    // goes on. isHidden asks about the widget's own state, not whether the window is on screen.
    void verificarReposo() {
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(fila(0), (QStringList{"i", "Li", "Ri", "Ki"}));
        QCOMPARE(fila(1), (QStringList{"", "", "", ""}));
        for (const char* nombre : kSalidas) QVERIFY2(w->findChild<QWidget*>(nombre)->isHidden(), nombre);
    }
    // Everything a run shows, to compare two runs.
    QStringList resultado() const {
        // Leaves out Label3 on purpose: it shows the whole input, not just the block, so it would
        // differ between two runs that compute the same thing. The hexadecimal line is not
        // compared either.
        QStringList r{etiqueta("Label4"), etiqueta("SalidaDecimal"), etiqueta("SalidaBinario"), ascii->text()};
        for (int i = 1; i < grid->rowCount(); ++i) r += fila(i);
        return r;
    }

private slots:
    // Qt Test calls this before each test function and again before each row of a data-driven one.
    // The window has to be shown, since later checks use isVisible, which is false for the
    // children of a window that is not on screen.
    void init() {
        // Opened from its record, with the step view beside it.
        w = abrirVentana<TForm09_DES>("Form09_DES");
        w->show();
        texto = w->findChild<CampoLargo*>("Txt_cifr_descifr");
        clave = w->findChild<QLineEdit*>("Clave");
        ascii = w->findChild<QLineEdit*>("SalidaASCII");
        grid = w->findChild<StringGrid*>("Rejilla");
        QVERIFY(texto && clave && ascii && grid);
    }
    void cleanup() { w.reset(); }

    void disenio() {
        QCOMPARE(w->objectName(), QString("Form09_DES"));
        QCOMPARE(w->windowTitle(), QString("DES"));
        QCOMPARE(etiqueta("Label1"), QString("DES"));
        QCOMPARE(etiqueta("Label2"), QString("Texto a cifrar/descifrar"));
        QCOMPARE(etiqueta("Label5"), QString("Clave"));
        QCOMPARE(etiqueta("Tit"), QString("Texto de salida:"));
        QCOMPARE(etiqueta("Label6"), QString("Salida en ASCII"));
        QCOMPARE(texto->text(), QString("DIABOLOS"));
        // Only the key's shape is checked, not its value. Eight letters make a complete key, which
        // alternarReescribeLosCamposCompletos relies on when it presses "Cifrar" without typing
        // anything.
        QVERIFY(QRegularExpression("^[A-Z]{8}$").match(clave->text()).hasMatch());
        QVERIFY(ascii->text().isEmpty());
        QVERIFY(!ascii->isReadOnly());
        QCOMPARE(w->findChild<QPushButton*>("Cifrar")->text(), QString("&Cifrar"));
        QCOMPARE(w->findChild<QPushButton*>("Descifrar")->text(), QString("&Descifrar"));
        QCOMPARE(w->findChild<QPushButton*>("Menu_principal")->text(), QString("&Menu principal"));
        QCOMPARE(botonPorDefecto(w.get()), QString("Cifrar"));
        QCOMPARE(grid->columnCount(), 4);
        QVERIFY(grid->isMonospaced());
        QCOMPARE(grid->fontPointSize(), 7);
        const int anchos[] = {15, 210, 210, 300};
        for (int c = 0; c < 4; ++c) QCOMPARE(grid->columnWidthPx(c), anchos[c]);
        verificarReposo();
        // The bit lines line up only in a fixed-pitch font.
        for (const char* nombre : {"Label3", "Label4", "Rejilla"}) {
            const QFontMetrics m(w->findChild<QWidget*>(nombre)->font());
            QVERIFY2(m.horizontalAdvance("i ") == m.horizontalAdvance("MW"), nombre);
        }

        // Compares only the first seven stops, counted from the text field. More controls follow
        // them; entradaHexadecimalApagadaYAlFinal checks the next two.
        QCOMPARE(ordenDeTabulacion(texto).mid(0, 7),
                 (QStringList{texto->objectName(), "Clave", "Rejilla", "SalidaASCII", "Menu_principal", "Cifrar", "Descifrar"}));
    }

    // The textbook block 0123456789ABCDEF under 133457799BBCDFF1: its output,
    // 85E813540F0AB405, holds control characters and a line feed.
    void cifraElEjemploResuelto() {
        // The box is off here, so the field takes characters: the 16 digits become 8 raw bytes,
        // and those become 8 characters, many of them unprintable.
        ejecutar(texto::aQt(hex::bytes("0123456789ABCDEF")), texto::aQt(hex::bytes("133457799BBCDFF1")), "Cifrar");
        for (const char* nombre : kSalidas) QVERIFY2(w->findChild<QWidget*>(nombre)->isVisible(), nombre);
        QCOMPARE(etiqueta("Label3"), QString("Texto en binario :           00000001 00100011 01000101 01100111 "
                                             "10001001 10101011 11001101 11101111"));
        // The permuted block is L0 followed by R0, so its first four groups must come back in row
        // 0's Li and its last four in Ri. R0 then appears again as L1 in the next row.
        QCOMPARE(etiqueta("Label4"), QString("Texto en binario permutado : 11001100 00000000 11001100 11111111 "
                                             "11110000 10101010 11110000 10101010"));
        // One header, row 0 for the permuted block and 16 rounds make 18 rows, so round n sits in
        // grid row n + 1.
        QCOMPARE(grid->rowCount(), 18);
        QCOMPARE(fila(0), (QStringList{"i", "Li", "Ri", "Ki"}));
        QCOMPARE(fila(1), (QStringList{"0", "11001100 00000000 11001100 11111111  (32)",
                                       "11110000 10101010 11110000 10101010  (32)", kGuiones}));
        QCOMPARE(fila(2), (QStringList{"1", "11110000 10101010 11110000 10101010  (32)",
                                       "11101111 01001010 01100101 01000100  (32)",
                                       "00011011 00000010 11101111 11111100 01110000 01110010  (48)"}));
        QCOMPARE(fila(17), (QStringList{"16", "01000011 01000010 00110010 00110100  (32)",
                                        "00001010 01001100 11011001 10010101  (32)",
                                        "11001011 00111101 10001011 00001110 00010111 11110101  (48)"}));
        for (int r = 1; r <= 17; ++r) QCOMPARE(grid->cell(0, r), QString::number(r - 1));
        // The output bytes in decimal without padding, each followed by two spaces, the last one
        // too: 85 is 133, E8 is 232 and B4 is 180.
        QCOMPARE(etiqueta("SalidaDecimal"), QString("Salida decimal :   133  232  19  84  15  10  180  5  "));
        QCOMPARE(etiqueta("SalidaBinario"), QString("Salida en binario :     10000101 11101000 00010011 01010100 "
                                                    "00001111 00001010 10110100 00000101"));
        // Turning the characters back into bytes shows that the line edit lost none of them, not
        // even 0A, the line feed.
        QCOMPARE(texto::aAnsi(ascii->text()), hex::bytes("85E813540F0AB405"));
    }

    void descifrarNumeraLasRondasAlReves() {
        ejecutar(texto::aQt(hex::bytes("85E813540F0AB405")), texto::aQt(hex::bytes("133457799BBCDFF1")), "Descifrar");
        QCOMPARE(grid->rowCount(), 18);
        QCOMPARE(grid->cell(0, 1), QString("0"));
        QCOMPARE(grid->cell(3, 1), kGuiones);
        // The number shown is that of the subkey in use, so grid row r holds 18 - r: row 2 shows
        // 16 and row 17 shows 1. Row 0 of the trace keeps its 0.
        for (int r = 2; r <= 17; ++r) QCOMPARE(grid->cell(0, r), QString::number(18 - r));
        QCOMPARE(grid->cell(3, 2), QString("11001011 00111101 10001011 00001110 00010111 11110101  (48)"));  // K16
        QCOMPARE(grid->cell(3, 17), QString("00011011 00000010 11101111 11111100 01110000 01110010  (48)"));  // K1
        QCOMPARE(texto::aAnsi(ascii->text()), hex::bytes("0123456789ABCDEF"));
    }

    // The 8 output characters, whatever their codes, go back through the text
    // field and decipher to the block.
    void idaYVueltaPorSalidaASCII() {
        // A fixed seed repeats the same blocks on each run with the same standard library, so a
        // failing block can be met again.
        std::mt19937 azar(9);
        // Draws int because the standard does not allow character types in this distribution. Both
        // ends are included, so the null byte and FF can come up as well.
        std::uniform_int_distribution<int> byte(0, 255);
        QStringList bloques{"DIABOLOS", "año 2000"};
        for (int i = 0; i < 100; ++i) {
            std::string b(8, '\0');
            for (char& c : b) c = static_cast<char>(byte(azar));
            bloques += texto::aQt(b);
        }
        for (const QString& bloque : bloques) {
            ejecutar(bloque, "MARIPOSA", "Cifrar");
            QCOMPARE(ascii->text().size(), 8);
            // Only the text is replaced; the key from the run above stays in its field, and
            // deciphering depends on it.
            texto->setText(ascii->text());
            pulsar("Descifrar");
            QCOMPARE(ascii->text(), bloque);
        }
    }

    void soloCuentanLosOchoPrimerosCaracteres() {
        ejecutar("DIABOLOS", "MARIPOSA", "Cifrar");
        const QStringList corto = resultado();
        ejecutar("DIABOLOS y más", "MARIPOSAS", "Cifrar");
        QCOMPARE(resultado(), corto);
        // The label and its padding take 29 characters; the bits start after them. The 14
        // characters of "DIABOLOS y más" give 14 groups, although only the first 8 were
        // enciphered.
        const QString bits = etiqueta("Label3").mid(29);
        QCOMPARE(bits.split(' ').size(), 14);
        QVERIFY(bits.endsWith("01101101 11100001 01110011"));  // m, á (E1), s

        // The longest text the field takes: every character shows in binary.
        const qsizetype largo = registro::porVentana("Form09_DES")->campos.front().limite;
        ejecutar("DIABOLOS" + QString(largo - 8, QChar(0xF1)), "MARIPOSA", "Cifrar");  // ñ
        QCOMPARE(resultado(), corto);
        const QString todos = etiqueta("Label3");
        // Each character takes eight bits and a space, and the last has no space after it: 9 * n -
        // 1. For 8 characters that is 71, or 100 with the 29 of the label.
        QCOMPARE(todos.size(), 29 + 9 * largo - 1);
        QVERIFY(todos.endsWith(" 11110001 11110001"));
        // Renders the window with its longest label, so that painting it is exercised too; the
        // picture itself is not compared.
        w->grab();
    }

    void enterCifraDesdeCualquierCampo() {
        for (QWidget* campo : std::initializer_list<QWidget*>{texto, clave, ascii}) {
            // Deciphers first so that grid row 2 shows 16. Finding 1 there after Enter proves that
            // a new run took place and that it enciphered.
            ejecutar("DIABOLOS", "MARIPOSA", "Descifrar");
            const QString descifrado = ascii->text();
            QCOMPARE(loQuePulsaEnter(campo), QString("Cifrar"));
            QCOMPARE(grid->cell(0, 2), QString("1"));
            QVERIFY(ascii->text() != descifrado);
        }
    }

    void minusculasNoSeConvierten() {
        ejecutar("DIABOLOS", "MARIPOSA", "Cifrar");
        const QString mayusculas = etiqueta("SalidaBinario");
        ejecutar("diabolos", "MARIPOSA", "Cifrar");
        // Under one key DES sends different blocks to different outputs, so equal lines would mean
        // that the text had been changed to capitals on its way in.
        QVERIFY(etiqueta("SalidaBinario") != mayusculas);
    }

    void escribirEnUnCampoBorraElResultado() {
        for (QWidget* campo : std::initializer_list<QWidget*>{texto, clave}) {
            ejecutar("DIABOLOS", "MARIPOSA", "Cifrar");
            QCOMPARE(grid->rowCount(), 18);
            campo->setFocus();
            // A real key press goes through the field's own editing, which setText would bypass.
            QTest::keyClick(campo, Qt::Key_X);
            verificarReposo();
            QCOMPARE(grid->cell(1, 5), QString());  // no stale round left past the last row
            QVERIFY(!w->traza());  // the trace went with the results
        }
    }

    // The trace the window publishes is the one it shows: its table under the
    // grid's header, its results in the window's lines.
    void publicaLaTrazaQueMuestra() {
        QVERIFY(!w->traza());
        ejecutar("DIABOLOS", "MARIPOSA", "Descifrar");
        const auto t = w->traza();
        QVERIFY(t);
        // The trace has no header row, so its row r - 1 is the grid's row r: 17 rows against 18.
        QCOMPARE(static_cast<int>(t->filas()) + 1, grid->rowCount());
        for (int r = 1; r < grid->rowCount(); ++r)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(texto::aQt(t->celda(static_cast<std::size_t>(r - 1), c).texto), grid->cell(c, r));
        for (const char* nombre : {"Label4", "SalidaDecimal", "SalidaBinario", "SalidaHexadecimal"})
            QCOMPARE(texto::aQt(t->resultado(nombre)->texto), etiqueta(nombre));
        QCOMPARE(texto::aQt(t->resultado("SalidaASCII")->texto), ascii->text());
        // Has to exist before the rejected run below, whose error message it catches. That run
        // must also drop the trace left by the successful one.
        MessageCatcher mensajes;
        ejecutar("DIABOLO", "MARIPOSA", "Cifrar");
        QVERIFY(!w->traza());
    }

    // Qt Test calls this before init, when no window is open, so it may only build rows. The local
    // texto and clave hide the members of the same name.
    void textoOClaveCortosSeRechazanConUnMensaje_data() {
        QTest::addColumn<QString>("t");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("mensaje");
        const QString texto = "ERROR : El texto a cifrar/descifrar debe tener al menos 8 caracteres.";
        const QString clave = "ERROR : La clave debe tener al menos 8 caracteres.";
        QTest::newRow("texto de 7") << "DIABOLO" << "MARIPOSA" << texto;
        QTest::newRow("texto vacio") << "" << "MARIPOSA" << texto;
        QTest::newRow("clave de 7") << "DIABOLOS" << "MARIPOS" << clave;
        QTest::newRow("clave vacia") << "DIABOLOS" << "" << clave;
    }
    void textoOClaveCortosSeRechazanConUnMensaje() {
        QFETCH(QString, t);
        QFETCH(QString, k);
        QFETCH(QString, mensaje);
        // A successful run comes first so that there are results to clear; otherwise the idle
        // check at the end would pass even if a rejected run left the old ones on show.
        ejecutar("DIABOLOS", "MARIPOSA", "Cifrar");
        MessageCatcher mensajes;
        ejecutar(t, k, "Cifrar");
        // The fields are unchanged, so the second button must give the same message again, hence
        // two equal texts in the list.
        pulsar("Descifrar");
        QCOMPARE(mensajes.texts, (QStringList{mensaje, mensaje}));
        verificarReposo();
        QVERIFY(w->isVisible());
    }

    // The hexadecimal input: off at first, after every other control in the
    // tab order, and never pressed by Enter.
    void entradaHexadecimalApagadaYAlFinal() {
        auto* hex = w->findChild<QCheckBox*>("EntradaHexadecimal");
        QVERIFY(hex);
        QCOMPARE(hex->text(), QString("Entrada hexadecimal"));
        QVERIFY(!hex->isChecked());
        const QStringList orden = ordenDeTabulacion(texto);
        QCOMPARE(orden.mid(0, 7),
                 (QStringList{texto->objectName(), "Clave", "Rejilla", "SalidaASCII", "Menu_principal", "Cifrar", "Descifrar"}));
        QCOMPARE(orden.mid(7, 2), (QStringList{"UsarSalida", "EntradaHexadecimal"}));  // then the step view's
        QCOMPARE(botonPorDefecto(w.get()), QString("Cifrar"));
        hex->setChecked(true);
        QCOMPARE(loQuePulsaEnter(clave), QString("Cifrar"));
    }

    // With the box checked, the published vectors go in as they are printed:
    // the output line shows the cipher block, deciphering gives the plain one
    // back, and the round-trip button carries the output as 16 digits.
    void vectoresPublicadosEnHexadecimal() {
        // This variable does not get in the way of hex::bytes below: a name before :: is looked up
        // only among namespaces, types and templates whose specializations are types.
        auto* hex = w->findChild<QCheckBox*>("EntradaHexadecimal");
        hex->setChecked(true);
        for (const Vector& v : kVectores) {
            // The key goes in with small letters, to show that both cases are read, while the
            // output is compared with the capitals of the vector.
            ejecutar(v.claro, QString(v.clave).toLower(), "Cifrar");
            QCOMPARE(etiqueta("SalidaHexadecimal"), QString("Salida hexadecimal :    ") + v.cifrado);
            QCOMPARE(texto::aAnsi(ascii->text()), hex::bytes(v.cifrado));
            // Without its spaces the line must hold the 64 bits of the block, not the 128 bits
            // that the 16 digits would give as characters.
            QCOMPARE(etiqueta("Label3").mid(29).remove(' '),
                     QString::fromStdString(DES_Motor::texto_a_binario(hex::bytes(v.claro))));
            w->findChild<QPushButton*>("UsarSalida")->click();
            QCOMPARE(texto->text(), QString(v.cifrado));
            pulsar("Descifrar");
            QCOMPARE(etiqueta("SalidaHexadecimal"), QString("Salida hexadecimal :    ") + v.claro);
        }
        // The textbook example fills the grid as the characters of its bytes do.
        ejecutar("0123456789ABCDEF", "133457799BBCDFF1", "Cifrar");
        const QStringList enHexadecimal = resultado();
        hex->setChecked(false);
        ejecutar(texto::aQt(hex::bytes("0123456789ABCDEF")), texto::aQt(hex::bytes("133457799BBCDFF1")), "Cifrar");
        QCOMPARE(resultado(), enHexadecimal);
    }

    // Toggling rewrites a complete field in the other form, leaves any other
    // text alone, and resets the window.
    void alternarReescribeLosCamposCompletos() {
        auto* hex = w->findChild<QCheckBox*>("EntradaHexadecimal");
        // Kept because the initial key is known only by its shape: the expected digits are worked
        // out from it, and it must return unchanged when the box goes off.
        const QString muestra = clave->text();
        pulsar("Cifrar");
        hex->setChecked(true);
        QCOMPARE(texto->text(), QString("444941424F4C4F53"));
        QCOMPARE(clave->text(), QString::fromStdString(hex::de(texto::aAnsi(muestra))));
        verificarReposo();
        pulsar("Cifrar");
        hex->setChecked(false);
        QCOMPARE(texto->text(), QString("DIABOLOS"));
        QCOMPARE(clave->text(), muestra);
        verificarReposo();

        struct Caso {
            bool encender;
            QString antes, despues;
        };
        // The strings are split before "abc" because a \x escape takes every hexadecimal digit
        // that follows: "\x80abc" would be read as one oversized character.
        const Caso casos[] = {
            {true, texto::aQt(std::string("\xD1\x01\xFF\x7F\x80") + "abc"), "D101FF7F80616263"},  // any byte, Ñ too
            {true, "DIABOLO", "DIABOLO"},                                           // 7 characters: incomplete
            {true, "DIABOLOS Y MAS", "DIABOLOS Y MAS"},                             // more than a block
            {false, "d101ff7f80616263", texto::aQt(std::string("\xD1\x01\xFF\x7F\x80") + "abc")},
            {false, "0123456789ABCDE", "0123456789ABCDE"},                           // 15 digits
            {false, "0123456789ABCDEG", "0123456789ABCDEG"},
        };
        for (const Caso& c : casos) {
            // Puts the box in the opposite state first, since setting a state it already has would
            // toggle nothing. The texts go in afterwards, so this first change cannot rewrite
            // them.
            hex->setChecked(!c.encender);
            texto->setText(c.antes);
            clave->setText(c.antes);
            hex->setChecked(c.encender);
            QCOMPARE(texto->text(), c.despues);
            QCOMPARE(clave->text(), c.despues);
        }
    }

    // A field that holds no block in hexadecimal is reported in its note, no
    // message box comes up and nothing is computed; typing clears the note.
    void hexadecimalIncompletoSeAnotaJuntoAlCampo() {
        w->findChild<QCheckBox*>("EntradaHexadecimal")->setChecked(true);
        auto* notaTexto = w->findChild<NotaClave*>("NotaTextoHexadecimal");
        auto* notaClave = w->findChild<NotaClave*>("NotaClaveHexadecimal");
        QVERIFY(notaTexto && notaClave);
        MessageCatcher mensajes;
        ejecutar("0123456789ABCDEF", "133457799BBCDFF1", "Cifrar");
        QVERIFY(notaTexto->isHidden() && notaClave->isHidden());

        ejecutar("0123456789ABCDE", "133457799BBCDFF1", "Cifrar");
        verificarReposo();
        // This line is not in kSalidas, so verificarReposo does not look at it.
        QVERIFY(w->findChild<QLabel*>("SalidaHexadecimal")->isHidden());
        QVERIFY(notaTexto->isVisible());
        QCOMPARE(notaTexto->texto(), QString("Hay 15 dígitos hexadecimales: se esperan 16."));
        QVERIFY(notaClave->isHidden());

        ejecutar("0123456789ABCDEF", "MARIPOSA", "Descifrar");
        verificarReposo();
        QVERIFY(notaTexto->isHidden());
        QCOMPARE(notaClave->texto(), QString("'M' no es un dígito hexadecimal: se esperan 16 (0-9, A-F)."));
        clave->setFocus();
        QTest::keyClick(clave, Qt::Key_End);
        // Leaves "MARIPOS", still no hexadecimal key: the note goes because the field was edited,
        // not because its content became valid.
        QTest::keyClick(clave, Qt::Key_Backspace);
        QVERIFY(notaClave->isHidden());
        QVERIFY(mensajes.texts.isEmpty());
    }

    // With the box off the 16 digits are just 16 characters: the first 8 are
    // the block, as always.
    void sinLaCasillaLosDigitosSonCaracteres() {
        ejecutar("0123456789ABCDEF", "133457799BBCDFF1", "Cifrar");
        const QStringList digitos = resultado();
        ejecutar("01234567", "13345779", "Cifrar");
        QCOMPARE(resultado(), digitos);
        QVERIFY(w->findChild<NotaClave*>("NotaTextoHexadecimal")->isHidden());
    }

    // The worked examples, entered field by field in their order as a student
    // would (the box last, as in the tab order), one after another: each
    // gives its published output, whatever the box was before.
    void losEjemplosSeEscribenEnSuOrden() {
        auto* hex = w->findChild<QCheckBox*>("EntradaHexadecimal");
        const char* salidas[] = {"F08CEA465D3A0CB2", "85E813540F0AB405", "0123456789ABCDEF", "3FA40E8A984D4815"};
        const auto ejemplos = Pasos09_DES::ejemplos();
        // Also guards the loop: if the counts differ the test ends here, before salidas could be
        // indexed past its end.
        QCOMPARE(ejemplos.size(), std::size(salidas));
        // The second pass makes the first example follow the last one, so it too is entered over
        // whatever state the box was left in.
        for (int vuelta = 0; vuelta < 2; ++vuelta) {
            for (std::size_t i = 0; i < ejemplos.size(); ++i) {
                // The box may toggle after the texts are in. They survive because a toggle
                // rewrites only a field complete in the form being left: 16 digits are too long
                // for a block of characters, and 8 characters too short for one in hexadecimal.
                for (const auto& [nombre, valor] : ejemplos[i].campos) {
                    if (nombre == "EntradaHexadecimal")
                        hex->setChecked(valor == "1");
                    else
                        w->findChild<QWidget*>(QString::fromStdString(nombre))->setProperty("text", texto::aQt(valor));
                }
                pulsar(i == 2 ? "Descifrar" : "Cifrar");
                QCOMPARE(etiqueta("SalidaHexadecimal"), QString("Salida hexadecimal :    ") + salidas[i]);
            }
        }
    }

    // Step by step on the textbook example: row 0, then each round with the
    // value of its f; the grid keeps its 18 rows.
    void pasoAPasoExplicaCadaRonda() {
        w->findChild<QCheckBox*>("EntradaHexadecimal")->setChecked(true);
        ejecutar("0123456789ABCDEF", "133457799BBCDFF1", "Cifrar");
        pulsar("PasoAPaso");
        auto* explicacion = w->findChild<QLabel*>("Explicacion");
        QVERIFY(explicacion);
        QVERIFY(explicacion->text().startsWith("Ronda 0: el bloque pasa por la permutación inicial IP"));
        pulsar("Siguiente");
        // The value can be checked against the grid: L0 starts with 11001100, and XOR with
        // 00100011 gives 11101111, the first group of R1.
        QCOMPARE(explicacion->text(),
                 QString("Ronda 1: L1 = R0; R1 = L0 XOR f(R0, K1), y f(R0, K1) = 00100011 01001010 10101001 10111011."));
        QCOMPARE(grid->rowCount(), 18);
    }

    void menuPrincipalCierra() {
        pulsar("Menu_principal");
        // The window is still queried after the button has closed it, so closing must hide it
        // without deleting it at once; cleanup destroys it.
        QVERIFY(!w->isVisible());
    }
};

// Supplies main with the application object the widgets need and runs the private slots as tests.
// The moc include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestForm09DES)
#include "tst_Form09_DES.moc"
