// SPDX-License-Identifier: GPL-3.0-or-later
// The long-text memo shows, and counts, exactly the lines the toolkit's own
// memo shows for the same text and size, whichever way it wraps, however the
// text arrives (set, typed, pasted, deleted).
#include "classical/FormMemo.h"
#include "widgets/MemoLargo.h"

#include <QApplication>
#include <QClipboard>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

namespace {

// Where each displayed line starts: (paragraph, first character) pairs.
QList<QPair<int, int>> lineas(QPlainTextEdit* m) {
    memo::lineas_mostradas(m);  // lays every paragraph out
    QList<QPair<int, int>> r;
    for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next())
        for (int i = 0; b.layout() && i < b.layout()->lineCount(); ++i) r << qMakePair(b.blockNumber(), b.layout()->lineAt(i).textStart());
    return r;
}

QString letras(int n, int semilla) {
    QString t;
    for (int i = 0; i < n; ++i) t += QChar(u'A' + (i * 7 + semilla * 3 + i / 5) % 26);
    return t;
}

} // namespace

class TestMemoLargo : public QObject {
    Q_OBJECT

    QWidget ventana;
    MemoLargo* largo = new MemoLargo(&ventana);
    QPlainTextEdit* normal = new QPlainTextEdit(&ventana);

    void mismoTamano(int ancho) {
        largo->setGeometry(0, 0, ancho, 110);
        normal->setGeometry(0, 120, ancho, 110);
    }
    void comparar(const char* que) {
        QCOMPARE(largo->toPlainText(), normal->toPlainText());
        QVERIFY2(lineas(largo) == lineas(normal), que);
        QCOMPARE(memo::lineas_mostradas(largo), memo::lineas_mostradas(normal));
    }

private slots:
    void initTestCase() {
        // The toolkit's memo gets the font the long memo keeps (unshaped
        // Latin letters), so that only the way of wrapping can differ.
        normal->setFont(largo->font());
        ventana.resize(600, 240);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    }

    // The memo's font keeps skipping shaping whatever font it is given, and
    // still follows the window's font in what the memo does not set itself.
    void fuenteSinModelado() {
        QWidget padre;
        auto* m = new MemoLargo(&padre);
        QFont grande = padre.font();
        grande.setPointSize(21);
        padre.setFont(grande);
        QCOMPARE(m->font().pointSize(), 21);
        QFont propia;
        propia.setFamily(QStringLiteral("DejaVu Serif"));
        m->setFont(propia);
        QCOMPARE(m->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(m->font().pointSize(), 21);
        QVERIFY(m->font().styleStrategy() & QFont::PreferNoShaping);
    }

    void mismasLineasQueElMemoDelToolkit_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("ancho");
        const QString largoSinBlancos = letras(3000, 1);
        for (int ancho : {180, 410}) {
            const QByteArray a = QByteArray::number(ancho);
            QTest::newRow("vacio " + a) << QString() << ancho;
            QTest::newRow("frase " + a) << "LA FUENTE DEL TEXTO" << ancho;
            QTest::newRow("sin blancos " + a) << largoSinBlancos << ancho;
            QTest::newRow("un blanco en medio " + a) << largoSinBlancos.left(1500) + " " + largoSinBlancos.mid(1500) << ancho;
            QTest::newRow("letras y cifras " + a) << letras(400, 2) + "0123456789" + letras(400, 3) << ancho;
            QTest::newRow("guion " + a) << letras(500, 4) + "-" + letras(500, 5) << ancho;
            QTest::newRow("dos parrafos " + a) << largoSinBlancos.left(800) + "\nLOS CIELOS " + letras(300, 6) << ancho;
            QTest::newRow("parrafo vacio al final " + a) << largoSinBlancos.left(700) + "\n" << ancho;
            QTest::newRow("acentos y enie " + a) << QString(600, QChar(0xD1)) + QString(300, QChar(0xE9)) << ancho;
            QTest::newRow("ideogramas " + a) << QString(300, QChar(0x6F22)) << ancho;
        }
    }
    void mismasLineasQueElMemoDelToolkit() {
        QFETCH(QString, texto);
        QFETCH(int, ancho);
        mismoTamano(ancho);
        largo->setPlainText(texto);
        normal->setPlainText(texto);
        comparar("puesto");
        // The same text set through the toolkit's own call.
        static_cast<QPlainTextEdit*>(largo)->setPlainText(texto);
        comparar("puesto como memo del toolkit");
    }

    // A blank typed into a long word, deleted again, and a paste with and
    // without blanks: each changes the way of wrapping, never the lines.
    void cambiosQueCambianLaFormaDeCortar() {
        mismoTamano(300);
        const QString t = letras(2500, 7);
        for (QPlainTextEdit* m : {static_cast<QPlainTextEdit*>(largo), normal}) {
            m->setPlainText(t);
            QTextCursor c = m->textCursor();
            c.setPosition(1000);
            m->setTextCursor(c);
        }
        const auto ambos = [&](auto f) {
            for (QPlainTextEdit* m : {static_cast<QPlainTextEdit*>(largo), normal}) f(m);
        };
        ambos([](QPlainTextEdit* m) { QTest::keyClick(m, Qt::Key_Space); });
        comparar("blanco escrito");
        ambos([](QPlainTextEdit* m) { QTest::keyClick(m, Qt::Key_Backspace); });
        comparar("blanco borrado");
        ambos([](QPlainTextEdit* m) { QTest::keyClicks(m, "XYZ"); });
        comparar("letras escritas");
        QApplication::clipboard()->setText("DOS PALABRAS");
        ambos([](QPlainTextEdit* m) { m->paste(); });
        comparar("pegado con blanco");
        ambos([](QPlainTextEdit* m) {
            m->selectAll();
            QApplication::clipboard()->setText(letras(2000, 8));
            m->paste();
        });
        comparar("pegado sin blancos sobre todo");
        ambos([](QPlainTextEdit* m) { m->clear(); });
        comparar("vaciado");
    }

    void cortesDeUnTexto_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("cortes");
        QTest::newRow("vacio") << "" << false;
        QTest::newRow("letras") << "ABCDEFGHIJ" << false;
        QTest::newRow("cifras y letras") << "AB12CD" << false;
        QTest::newRow("enie") << "A\u00D1O" << false;
        QTest::newRow("parrafos") << "ABC\nDEF\n" << false;
        QTest::newRow("blanco") << "AB CD" << true;
        QTest::newRow("blanco al final") << "ABCD " << false;
        QTest::newRow("guion") << "AB-CD" << true;
        QTest::newRow("ideogramas") << "\u6F22\u6F22" << true;
    }
    void cortesDeUnTexto() {
        QFETCH(QString, texto);
        QFETCH(bool, cortes);
        QCOMPARE(MemoLargo::tieneCortes(texto), cortes);
    }
};

QTEST_MAIN(TestMemoLargo)
#include "tst_MemoLargo.moc"
