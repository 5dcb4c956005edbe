// SPDX-License-Identifier: GPL-3.0-or-later
// The ElGamal window driven through its controls.
#include "MessageCatcher.h"
#include "Teclado.h"
#include "publickey/Form10b_Elgamal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Drives a real ElGamal window through its five fields and the buttons "Cifrar" and "Descifrar",
// then reads the three result lines: public value, mask and final number. One field holds either
// the message or the cipher, and the button decides which. Every test run gets its own window from
// init(). The lines are hidden at first and after any edit, and each click shows them, also when
// the calculation fails and their old text remains.
class TestForm10bElgamal : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm10b_Elgamal> w;
    // All of these belong to the window and are found again by init() for each run.
    QLineEdit *A{}, *P{}, *ka{}, *kb{}, *M_o_C{};
    QLabel *K_txt{}, *Q_txt{}, *CM_txt{};

    // Takes the object name of the button, not its caption.
    void pulsar(const char* boton) { w->findChild<QPushButton*>(boton)->click(); }
    // Needs all five entries. The order is not that of the tab key: the message or cipher comes
    // first.
    void rellenar(const QStringList& campos) {  // M_o_C, A, P, ka, kb
        M_o_C->setText(campos[0]);
        A->setText(campos[1]);
        P->setText(campos[2]);
        ka->setText(campos[3]);
        kb->setText(campos[4]);
    }
    QStringList lineas() const { return {K_txt->text(), Q_txt->text(), CM_txt->text()}; }
    bool visibles() const { return K_txt->isVisible() && Q_txt->isVisible() && CM_txt->isVisible(); }
    // Not the opposite of visibles(): with only some of the lines shown, both are false, so a
    // half-updated window fails either check.
    bool ocultas() const { return K_txt->isHidden() && Q_txt->isHidden() && CM_txt->isHidden(); }

    // Result for M = 30, A = 7, P = 71, ka = 4, kb = 7. 7^7 leaves 14; 14^2 = 196 leaves 54 and
    // 54^2 = 2916 leaves 5, the mask; 5*30 = 150 = 2*71 + 8.
    const QStringList kCifrado{"Kb = 7^7 (mod 71) = 14", "Q = 14^4 (mod 71) = 5", "C = (5*30) mod 71 = 8"};

