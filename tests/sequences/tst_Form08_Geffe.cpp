// SPDX-License-Identifier: GPL-3.0-or-later
// The Geffe generator window driven through its controls.
#include "MessageCatcher.h"
#include "Teclado.h"
#include "sequences/Form08_Geffe.h"
#include "sequences/P08_Geffe.h"
#include "widgets/EtiquetaSecuencia.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Checks the Geffe window by comparing its output with a slow bit-by-bit model built from the same
// P08_Geffe functions. esperado() reads the polynomials and seeds from the window's current
// fields, so it must be called while they still hold the values that produced the output. The
// remaining tests cover the link between fields and result: which edits discard it, when NumBits
// is rewritten and what a refused input leaves in place.
class TestForm08Geffe : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm08_Geffe> w;
    // Looks the field up on each call, so no pointer can outlive the window. A name that matches
    // no child gives null, and the callers use the result without checking.
    QLineEdit* campo(const char* nombre) const { return w->findChild<QLineEdit*>(nombre); }
    QLabel* tit{};
    EtiquetaSecuencia* sec{};

    void calcular() { w->findChild<QPushButton*>("Calcular")->click(); }
    void poner(const char* nombre, const QString& texto) { campo(nombre)->setText(texto); }

    // The first k bits, stepping the registers of the window's fields one by one.
    std::string esperado(std::int64_t k) const {
        std::array<P08_Geffe::registro_lfsr, 3> R;
        std::array<std::string, 3> e;
        for (int i = 0; i < 3; ++i) {
            R[i] = P08_Geffe::preparar_registro(campo(("Pol" + std::to_string(i + 1)).c_str())->text().toStdString());
            // The register has to be prepared first, because taking the initial state from the
            // seed needs it.
            e[i] = P08_Geffe::estado_inicial(campo(("semilla" + std::to_string(i + 1)).c_str())->text().toStdString(), R[i]);
        }
        std::string s;
        for (std::int64_t j = 0; j < k; ++j) {
            // All three registers step for each output bit, including the one whose bit is not
            // picked. Stepping only the chosen one would shift the streams against each other from
            // the next bit on.
            const char x1 = P08_Geffe::paso_registro(e[0], R[0]);
            const char x2 = P08_Geffe::paso_registro(e[1], R[1]);
            const char x3 = P08_Geffe::paso_registro(e[2], R[2]);
            s += P08_Geffe::combinar_geffe(x1, x2, x3);
        }
        return s;
    }

