// SPDX-License-Identifier: GPL-3.0-or-later
// The Berlekamp-Massey window driven through its controls.
#include "MessageCatcher.h"
#include "Teclado.h"
#include "sequences/Form07_Massey.h"
#include "widgets/CampoLargo.h"
#include "widgets/EtiquetaSecuencia.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <random>

// Runs the Berlekamp-Massey window through its fields and button, then checks the step table, the
// resulting polynomial and the bits that continue the sequence. calcular() feeds the window,
// fila() reads one grid row, and two helpers check whole states: verificarReiniciada() the blank
// one, verificarTraza() the agreement between the published trace and the widgets. A new window is
// built for each test function and data row, so tests about resetting or leftovers first produce a
// result of their own.
class TestForm07Massey : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm07_Massey> w;
    CampoLargo* sec{};
    QLineEdit* num{};
    QLabel* valN{};
    EtiquetaSecuencia* lfsr{};
    EtiquetaSecuencia* secCD{};
    StringGrid* grid{};

    // An empty n makes the window use the sequence's own length and write it into Num, as with the
    // 7 bits of 1101001. That differs from "0", which asks for no continuation bits.
    void calcular(const QString& s, const QString& n) {
        sec->setText(s);
        num->setText(n);
        w->findChild<QPushButton*>("Calcular")->click();
    }
    QStringList fila(int r) const {
        QStringList f;
        for (int c = 0; c < 8; ++c) f << grid->cell(c, r);
        return f;
    }
    // The reset state is a header plus one blank row, hidden result labels and no trace. A failed
    // check in this helper returns only from the helper: the test is marked as failed, but its
    // caller goes on.
    void verificarReiniciada() {
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->columnCount(), 8);
        QCOMPARE(fila(0), (QStringList{"n", "Sn", "Delta", "T(D)", "C(D)", "L", "C*(D)", "x"}));
        QCOMPARE(fila(1), QStringList(8, QString()));
        QVERIFY(valN->isHidden() && lfsr->isHidden() && secCD->isHidden());
        QVERIFY(!w->traza());  // nothing computed is shown
    }
    // The published trace is what the grid and the labels show.
    void verificarTraza(bool continuada) {
        const auto t = w->traza();
        QVERIFY(t);
        // filas() leaves out the header, while the grid counts it. That is why grid row f is
        // compared below with trace row f - 1.
        QCOMPARE(static_cast<int>(t->filas()) + 1, grid->rowCount());
        for (int f = 0; f < grid->rowCount(); ++f)
            for (int c = 0; c < 8; ++c)
                QCOMPARE(f == 0 ? QString::fromStdString(t->cabecera[static_cast<std::size_t>(c)])
                                : QString::fromStdString(t->tabla->texto(static_cast<std::size_t>(f - 1), c)),
                         grid->cell(c, f));
        QCOMPARE(QString::fromStdString(t->resultado("Val_N")->texto), valN->text());
        QCOMPARE(QString::fromStdString(t->resultado("LFSR")->texto), lfsr->text());
        // The trace must lack the SecCD result altogether, not hold an empty one, when the
        // continuation was not computed.
        QCOMPARE(t->resultado("SecCD") != nullptr, continuada);
        if (continuada) QCOMPARE(QString::fromStdString(t->resultado("SecCD")->texto), secCD->text());
        QCOMPARE(QString::fromStdString(t->entrada("Num")), num->text());
    }

