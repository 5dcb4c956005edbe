// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and printing the step tables, the F1 help and the field tooltips,
// driven through real windows.
#include "AbrirVentana.h"
#include "MessageCatcher.h"
#include "des/Form09_DES.h"
#include "numtheory/Form01_Exp.h"
#include "numtheory/Form03_TestPimalidad.h"
#include "platform/Limites.h"
#include "publickey/Form11_RSA.h"
#include "sequences/Form07_Massey.h"
#include "ayudas/Ayudas.h"
#include "salida/Encabezado.h"
#include "salida/Guardado.h"
#include "salida/Impresion.h"
#include "shell/VentanaAyuda.h"
#include "widgets/CampoLargo.h"
#include "shell/Registro.h"
#include "widgets/StringGrid.h"
#include "salida/TablaArchivo.h"
#include "salida/TablaImpresion.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QCheckBox>
#include <QAbstractSpinBox>
#include <QDir>
#include <QSet>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <memory>


namespace {

// Every cell of rows 0 ... filas - 1.
QList<QStringList> celdas(const StringGrid& g) {
    // The row bound comes from tabla::filasConDatos, not from rowCount(), and the files read back
    // are compared with this list. StringGrid takes the column first, while the result is indexed
    // by row and then by column.
    QList<QStringList> t;
    for (int f = 0; f < tabla::filasConDatos(g); ++f) {
        QStringList fila;
        for (int c = 0; c < g.columnCount(); ++c) fila << g.cell(c, f);
        t << fila;
    }
    return t;
}

// A CSV reader for what the writer produces (RFC 4180 quoting, CRLF lines).
QList<QStringList> leerCsv(QString s) {
    // A byte order mark that survived the decoding would stick to the first cell and spoil the
    // comparison with the grid.
    if (s.startsWith(QChar(0xFEFF))) s.remove(0, 1);
    QList<QStringList> filas;
    QStringList fila;
    QString campo;
    // While this is set, commas and line ends belong to the cell; a cell such as "dos\nlineas"
    // therefore stays in one piece.
    bool entreComillas = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (entreComillas) {
            // A doubled quote inside a quoted field stands for one quote. The extra ++i steps over
            // the second, which would otherwise be taken as the closing one: "di ""hola""" comes
            // back as di "hola".
            if (c == '"' && i + 1 < s.size() && s[i + 1] == '"') {
                campo += '"';
                ++i;
            } else if (c == '"') {
                entreComillas = false;
            } else {
                campo += c;
            }
        } else if (c == '"') {
            entreComillas = true;
        } else if (c == ',') {
            fila << campo;
            campo.clear();
        } else if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            // A row is stored only here, on CR followed by LF. A last line without that ending is
            // not returned, so a writer that forgot it would show up as one row too few. A lone CR
            // or LF outside quotes becomes part of the field.
            fila << campo;
            filas << fila;
            fila.clear();
            campo.clear();
            ++i;
        } else {
            campo += c;
        }
    }
    return filas;
}

// The cells of the HTML table, row by row, their entities undone.
QList<QStringList> leerHtml(const QString& s) {
    QList<QStringList> filas;
    // The lazy (.*?) stops at the nearest closing tag, so that neighbouring rows or cells are not
    // swallowed as one. The dot does not match a line feed, which means a row must stand on a
    // single line of the page, and the tags must carry no attributes. Header cells and data cells
    // are both taken.
    static const QRegularExpression tr(QStringLiteral("<tr>(.*?)</tr>")), td(QStringLiteral("<t[hd]>(.*?)</t[hd]>"));
    for (auto m = tr.globalMatch(s); m.hasNext();) {
        QStringList fila;
        const QString contenido = m.next().captured(1);
        for (auto c = td.globalMatch(contenido); c.hasNext();) {
            // Qt's own HTML parser undoes the entities and drops the <wbr> marks, which are markup
            // and not text. The <pre> around the cell keeps runs of spaces and spaces at the ends,
            // which would otherwise be collapsed.
            QTextDocument d;
            d.setHtml(QStringLiteral("<pre>") + c.next().captured(1) + QStringLiteral("</pre>"));
            fila << d.toPlainText();
        }
        filas << fila;
    }
    return filas;
}

