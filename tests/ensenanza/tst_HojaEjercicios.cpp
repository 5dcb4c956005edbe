// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise sheets, read back from the PDF file they print to: every
// statement with its sentence and values, the inputs as the windows label
// them, the margins, the answer columns' widths and no table across a page.
#include "MessageCatcher.h"
#include "ayudas/Ayudas.h"
#include "ensenanza/HojaEjercicios.h"
#include "salida/Pagina.h"
#include "shell/Registro.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

// A word pdftotext read, with its box in points and its page (from 0).
struct Palabra {
    QString texto;
    QRectF caja;
    int pagina = 0;
};

struct Leido {
    std::vector<Palabra> palabras;
    std::vector<QSizeF> paginas;
    QStringList textos;  // each page's text, its lines in reading order

    QString pagina(int p) const { return p < textos.size() ? textos[p] : QString(); }
    QString todo() const { return textos.join(' '); }
};

// The sheet is read back with poppler's pdftotext, a program of the host: a
// build for another system (Windows, under Wine) cannot start it.
bool hayPdftotext() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

// "fi", "ffi", … as their letters.
QString sinLigaduras(QString t) {
    for (char16_t c = 0xFB00; c <= 0xFB06; ++c) t.replace(QChar(c), QString(QChar(c)).normalized(QString::NormalizationForm_KC));
    return t;
}

Leido leer(const QString& pdf) {
    QProcess p;
    // The words' boxes, then the pages' texts (where a printed "fi" is read
    // as its ligature).
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    Leido l;
    if (!p.waitForFinished(60000)) return l;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression pagina(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    static const QRegularExpression palabra(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (const QString& trozo : html.split(QStringLiteral("</page>"))) {
        const auto m = pagina.match(trozo);
        if (!m.hasMatch()) continue;
        const int n = static_cast<int>(l.paginas.size());
        l.paginas.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
        for (auto it = palabra.globalMatch(trozo); it.hasNext();) {
            const auto w = it.next();
            QTextDocument d;
            d.setHtml(w.captured(5));
            l.palabras.push_back({d.toPlainText(),
                                  QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                         QPointF(w.captured(3).toDouble(), w.captured(4).toDouble())),
                                  n});
        }
    }
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (texto.waitForFinished(60000))
        l.textos = sinLigaduras(QString::fromUtf8(texto.readAllStandardOutput())).split(QLatin1Char('\f'));
    return l;
}

std::unique_ptr<QDialog> abrir(const registro::Practica& r) { return std::unique_ptr<QDialog>(ayudas::abrir(r)); }

// Prints `hoja` to a PDF file in `dir` and reads it back.
Leido imprimirYLeer(const hoja_ejercicios::Hoja& hoja, const QTemporaryDir& dir, std::vector<hoja_ejercicios::TablaColocada>* colocadas) {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("hoja.pdf"));
    impresora.setOutputFileName(pdf);
    if (!hoja_ejercicios::imprimir(hoja, impresora, colocadas)) return {};
    return leer(pdf);
}

QString sinBlancos(QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); }

constexpr double kMargenPt = pagina::kMargenMm * 72 / 25.4;

// Every word inside the 15 mm margins.
void dentroDeLosMargenes(const Leido& l) {
    for (const Palabra& w : l.palabras) {
        const QSizeF pagina = l.paginas[static_cast<std::size_t>(w.pagina)];
        const QRectF dentro(kMargenPt - 0.5, kMargenPt - 0.5, pagina.width() - 2 * kMargenPt + 1, pagina.height() - 2 * kMargenPt + 1);
        QVERIFY2(dentro.contains(w.caja), qPrintable(w.texto));
    }
}

// The page a text starts on, not followed by a digit (-1: none); `desde`,
// the first page looked at.
int paginaDe(const Leido& l, const QString& texto, int desde = 0) {
    const QRegularExpression e(QRegularExpression::escape(texto) + QStringLiteral("(?!\\d)"));
    for (int p = desde; p < static_cast<int>(l.textos.size()); ++p)
        if (l.pagina(p).contains(e)) return p;
    return -1;
}

} // namespace