private slots:
    void init() {
        w = std::make_unique<TForm07_Massey>();
        w->show();
        sec = w->findChild<CampoLargo*>("Sec");
        num = w->findChild<QLineEdit*>("Num");
        valN = w->findChild<QLabel*>("Val_N");
        lfsr = w->findChild<EtiquetaSecuencia*>("LFSR");
        secCD = w->findChild<EtiquetaSecuencia*>("SecCD");
        grid = w->findChild<StringGrid*>("Rejilla");
        QVERIFY(sec && num && valN && lfsr && secCD && grid);
    }
    void cleanup() { w.reset(); }

    void disenio() {
        QCOMPARE(w->objectName(), QString("Form07_Massey"));
        QCOMPARE(w->windowTitle(), QString("ALGORITMO DE MASSEY-BERLEKAMP"));
        QCOMPARE(w->findChild<QLabel*>("Label1")->text(), QString("Algoritmo de Massey-Berlekamp"));
        QCOMPARE(w->findChild<QLabel*>("Label2")->text(), QString("Secuencia"));
        QCOMPARE(sec->text(), QString("1101001"));
        QCOMPARE(num->text(), QString());
        QCOMPARE(valN->text(), QString("Val_N"));
        QCOMPARE(lfsr->text(), QString("LFSR"));
        QCOMPARE(secCD->text(), QString("SecCD"));
        QVERIFY(lfsr->font().bold());
        QCOMPARE(lfsr->palette().color(QPalette::WindowText), QColor("maroon"));
        verificarReiniciada();
        const int anchos[] = {17, 17, 25, 150, 175, 17, 120, 17};
        for (int c = 0; c < 8; ++c) QCOMPARE(grid->columnWidthPx(c), anchos[c]);
        QCOMPARE(botonPorDefecto(w.get()), QString("Calcular"));
        QCOMPARE(w->findChild<QPushButton*>("Calcular")->text(), QString("&Calcular"));
        QCOMPARE(w->findChild<QPushButton*>("Menu_principal")->text(), QString("&Menu principal"));
        const QStringList orden{"Sec", "Num", "Rejilla", "Menu_principal", "Calcular"};
        QCOMPARE(ordenDeTabulacion(w->findChild<QWidget*>(orden.first()), orden), orden);
    }

    void secuenciaInicialTablaCompleta() {
        w->findChild<QPushButton*>("Calcular")->click();
        QCOMPARE(num->text(), QString("7"));
        // Seven bits need nine rows: the header, a starting row for n = 0, and one row for the
        // state after each bit. The state after the first bit gets a row with an empty n.
        QCOMPARE(grid->rowCount(), 9);
        // Cells stay blank where nothing changed. At n = 4 the discrepancy is 0+1+0 = 1 and x was
        // 2, so C(D) becomes 1+D1+D2 plus D2 times (1+D1). The two D2 terms cancel, leaving
        // 1+D1+D3, and L becomes 5 - 2 = 3. T(D) and C*(D) take the previous C(D), and x restarts
        // at 1.
        const QList<QStringList> esperado{
            {"0", "1", "1", "1", "1", "0", "1", "1"},
            {"", "", "", "", "1+D1", "1", "1", "1"},
            {"1", "1", "0", "", "", "", "", "2"},
            {"2", "0", "1", "1+D1", "1+D1+D2", "2", "1+D1", "1"},
            {"3", "1", "0", "", "", "", "", "2"},
            {"4", "0", "1", "1+D1+D2", "1+D1+D3", "3", "1+D1+D2", "1"},
            {"5", "0", "0", "", "", "", "", "2"},
            {"6", "1", "0", "", "", "", "", "3"},
        };
        for (int r = 1; r <= 8; ++r) QCOMPARE(fila(r), esperado[r - 1]);
        QVERIFY(valN->isVisible() && lfsr->isVisible() && secCD->isVisible());
        QCOMPARE(valN->text(), QString("N = 7"));
        QCOMPARE(lfsr->text(), QString("CD(D) ->  1+D1+D3"));
        QCOMPARE(lfsr->font().pointSize(), 10);
        // These are the bits after the given seven, not a copy of the input. 1+D1+D3 means each
        // bit is the sum of those one and three places back, so bit 8 is 1+0 = 1. The register has
        // period 7, which is why the same pattern returns.
        QCOMPARE(secCD->text(), QString("1101001"));
        // Num keeps its text: a second run with another sequence continues 7 bits.
        calcular("10", num->text());
        QCOMPARE(secCD->text(), QString("0000000"));
    }

    void casos_data() {
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QStringList>("fila2");
        QTest::addColumn<QString>("lfsr");
        QTest::addColumn<QString>("secCD");
        const QStringList soloX2{"", "", "", "", "", "", "", "2"};
        QTest::newRow("un bit") << "1" << "1" << QStringList{"", "", "", "", "1+D1", "1", "1", "1"} << "1+D1" << "1";
        // The second bit breaks 1+D1. The correction adds D1 and cancels it, leaving the
        // polynomial 1, and with no feedback terms the four continued bits are 0.
        QTest::newRow("10") << "10" << "4" << QStringList{"", "", "", "", "1+D1", "1", "1", "1"} << "1" << "0000";
        // A leading 0 gives no discrepancy, so only x changes, from 1 to 2. The continuation of
        // 0011 starts with 1+0 = 1, then 1+1 = 0.
        QTest::newRow("empieza por 0") << "0011" << "4" << soloX2 << "1+D1+D3" << "1010";
        QTest::newRow("Num cero") << "1101001" << "0" << QStringList{"", "", "", "", "1+D1", "1", "1", "1"} << "1+D1+D3" << "";
        // A negative count behaves like zero: the label is shown but empty, and no message is
        // expected.
        QTest::newRow("Num negativo") << "0" << "-3" << soloX2 << "1" << "";
    }
    void casos() {
        QFETCH(QString, s);
        QFETCH(QString, n);
        QFETCH(QStringList, fila2);
        QFETCH(QString, lfsr);
        QFETCH(QString, secCD);
        calcular(s, n);
        // The header and the starting row come on top of one row per bit.
        QCOMPARE(grid->rowCount(), s.size() + 2);
        QCOMPARE(fila(2), fila2);
        // this-> is needed because QFETCH declares locals named lfsr and secCD, which hide the
        // members.
        QCOMPARE(this->lfsr->text(), "CD(D) ->  " + lfsr);
        QVERIFY(this->secCD->isVisible());
        QCOMPARE(this->secCD->text(), secCD);
    }

    // Num is read after the algorithm has run, but before repeated cells are blanked and the
    // continuation is made. With "7x" the polynomial therefore shows, the table keeps its values
    // on each row, and SecCD stays hidden.
    void numNoNumericoDejaLaTablaSinVaciar() {
        MessageCatcher mensajes;
        calcular("1101001", "7x");
        QCOMPARE(mensajes.texts.size(), 1);
        QVERIFY(mensajes.texts[0].contains("7x"));
        QVERIFY(valN->isVisible() && lfsr->isVisible());
        QVERIFY(secCD->isHidden());
        QCOMPARE(fila(2), (QStringList{"0", "1", "1", "1", "1+D1", "1", "1", "1"}));
        QCOMPARE(fila(3), (QStringList{"1", "1", "0", "1", "1+D1", "1", "1", "2"}));
        QCOMPARE(fila(8), (QStringList{"6", "1", "0", "1+D1+D2", "1+D1+D3", "3", "1+D1+D2", "3"}));
        QVERIFY(w->isVisible());
        verificarTraza(false);
        // The same window must recover from the failed run: Num is filled with 7, and the trace
        // has its continuation again.
        calcular("1101001", "");
        verificarTraza(true);
        calcular("111100010011010", "30");
        verificarTraza(true);
    }

    void secuenciaNoValida_data() {
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("vacia") << "" << QString(mensajes::kCampoVacio);
        QTest::newRow("caracter") << "1102"
                                  << "ERROR : La secuencia contiene el carácter '2' en la posición 4; solo se admiten los caracteres 0 y 1.";
    }
    void secuenciaNoValida() {
        QFETCH(QString, s);
        QFETCH(QString, mensaje);
        MessageCatcher mensajes;
        calcular(s, "");
        QCOMPARE(mensajes.texts, QStringList{mensaje});
        // The length is not written into Num when the sequence is refused.
        QCOMPARE(num->text(), QString());
        verificarReiniciada();
    }

    void cambiarOPulsarLaSecuenciaReinicia() {
        calcular("1101001", "");
        sec->setText("110100");
        verificarReiniciada();
        w->findChild<QPushButton*>("Calcular")->click();
        QCOMPARE(grid->rowCount(), 8);
        // The text is unchanged here, so this shows that a mouse click on the field is enough to
        // reset the window.
        QTest::mouseClick(sec, Qt::LeftButton);
        verificarReiniciada();
        QCOMPARE(grid->cell(4, 3), QString());  // nothing of the last table is left below
    }

    void polinomioLargoConLetraPequenia() {
        std::mt19937 g(5);
        QString s;
        for (int i = 0; i < 300; ++i) s += QChar('0' + static_cast<int>(g() % 2));
        calcular(s, "20");
        QCOMPARE(valN->text(), QString("N = 300"));
        // "CD(D) ->  " is 10 characters long, so this asks for a polynomial of more than 45. The
        // short result of the default sequence is shown at 10 points, this one at 7.
        QVERIFY(lfsr->text().size() > 45 + 10);
        QCOMPARE(lfsr->font().pointSize(), 7);
        QVERIFY(lfsr->font().bold());
        QCOMPARE(secCD->text().size(), 20);
        // The last row with a change of C(D) holds the final polynomial.
        int r = grid->rowCount() - 1;
        while (grid->cell(4, r).isEmpty()) --r;
        // The loop above climbs past rows with a blank C(D), meaning no change at that bit. It
        // cannot run off the top, because the header cell is not empty.
        QCOMPARE("CD(D) ->  " + grid->cell(4, r), lfsr->text());
    }

    void secCDCopiaLaSecuenciaEntera() {
        // All ones give 1+D1, which repeats the last bit, so the 5000 continued bits are ones too.
        calcular(QString(600, '1'), "5000");
        QCOMPARE(secCD->text(), QString(5000, '1'));
        secCD->accionCopiar()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString(5000, '1'));
    }

    // Ctrl+C copies the header row and the selected cells; a selection holding
    // more text than the clipboard copy may take is refused with a message and
    // copies nothing.
    void copiaDeLaTabla() {
        calcular("1101001", "");
        QApplication::processEvents();  // the view learns the new row count
        grid->setFocus();
        grid->selectAll();
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        const QStringList lineas = QGuiApplication::clipboard()->text().split('\n');
        QCOMPARE(lineas.size(), 9);
        QCOMPARE(lineas[0], QString("n\tSn\tDelta\tT(D)\tC(D)\tL\tC*(D)\tx"));
        QCOMPARE(lineas[6], QString("4\t0\t1\t1+D1+D2\t1+D1+D3\t3\t1+D1+D2\t1"));

        // For random bits the register length grows to about half the sequence, here some 6000.
        // Polynomials with thousands of terms on thousands of rows take the table past the copy
        // limit. The fixed seed keeps the table the same on each run.
        std::minstd_rand g(3);
        QString s;
        for (int i = 0; i < 12'000; ++i) s += QChar((g() >> 16) & 1 ? '1' : '0');
        calcular(s, "1");
        QApplication::processEvents();  // the view learns the new row count
        grid->setFocus();
        grid->selectAll();
        MessageCatcher mensajes;
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(mensajes.texts, QStringList{"ERROR : Las celdas seleccionadas tienen más de 100000000 caracteres; "
                                             "seleccione menos filas para copiarlas."});
        // A copy of the new table would have 12002 lines.
        QCOMPARE(QGuiApplication::clipboard()->text().split('\n').size(), 9);  // still the last copy
    }

    void menuPrincipalCierra() {
        w->findChild<QPushButton*>("Menu_principal")->click();
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestForm07Massey)
#include "tst_Form07_Massey.moc"