// A file that cannot be opened reads as an empty string, so the checks on its contents fail
// instead of the reading itself. PDF files go through here too, although they are not UTF-8 text;
// only ASCII marks are looked for in them.
QString leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A device that keeps only counts: how much was written, and the largest
// single write, which is what the writer holds in memory at once.
class Contador : public QIODevice {
public:
    qint64 total = 0, mayor = 0;
    // Opened at once, because QIODevice refuses writes on a closed device and the writer is handed
    // one ready for use.
    Contador() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Returning n reports the whole block as accepted, so each call counts as one complete write
    // and the bytes themselves are dropped.
    qint64 writeData(const char*, qint64 n) override {
        total += n;
        mayor = std::max(mayor, n);
        return n;
    }
};

// The button must exist under that object name, as the pointer is used unchecked. click() runs
// directly connected handlers before it returns, so the grid can be read straight after; on a
// disabled button it does nothing.
void pulsar(QWidget* w, const char* boton) { w->findChild<QPushButton*>(boton)->click(); }
// Any field, a line edit or a long-text field: through its "text" property,
// which runs its change handlers as typing would.
void escribir(QWidget* w, const char* campo, const QString& texto) { w->findChild<QWidget*>(campo)->setProperty("text", texto); }

// Pract 01 with A, M and N: its table and result sentence.
void exponenciar(QWidget* w, const char* a, const char* m, const char* n) {
    escribir(w, "a", a);
    escribir(w, "m", m);
    escribir(w, "n", n);
    pulsar(w, "Calc_expresion");
}

} // namespace

// QtTest runs the private slots in the order they are declared. They share one temporary folder,
// so each file name must be used with that in mind, and the replaced file chooser and printer
// setup are not put back at the end of a test: a later test that saves or prints through a window
// has to set its own.
class TestTablas : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Only builds the path and creates nothing. The folder and its files are removed when the test
    // object is destroyed.
    QString ruta(const QString& nombre) const { return dir.filePath(nombre); }

    // Saves the window's grid as CSV and as HTML and reads both back.
    void guardaYSeLee(QWidget* w) {
        // A failed check in this helper returns from the helper alone; the calling test carries
        // on, though QtTest still records the failure.
        StringGrid* g = rejillaDe(w);
        QVERIFY(g);
        const auto esperado = celdas(*g);
        // Without this an empty grid would match an empty file and the comparisons below would
        // prove nothing.
        QVERIFY(esperado.size() > 2);
        const QString nombre = w->objectName();
        // guardar returns the error text, so an empty string means the table was saved.
        QCOMPARE(tabla::guardar(*g, encabezado::de(w, registroDe(w)), ruta(nombre + ".csv")), QString());
        QCOMPARE(leerCsv(leer(ruta(nombre + ".csv"))), esperado);
        // The capital letters are deliberate input: the extension must select HTML whatever its
        // case.
        QCOMPARE(tabla::guardar(*g, encabezado::de(w, registroDe(w)), ruta(nombre + ".HTML")), QString());
        const QString html = leer(ruta(nombre + ".HTML"));
        QVERIFY(html.contains(QStringLiteral("<h1>") + w->windowTitle().toHtmlEscaped() + QStringLiteral("</h1>")));
        QCOMPARE(leerHtml(html), esperado);
        // Grids without a fixed header row are left out here, since their first row is data.
        if (g->hasFixedHeaderRow()) QVERIFY(html.contains(QStringLiteral("<thead><tr><th>") + g->cell(0, 0).toHtmlEscaped()));
    }