private slots:
    void init() {
        w = std::make_unique<TForm10b_Elgamal>();
        w->show();
        A = w->findChild<QLineEdit*>("A");
        P = w->findChild<QLineEdit*>("P");
        ka = w->findChild<QLineEdit*>("ka");
        kb = w->findChild<QLineEdit*>("kb");
        M_o_C = w->findChild<QLineEdit*>("M_o_C");
        K_txt = w->findChild<QLabel*>("K_txt");
        Q_txt = w->findChild<QLabel*>("Q_txt");
        CM_txt = w->findChild<QLabel*>("CM_txt");
        QVERIFY(A && P && ka && kb && M_o_C && K_txt && Q_txt && CM_txt);
    }
    void cleanup() { w.reset(); }

    void disenio() {
        QCOMPARE(w->objectName(), QString("Form10b_Elgamal"));
        QCOMPARE(w->windowTitle(), QString("ELGAMAL"));
        const std::pair<const char*, const char*> etiquetas[] = {
            {"Label5", "Elgamal"}, {"Label1", "A"}, {"Label2", "P"}, {"Label6", "ka"}, {"Label4", "kb"},
            {"Label3", "M (a cifrar)   ó   C (a descifrar)"}};
        for (auto [nombre, texto] : etiquetas) {
            auto* l = w->findChild<QLabel*>(nombre);
            QVERIFY2(l, nombre);
            QCOMPARE(l->text(), QString(texto));
        }
        QVERIFY(ocultas());
        QCOMPARE(lineas(), (QStringList{"K_txt", "Q_txt", "CM_txt"}));
        QCOMPARE(A->text(), QString("7"));
        QCOMPARE(P->text(), QString("71"));
        QCOMPARE(M_o_C->text(), QString("30"));
        const std::pair<const char*, const char*> botones[] = {
            {"Menu_principal", "&Menu principal"}, {"Cifrar", "&Cifrar"}, {"Descifrar", "&Descifrar"}};
        for (auto [nombre, texto] : botones) QCOMPARE(w->findChild<QPushButton*>(nombre)->text(), QString(texto));
        // Enter deciphers by default, although the fields initially hold a message to encipher.
        QCOMPARE(botonPorDefecto(w.get()), QString("Descifrar"));

        // The window's own controls first; the step view's come after them.
        QCOMPARE(ordenDeTabulacion(A).mid(0, 9), (QStringList{"A", "P", "ka", "kb", "M_o_C", "Menu_principal", "Descifrar", "Cifrar", "UsarSalida"}));
    }

    void enterDescifra() {
        QCOMPARE(loQuePulsaEnter(M_o_C), QString("Descifrar"));
        QVERIFY(visibles());
        QCOMPARE(K_txt->text(), QString("Ka = 7^4 (mod 71) = 58"));
    }

    // Both sides reach the same mask: 14^4 and 58^7 are both 7^28 mod 71 = 5. Deciphering
    // multiplies by its inverse: 57*5 = 285 = 4*71 + 1, and 57*8 = 456 = 6*71 + 30 gives the
    // message back.
    void idaYVueltaConLosCamposIniciales() {
        pulsar("Cifrar");
        QVERIFY(visibles());
        QCOMPARE(lineas(), kCifrado);
        M_o_C->setText("8");
        // Writing the cipher into the field is an edit, so the lines of the first operation
        // disappear before the second one runs.
        QVERIFY(ocultas());
        pulsar("Descifrar");
        QVERIFY(visibles());
        QCOMPARE(lineas(), (QStringList{"Ka = 7^4 (mod 71) = 58",
                                        "Q = 58^7 (mod 71) = 5        Q^(-1) = 5^(-1) (mod 71) = 57",
                                        "M = (57*8) mod 71 = 30"}));
    }

    void seEscribenLosValoresConvertidos() {
        // The same values as the initial ones, written with a plus sign, a leading blank and the
        // three hexadecimal prefixes $, 0x and X; $47 is 71.
        rellenar({"+30", " 7", "$47", "0x4", "X7"});
        pulsar("Cifrar");
        QCOMPARE(lineas(), kCifrado);
    }

    // A message of P or more is enciphered without an error, but only its remainder comes back:
    // 500 mod 71 = 3, then 57*3 = 171 = 2*71 + 29.
    void mensajeNoMenorQueP() {
        rellenar({"100", "7", "71", "4", "7"});
        pulsar("Cifrar");
        QCOMPARE(CM_txt->text(), QString("C = (5*100) mod 71 = 3"));
        M_o_C->setText("3");
        pulsar("Descifrar");
        QCOMPARE(CM_txt->text(), QString("M = (57*3) mod 71 = 29"));  // 100 mod 71
    }

    void mascaraUno() {
        // Mask 1 is its own inverse and changes nothing, yet the product is still reduced: 100
        // becomes 29.
        rellenar({"100", "7", "71", "4", "0"});  // kb = 0: Q = 1
        pulsar("Descifrar");
        QCOMPARE(lineas(), (QStringList{"Ka = 7^4 (mod 71) = 58",
                                        "Q = 58^0 (mod 71) = 1        Q^(-1) = 1^(-1) (mod 71) = 1",
                                        "M = (1*100) mod 71 = 29"}));
    }

    // A negative base gives the mask -1, whose inverse 6 is found although the
    // remainders end at -1.
    void mascaraMenosUno() {
        rellenar({"5", "-1", "7", "1", "1"});
        MessageCatcher mensajes;
        pulsar("Descifrar");
        // The empty list shows that the -1 was not taken for a missing inverse. 6 is right because
        // -1*6 = -6, which is 1 modulo 7; then 6*5 = 30 = 4*7 + 2.
        QCOMPARE(mensajes.texts, QStringList{});
        QCOMPARE(lineas(), (QStringList{"Ka = -1^1 (mod 7) = -1",
                                        "Q = -1^1 (mod 7) = -1        Q^(-1) = -1^(-1) (mod 7) = 6",
                                        "M = (6*5) mod 7 = 2"}));
    }

    // Failures go to the general error handler; the labels are already shown
    // and keep what they held: the design captions before any result.
    void errores_data() {
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("M_o_C no numero") << QStringList{"8.5", "7", "71", "4", "7"} << "Descifrar"
                                         << "'8.5' no es un valor entero válido.";
        QTest::newRow("kb no numero") << QStringList{"30", "7", "71", "4", ""} << "Cifrar"
                                      << "'' no es un valor entero válido.";
        QTest::newRow("P cero") << QStringList{"30", "7", "0", "4", "7"} << "Cifrar"
                                << "ERROR : División por cero (P = 0).";
        // A = 71 is a multiple of P, so the mask is 0 and has no inverse. The error comes after
        // the first power is known, and errores() still expects all three labels unchanged: none
        // is written until every value has been found.
        QTest::newRow("sin inverso") << QStringList{"30", "71", "71", "4", "7"} << "Descifrar"
                                     << "ERROR : División por cero al calcular el inverso de 0 módulo 71.";
        QTest::newRow("ka negativo") << QStringList{"30", "7", "71", "-4", "7"} << "Cifrar"
                                     << "ERROR : El exponente ka no puede ser negativo.";
        QTest::newRow("kb negativo") << QStringList{"30", "7", "71", "4", "-7"} << "Descifrar"
                                     << "ERROR : El exponente kb no puede ser negativo.";
    }
    void errores() {
        QFETCH(QStringList, campos);
        QFETCH(QString, boton);
        QFETCH(QString, mensaje);
        {
            // Filled before the catcher exists, so the list holds just what the click reports.
            rellenar(campos);
            MessageCatcher mensajes;
            pulsar(qPrintable(boton));
            QCOMPARE(mensajes.texts, QStringList{mensaje});
        }
        QVERIFY(visibles());
        QCOMPARE(lineas(), (QStringList{"K_txt", "Q_txt", "CM_txt"}));
        QVERIFY(w->isVisible());

        rellenar({"30", "7", "71", "4", "7"});
        pulsar("Cifrar");
        // Every row changes at least one field, which hides the lines of the valid result. The
        // failing click must show them again with their old text.
        rellenar(campos);
        MessageCatcher mensajes;
        pulsar(qPrintable(boton));
        QCOMPARE(mensajes.texts, QStringList{mensaje});
        QVERIFY(visibles());
        QCOMPARE(lineas(), kCifrado);
    }

    void editarUnCampoOcultaLasLineas_data() {
        QTest::addColumn<QString>("campo");
        for (const char* c : {"A", "P", "ka", "kb", "M_o_C"}) QTest::newRow(c) << c;
    }
    void editarUnCampoOcultaLasLineas() {
        QFETCH(QString, campo);
        pulsar("Descifrar");
        w->findChild<QLineEdit*>(campo)->insert("1");
        QVERIFY(ocultas());
        // Cifrar needs no inverse. That matters for A: with a 1 appended it is 71, equal to P, and
        // the mask becomes 0. The check is about visibility only, since a failed click shows the
        // lines too.
        pulsar("Cifrar");
        QVERIFY(visibles());
    }


    void menuPrincipalCierra() {
        pulsar("Menu_principal");
        // The window is closed but still owned by the test, so it can be asked.
        QVERIFY(!w->isVisible());
    }
};

// Each slot runs between its own init() and cleanup(), once per data row where there are rows.
QTEST_MAIN(TestForm10bElgamal)
#include "tst_Form10b_Elgamal.moc"