private slots:
    void init() {
        w = std::make_unique<TForm08_Geffe>();
        w->show();
        tit = w->findChild<QLabel*>("Tit");
        sec = w->findChild<EtiquetaSecuencia*>("SecGenerada");
        QVERIFY(tit && sec);
    }
    void cleanup() { w.reset(); }

    void disenio() {
        QCOMPARE(w->objectName(), QString("Form08_Geffe"));
        QCOMPARE(w->windowTitle(), QString("GENERADOR DE GEFFE"));
        const QList<std::pair<const char*, QString>> etiquetas{
            {"Label1", "Generador de Geffe"}, {"Label2", "Polinomio 1"}, {"Label3", "Polinomio 2"}, {"Label4", "Polinomio 3"},
            {"Label5", "Semilla 1"},          {"Label6", "Semilla 2"},   {"Label7", "Semilla 3"},   {"Label8", "Nº bits"},
            {"Tit", "Secuencia generada :"}};
        for (const auto& [nombre, texto] : etiquetas) QCOMPARE(w->findChild<QLabel*>(nombre)->text(), texto);
        QCOMPARE(campo("Pol1")->text(), QString("1+D1+D3+D6"));
        QCOMPARE(campo("Pol2")->text(), QString("1+D1+D5"));
        QCOMPARE(campo("Pol3")->text(), QString("1+D1+D3+D6+D9+D10"));
        // Only the seed lengths are compared, not their bits. They equal the polynomial degrees 6,
        // 5 and 10, the shortest seeds the window accepts.
        QCOMPARE(campo("semilla1")->text().size(), 6);
        QCOMPARE(campo("semilla2")->text().size(), 5);
        QCOMPARE(campo("semilla3")->text().size(), 10);
        QCOMPARE(campo("NumBits")->text(), QString("0"));
        QVERIFY(tit->isHidden() && sec->isHidden());
        QCOMPARE(sec->text(), QString("SecGenerada"));
        QCOMPARE(sec->width(), w->width());
        QCOMPARE(botonPorDefecto(w.get()), QString("Calcular"));
        QCOMPARE(w->findChild<QPushButton*>("Calcular")->text(), QString("&Calcular"));
        QCOMPARE(w->findChild<QPushButton*>("Menu_ant")->text(), QString("&Menu principal"));
        const QStringList orden{"Pol1", "semilla1", "Pol2", "semilla2", "Pol3", "semilla3", "NumBits", "Menu_ant", "Calcular"};
        QCOMPARE(ordenDeTabulacion(w->findChild<QWidget*>(orden.first()), orden), orden);
    }

    // One bit: register 1's first bit (the first of the last 6 characters of
    // its seed) picks the first bit of register 3 on 1, of register 2 on 0.
    void unBitEligeRegistro_data() {
        QTest::addColumn<QString>("semilla1");
        QTest::addColumn<QString>("bit");
        // The last six characters of 1011111 are 011111. Their first bit is 0, so register 2 is
        // picked and the output is its first bit, 0.
        QTest::newRow("elige el registro 2") << "1011111" << "0";
        QTest::newRow("elige el registro 3") << "0111111" << "1";
    }
    void unBitEligeRegistro() {
        QFETCH(QString, semilla1);
        QFETCH(QString, bit);
        poner("semilla1", semilla1);
        // The seeds of registers 2 and 3 start with different bits, 0 and 1, so a single output
        // bit reveals which register was picked.
        poner("semilla2", "01010");
        poner("semilla3", "1000000000");
        poner("NumBits", "1");
        calcular();
        QCOMPARE(sec->text(), bit);
        QCOMPARE(campo("NumBits")->text(), QString("1"));
    }

    void unPeriodoConNumBitsCero() {
        calcular();
        // The factors are 2^6-1, 2^5-1 and 2^10-1. As 1023 = 3*11*31 shares 31 and 3 with the
        // others, the period is 63*31*11. The 0 in NumBits is replaced by this number.
        QCOMPARE(campo("NumBits")->text(), QString("21483"));  // lcm(63, 31, 1023)
        QVERIFY(tit->isVisible() && sec->isVisible());
        QCOMPARE(sec->texto(), esperado(21483));
        // Kept as a copy, so the second run has the first output to be compared with. That run
        // asks for 21483 bits explicitly, since NumBits no longer holds 0.
        const std::string primera = sec->texto();
        calcular();  // the registers start again from their seeds
        QCOMPARE(sec->texto(), primera);
    }

    void numBits_data() {
        QTest::addColumn<QString>("numBits");
        QTest::addColumn<int>("bits");
        QTest::newRow("uno") << "1" << 1;
        QTest::newRow("cien") << "100" << 100;
        // A negative number is accepted and gives an empty but visible result. The field keeps its
        // text, unlike 0, which is replaced by the period.
        QTest::newRow("negativo") << "-3" << 0;
    }
    void numBits() {
        QFETCH(QString, numBits);
        QFETCH(int, bits);
        poner("NumBits", numBits);
        calcular();
        QVERIFY(sec->isVisible());
        QCOMPARE(sec->texto(), esperado(bits));
        QCOMPARE(campo("NumBits")->text(), numBits);
    }

    void polinomioEnMinusculasVuelveAlPeriodo() {
        // The polynomial is set before NumBits because editing it puts NumBits back to 0. The same
        // reset strikes during the calculation: rewriting the text in capitals counts as an edit,
        // the 5 is lost and a full period is generated.
        poner("Pol2", "1+d1+d5");
        poner("NumBits", "5");
        calcular();
        QCOMPARE(campo("Pol2")->text(), QString("1+D1+D5"));
        QCOMPARE(campo("NumBits")->text(), QString("21483"));
    }

    void gradosUnoUnoUno() {
        for (const char* p : {"Pol1", "Pol2", "Pol3"}) poner(p, "1+D1");
        poner("semilla1", "0");
        poner("semilla2", "1");
        poner("semilla3", "0");
        calcular();
        // Each register of length 1 has period 2^1-1 = 1, so the joint period is one bit. Register
        // 1 holds 0 and picks register 2, whose bit is 1.
        QCOMPARE(campo("NumBits")->text(), QString("1"));
        QCOMPARE(sec->text(), QString("1"));
    }

    void cadaCampoEjecutaCambio() {
        for (const char* nombre : {"Pol1", "Pol2", "Pol3", "semilla1", "semilla2", "semilla3"}) {
            // Set on each pass, because the edit at the end of the previous one returned NumBits
            // to 0, which would ask for a full period.
            poner("NumBits", "10");
            calcular();
            QVERIFY(sec->isVisible());
            // The trace it publishes holds the output shown, and goes with it.
            QVERIFY(w->traza() && w->traza()->resultado("SecGenerada"));
            QCOMPARE(QString::fromStdString(w->traza()->resultado("SecGenerada")->texto), sec->text());
            const bool polinomio = QByteArray(nombre).startsWith("Pol");
            campo(nombre)->setText(campo(nombre)->text() + (polinomio ? "+D1" : "1"));  // still a valid register
            QVERIFY2(tit->isHidden() && sec->isHidden(), nombre);
            QVERIFY2(!w->traza(), nombre);
            QCOMPARE(campo("NumBits")->text(), QString("0"));
        }
    }

    void errores_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("polinomio mal escrito") << "Pol1" << "1+d1x" << "'1X' no es un valor entero válido.";  // read after upper-casing
        QTest::newRow("longitud cero") << "Pol3" << "1"
                                       << "ERROR : El polinomio 3 no tiene ningún término de grado positivo: el registro tendría longitud 0.";
        // A seed may be longer than its register but not shorter.
        QTest::newRow("semilla corta") << "semilla3" << "101"
                                       << "ERROR : La semilla 3 tiene 3 bits y el registro es de longitud 10; la semilla debe tener al menos 10 bits.";
        // Only the first bad character is reported, counting from 1: the '2' at position 4, not
        // the later 'x'.
        QTest::newRow("semilla no binaria") << "semilla1" << "1012x0"
                                            << "ERROR : La semilla 1 contiene el carácter '2' en la posición 4; solo se admiten los caracteres 0 y 1.";
        // 2^30-1 is already over a thousand million, more than ten times the limit. The limit is
        // met because NumBits is 0 and the length has to come from the period.
        QTest::newRow("periodo demasiado largo")
            << "Pol1" << "1+D1+D30"
            << "ERROR : El periodo de los registros de longitudes 30, 5 y 10 supera el límite de 100000000 bits; escriba en Nº bits cuántos generar.";
    }
    void errores() {
        QFETCH(QString, nombre);
        QFETCH(QString, texto);
        QFETCH(QString, mensaje);
        // Thirty bits are enough for the degree 30 case, which would otherwise have too short a
        // seed. It is set before the field under test, so the semilla1 row can replace it.
        poner("semilla1", QString(30, '1'));
        poner(nombre.toLatin1().constData(), texto);
        MessageCatcher mensajes;
        calcular();
        QCOMPARE(mensajes.texts, QStringList{mensaje});
        QCOMPARE(campo("NumBits")->text(), QString("0"));
        QVERIFY(tit->isHidden() && sec->isHidden());
    }

    void numBitsNoValidoNoActualizaNada_data() {
        QTest::addColumn<QString>("numBits");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("texto") << "12a" << "'12a' no es un valor entero válido.";
        // One more than the largest count allowed.
        QTest::newRow("sobre el limite") << "100000001"
                                         << "ERROR : No se pueden generar más de 100000000 bits (se pidieron 100000001).";
    }
    void numBitsNoValidoNoActualizaNada() {
        QFETCH(QString, numBits);
        QFETCH(QString, mensaje);
        poner("NumBits", "4");
        calcular();
        // A copy, so it still holds the four earlier bits after the refused run. Unlike an edit to
        // a polynomial or seed, changing NumBits leaves the shown sequence in place.
        const std::string antes = sec->texto();
        poner("NumBits", numBits);
        MessageCatcher mensajes;
        calcular();
        QCOMPARE(mensajes.texts, QStringList{mensaje});
        QCOMPARE(campo("NumBits")->text(), numBits);
        QCOMPARE(sec->texto(), antes);
    }

    void laSecuenciaEnteraSeCopia() {
        calcular();
        QCOMPARE(sec->actions(), QList<QAction*>{sec->accionCopiar()});  // the context-menu entry
        QCOMPARE(sec->contextMenuPolicy(), Qt::ActionsContextMenu);
        // Emptied so that text from an earlier copy cannot make the test pass.
        QGuiApplication::clipboard()->clear();
        // Key shortcuts are delivered only in the active window, and the label needs the focus to
        // receive Ctrl+C.
        QApplication::setActiveWindow(w.get());
        sec->setFocus();
        QTest::keyClick(sec, Qt::Key_C, Qt::ControlModifier);
        // The clipboard gets the full period, however much of it the label can show.
        QCOMPARE(QGuiApplication::clipboard()->text().size(), 21483);
        QCOMPARE(QGuiApplication::clipboard()->text(), sec->text());
    }

    void menuAntCierra() {
        w->findChild<QPushButton*>("Menu_ant")->click();
        QVERIFY(!w->isVisible());
    }
};

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TestForm08Geffe)
#include "tst_Form08_Geffe.moc"
