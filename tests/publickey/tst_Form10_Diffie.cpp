// SPDX-License-Identifier: GPL-3.0-or-later
// The Diffie-Hellman window driven through its controls.
#include "MessageCatcher.h"
#include "Teclado.h"
#include "publickey/Form10_Diffie.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Drives a real Diffie-Hellman window: the fields are filled, "Calcular" is clicked or Enter
// pressed, and the two result labels are read back. init() builds a new window for every test run
// and finds its controls by object name, so the tests share no state. The labels start hidden,
// appear on a calculation, even a failed one, and hide again when a field is edited.
class TestForm10Diffie : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm10_Diffie> w;
    // The window owns these controls. The pointers are valid from init() until cleanup() destroys
    // the window.
    QLineEdit *A{}, *P{}, *Xi{}, *Xj{};
    QLabel *AtoB{}, *BtoA{};

    void calcular(const QString& a, const QString& p, const QString& xi, const QString& xj) {
        A->setText(a);
        P->setText(p);
        Xi->setText(xi);
        Xj->setText(xj);
        w->findChild<QPushButton*>("Calcular")->click();
    }
    // A failed check here returns from this helper only; the test is marked as failed but its
    // later lines still run.
    void verLineas(const QString& i, const QString& j) {
        QVERIFY(AtoB->isVisible() && BtoA->isVisible());
        QCOMPARE(AtoB->text(), i);
        QCOMPARE(BtoA->text(), j);
    }
    // 4^3 = 64 = 4*13 + 12 and 4^5 = 1024 = 78*13 + 10. Both keys are 4^15 mod 13 = 12, with the
    // exponents printed in each user's own order.
    static constexpr auto kLineaI = "A ->   4^3(mod 13) = 12          Clave A  :  4^(3*5) (mod 13) = 12";
    static constexpr auto kLineaJ = "B ->   4^5(mod 13) = 10          Clave B  :  4^(5*3) (mod 13) = 12";