private slots:
    // When initTestCase fails QtTest runs none of the other tests, which would all fail for want
    // of a folder.
    void initTestCase() { QVERIFY(dir.isValid()); }

    void camposCsvEntreComillasSoloCuandoHaceFalta() {
        // Each pair is a cell and the field expected for it. Two rules combine: commas, quotes,
        // line feeds and spaces at either end call for quotes, and a leading =, +, @ or - gets an
        // apostrophe unless the cell is a number or only dashes. So -1,5 is quoted but has no
        // apostrophe, while the formula with quotes in it receives both.
        const std::pair<const char*, const char*> casos[] = {
            {"", ""},
            {"1+D1+D3", "1+D1+D3"},
            {"00110011 01  (32)", "00110011 01  (32)"},
            {"a,b", "\"a,b\""},
            {"di \"hola\"", "\"di \"\"hola\"\"\""},
            {"dos\nlineas", "\"dos\nlineas\""},
            {" 12", "\" 12\""},
            {"12 ", "\"12 \""},
            {"-2", "-2"},  // numbers stay numbers
            {"-0.250", "-0.250"},
            {"-1,5", "\"-1,5\""},
            {"-", "-"},
            {"-1+2", "'-1+2"},  // typed into the Vigenere text, a sum to a spreadsheet
            {"-----", "-----"},  // the DES table's rule
            {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},  // a typed formula is written as text
            {"+A1", "'+A1"},
            {"@SUM(A1)", "'@SUM(A1)"},
            {"-A1", "'-A1"},
        };
        for (auto [celda, campo] : casos) QCOMPARE(tabla::campoCsv(QString::fromUtf8(celda)), QString::fromUtf8(campo));
        QCOMPARE(tabla::formatoPara("t.htm"), tabla::Formato::html);
        QCOMPARE(tabla::formatoPara("t.Html"), tabla::Formato::html);
        QCOMPARE(tabla::formatoPara("t.csv"), tabla::Formato::csv);
        // CSV is also the format for a name without an extension.
        QCOMPARE(tabla::formatoPara("t"), tabla::Formato::csv);
    }

    void elNombrePropuestoEsElDeSuEntradaDelMenu() {
        const std::pair<const char*, const char*> casos[] = {
            {"Exp", "Algoritmo de exponenciación rápida"},
            {"MCD", "Algoritmo de Euclides para calcular el Maximo Comun Divisor"},
            {"TestPrimalidad", "Test de primalidad de Lehman-Peralta"},
            {"RSA", "Cifrado RSA"},  // the two windows captioned "RSA" differ
            {"CifradoRSAaleatorioPract11b1", "Cifrado RSA aleatorio"},
        };
        // The full circle is checked: from menu entry to record, from record to window, and from
        // the window back to its record through registroDe. The lookup by entry must succeed, as
        // its result is dereferenced at once.
        for (auto [entrada, nombre] : casos) {
            std::unique_ptr<QDialog> w(ayudas::abrir(*registro::porEntrada(QLatin1String(entrada))));
            QCOMPARE(encabezado::nombrePropuesto(w.get(), registroDe(w.get())), QString::fromUtf8(nombre));
        }
    }

    void laTablaDeLehmanPeraltaSeGuardaConCabecera() {
        TForm03_TestPimalidad w;
        w.show();
        // With N = 97 the exponent (N-1)/2 is 48, which is where the "^48 = " expected in the
        // first cell comes from.
        escribir(&w, "n", "97");
        escribir(&w, "fracc", "25");
        pulsar(&w, "Calc_expresion");
        StringGrid* g = rejillaDe(&w);
        QVERIFY(!g->hasFixedHeaderRow());
        QVERIFY(g->cell(0, 0).contains(QStringLiteral("^48 = ")));  // the grid itself keeps no header
        QCOMPARE(tabla::guardar(*g, encabezado::de(&w, registroDe(&w)), ruta("lehman.csv")), QString());
        const auto filas = leerCsv(leer(ruta("lehman.csv")));
        // The file has one row more than the grid: the heading is added on saving, and the grid's
        // own rows start at index 1. That is why guardaYSeLee, which expects file and grid to be
        // equal, does not suit this window.
        QCOMPARE(filas.front(), QStringList{"Base a: a^((N-1)/2) (mod N)"});
        QCOMPARE(filas.mid(1), celdas(*g));
        QCOMPARE(tabla::guardar(*g, encabezado::de(&w, registroDe(&w)), ruta("lehman.html")), QString());
        QVERIFY(leer(ruta("lehman.html")).contains(QStringLiteral("<thead><tr><th>Base a: a^((N-1)/2) (mod N)</th>")));
    }

    void unaPaginaHtmlEscapaLoQueHaceFaltaYDejaPartirLasCeldas() {
        StringGrid g;
        g.setColumnCount(2);
        g.setRowCount(2);
        g.setFixedHeaderRow(true);
        g.setCell(0, 0, QStringLiteral("C(D)"));
        g.setCell(1, 0, QStringLiteral("Salida"));
        g.setCell(0, 1, QStringLiteral("1+D1+D24"));
        // This cell gathers the hard cases: two control characters, one below U+0020 and one in
        // the range U+0080 to U+009F, markup characters, and a comma after which a line may break.
        g.setCell(1, 1, QString(QChar(0x01)) + QStringLiteral("<b>") + QChar(0x9D) + QStringLiteral("&,x"));
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        QVERIFY(tabla::escribir(b, g, {"T", {}, {}, {}}, tabla::Formato::html));
        const QString html = QString::fromUtf8(b.data());
        QVERIFY(html.contains(QStringLiteral("<td>1+<wbr>D1+<wbr>D24</td>")));  // breaks after "+", never inside D24
        // The control characters must appear as numeric references; the two checks that follow
        // make sure that no raw copy is left anywhere in the page.
        QVERIFY(html.contains(QStringLiteral("<td>&#x1;&lt;b&gt;&#x9D;&amp;,<wbr>x</td>")));
        QVERIFY(!html.contains(QChar(0x01)));
        QVERIFY(!html.contains(QChar(0x9D)));
        QVERIFY(html.contains(QStringLiteral("white-space: pre-wrap")));
        // The references and break marks must not alter the contents: read back, the cells equal
        // those of the grid.
        QCOMPARE(leerHtml(html), celdas(g));
    }

    void lasTablasDeVariasVentanasSeGuardanYSeLeen() {
        {
            // Each window lives in a block of its own and is destroyed before the next one opens.
            TForm01_Exp w;
            w.show();
            exponenciar(&w, "3", "5", "7");
            guardaYSeLee(&w);
        }
        {
            // No field is filled in, so the table comes from the sequence the window starts with;
            // the DES window below is used the same way.
            TForm07_Massey w;
            w.show();
            pulsar(&w, "Calcular");
            guardaYSeLee(&w);
        }
        {
            TForm11_RSA w;
            w.show();
            // Accents and the Ø of the grid's texts come back as UTF-8.
            escribir(&w, "Txt_cifr_descifr", QStringLiteral("ÑANDÚ, \"SÍ\""));
            pulsar(&w, "Cifrar");
            guardaYSeLee(&w);
        }
        {
            TForm09_DES w;
            w.show();
            pulsar(&w, "Cifrar");
            guardaYSeLee(&w);
        }
    }

    void unaTablaDeCienMilFilasSeEscribeFilaAFila() {
        TForm07_Massey w;
        w.show();
        QString sec;
        while (sec.size() < 100000) sec += QStringLiteral("1101001");
        // The text grows by 7 characters at a time and stops at 14286 copies, or 100002
        // characters, so the two in excess are cut to get an exact count.
        sec.truncate(100000);
        escribir(&w, "Sec", sec);
        pulsar(&w, "Calcular");
        StringGrid* g = rejillaDe(&w);
        // The header row plus 100001 rows below it, one more than there are digits in the
        // sequence.
        QCOMPARE(g->rowCount(), 100001 + 1);
        for (tabla::Formato formato : {tabla::Formato::csv, tabla::Formato::html}) {
            // A new counter for each format, otherwise the figures of the CSV would hide those of
            // the HTML.
            Contador c;
            QVERIFY(tabla::escribir(c, *g, encabezado::de(&w, registroDe(&w)), formato));
            // Over 100002 rows this is about 20 bytes a row, enough to show that the table really
            // was written before the size of the largest write is judged.
            QVERIFY(c.total > 2'000'000);
            QVERIFY2(c.mayor < 4096, "one write holds a single row, never the whole text");
        }
        // An empty heading will do here, because the column names come from the grid's own first
        // row.
        QCOMPARE(tabla::guardar(*g, {}, ruta("massey.csv")), QString());
        const auto filas = leerCsv(leer(ruta("massey.csv")));
        QCOMPARE(filas.size(), 100002);
        QCOMPARE(filas.front(), (QStringList{"n", "Sn", "Delta", "T(D)", "C(D)", "L", "C*(D)", "x"}));
        // The digits are numbered from 0, so the last of 100000 is 99999.
        QCOMPARE(filas.back()[0], QStringLiteral("99999"));
    }

    void unaCarpetaDondeNoSePuedeEscribirDaUnMensajeYNoDejaNada() {
        // Tests run as root, for whom permission bits stop nothing; a folder
        // that cannot exist does: the "folder" is a regular file.
        QFile archivo(ruta("soy_un_archivo"));
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.close();
        const auto abierta = abrirVentana<TForm01_Exp>("Form01_Exp");
        TForm01_Exp& w = *abierta;
        w.show();
        exponenciar(&w, "3", "5", "7");
        const QString destino = ruta("soy_un_archivo/tabla.csv");
        // Called directly, guardar hands its error back as text; that text is kept to compare with
        // what the window shows.
        const QString error = tabla::guardar(*rejillaDe(&w), {}, destino);
        QVERIFY(error.startsWith(QStringLiteral("ERROR : No se ha podido guardar la tabla en «")));
        QVERIFY(error.contains(QDir::toNativeSeparators(destino)));
        QVERIFY(!QFile::exists(destino));

        // Through the window: the message box shows it, and the folder holds
        // nothing new.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Listing the folder before and after also catches a temporary file left behind under
        // another name, which the check on destino would not see.
        const QStringList antes = QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        // Replaces the file dialog, which would wait for a user. destino is captured by value, so
        // the function stays valid after this test ends.
        guardado::setElegirArchivo([destino](QWidget*) { return destino; });
        // It has to be in place before the key press, since the message box appears while that
        // call is running. The comparison with a list of one also rules out a second message.
        MessageCatcher mensajes;
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(mensajes.texts, QStringList{error});
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), antes);
    }

    void menuDeLaRejillaYAtajosDeLaVentana() {
        const auto abierta = abrirVentana<TForm01_Exp>("Form01_Exp");
        TForm01_Exp& w = *abierta;
        w.show();
        exponenciar(&w, "2", "10", "1000");
        StringGrid* g = rejillaDe(&w);

        // Ctrl+S from a field: the chosen file holds the table; nothing is
        // written when the student cancels.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        guardado::setElegirArchivo([this](QWidget*) { return ruta("atajo.csv"); });
        // The focus is put in a text field to check that the shortcut reaches the window from
        // there and is not kept by the field.
        w.findChild<QWidget*>("a")->setFocus();
        QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(leerCsv(leer(ruta("atajo.csv"))), celdas(*g));
        // An empty path stands for a cancelled dialog.
        guardado::setElegirArchivo([](QWidget*) { return QString(); });
        g->findChild<QAction*>("GuardarTabla")->trigger();

        // Ctrl+P to a PDF file: the caption, the inputs and the result sentence
        // go above the table.
        tabla::Encabezado visto;
        // Stands in for the printer dialog: it directs the output to a PDF file and returns true
        // to let the printing go ahead. It also notes the heading that belongs to the window it
        // receives, for the checks below.
        impresion::setPrepararImpresora([&](QPrinter& p, QWidget* padre) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(ruta("tabla.pdf"));
            visto = encabezado::de(padre, registroDe(padre));
            return true;
        });
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(leer(ruta("tabla.pdf")).startsWith(QStringLiteral("%PDF")));
        QCOMPARE(visto.titulo, QStringLiteral("EXPONENCIACIÓN RÁPIDA"));
        QCOMPARE(visto.datos, (QStringList{"A: 2", "M: 10", "N: 1000"}));
        // 2^10 is 1024, which leaves 24 modulo 1000.
        QCOMPARE(visto.resultado, QStringList{"2^10 (mod 1000)  =  24"});

        // The context menu: the grid's copy entries, then the two table
        // entries, then the row's sub-computations.
        QStringList entradas;
        // The timer is set before the menu opens because the menu runs its own event loop and
        // sendEvent returns only once it has closed. The timer fires inside that loop, reads the
        // entries and closes the menu; without the close the test would hang.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* a : menu->actions())
                if (!a->isSeparator()) entradas << a->text();
            menu->close();
        });
        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5), g->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(g->viewport(), &clic);
        // By now the timer has filled the list, with separators left out; the order of the entries
        // counts as well as their text.
        QCOMPARE(entradas, (QStringList{"&Copiar", "Copiar &tabla", "&Guardar tabla…", "&Imprimir tabla…", "Ver cálculo"}));
    }

    void unaTablaLargaSeImprimeEnVariasPaginas() {
        StringGrid g;
        g.setColumnCount(3);
        g.setFixedHeaderRow(true);
        // One header row and 399 rows of data.
        g.setRowCount(400);
        for (int f = 0; f < 400; ++f)
            for (int c = 0; c < 3; ++c) g.setCell(c, f, f == 0 ? QStringLiteral("col %1").arg(c) : QString::number(f * c));
        g.setCell(2, 5, QString(5000, QChar('x')));  // wraps over many lines
        QPrinter p(QPrinter::HighResolution);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(ruta("larga.pdf"));
        QVERIFY(tabla::imprimir(g, {"Prueba", {"Dato: 1"}, {"Resultado"}}, p));
        const QString pdf = leer(ruta("larga.pdf"));
        // The [^s] keeps out /Type /Pages, the node of the page tree, so that only real pages are
        // counted; at least four are required.
        QVERIFY(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))) > 3);
    }

    void cadaVentanaTieneSuAyudaYCadaCampoSuTooltip() {
        for (const registro::Practica* p : registro::todas()) {
            // The pointer destroys each window at the end of its turn, so they do not pile up on
            // the screen.
            std::unique_ptr<QDialog> w(ayudas::abrir(*p));
            w->show();
            QVERIFY2(QFile::exists(p->ayuda), qPrintable(p->ventana));
            for (QWidget* c : w->findChildren<QWidget*>()) {
                // Fields are recognised by their widget type, not by the record's list, so a field
                // added to a window without a tooltip fails even if nobody registered it. The
                // message names the window and the field.
                const bool campo = qobject_cast<QLineEdit*>(c) || qobject_cast<QPlainTextEdit*>(c) ||
                                   qobject_cast<CampoLargo*>(c) || qobject_cast<QCheckBox*>(c);
                // Fields inside other widgets (a spin box's edit) are not the window's.
                if (campo && c->parentWidget() && !qobject_cast<QAbstractSpinBox*>(c->parentWidget()))
                    QVERIFY2(!c->toolTip().isEmpty(), qPrintable(w->objectName() + "." + c->objectName()));
            }
        }
    }

    void f1AbreLaAyudaDeCadaVentanaYCadaCampoTieneSuAyuda() {
        for (const registro::Practica* f : registro::todas()) {
            QFile pagina(f->ayuda);
            QVERIFY2(pagina.open(QIODevice::ReadOnly), qPrintable(f->ayuda));
            const QString html = QString::fromUtf8(pagina.readAll());
            // Every help page must contain this word, which shows that the file holds a worked
            // example and not just that it exists.
            QVERIFY2(html.contains(QStringLiteral("Ejemplo")), qPrintable(f->ayuda));
            for (const registro::Campo& c : f->campos) QVERIFY(!c.ayuda.isEmpty());
        }
        const registro::Practica& rsa = *registro::porVentana("Form11_RSA");
        std::unique_ptr<QDialog> abierta(ayudas::abrir(rsa));
        QDialog& w = *abierta;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(w.findChild<QWidget*>("Txt_cifr_descifr"), Qt::Key_F1);  // a long-text field
        // The help dialog is looked up as a child of the window, by object name, so it must be
        // created with the window as its parent.
        auto* ayuda = w.findChild<QDialog*>("Ayuda");
        QVERIFY(ayuda);
        QVERIFY(ayuda->isVisible());
        QVERIFY(!ayuda->isModal());  // the student keeps working beside it
        QVERIFY(ayuda->findChild<QTextBrowser*>("TextoAyuda")->toPlainText().contains(QStringLiteral("Ejemplo")));
        QTest::keyClick(w.findChild<QWidget*>("E"), Qt::Key_F1);  // a line edit
        QCOMPARE(w.findChildren<QDialog*>("Ayuda").size(), 1);  // brought to the front, not opened twice
        // The record's tooltip, then the field's limit where it has one.
        for (const registro::Campo& c : rsa.campos)
            QCOMPARE(w.findChild<QWidget*>(c.nombre)->toolTip().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                     c.limite > 0 ? c.ayuda + QLatin1Char(' ') + QString::fromStdString(limites::frase(c.limite, c.unidad)) : c.ayuda);
    }
};

// Creates the QApplication that the windows need and runs the slots. The .moc file is included
// after the class because a Q_OBJECT class defined in a .cpp file needs its generated code
// compiled along with it.
QTEST_MAIN(TestTablas)
#include "tst_Tablas.moc"
