#pragma once
// The string grid of the exercises: text cells addressed by (column, row),
// both from 0, with a settable row and column count, column widths, font size
// and an optional fixed header row 0 that does not scroll.
//
// The grid owns its cells. Cells written past the last row or column are kept
// (and read back by cell()) without being shown. Changes reach the view once
// per event-loop pass, so filling thousands of rows costs one relayout.
// Selected cells copy to the clipboard with Ctrl+C as tab-separated text.
// A cell paints only the part of its text its width can show.
#include <QTableView>

#include <functional>
#include <vector>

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

    // Width in pixels of one column; kept across changes of the row count.
    void setColumnWidthPx(int col, int pixels);
    int columnWidthPx(int col) const;

    // Width of every column that was given no width of its own.
    void setDefaultColumnWidth(int pixels);
    int defaultColumnWidth() const;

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

    // Cells never written take their text from this function (for grids whose
    // texts are long and are better produced when they are shown or read).
    void setCellProvider(std::function<QString(int col, int row)> provider);

    // Tab-separated text of the selected cells, rows on separate lines.
    QString selectedText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void scheduleRefresh();
    void refresh();

    StringGridModel* model_;
    std::vector<int> widths_;
    bool refreshPending_ = false;
    bool monospaced_ = false;
};