private slots:
    void init() {
        w = std::make_unique<TForm10_Diffie>();
        // The window must be shown, because isVisible() is false for any child of a hidden window.
        w->show();
        A = w->findChild<QLineEdit*>("A");
        P = w->findChild<QLineEdit*>("P");
        Xi = w->findChild<QLineEdit*>("Xi");
        Xj = w->findChild<QLineEdit*>("Xj");
        AtoB = w->findChild<QLabel*>("AtoB");
        BtoA = w->findChild<QLabel*>("BtoA");
        // If a control is missing, the check fails here and QtTest skips the test function, so no
        // test works with a null pointer.
        QVERIFY(A && P && Xi && Xj && AtoB && BtoA);
    }
    void cleanup() { w.reset(); }

    void disenio() {
        QCOMPARE(w->objectName(), QString("Form10_Diffie"));
        QCOMPARE(w->windowTitle(), QString("DIFFIE-HELLMAN"));
        const std::pair<const char*, const char*> etiquetas[] = {
            {"Label5", "Diffie-Hellman"}, {"Label1", "A"}, {"Label2", "P"}, {"Label3", "Xi"},
            {"Label4", "Xj"},             {"AtoB", "AtoB"}, {"BtoA", "BtoA"}};
        for (auto [nombre, texto] : etiquetas) {
            auto* l = w->findChild<QLabel*>(nombre);
            QVERIFY2(l, nombre);
            QCOMPARE(l->text(), QString(texto));
        }
        // isHidden() tells that the labels themselves were hidden, whatever the state of their
        // window.
        QVERIFY(AtoB->isHidden() && BtoA->isHidden());
        QCOMPARE(A->text(), QString("4"));
        QCOMPARE(P->text(), QString("13"));
        QCOMPARE(w->findChild<QPushButton*>("Menu_principal")->text(), QString("&Menu principal"));
        QCOMPARE(w->findChild<QPushButton*>("Calcular")->text(), QString("&Calcular"));
        QCOMPARE(botonPorDefecto(w.get()), QString("Calcular"));

        // The window's own controls first; the step view's come after them.
        QCOMPARE(ordenDeTabulacion(A).mid(0, 6), (QStringList{"A", "P", "Xi", "Xj", "Menu_principal", "Calcular"}));
    }

    // The expected lines also fix the initial exponents, 3 and 5, which disenio() does not read.
    void camposIniciales() {
        w->findChild<QPushButton*>("Calcular")->click();
        verLineas(kLineaI, kLineaJ);
    }

    void enterCalcula() {
        QCOMPARE(loQuePulsaEnter(Xj), QString("Calcular"));
        verLineas(kLineaI, kLineaJ);
    }

    void seEscribenLosValoresConvertidos() {
        // A plus sign, a leading blank and both hexadecimal prefixes are accepted ($D is 13), and
        // the lines show the converted numbers, not the typed text. A trailing blank is refused,
        // as errores() checks.
        calcular("+4", "$D", " 3", "0x5");
        verLineas(kLineaI, kLineaJ);
    }

    void exponentesCeroConPCero() {
        // With exponent 0 no remainder is taken, so P = 0 is no error here and every power is 1.
        // With exponents 3 and 5 the same P fails.
        calcular("9", "0", "0", "0");
        verLineas("A ->   9^0(mod 0) = 1          Clave A  :  9^(0*0) (mod 0) = 1",
                  "B ->   9^0(mod 0) = 1          Clave B  :  9^(0*0) (mod 0) = 1");
    }

    // Failures go to the general error handler; the labels are already shown
    // and keep what they held: the design captions before any result.
    void errores_data() {
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("no numero") << QStringList{"4", "13", "3 ", "5"} << "'3 ' no es un valor entero válido.";
        QTest::newRow("P cero") << QStringList{"4", "0", "3", "5"} << "ERROR : División por cero (P = 0).";
        QTest::newRow("Xi negativo") << QStringList{"4", "13", "-1", "5"}
                                     << "ERROR : El exponente Xi no puede ser negativo.";
        QTest::newRow("Xj negativo") << QStringList{"4", "13", "3", "-2"}
                                     << "ERROR : El exponente Xj no puede ser negativo.";
    }
    // Each row fails twice: in a new window, where the captions must stay, and after a valid
    // calculation, where its lines must stay.
    void errores() {
        QFETCH(QStringList, campos);
        QFETCH(QString, mensaje);
        {
            // The inner block ends this catcher before the next one is made, so each list holds
            // the messages of a single failing click.
            MessageCatcher mensajes;
            calcular(campos[0], campos[1], campos[2], campos[3]);
            QCOMPARE(mensajes.texts, QStringList{mensaje});
        }
        verLineas("AtoB", "BtoA");
        QVERIFY(w->isVisible());

        calcular("4", "13", "3", "5");
        MessageCatcher mensajes;
        // Changing a field hides the lines and the failing click shows them again, so verLineas()
        // finds the old result on screen.
        calcular(campos[0], campos[1], campos[2], campos[3]);
        QCOMPARE(mensajes.texts, QStringList{mensaje});
        verLineas(kLineaI, kLineaJ);
    }

    void editarUnCampoOcultaLasLineas_data() {
        QTest::addColumn<QString>("campo");
        for (const char* c : {"A", "P", "Xi", "Xj"}) QTest::newRow(c) << c;
    }
    void editarUnCampoOcultaLasLineas() {
        QFETCH(QString, campo);
        calcular("4", "13", "3", "5");
        // setText() leaves the cursor at the end, so the 1 is appended: 41, 131, 31 or 51, all of
        // them valid for the calculation that follows.
        w->findChild<QLineEdit*>(campo)->insert("1");
        QVERIFY(AtoB->isHidden() && BtoA->isHidden());
        w->findChild<QPushButton*>("Calcular")->click();
        QVERIFY(AtoB->isVisible() && BtoA->isVisible());
    }

    void menuPrincipalCierra() {
        w->findChild<QPushButton*>("Menu_principal")->click();
        // Closing only hides the window here; the object lives until cleanup().
        QVERIFY(!w->isVisible());
    }
};

// Supplies main() with a QApplication and runs the private slots, those with a _data partner once
// per row. The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestForm10Diffie)
#include "tst_Form10_Diffie.moc"
