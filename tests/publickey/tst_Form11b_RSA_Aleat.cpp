// SPDX-License-Identifier: GPL-3.0-or-later
// The random-key RSA window driven through its controls.
#include "MessageCatcher.h"
#include "Teclado.h"
#include "numtheory/Unit_FuncionesComunes.h"
#include "publickey/Form11b_RSA_Aleat.h"
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include "widgets/CampoLargo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Builds a fresh random-key RSA window for each test, clicks its buttons and reads the outcome
// back from its fields, label and grid. The child pointers are looked up by object name in init
// and belong to the window, so they hold only until cleanup destroys it. Because the key is drawn
// at random, the enciphering tests check properties of a key or repeat until a draw suits, while
// the deciphering test without an inverse types its own P, Q and E.
class TestForm11bRSAAleat : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm11b_RSA_Aleat> w;
    CampoLargo *texto{}, *ascii{}, *decimal{};
    QLineEdit *P{}, *Q{}, *E{};
    QLabel* label3{};
    QCheckBox* jMenos1{};
    StringGrid* grid{};

    QLineEdit* campo(const char* nombre) const { return w->findChild<QLineEdit*>(nombre); }
    void pulsar(const char* boton) { w->findChild<QPushButton*>(boton)->click(); }
    // Text that is not a number reads as 0, so junk left in a key field fails the lower bound of 3
    // in the range checks.
    int valor(const QLineEdit* f) const { return f->text().toInt(); }

private slots:
    void init() {
        w = std::make_unique<TForm11b_RSA_Aleat>();
        w->show();
        texto = w->findChild<CampoLargo*>("Txt_cifr_descifr");
        P = campo("P");
        Q = campo("Q");
        E = campo("E");
        ascii = w->findChild<CampoLargo*>("SalidaASCII");
        decimal = w->findChild<CampoLargo*>("SalidaDecimal");
        label3 = w->findChild<QLabel*>("Label3");
        jMenos1 = w->findChild<QCheckBox*>("JMenos1");
        grid = w->findChild<StringGrid*>("Rejilla");
        // A failed check here makes QtTest skip the test function, so the tests can use these
        // pointers without checking them again.
        QVERIFY(texto && P && Q && E && ascii && decimal && label3 && jMenos1 && grid);
    }
    void cleanup() { w.reset(); }

    void disenio() {
        QCOMPARE(w->objectName(), QString("Form11b_RSA_Aleat"));
        QCOMPARE(w->windowTitle(), QString("RSA"));
        QCOMPARE(E->text(), QString("23"));
        QCOMPARE(texto->text(), QString("SEGURO QUE LLUEVE"));
        QCOMPARE(grid->cell(2, 0), QString("Calculo i"));
        QVERIFY(label3->isHidden());
        // The window's own controls first; the step view's come after them.
        QCOMPARE(ordenDeTabulacion(texto).mid(0, 12), (QStringList{"Txt_cifr_descifr", "P", "Q", "E", "JMenos1", "Rejilla",
                                                        "SalidaASCII", "Menu_principal", "Cifrar", "Descifrar",
                                                        "SalidaDecimal", "UsarSalida"}));
    }

    void cifrarSorteaYEscribeLaClave() {
        // Unreadable key fields show that Cifrar draws its own key: had it parsed them, the check
        // for no messages would be at risk.
        P->setText("no se lee");
        Q->setText("");
        E->setText("x");
        for (int vez = 0; vez < 5; ++vez) {
            MessageCatcher mensajes;
            pulsar("Cifrar");
            QVERIFY(mensajes.texts.isEmpty());
            // With both primes at most 300 the products stay below 90000, well inside an int.
            const int p = valor(P), q = valor(Q), e = valor(E), fi = (p - 1) * (q - 1);
            QVERIFY(p != q && p >= 3 && p <= 300 && q >= 3 && q <= 300);
            QVERIFY(e >= 3 && e < fi);
            // D exists only when E shares no factor with (p - 1)(q - 1).
            QCOMPARE(Unit_FuncionesComunes::mcd(e, fi), 1);
            const QString n = QString::number(p * q);
            QVERIFY2(label3->text().startsWith("N = " + n + "   D = "), qPrintable(label3->text()));
            QVERIFY(label3->text().contains("    Clave = (" + E->text() + "," + n + ")"));
            QVERIFY(grid->rowCount() > 1);
            QVERIFY(ascii->isVisible());
        }
    }

    void idaYVueltaConLaClaveRecienSorteada() {
        // A three-digit N: enciphered with J - 1, deciphered with J.
        for (int intento = 0; intento < 300; ++intento) {
            texto->setText("SEGURO QUE LLUEVE");
            jMenos1->setChecked(true);
            pulsar("Cifrar");
            const int n = valor(P) * valor(Q);
            // With three digits in N, blocks of J - 1 = 2 digits reach at most 99 and so stay
            // below N, which the round trip needs; other draws are thrown away.
            if (n < 100 || n >= 1000) continue;
            const QString c = decimal->text();
            // The decimal output ends in a part that opens with three blanks and a parenthesis;
            // only the blocks before it can be deciphered.
            texto->setText(c.left(c.indexOf("   (")));
            jMenos1->setChecked(false);
            pulsar("Descifrar");
            QCOMPARE(ascii->text(), QString("SEGURO QUE LLUEVE"));
            return;
        }
        QFAIL("no three-digit N drawn");
    }

    void descifrarConUnESinInversoNoFalla() {
        P->setText("17");
        Q->setText("43");
        E->setText("22");  // shares the factor 2 with Ø(N) = 672
        texto->setText("026 061 080");
        MessageCatcher mensajes;
        pulsar("Descifrar");
        QVERIFY(mensajes.texts.isEmpty());
        // 22 * 336 = 7392 = 11 * 672 leaves 0 and not 1, so this D is no inverse of E; the window
        // still shows it and carries on.
        QVERIFY(label3->text().startsWith("N = 731   D = 336    "));
        // The header and one row for each of the three blocks.
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(grid->cell(2, 1).left(14), QString("026^336 (mod 7"));
    }

    void entrarEnUnCampoOcultaLosResultados() {
        pulsar("Cifrar");
        QVERIFY(ascii->isVisible());
        // Sending the event directly spares the test from depending on real window activation, and
        // sendEvent returns only once it is handled, so the results can be checked at once.
        QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(E, &foco);
        QVERIFY(ascii->isHidden() && label3->isHidden());
        QCOMPARE(grid->rowCount(), 2);
    }
};

QTEST_MAIN(TestForm11bRSAAleat)
#include "tst_Form11b_RSA_Aleat.moc"
