// SPDX-License-Identifier: GPL-3.0-or-later
// Printouts and big jobs: tables printed to PDF and read back as text (every
// byte group and polynomial term whole, in the cells and in the lines above
// the table, the Vigenere trace all there, page numbers on every page and
// nothing printed over them, the page estimate near what prints); the
// question before a job over the thresholds, the first rows it offers, and
// the progress dialog that stops one.
#include "AbrirVentana.h"
#include "MessageCatcher.h"
#include "classical/Form05_Vigenere.h"
#include "des/Form09_DES.h"
#include "sequences/Form07_Massey.h"
#include "ayudas/Ayudas.h"
#include "salida/Encabezado.h"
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

// The words of each page of a PDF file with their boxes (pdftotext -bbox).
struct Palabra {
    QString texto;
    QRectF caja;
};
struct PaginaLeida {
    QSizeF tamano;
    std::vector<Palabra> palabras;
};
std::vector<PaginaLeida> palabrasDe(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(300000)) return {};
    static const QRegularExpression pagina(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    static const QRegularExpression palabra(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<PaginaLeida> paginas;
    for (const QString& linea : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (const auto m = pagina.match(linea); m.hasMatch()) paginas.push_back({{m.captured(1).toDouble(), m.captured(2).toDouble()}, {}});
        else if (const auto w = palabra.match(linea); w.hasMatch() && !paginas.empty())
            paginas.back().palabras.push_back({w.captured(5).replace(QLatin1String("&amp;"), QLatin1String("&")),
                                               QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                                      QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()))});
    }
    return paginas;
}

// The pieces a text reads as: its words, and the terms of a polynomial.
std::multiset<QString> piezasDe(const QString& texto) {
    static const QRegularExpression separa(QStringLiteral("[\\s+]+"));
    std::multiset<QString> piezas;
    for (const QString& p : texto.split(separa, Qt::SkipEmptyParts)) piezas.insert(p);
    return piezas;
}

// What the printout of a window's table must hold: every piece of every cell
// and of every result line, as many times as they are there (a piece cut
// in two or lost on the way is missing), the page marks on every page below
// everything else, and the page estimate within 1.5 times the pages printed.
// Returns the pages read.
std::vector<PaginaLeida> comprobarImpresion(QWidget* w, const QString& pdf) {
    // The question comes at once: it says the estimate.
    trabajoGrande::umbrales().paginas = 0;
    QString tamano;
    trabajoGrande::setPreguntar([&](QWidget*, const trabajoGrande::Pregunta& p) {
        tamano = p.tamano;
        return trabajoGrande::Eleccion::todas;
    });
    imprimirVentana(w, pdf);
    const std::vector<PaginaLeida> paginas = palabrasDe(pdf);
    [&] {
        QVERIFY(!paginas.empty());
        std::multiset<QString> esperadas, impresas;
        const StringGrid* g = rejillaDe(w);
        for (int f = 0; f < g->rowCount(); ++f)
            for (int c = 0; c < g->columnCount(); ++c) esperadas.merge(piezasDe(g->cell(c, f)));
        // The result lines' numbers, groups and terms (a bit string longer
        // than a line has nothing to break at).
        static const QRegularExpression grupo(QStringLiteral("^[0-9A-Za-z()]{1,40}$"));
        for (const QString& r : encabezado::de(w, registroDe(w)).resultado)
            for (const QString& p : piezasDe(r))
                if (grupo.match(p).hasMatch()) esperadas.insert(p);
        for (int n = 0; n < static_cast<int>(paginas.size()); ++n) {
            // "Página N de M", the page's last words, below every other.
            const auto& ps = paginas[static_cast<std::size_t>(n)].palabras;
            QVERIFY2(ps.size() >= 4, qPrintable(QString::number(n + 1)));
            const QStringList marca{ps[ps.size() - 4].texto, ps[ps.size() - 3].texto, ps[ps.size() - 2].texto, ps.back().texto};
            QCOMPARE(marca.join(QLatin1Char(' ')), QStringLiteral("Página %1 de %2").arg(n + 1).arg(paginas.size()));
            for (std::size_t i = 0; i + 4 < ps.size(); ++i) {
                QVERIFY2(ps[i].caja.bottom() <= ps[ps.size() - 4].caja.top(), qPrintable(QStringLiteral("página %1: %2").arg(n + 1).arg(ps[i].texto)));
                impresas.insert(ps[i].texto);
            }
        }
        std::multiset<QString> sueltas;
        for (const QString& p : impresas) sueltas.merge(piezasDe(p));
        for (auto it = esperadas.begin(); it != esperadas.end(); it = esperadas.upper_bound(*it))
            QVERIFY2(sueltas.count(*it) >= esperadas.count(*it),
                     qPrintable(QStringLiteral("«%1»: %2 de %3").arg(*it).arg(sueltas.count(*it)).arg(esperadas.count(*it))));
        static const QRegularExpression unas(QStringLiteral("^unas ([0-9.]+) páginas$"));
        const auto m = unas.match(tamano);
        QVERIFY2(m.hasMatch(), qPrintable(tamano));
        const double estimadas = QString(m.captured(1)).remove(QLatin1Char('.')).toDouble();
        QVERIFY2(estimadas <= 1.5 * paginas.size() && paginas.size() <= 1.5 * estimadas,
                 qPrintable(QStringLiteral("%1 estimadas, %2 impresas").arg(estimadas).arg(paginas.size())));
    }();
    return paginas;
}