class TestHojaEjercicios : public QObject {
    Q_OBJECT

private slots:
    // Over every window with numbered exercises: each statement says what
    // to do with its values and gives every input as the window labels it
    // (a check box as "sí" or "no"); the solutions follow from a page of
    // their own; every table and its heading are on one page; nothing
    // prints inside the margins.
    void cadaHojaDiceQueHacerConSusDatos() {
        if (!hayPdftotext()) QSKIP("pdftotext is not available to this build: the sheet is not read back");
        MessageCatcher mensajes;
        int hojas = 0;
        for (const registro::Practica* r : registro::todas()) {
            if (!r->practica || !r->practica->ejercicio) continue;
            ++hojas;
            auto w = abrir(*r);
            QVERIFY(w);
            // Enough exercises for page breaks between them.
            auto s = hoja_ejercicios::seccion(w.get(), 12, 6);
            QVERIFY2(s, qPrintable(r->ventana));
            // A window that gives no sentence of its own gets the general one.
            if (!r->practica->enunciado) qWarning("%s: the sheet's general sentence", qPrintable(r->ventana));
            for (const hoja_ejercicios::Ejercicio& e : s->ejercicios) {
                QVERIFY2(!e.enunciado.isEmpty() && e.tabla, qPrintable(r->ventana));
                for (const QString& d : e.datos) {
                    const QString nombre = d.section(QStringLiteral(": "), 0, 0);
                    for (const registro::Campo& c : r->campos)
                        if (c.etiqueta == nombre)
                            if (const auto* b = w->findChild<QAbstractButton*>(c.nombre); b && b->isCheckable())
                                QVERIFY2(d.endsWith(QStringLiteral(": sí")) || d.endsWith(QStringLiteral(": no")), qPrintable(d));
                }
            }
            hoja_ejercicios::Hoja hoja;
            hoja.secciones.push_back(*s);
            QTemporaryDir dir;
            std::vector<hoja_ejercicios::TablaColocada> colocadas;
            const Leido l = imprimirYLeer(hoja, dir, &colocadas);
            QVERIFY2(!l.paginas.empty(), qPrintable(r->ventana));
            dentroDeLosMargenes(l);
            const int soluciones = paginaDe(l, QStringLiteral("Soluciones"));
            QVERIFY2(soluciones > 0 && !l.pagina(soluciones - 1).contains(QStringLiteral("Soluciones")), qPrintable(r->ventana));
            QCOMPARE(colocadas.size(), 2 * s->ejercicios.size());
            for (const hoja_ejercicios::TablaColocada& t : colocadas) {
                const hoja_ejercicios::Ejercicio& e = s->ejercicios[static_cast<std::size_t>(t.ejercicio)];
                const QString titulo = QStringLiteral("Ejercicio nº %1").arg(e.numero);
                const int pagina = paginaDe(l, titulo, t.solucion ? soluciones : 0);
                QVERIFY2(pagina == t.primeraPagina, qPrintable(r->ventana + titulo));
                // Only a table taller than a page goes on over the next: it
                // starts a page with its exercise (or the window's heading).
                if (t.ultimaPagina != t.primeraPagina) {
                    const QString arriba = l.pagina(pagina).trimmed();
                    QVERIFY2(arriba.startsWith(titulo) || arriba.startsWith(s->titulo) || arriba.startsWith(QStringLiteral("Soluciones")),
                             qPrintable(r->ventana + titulo));
                }
                // The statement's sentence and values, read back on the page.
                // (pdftotext may join words set close together: blanks are
                // left out of the comparison.)
                const QString texto = sinBlancos(l.pagina(pagina));
                QVERIFY2(texto.contains(sinBlancos(e.enunciado)), qPrintable(e.enunciado + " / " + texto));
                for (const QString& d : e.datos) QVERIFY2(texto.contains(sinBlancos(d)), qPrintable(d + " / " + texto));
                if (t.solucion)
                    for (const QString& res : e.resultados) QVERIFY2(sinBlancos(l.todo()).contains(sinBlancos(res)), qPrintable(r->ventana + ": " + res));
            }
        }
        QVERIFY(hojas > 0);
        QCOMPARE(mensajes.texts, QStringList{});
    }

