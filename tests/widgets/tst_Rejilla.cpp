// SPDX-License-Identifier: GPL-3.0-or-later
// What the student does with a step grid: copy it, open up its columns, read
// a cut cell, and leave it with Tab.
#include "widgets/StringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QMenu>
#include <QToolTip>
#include <QtTest>

#include <cstdlib>

namespace {

// A fixed grid as the number-theory windows have it: a header row, 29 step
// rows of which the first `escritas` are written, and a cell written past the
// last row.
void llenarRejillaFija(StringGrid& g, int escritas) {
    g.setColumnCount(3);
    g.setRowCount(30);
    g.setFixedHeaderRow(true);
    const char* cabeceras[] = {"X", "Atemp", "Mtemp"};
    for (int c = 0; c < 3; ++c) g.setCell(c, 0, cabeceras[c]);
    for (int r = 1; r <= escritas; ++r)
        for (int c = 0; c < 3; ++c) g.setCell(c, r, QString::number(r * 10 + c));
    g.setCell(0, 40, "oculta");  // past the last row: held, not shown, not copied
    QCoreApplication::processEvents();
}

} // namespace

class TestRejilla : public QObject {
    Q_OBJECT
private slots:
    // A copy is what the grid shows: the header row, then the rows down to the
    // last one with text, neither the empty padding rows nor the rows held
    // past a fixed grid's end.
    void copiaCabeceraYFilasEscritas_data() {
        QTest::addColumn<int>("escritas");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("tres filas") << 3 << "X\tAtemp\tMtemp\n10\t11\t12\n20\t21\t22\n30\t31\t32";
        QTest::newRow("ninguna") << 0 << "X\tAtemp\tMtemp";
        QTest::newRow("todas") << 29
                               << "X\tAtemp\tMtemp\n" + [] {
                                      QStringList l;
                                      for (int r = 1; r <= 29; ++r) l << QString("%1\t%2\t%3").arg(r * 10).arg(r * 10 + 1).arg(r * 10 + 2);
                                      return l.join('\n');
                                  }();
    }
    void copiaCabeceraYFilasEscritas() {
        QFETCH(int, escritas);
        QFETCH(QString, esperado);
        StringGrid g;
        llenarRejillaFija(g, escritas);
        QCOMPARE(g.tableText(), esperado);
        g.copyTableAction()->trigger();
        QCOMPARE(QApplication::clipboard()->text(), esperado);
        g.selectAll();  // Ctrl+C on the whole selection is the same copy
        g.show();
        QTest::keySequence(&g, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), esperado);
    }

    void copiaDeUnaSeleccionLlevaSuCabecera() {
        StringGrid g;
        llenarRejillaFija(g, 5);
        g.selectionModel()->select(QItemSelection(g.model()->index(1, 1), g.model()->index(2, 2)),
                                   QItemSelectionModel::Select);
        QCOMPARE(g.selectedText(), QString("Atemp\tMtemp\n21\t22\n31\t32"));
        // Selected empty rows at the bottom are padding: not copied.
        g.clearSelection();
        g.selectionModel()->select(QItemSelection(g.model()->index(3, 0), g.model()->index(20, 0)),
                                   QItemSelectionModel::Select);
        QCOMPARE(g.selectedText(), QString("X\n40\n50"));
    }

    void grandeSeRechazaConMensaje() {
        StringGrid g;
        g.setColumnCount(1);
        g.setRowCount(3);
        g.setCellProvider([](int, int) { return QStringLiteral("x"); });
        g.setCellLengthProvider([](int, int) { return StringGrid::kMaxCopy; });
        QCoreApplication::processEvents();
        QVERIFY_THROWS_EXCEPTION(std::domain_error, g.tableText());
    }

    void menuContextualConSusEntradasYLasDeOtros() {
        StringGrid g;
        llenarRejillaFija(g, 2);
        StringGrid::addContextMenuHook([](StringGrid*, QMenu* m) { m->addAction(QStringLiteral("&Guardar tabla…")); });
        QStringList vistas;
        connect(&g, &StringGrid::contextMenuAboutToShow, this, [&vistas](QMenu* m) {
            for (QAction* a : m->actions()) vistas << a->text();
            QTimer::singleShot(0, m, &QMenu::close);
        });
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), g.viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(g.viewport(), &e);
        QCOMPARE(vistas, (QStringList{"&Copiar", "Copiar &tabla", "&Guardar tabla…"}));
    }

    // Widths: a given width holds at the default font and grows with a larger
    // one; on screen a column widens where its given width would cut its
    // header or a short text (a 17-pixel "Delta" column shows "Delta" whole),
    // while the given width stays the column's recorded width. The other
    // columns open to their header and their longest text; a double click on
    // a divider fits the column, also in a 100,000-row grid.
    void anchosDeColumna() {
        StringGrid g;
        g.setColumnCount(3);
        g.setRowCount(3);
        g.setFixedHeaderRow(true);
        g.setDefaultColumnWidth(20);
        g.setColumnWidthPx(0, 17);
        g.setCell(0, 0, "Delta");
        g.setCell(1, 0, "Una cabecera larga");
        g.setCell(2, 1, "un texto de celda bastante más largo");
        QCoreApplication::processEvents();
        QCOMPARE(g.columnWidthPx(0), 17);
        const QFontMetrics fm(g.font());
        QVERIFY(g.columnWidth(0) >= QFontMetrics(g.horizontalHeader()->font()).horizontalAdvance("Delta"));
        QVERIFY(g.columnWidth(1) >= fm.horizontalAdvance("Una cabecera larga"));
        QVERIFY(g.columnWidth(2) >= fm.horizontalAdvance("un texto de celda bastante más largo"));
        g.setFontPointSize(18);  // a stated size: the given width stays as given, the header still fits
        QCoreApplication::processEvents();
        QCOMPARE(g.columnWidthPx(0), 17);
        QVERIFY(g.columnWidth(0) >= QFontMetrics(g.horizontalHeader()->font()).horizontalAdvance("Delta"));

        StringGrid grande;
        QFont f = grande.font();
        f.setPointSize(18);  // twice the default font
        grande.setFont(f);
        grande.setColumnCount(1);
        grande.setColumnWidthPx(0, 17);
        grande.setRowCount(100'001);
        grande.setCellProvider([](int, int r) { return r == 77'777 ? QString(30, '1') : QString("1"); });
        grande.setCellLengthProvider([](int, int r) -> qsizetype { return r == 77'777 ? 30 : 1; });
        QCoreApplication::processEvents();
        QCOMPARE(grande.columnWidthPx(0), 34);
        // The one 30-digit number among 100,000 rows widens the column on screen.
        QVERIFY(grande.columnWidth(0) >= QFontMetrics(grande.font()).horizontalAdvance(QString(30, '1')));
        grande.resizeColumnToContents(0);  // what the divider's double click does
        QVERIFY(grande.columnWidth(0) >= QFontMetrics(grande.font()).horizontalAdvance(QString(30, '1')));
        QVERIFY(grande.hasGivenColumnWidth(0));
    }

    // The columns are measured again when the texts change, and only then:
    // the step view's moves (rows shown, marks) ask no cell for its length,
    // while a longer text or a new provider still widens its column.
    void medidasSoloCuandoCambianLosTextos() {
        StringGrid g;
        g.setColumnCount(2);
        g.setRowCount(1001);
        g.setFixedHeaderRow(true);
        int preguntas = 0;
        qsizetype largo = 1;
        g.setCellProvider([&largo](int, int r) { return r == 0 ? QString("c") : QString(largo, '1'); });
        g.setCellLengthProvider([&preguntas, &largo](int, int r) -> qsizetype {
            ++preguntas;
            return r == 0 ? 1 : largo;
        });
        g.show();
        QCoreApplication::processEvents();
        QVERIFY(preguntas > 0);
        const int estrecha = g.columnWidth(1);
        preguntas = 0;
        for (int limite : {0, 1, 500, 1000, -1}) g.setShownRowLimit(limite);
        g.setRowMarked(3, true);
        g.setTextMarks({{1, 2, 0, -1}});
        QCoreApplication::processEvents();
        QCOMPARE(preguntas, 0);
        largo = 20;  // the table behind the provider is another one
        g.setCellLengthProvider([&largo](int, int r) -> qsizetype { return r == 0 ? 1 : largo; });
        QCoreApplication::processEvents();
        QVERIFY(g.columnWidth(1) > estrecha);
        g.setCell(0, 5, QString(40, '1'));
        QCoreApplication::processEvents();
        QVERIFY(g.columnWidth(0) >= QFontMetrics(g.font()).horizontalAdvance(QString(40, '1')));
    }

    // Long texts (a polynomial, a long bit string) do not widen their column:
    // it keeps its given width at the natural size and the long-text columns
    // (those holding a long text, and those given a width for one, 100
    // pixels or more) share the room of a wider view, in proportion to their
    // widths, while the short columns and a column the user dragged keep theirs.
    void columnasLargasRepartenElEspacio() {
        StringGrid g;
        g.setColumnCount(4);
        g.setRowCount(3);
        g.setFixedHeaderRow(true);
        const int anchos[] = {17, 100, 50, 60};
        for (int c = 0; c < 4; ++c) g.setColumnWidthPx(c, anchos[c]);
        const QStringList cabecera{"n", "T(D)", "C(D)", "Sn"};
        for (int c = 0; c < 4; ++c) g.setCell(c, 0, cabecera[c]);
        const QString largo = QStringLiteral("1+D1+D2+D3+D5+D8+D13+D21+D34+D55+D89+D144+D233+D377+D610+D987+D1597");
        g.setCell(0, 1, "12");
        g.setCell(1, 1, "1+D1");  // short, in a column given a width for long texts
        g.setCell(2, 2, largo);
        g.setCell(3, 2, "0");
        g.resize(300, 200);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QCoreApplication::processEvents();
        QVERIFY(g.isLongTextColumn(1) && g.isLongTextColumn(2));
        QVERIFY(!g.isLongTextColumn(0) && !g.isLongTextColumn(3));
        auto suma = [&g] {
            int s = 0;
            for (int c = 0; c < 4; ++c) s += g.columnWidth(c);
            return s;
        };
        const int corta0 = g.columnWidth(0), corta3 = g.columnWidth(3);
        QCOMPARE(g.sizeHint().width() - 2 * g.frameWidth() - g.verticalScrollBar()->sizeHint().width(),
                 corta0 + 100 + 50 + corta3);

        g.resize(900, 200);
        QCoreApplication::processEvents();
        QCOMPARE(g.columnWidth(0), corta0);
        QCOMPARE(g.columnWidth(3), corta3);
        QCOMPARE(suma(), g.viewport()->width());
        QVERIFY(g.columnWidth(1) > 100 && g.columnWidth(2) > 50);
        QVERIFY(std::abs(g.columnWidth(1) - 2 * g.columnWidth(2)) <= 2);
        for (int c = 0; c < 4; ++c) QCOMPARE(g.columnWidthPx(c), anchos[c]);

        // The user's width wins: a dragged long column keeps it, the other takes the room.
        g.horizontalHeader()->resizeSection(1, 80);
        g.resize(1000, 200);
        QCoreApplication::processEvents();
        QCOMPARE(g.columnWidth(1), 80);
        QCOMPARE(suma(), g.viewport()->width());

        // Narrowed below the natural widths, every column is back at its own.
        g.resize(120, 200);
        QCoreApplication::processEvents();
        QCOMPARE(g.columnWidth(2), 50);
        QCOMPARE(g.columnWidth(1), 80);
    }

    void celdaCortadaMuestraSuTextoEnUnaAyuda() {
        StringGrid g;
        g.setColumnCount(2);
        g.setRowCount(2);
        g.setColumnWidthPx(0, 30);
        g.setColumnWidthPx(1, 300);
        // A long polynomial keeps its column at the given width, cut.
        const QString polinomio = "1+D1+D2+D3+D5+D8+D13+D21+D34+D55+D89+D144+D233+D377+D610+D987+D1597";
        g.setCell(0, 0, polinomio);
        g.setCell(1, 0, "corto");
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        auto ayudaEn = [&g](int col) {
            QToolTip::hideText();
            for (int i = 0; i < 100 && QToolTip::isVisible(); ++i) QTest::qWait(10);
            const QPoint p = g.visualRect(g.model()->index(0, col)).center();
            QHelpEvent e(QEvent::ToolTip, p, g.viewport()->mapToGlobal(p));
            QApplication::sendEvent(g.viewport(), &e);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(ayudaEn(0), polinomio);
        QCOMPARE(ayudaEn(1), QString());
    }

    // Tab and Shift+Tab go from the grid to the next and previous control.
    void tabuladorSaleDeLaRejilla() {
        QWidget w;
        auto* antes = new QLineEdit(&w);
        auto* g = new StringGrid(&w);
        auto* despues = new QLineEdit(&w);
        auto* capa = new QHBoxLayout(&w);
        capa->addWidget(antes);
        capa->addWidget(g);
        capa->addWidget(despues);
        llenarRejillaFija(*g, 5);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        g->setFocus(Qt::TabFocusReason);
        g->setCurrentIndex(g->model()->index(0, 0));
        QTest::keyClick(g, Qt::Key_Right);  // arrows move inside
        QCOMPARE(g->currentIndex().column(), 1);
        QTest::keyClick(g, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), despues);
        g->setFocus(Qt::TabFocusReason);
        QTest::keyClick(g, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), antes);
    }
};

QTEST_MAIN(TestRejilla)
#include "tst_Rejilla.moc"
