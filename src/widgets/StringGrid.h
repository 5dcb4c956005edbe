// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The string grid of the exercises: text cells addressed by (column, row),
// both from 0, with a settable row and column count, column widths, font size
// and an optional fixed header row 0 that does not scroll.
//
// The grid owns its cells. Cells written past the last row or column are kept
// (and read back by cell()) without being shown. Changes reach the view once
// per event-loop pass, so filling thousands of rows costs one relayout.
// A cell paints only the part of its text its width can show; a cell cut by
// its column shows its whole text as a tooltip.
//
// Columns: the user resizes them, and a double click on a header divider fits
// the column to its content. A width given by setColumnWidthPx() holds at the
// default 9-point font and grows in proportion to a larger grid font; the
// other columns are as wide as their header and their longest text (within a
// cap), measured from the texts' lengths, so a grid of 100,000 rows lays out
// no cell to find its widths.
//
// Copy (Ctrl+C, context menu "&Copiar" and "Copiar &tabla"): tab-separated
// text, the header row first where the grid has one, then the shown rows
// down to the last one that holds any text. Other modules add their own
// entries to the context menu through contextMenuAboutToShow / addContextMenuHook.
//
// Tab and Shift+Tab leave the grid for the next and previous control; the
// arrow keys move inside it.
#include <QTableView>

#include <functional>
#include <utility>
#include <vector>

class QMenu;
class QPainter;
class StringGridModel;

class StringGrid : public QTableView {
    Q_OBJECT
    // Design-time settings, so that a form (.ui) can give them.
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(int columnCount READ columnCount WRITE setColumnCount)
    Q_PROPERTY(bool fixedHeaderRow READ hasFixedHeaderRow WRITE setFixedHeaderRow)
    Q_PROPERTY(int fontPointSize READ fontPointSize WRITE setFontPointSize)
    Q_PROPERTY(bool monospaced READ isMonospaced WRITE setMonospaced)
    Q_PROPERTY(int defaultColumnWidth READ defaultColumnWidth WRITE setDefaultColumnWidth)
public:
    explicit StringGrid(QWidget* parent = nullptr);
    ~StringGrid() override;

    Q_INVOKABLE int rowCount() const;
    Q_INVOKABLE int columnCount() const;
    Q_INVOKABLE QString cell(int col, int row) const;
    Q_INVOKABLE void setCell(int col, int row, const QString& text);

    void setRowCount(int rows);
    void setColumnCount(int columns);

    // Row 0 drawn as a fixed heading above the scrolling rows.
    void setFixedHeaderRow(bool fixed);
    bool hasFixedHeaderRow() const;

    // Width of one column, in pixels at the default font (followFont) or on
    // screen as given; kept across changes of the row count. columnWidthPx()
    // is that width at the grid's font (or the width the user dragged the
    // column to), and the least the column has on screen: a column widens on
    // screen where that width would cut its header or a short text (a number,
    // a bit, a "(32)"-style note), and the columns holding long texts share
    // the room a wider view has beyond the columns' widths.
    void setColumnWidthPx(int col, int pixels, bool followFont = true);
    // A length in pixels at the default font, as this grid's font draws it.
    int scaledPx(int pixels) const;
    int columnWidthPx(int col) const;
    bool hasGivenColumnWidth(int col) const;
    // A column holding a text too long to widen for (a polynomial, a long bit
    // string, the trace).
    bool isLongTextColumn(int col) const;

    // Texts as wide as the short results each column will hold (empty where
    // nothing is known), so that the grid, and its window, open as wide as
    // those results need and do not widen when they appear. A column is never
    // narrower on screen than its sample, nor than one digit.
    void setSampleRow(const QStringList& texts);

    // Least width of every column that was given no width of its own (it
    // widens to its header and its texts).
    void setDefaultColumnWidth(int pixels);
    int defaultColumnWidth() const;

    // The grid font's point size; a size set here is kept whatever the
    // application font is.
    void setFontPointSize(int points);
    int fontPointSize() const;
    void setMonospaced(bool monospaced);
    bool isMonospaced() const;

    // Growing grid: writes the cells into the empty bottom row (row count - 1)
    // and adds a new empty row below it. After the last step, finishGrowing()
    // removes that spare row, so the grid ends with exactly the rows written.
    void writeGrowingRow(const QStringList& cells);
    void finishGrowing();

    // Writes an empty text into every cell of rows first ... last, all columns,
    // and takes away their marks.
    void clearRows(int first, int last);