// Random bits (splitmix64, not linear over GF(2)): a sequence of linear
// complexity about half its length, whose polynomials grow with it.
QString bitsAleatorios(int n) {
    QString sec;
    quint64 x = 2463534242u;
    for (int i = 0; i < n; ++i) {
        quint64 z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        sec += QLatin1Char((z ^ (z >> 31)) & 1 ? '1' : '0');
    }
    return sec;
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
        // IMPRESION_GUARDAR=1 keeps the PDF files, to look at them (pdftoppm -png).
        if (qEnvironmentVariableIsSet("IMPRESION_GUARDAR")) dir.setAutoRemove(false);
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
        // Above the table too, and every group as many times as it is shown.
        comprobarImpresion(&w, ruta("des-entero.pdf"));
    }

    // 2,000 random bits: polynomials of up to 2,500 characters, cells taller
    // than a page's room.
    void unaTablaDeMasseyLargaSeImprimeEnteraYLlenaLasPaginas() {
        TForm07_Massey w;
        w.show();
        w.findChild<QWidget*>("Sec")->setProperty("text", bitsAleatorios(2000));
        pulsar(&w, "Calcular");
        const std::vector<PaginaLeida> paginas = comprobarImpresion(&w, ruta("massey-largo.pdf"));
        if (QTest::currentTestFailed()) return;
        QVERIFY2(paginas.size() <= 300, qPrintable(QString::number(paginas.size())));
        // Landscape, and every page but the last filled to 70 % of its body
        // at least (from the top margin to the page mark).
        const double margen = 15 / 25.4 * 72;
        for (std::size_t n = 0; n + 1 < paginas.size(); ++n) {
            const PaginaLeida& p = paginas[n];
            QVERIFY(p.tamano.width() > p.tamano.height());
            double abajo = 0;
            for (std::size_t i = 0; i + 4 < p.palabras.size(); ++i) abajo = std::max(abajo, p.palabras[i].caja.bottom());
            const double lleno = (abajo - margen) / (p.palabras[p.palabras.size() - 4].caja.top() - margen);
            QVERIFY2(lleno >= 0.7, qPrintable(QStringLiteral("página %1: %2").arg(n + 1).arg(lleno)));
        }
        // "Las primeras N filas" takes the pages the threshold stands for.
        trabajoGrande::umbrales().paginas = 50;
        int primeras = 0;
        trabajoGrande::setPreguntar([&](QWidget*, const trabajoGrande::Pregunta& p) {
            primeras = p.primeras;
            return trabajoGrande::Eleccion::primeras;
        });
        const int impresas = static_cast<int>(paginasDe(imprimirVentana(&w, ruta("massey-primeras.pdf"))).size());
        QVERIFY(primeras > 0);
        QVERIFY2(impresas <= 50 && impresas >= 50 / 1.5, qPrintable(QString::number(impresas)));
    }

    void losPolinomiosDeMasseySeImprimenConSusTerminosEnteros() {
        TForm07_Massey w;
        w.show();
        w.findChild<QWidget*>("Sec")->setProperty("text", bitsAleatorios(120));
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