    // What the statements need that the inputs typed do not say: Massey's
    // continuation, left empty, is the sequence's length; RSA's and DES's
    // check boxes read "no", not "0".
    void losDatosSonLosQueElCalculoUsa() {
        const struct {
            const char* ventana;
            QString dato;
        } casos[] = {
            {"Form07_Massey", QStringLiteral("Bits de la continuación: ")},
            {"Form11_RSA", QStringLiteral("J - 1: ")},
            {"Form09_DES", QStringLiteral("Entrada hexadecimal: no")},
        };
        for (const auto& c : casos) {
            const registro::Practica* r = registro::porVentana(QString::fromLatin1(c.ventana));
            QVERIFY(r);
            auto w = abrir(*r);
            const auto s = hoja_ejercicios::seccion(w.get(), 3, 1);
            QVERIFY(s);
            const QStringList& datos = s->ejercicios.front().datos;
            const auto dato = std::find_if(datos.begin(), datos.end(), [&](const QString& d) { return d.startsWith(c.dato); });
            QVERIFY2(dato != datos.end(), qPrintable(datos.join(" | ")));
            const QString valor = dato->mid(dato->indexOf(QStringLiteral(": ")) + 2);
            QVERIFY2(valor == QStringLiteral("sí") || valor == QStringLiteral("no") || valor.toInt() > 0, qPrintable(*dato));
        }
    }

    // Each answer column is wider than the widest value of its solution,
    // with room to write it: the next column's header starts beyond it.
    // (A table wider than the page gives its widest columns the room in
    // lines instead: DES's rounds.)
    void lasColumnasDejanSitioParaEscribir() {
        if (!hayPdftotext()) QSKIP("pdftotext is not available to this build: the sheet is not read back");
        for (const char* ventana : {"Form11_RSA", "Form01_Exp", "Form07_Massey"}) {
            const registro::Practica* r = registro::porVentana(QString::fromLatin1(ventana));
            QVERIFY(r);
            auto w = abrir(*r);
            auto s = hoja_ejercicios::seccion(w.get(), 40, 1);
            QVERIFY(s);
            const hoja_ejercicios::Tabla& t = *s->ejercicios.front().tabla;
            hoja_ejercicios::Hoja hoja;
            hoja.secciones.push_back(*s);
            QTemporaryDir dir;
            const Leido l = imprimirYLeer(hoja, dir, nullptr);
            // The header words' boxes on the statement's page, and every
            // word of the solution's page by its text.
            const auto primera = [&](const QString& texto, int pagina) -> const Palabra* {
                for (const Palabra& p : l.palabras)
                    if (p.pagina == pagina && p.texto == texto) return &p;
                return nullptr;
            };
            const int soluciones = paginaDe(l, QStringLiteral("Soluciones"));
            for (qsizetype c = 0; c + 1 < t.cabecera.size(); ++c) {
                const Palabra* esta = primera(t.cabecera[c].section(' ', 0, 0), 0);
                const Palabra* siguiente = primera(t.cabecera[c + 1].section(' ', 0, 0), 0);
                QVERIFY2(esta && siguiente, qPrintable(t.cabecera.join(" | ")));
                double ancho = 0;
                bool escrita = false;
                for (std::size_t f = 0; f < t.solucion.size(); ++f) {
                    escrita = escrita || t.enunciado[f][c].isEmpty();
                    for (const QString& palabra : t.solucion[f][c].split(' ', Qt::SkipEmptyParts))
                        if (const Palabra* p = primera(palabra, soluciones)) ancho = std::max(ancho, p->caja.width());
                }
                if (!escrita) continue;
                QVERIFY2(ancho > 0, qPrintable(t.cabecera[c]));
                QVERIFY2(siguiente->caja.left() - esta->caja.left() >= 1.4 * ancho,
                         qPrintable(QStringLiteral("%1 %2: %3 pt for %4 pt").arg(ventana, t.cabecera[c]).arg(siguiente->caja.left() - esta->caja.left()).arg(ancho)));
            }
        }
    }

    // Characters that do not print are written as their codes; the rest
    // stays as it is.
    void loQueNoSeImprimeSeEscribeComoCodigo() {
        const struct {
            QString texto, impreso;
        } casos[] = {
            {QStringLiteral("ABC"), QStringLiteral("ABC")},
            {QStringLiteral("A\rB"), QStringLiteral("A<13>B")},
            {QString(QChar(0)) + QStringLiteral("x\x7f"), QStringLiteral("<0>x<127>")},
            {QStringLiteral("Ñ€ ü"), QStringLiteral("Ñ€ ü")},
            {QString(QChar(0x81)), QStringLiteral("<129>")},
            {QStringLiteral("a\tb"), QStringLiteral("a<9>b")},
        };
        for (const auto& c : casos) QCOMPARE(hoja_ejercicios::imprimible(c.texto), c.impreso);
    }
};

QTEST_MAIN(TestHojaEjercicios)
#include "tst_HojaEjercicios.moc"