    // A marked row is drawn on a light orange background, its texts unchanged.
    // Rows that leave the grid (a smaller row count) lose their marks.
    void setRowMarked(int row, bool marked);
    bool isRowMarked(int row) const;

    // The step view: the view shows only the first `rows` rows under the
    // header (-1: every row). Cells, copies, saving and printing keep the
    // whole table; the change reaches the view at once.
    void setShownRowLimit(int rows);
    int shownRowLimit() const;

    // Marks of the step view: a cell, or a range [from, to) of its text (to
    // below 0: up to its end), drawn under a translucent highlight. They
    // belong to the view alone: cells, copies and the model are untouched.
    struct TextMark {
        int col = 0;
        int row = 0;
        qsizetype from = 0;
        qsizetype to = -1;
    };
    void setTextMarks(std::vector<TextMark> marks);
    const std::vector<TextMark>& textMarks() const { return marks_; }
    // The marks of the cell shown at `index`, as ranges of its text.
    std::vector<std::pair<qsizetype, qsizetype>> marksAt(const QModelIndex& index) const;
    // Draws a mark over `area` (after the cell itself has been drawn).
    static void paintMark(QPainter* painter, const QRectF& area, const QPalette& palette);

    // Cells never written take their text from this function (for grids whose
    // texts are long and are better produced when they are shown or read).
    void setCellProvider(std::function<QString(int col, int row)> provider);
    // The length of a provided cell's text, without producing the text (for
    // widths, tooltips and the copy limit).
    void setCellLengthProvider(std::function<qsizetype(int col, int row)> provider);

    // The last row (below the header) that holds any text; the header row, or
    // -1 without one, when none does.
    int lastRowWithText() const;

    // Copies: the header row, then the selected cells (selectedText) or every
    // column (tableText) of the shown rows down to the last non-empty one.
    QString selectedText() const;
    QString tableText() const;
    // The same put on the clipboard; a copy of more than kMaxCopy characters
    // is refused with a message.
    void copySelection();
    void copyTable();
    static constexpr qsizetype kMaxCopy = 100'000'000;

    // Context menu: "&Copiar" and "Copiar &tabla", then whatever the hooks
    // and the signal's receivers add. A hook applies to every grid.
    static void addContextMenuHook(std::function<void(StringGrid* grid, QMenu* menu)> hook);
    QAction* copyTableAction() const { return copyTableAction_; }
    // The model row the open context menu was asked for: the row under the
    // mouse, or the current row when the keyboard opened it (-1: none).
    int contextMenuRow() const { return contextMenuRow_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int sizeHintForColumn(int column) const override;

signals:
    // Emitted with the context menu built, before it is shown.
    void contextMenuAboutToShow(QMenu* menu);
    // The step view's marks changed (a grid that draws its own cells may
    // scroll them into view).
    void textMarksChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // `content`: cells, counts or providers changed, so the columns are
    // measured again.
    void scheduleRefresh(bool content = true);
    void refresh();
    void applyWidths();
    void remeasure();
    void measureContent();
    bool measuredFresh() const;
    int columnTextWidth(int col) const;
    void layOutWidths();
    int targetWidth(int col) const;
    int naturalWidth(int col) const;
    bool isUserSized(int col) const;
    double fontScale() const;
    qsizetype cellLength(int col, int row) const;
    int lastFilledRow(int firstCol, int lastCol) const;
    int textWidth(int col, int firstRow, int lastRow) const;
    QString copyText(bool selection) const;
    void toClipboard(bool selection);
    bool showCutTip(const QPoint& globalPos, const QString& text, int room);

    StringGridModel* model_;
    std::vector<int> widths_;       // given widths at the default font, -1 where none
    std::vector<bool> userSized_;   // columns the user resized
    std::vector<bool> fixedPx_;     // given widths that do not follow the font
    std::vector<int> contentWidth_; // what the header and the short texts need, per shown column
    std::vector<bool> longText_;    // shown columns holding a long text
    std::vector<int> columnWidth_;  // the longest text of each shown column, header included
    bool contentStale_ = true;      // the measures above are out of date
    QFont measuredFont_, measuredHeaderFont_;  // the fonts they were taken at
    QStringList sample_;            // see setSampleRow()
    int floorWidth_ = 64;
    bool refreshPending_ = false;
    bool monospaced_ = false;
    bool statedFont_ = false;
    bool applying_ = false;
    QAction* copyAction_;
    QAction* copyTableAction_;
    int contextMenuRow_ = -1;
    std::vector<TextMark> marks_;
};
