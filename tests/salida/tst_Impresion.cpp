// SPDX-License-Identifier: GPL-3.0-or-later
// Printouts and big jobs: tables printed to PDF and read back as text (every
// byte group and polynomial term whole, the Vigenere trace all there, page
// numbers on every page); the question before a job over the thresholds and
// the progress dialog that stops one.
#include "AbrirVentana.h"
#include "MessageCatcher.h"
#include "classical/Form05_Vigenere.h"
#include "des/Form09_DES.h"
#include "sequences/Form07_Massey.h"
#include "ayudas/Ayudas.h"
#include "salida/Guardado.h"
#include "salida/Impresion.h"
#include "salida/TablaImpresion.h"
#include "salida/TrabajoGrande.h"
#include "widgets/StringGrid.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <set>

namespace {

void pulsar(QWidget* w, const char* boton) { w->findChild<QPushButton*>(boton)->click(); }

QString leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The pages of a PDF file as text (pdftotext separates them by form feeds).
QStringList paginasDe(const QString& pdf, bool comoSeVe = false) {
    QProcess p;
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")};
    if (comoSeVe) args.prepend(QStringLiteral("-layout"));  // keeps each printed line on one line
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(120000)) return {};
    QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
    return paginas;
}

// Prints the window's grid to a PDF file the way Ctrl+P does.
QString imprimirVentana(QWidget* w, const QString& pdf) {
    impresion::setPrepararImpresora([pdf](QPrinter& p, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    impresion::imprimirTabla(rejillaDe(w), registroDe(w));
    return pdf;
}

void numerosDePagina(const QStringList& paginas) {
    QVERIFY(!paginas.isEmpty());
    for (int i = 0; i < paginas.size(); ++i)
        QVERIFY2(paginas[i].contains(QStringLiteral("Página %1 de %2").arg(i + 1).arg(paginas.size())),
                 qPrintable(QString::number(i + 1)));
}

} // namespace

class TestImpresion : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString ruta(const QString& n) const { return dir.filePath(n); }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed; ./test.sh installs it");
    }
    void cleanup() {
        trabajoGrande::umbrales() = {};
        trabajoGrande::setPreguntar([](QWidget*, const trabajoGrande::Pregunta&) { return trabajoGrande::Eleccion::todas; });
    }

    void lasCeldasSeCortanSoloTrasBlancosMasYComas_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("columnas");
        QTest::addColumn<QStringList>("lineas");
        QTest::newRow("polinomio") << "1+D1+D3+D24+D25" << 8 << QStringList{"1+D1+D3+", "D24+D25"};
        QTest::newRow("bytes") << "00110011 01010101 11110000  (32)" << 17
                               << QStringList{"00110011 01010101", "11110000  (32)"};
        QTest::newRow("comas") << "1,22,333" << 5 << QStringList{"1,22,", "333"};
        QTest::newRow("cabe") << "Delta" << 5 << QStringList{"Delta"};
        QTest::newRow("palabra mayor que la columna") << "0123456789" << 4 << QStringList{"0123", "4567", "89"};
        QTest::newRow("vacia") << "" << 3 << QStringList{""};
    }
    void lasCeldasSeCortanSoloTrasBlancosMasYComas() {
        QFETCH(QString, texto);
        QFETCH(int, columnas);
        QFETCH(QStringList, lineas);
        QCOMPARE(tabla::lineasDeCelda(texto, columnas), lineas);
    }

    void elDesImpresoTieneCadaGrupoDeOchoBitsEntero() {
        TForm09_DES w;
        w.show();
        pulsar(&w, "Cifrar");
        StringGrid* g = rejillaDe(&w);
        std::set<QString> grupos;
        static const QRegularExpression ocho(QStringLiteral("\\b[01]{8}\\b"));
        for (int f = 0; f < g->rowCount(); ++f)
            for (int c = 0; c < g->columnCount(); ++c)
                for (auto m = ocho.globalMatch(g->cell(c, f)); m.hasNext();) grupos.insert(m.next().captured());
        QVERIFY(grupos.size() > 10);
        const QStringList paginas = paginasDe(imprimirVentana(&w, ruta("des.pdf")));
        numerosDePagina(paginas);
        std::set<QString> impresos;
        for (const QString& t : paginas.join(QLatin1Char('\n')).split(QRegularExpression(QStringLiteral("\\s+")))) impresos.insert(t);
        for (const QString& grupo : grupos) QVERIFY2(impresos.count(grupo), qPrintable(grupo));
    }

    void losPolinomiosDeMasseySeImprimenConSusTerminosEnteros() {
        TForm07_Massey w;
        w.show();
        QString sec;
        quint32 x = 2463534242u;  // xorshift: a sequence of high linear complexity
        for (int i = 0; i < 120; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            sec += QLatin1Char(x & 1 ? '1' : '0');
        }
        w.findChild<QWidget*>("Sec")->setProperty("text", sec);
        pulsar(&w, "Calcular");
        const QStringList paginas = paginasDe(imprimirVentana(&w, ruta("massey.pdf")));
        numerosDePagina(paginas);
        QVERIFY(paginas.join(QString()).contains(QStringLiteral("Delta")));
        // A line break inside a term would leave a piece starting with a digit
        // after a "+" (the "4" of a cut "D24").
        int terminos = 0;
        for (const QString& t : paginas.join(QLatin1Char('\n')).split(QRegularExpression(QStringLiteral("\\s+")))) {
            if (!t.contains(QLatin1Char('+'))) continue;
            const QStringList piezas = t.split(QLatin1Char('+'), Qt::SkipEmptyParts);
            for (int i = 0; i < piezas.size(); ++i) {
                ++terminos;
                QVERIFY2(piezas[i].startsWith(QLatin1Char('D')) || (i == 0 && piezas[i] == QLatin1String("1")), qPrintable(t));
            }
        }
        QVERIFY(terminos > 100);
    }

    void laTrazaDeVigenereSeImprimeEnteraPorBloques() {
        TForm05_Vigenere w;
        w.show();
        QString texto;
        for (int i = 0; i < 3000; ++i) texto += QChar(u'A' + (i * 7) % 26);
        w.findChild<QPlainTextEdit*>("text_ini")->setPlainText(texto);
        pulsar(&w, "Cifrar");
        const QStringList paginas = paginasDe(imprimirVentana(&w, ruta("vigenere.pdf")), true);
        numerosDePagina(paginas);
        // Every block starts each row with its caption; put together, the
        // "Texto" rows give the whole text back.
        QString leido;
        for (const QString& linea : paginas.join(QLatin1Char('\n')).split(QLatin1Char('\n')))
            if (const QString l = linea.trimmed(); l.startsWith(QLatin1String("Texto ")) &&
                                                   !l.startsWith(QLatin1String("Texto inicial")) &&
                                                   !l.startsWith(QLatin1String("Texto cifrado")))
                leido += l.mid(6).trimmed();
        QCOMPARE(leido, texto);
    }

    void unTrabajoGrandePreguntaPrimero() {
        TForm07_Massey w;
        w.show();
        w.findChild<QWidget*>("Sec")->setProperty("text", QString(400, QLatin1Char('1')).replace(3, 1, QLatin1Char('0')));
        pulsar(&w, "Calcular");
        trabajoGrande::umbrales().paginas = 2;
        trabajoGrande::umbrales().bytes = 2000;
        QList<trabajoGrande::Pregunta> preguntas;
        trabajoGrande::Eleccion respuesta = trabajoGrande::Eleccion::cancelar;
        trabajoGrande::setPreguntar([&](QWidget*, const trabajoGrande::Pregunta& p) {
            preguntas << p;
            return respuesta;
        });

        // Cancelled: nothing printed, nothing saved.
        imprimirVentana(&w, ruta("grande.pdf"));
        QCOMPARE(preguntas.size(), 1);
        QVERIFY(preguntas[0].tamano.endsWith(QStringLiteral("páginas")));
        QVERIFY(preguntas[0].primeras >= 1 && preguntas[0].primeras < preguntas[0].filas);
        QVERIFY(!QFile::exists(ruta("grande.pdf")));
        guardado::setElegirArchivo([this](QWidget*) { return ruta("grande.csv"); });
        guardado::guardarTabla(rejillaDe(&w), registroDe(&w));
        QCOMPARE(preguntas.size(), 2);
        QVERIFY(preguntas[1].tamano.endsWith(QStringLiteral("MB")));
        QVERIFY(!QFile::exists(ruta("grande.csv")));

        // The first rows only: the file holds that many rows.
        respuesta = trabajoGrande::Eleccion::primeras;
        guardado::guardarTabla(rejillaDe(&w), registroDe(&w));
        QCOMPARE(leer(ruta("grande.csv")).count(QLatin1String("\r\n")), preguntas[2].primeras);
        QVERIFY(leer(ruta("grande.csv")).size() <= 2000 + 200);
        imprimirVentana(&w, ruta("grande.pdf"));
        QVERIFY(paginasDe(ruta("grande.pdf")).size() <= 3);
    }

    void elProgresoCancelaSinTocarElArchivoQueHabia() {
        QDialog ventana;
        StringGrid g(&ventana);
        g.setColumnCount(3);
        g.setRowCount(200000);
        for (int f = 0; f < 200000; ++f)
            for (int c = 0; c < 3; ++c) g.setCell(c, f, QStringLiteral("%1 + %2").arg(f).arg(c));
        ventana.show();
        {
            QFile viejo(ruta("tabla.csv"));
            QVERIFY(viejo.open(QIODevice::WriteOnly));
            viejo.write("antiguo");
        }
        const QStringList antes = QDir(dir.path()).entryList(QDir::Files);
        // The student cancels once the job is under way.
        Qt::WindowModality modalidad = Qt::NonModal;
        qint64 cancelada = -1;
        trabajoGrande::setAlAvanzar([&](QProgressDialog& p, qint64 hecho) {
            modalidad = p.windowModality();
            if (hecho >= 1000 && cancelada < 0) {
                p.cancel();
                cancelada = hecho;
            }
        });
        guardado::setElegirArchivo([this](QWidget*) { return ruta("tabla.csv"); });
        guardado::guardarTabla(&g);
        trabajoGrande::setAlAvanzar({});
        QVERIFY(cancelada >= 0);
        QCOMPARE(modalidad, Qt::ApplicationModal);
        QCOMPARE(leer(ruta("tabla.csv")), QStringLiteral("antiguo"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), antes);  // no temporary file left behind
    }

    void elProgresoCancelaUnaImpresionLarga() {
        QDialog ventana;
        StringGrid g(&ventana);
        g.setColumnCount(2);
        g.setRowCount(60000);
        for (int f = 0; f < 60000; ++f) g.setCell(0, f, QString::number(f));
        ventana.show();
        trabajoGrande::umbrales().paginas = 1'000'000;  // no question: straight to the progress dialog
        bool cancelada = false;
        trabajoGrande::setAlAvanzar([&](QProgressDialog& p, qint64 hecho) {
            if (hecho >= 100 && !cancelada) {
                p.cancel();
                cancelada = true;
            }
        });
        MessageCatcher mensajes;
        impresion::setPrepararImpresora([this](QPrinter& p, QWidget*) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(ruta("larga.pdf"));
            return true;
        });
        impresion::imprimirTabla(&g);
        trabajoGrande::setAlAvanzar({});
        QVERIFY(cancelada);
        QCOMPARE(mensajes.texts, QStringList{});
        QVERIFY(paginasDe(ruta("larga.pdf")).size() < 1000);
    }
};

QTEST_MAIN(TestImpresion)
#include "tst_Impresion.moc"
