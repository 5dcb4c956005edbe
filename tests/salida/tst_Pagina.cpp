// SPDX-License-Identifier: GPL-3.0-or-later
// The page every printout shares: margins of 15 mm at least, and where the
// pages of a run of pieces break (a row continued after the repeated header,
// a short row moved whole, a heading never last on a page).
#include "salida/Pagina.h"

#include <QPrinter>
#include <QtTest>

namespace {

// The pages as text: pages split by " | ", each part "piece:from-to", a
// repeated header first as "R".
QString comoTexto(const std::vector<pagina::Pagina>& paginas) {
    QStringList ps;
    for (const pagina::Pagina& p : paginas) {
        QStringList ts;
        if (p.repetida > 0) ts << QStringLiteral("R");
        for (const pagina::Tramo& t : p.tramos) ts << QStringLiteral("%1:%2-%3").arg(t.pieza).arg(t.desde).arg(t.hasta);
        ps << ts.join(QLatin1Char(' '));
    }
    return ps.join(QStringLiteral(" | "));
}

} // namespace

using Piezas = std::vector<pagina::Pieza>;
Q_DECLARE_METATYPE(Piezas)

class TestPagina : public QObject {
    Q_OBJECT

private slots:
    void losMargenesSonDeQuinceMilimetrosAlMenos() {
        QPrinter impresora(QPrinter::HighResolution);
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setPageMargins(QMarginsF(2, 30, 3, 4), QPageLayout::Millimeter);
        const pagina::Hoja h = pagina::hoja(impresora);
        const QMarginsF m = impresora.pageLayout().margins(QPageLayout::Millimeter);
        QCOMPARE(m, QMarginsF(15, 30, 15, 15));  // a wider margin the student chose stays
        const QRectF papel = impresora.pageLayout().fullRectPixels(impresora.resolution());
        const double mm = impresora.resolution() / 25.4;  // the paint rectangle is rounded to points
        QVERIFY(qAbs(h.ancho - (papel.width() - 30 * mm)) < mm);
        QVERIFY(h.pie > 0 && h.pie < h.alto / 10);
    }

    // Lines of height 10 on bodies 100 high; a header row of 10 repeated.
    void lasPaginasSeCortanPorLineas_data() {
        QTest::addColumn<Piezas>("piezas");
        QTest::addColumn<QString>("paginas");
        const auto fila = [](int lineas) { return pagina::Pieza{lineas, 10, 0, 10}; };
        pagina::Pieza cabecera{1, 10};
        cabecera.conLaSiguiente = true;
        pagina::Pieza titulo{2, 10};
        titulo.conLaSiguiente = true;
        pagina::Pieza entera = fila(6);
        entera.partible = false;
        QTest::newRow("todo cabe") << Piezas{cabecera, fila(3), fila(6)} << "0:0-1 1:0-3 2:0-6";
        QTest::newRow("una fila sigue en la página siguiente tras la cabecera")
            << Piezas{cabecera, fila(3), fila(12)} << "0:0-1 1:0-3 2:0-6 | R 2:6-12";
        QTest::newRow("una fila corta pasa entera") << Piezas{cabecera, fila(7), fila(3)} << "0:0-1 1:0-7 | R 2:0-3";
        QTest::newRow("ninguna parte queda con menos de dos líneas")
            << Piezas{cabecera, fila(8), fila(4)} << "0:0-1 1:0-8 | R 2:0-4";
        QTest::newRow("la última parte no queda sola")
            << Piezas{cabecera, fila(5), fila(5)} << "0:0-1 1:0-5 2:0-3 | R 2:3-5";
        QTest::newRow("una fila más alta que la página ocupa varias")
            << Piezas{cabecera, fila(25)} << "0:0-1 1:0-9 | R 1:9-18 | R 1:18-25";
        QTest::newRow("ni al partir una fila más alta que la página")
            << Piezas{cabecera, fila(9), fila(10)} << "0:0-1 1:0-9 | R 2:0-8 | R 2:8-10";
        QTest::newRow("un título no queda al pie") << Piezas{fila(8), titulo, cabecera, fila(3)}
                                                   << "0:0-8 | 1:0-2 2:0-1 3:0-3";
        QTest::newRow("lo que no se parte pasa entero") << Piezas{fila(5), entera} << "0:0-5 | R 1:0-6";
        QTest::newRow("una pieza sin líneas ocupa su relleno")
            << Piezas{fila(9), pagina::Pieza{0, 10, 20}} << "0:0-9 | 1:0-0";
    }
    void lasPaginasSeCortanPorLineas() {
        QFETCH(Piezas, piezas);
        QFETCH(QString, paginas);
        const std::vector<pagina::Pagina> hechas = pagina::paginar(piezas, 100);
        QCOMPARE(comoTexto(hechas), paginas);
        // Every part within the body, below the repeated header.
        for (const pagina::Pagina& p : hechas)
            for (const pagina::Tramo& t : p.tramos) {
                QVERIFY(t.y >= p.repetida);
                QVERIFY(t.y + piezas[t.pieza].alto(t.hasta - t.desde) <= 100);
            }
    }
};

QTEST_MAIN(TestPagina)
#include "tst_Pagina.moc"
