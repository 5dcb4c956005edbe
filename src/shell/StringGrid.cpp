/*
 * Keeps a table of texts whose real size can run ahead of the size the view knows. Setters change
 * the model at once and queue one refresh(); changes made before the event loop runs it share that
 * pass. refresh() compares the real counts with the published ones: a difference resets the model
 * and puts the column widths back, otherwise the cells are just announced as changed. Reading a
 * cell therefore gives the new text immediately, while the screen follows later. With a header
 * row, grid row 0 goes to the horizontal header and view row n is grid row n + 1.
 */
#include "shell/StringGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <map>

// Holds the cells. The view sees a snapshot of the row and column counts that
// is brought up to date by StringGrid::refresh(), so the view never reads a
// count it was not told about.
class StringGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rows = 1;
    int columns = 1;
    bool header = false;
    std::vector<std::vector<QString>> cells;  // cells[row][col], may exceed the counts
    // Grows together with cells. It tells a cell written with an empty text, which stays empty,
    // from one never written, which is left to the provider.
    std::vector<std::vector<bool>> written;
    std::function<QString(int, int)> provider;
    std::vector<bool> marked;  // rows drawn on a marking background
    QBrush markBrush;

    // Counts last announced to the view. They change only in publishCounts(), before the model is
    // attached or inside a reset.
    int shownRows = 0;
    int shownColumns = 0;

    // Positions outside the stored cells, negative ones included, also fall through to the
    // provider, so it must cope with any column and row.
    QString cell(int col, int row) const {
        if (row >= 0 && col >= 0 && static_cast<std::size_t>(row) < cells.size()) {
            const auto& r = cells[static_cast<std::size_t>(row)];
            if (static_cast<std::size_t>(col) < r.size() && written[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)])
                return r[static_cast<std::size_t>(col)];
        }
        return provider ? provider(col, row) : QString();
    }

    // Each row grows to its own length: writing column 3, row 5 into an empty store makes rows 0
    // to 5, with four cells in row 5 and none in the others. The indexes must not be negative,
    // since the casts would turn them into huge sizes.
    void setCell(int col, int row, const QString& text) {
        const auto r = static_cast<std::size_t>(row), c = static_cast<std::size_t>(col);
        if (cells.size() <= r) {
            cells.resize(r + 1);
            written.resize(r + 1);
        }
        if (cells[r].size() <= c) {
            cells[r].resize(c + 1);
            written[r].resize(c + 1, false);
        }
        cells[r][c] = text;
        written[r][c] = true;
    }

    int bodyOffset() const { return header ? 1 : 0; }
    // The bound matters for a grid with a header and a row count of 0, which would otherwise give
    // -1.
    int viewRows() const { return std::max(0, rows - bodyOffset()); }

    void publishCounts() {
        shownRows = viewRows();
        shownColumns = columns;
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : shownRows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : shownColumns; }

    // The vector may be shorter than the grid; rows past its end are unmarked.
    bool isMarked(int row) const { return row >= 0 && static_cast<std::size_t>(row) < marked.size() && marked[static_cast<std::size_t>(row)]; }

    QVariant data(const QModelIndex& index, int role) const override {
        // Marks are kept by grid row: under a header, view row 2 looks up mark 3.
        if (index.isValid() && role == Qt::BackgroundRole && isMarked(index.row() + bodyOffset())) return markBrush;
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        return cell(index.column(), index.row() + bodyOffset());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Horizontal && header) return cell(section, 0);
        return {};
    }

    // The counts must change between the begin and end calls, so that the view discards its old
    // indexes before it reads the new size.
    void announceReset() {
        beginResetModel();
        publishCounts();
        endResetModel();
    }
    void announceCells() {
        // An empty table has no valid corner indexes to announce.
        if (shownRows > 0 && shownColumns > 0) emit dataChanged(index(0, 0), index(shownRows - 1, shownColumns - 1));
        if (shownColumns > 0) emit headerDataChanged(Qt::Horizontal, 0, shownColumns - 1);
    }
};

namespace {

// Lays out only as much of a cell's text as its width can show, so a cell
// holding hundreds of thousands of characters paints as fast as a short one.
class DelegadoRecortado : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcion, indice);
        // A cell 80 pixels wide keeps at most 81 characters.
        const qsizetype visibles = std::max(0, opcion->rect.width()) + 1;  // no character is narrower than a pixel
        if (opcion->text.size() > visibles) opcion->text.truncate(visibles);
    }
};

} // namespace

StringGrid::StringGrid(QWidget* parent) : QTableView(parent), model_(new StringGridModel(this)) {
    // Done before the view gets the model, so it starts with one row and one column and needs no
    // reset.
    model_->publishCounts();
    setModel(model_);
    setItemDelegate(new DelegadoRecortado(this));
    verticalHeader()->hide();
    horizontalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    // A font sized in pixels has a point size of -1; 9 points are used then.
    setFontPointSize(font().pointSize() > 0 ? font().pointSize() : 9);
}

StringGrid::~StringGrid() = default;

int StringGrid::rowCount() const { return model_->rows; }
int StringGrid::columnCount() const { return model_->columns; }
QString StringGrid::cell(int col, int row) const { return model_->cell(col, row); }

void StringGrid::setCell(int col, int row, const QString& text) {
    if (col < 0 || row < 0) return;
    model_->setCell(col, row, text);
    scheduleRefresh();
}

void StringGrid::setRowCount(int rows) {
    model_->rows = std::max(0, rows);
    // A row that leaves the grid loses its mark: a later run writing that row
    // again starts unmarked.
    if (model_->marked.size() > static_cast<std::size_t>(model_->rows)) model_->marked.resize(static_cast<std::size_t>(model_->rows));
    scheduleRefresh();
}

void StringGrid::setRowMarked(int row, bool marked) {
    if (row < 0) return;
    const auto r = static_cast<std::size_t>(row);
    if (model_->marked.size() <= r) {
        // Nothing is stored for this row, so it is already unmarked.
        if (!marked) return;
        model_->marked.resize(r + 1, false);
    }
    model_->marked[r] = marked;
    // A default brush has style 0 (no brush), so the colour is set with the first call that gets
    // here.
    if (!model_->markBrush.style()) model_->markBrush = QBrush(QColor(255, 214, 153));  // light orange
    scheduleRefresh();
}

bool StringGrid::isRowMarked(int row) const { return model_->isMarked(row); }

void StringGrid::setColumnCount(int columns) {
    model_->columns = std::max(0, columns);
    scheduleRefresh();
}

// On a grid showing 5 rows this leaves 4 view rows, so the queued refresh takes the reset path.
void StringGrid::setFixedHeaderRow(bool fixed) {
    model_->header = fixed;
    horizontalHeader()->setVisible(fixed);
    scheduleRefresh();
}

bool StringGrid::hasFixedHeaderRow() const { return model_->header; }

void StringGrid::setColumnWidthPx(int col, int pixels) {
    if (col < 0) return;
    // -1 stands for a column without a width of its own.
    if (widths_.size() <= static_cast<std::size_t>(col)) widths_.resize(static_cast<std::size_t>(col) + 1, -1);
    widths_[static_cast<std::size_t>(col)] = pixels;
    // The width of a column not shown yet waits in widths_ until refresh() applies it.
    if (col < model_->shownColumns) setColumnWidth(col, pixels);
}

int StringGrid::columnWidthPx(int col) const {
    if (col >= 0 && static_cast<std::size_t>(col) < widths_.size() && widths_[static_cast<std::size_t>(col)] >= 0)
        return widths_[static_cast<std::size_t>(col)];
    return columnWidth(col);
}

void StringGrid::setDefaultColumnWidth(int pixels) {
    horizontalHeader()->setDefaultSectionSize(pixels);
    // Columns that already exist and were given no width of their own follow.
    for (int c = 0; c < model_->shownColumns; ++c)
        if (static_cast<std::size_t>(c) >= widths_.size() || widths_[static_cast<std::size_t>(c)] < 0) setColumnWidth(c, pixels);
}

int StringGrid::defaultColumnWidth() const { return horizontalHeader()->defaultSectionSize(); }

namespace {

void aplicarFuente(StringGrid* grid, const QFont& f) {
    grid->setFont(f);
    grid->horizontalHeader()->setFont(f);
    grid->verticalHeader()->setMinimumSectionSize(1);
    // With the style's larger minimum, narrow columns could not take the width asked for.
    grid->horizontalHeader()->setMinimumSectionSize(1);
    // A font 15 pixels high gives rows of 21.
    grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 6);
}

} // namespace

void StringGrid::setFontPointSize(int points) {
    QFont f = font();
    f.setPointSize(points);
    aplicarFuente(this, f);
}

int StringGrid::fontPointSize() const { return font().pointSize(); }

void StringGrid::setMonospaced(bool monospaced) {
    monospaced_ = monospaced;
    QFont f = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QApplication::font();
    // Both source fonts bring their own size, so the grid's current one is carried over.
    f.setPointSize(font().pointSize());
    if (monospaced) f.setStyleHint(QFont::Monospace);
    aplicarFuente(this, f);
}

bool StringGrid::isMonospaced() const { return monospaced_; }

// With a header and one blank row (count 2), the first call fills row 1 and sets the count to 3,
// the second fills row 2 and sets it to 4; finishGrowing() then leaves 3. A list shorter than the
// column count leaves the remaining cells of the row as they were.
void StringGrid::writeGrowingRow(const QStringList& cells) {
    const int fila = std::max(0, model_->rows - 1);
    for (int c = 0; c < cells.size(); ++c) model_->setCell(c, fila, cells[c]);
    setRowCount(fila + 2);
}

// Takes one row away at each call, whether or not it is blank, so it belongs once at the end of a
// run.
void StringGrid::finishGrowing() { setRowCount(model_->rows - 1); }

// `last` is included and not limited to the row count, so texts kept below the visible rows can be
// erased too. The blanks count as written: the provider is no longer asked for these cells.
void StringGrid::clearRows(int first, int last) {
    for (int r = std::max(0, first); r <= last; ++r) {
        if (model_->isMarked(r)) model_->marked[static_cast<std::size_t>(r)] = false;
        for (int c = 0; c < model_->columns; ++c) model_->setCell(c, r, QString());
    }
    scheduleRefresh();
}

void StringGrid::setCellProvider(std::function<QString(int col, int row)> provider) {
    model_->provider = std::move(provider);
    scheduleRefresh();
}

QString StringGrid::selectedText() const {
    const QModelIndexList sel = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList{};
    if (sel.isEmpty()) return {};
    // The selection comes in no fixed order; the nested maps sort it by row and column.
    std::map<int, std::map<int, QString>> porFila;
    int minCol = sel.first().column(), maxCol = minCol;
    for (const QModelIndex& i : sel) {
        porFila[i.row()][i.column()] = model_->data(i, Qt::DisplayRole).toString();
        minCol = std::min(minCol, i.column());
        maxCol = std::max(maxCol, i.column());
    }
    QStringList lineas;
    for (const auto& [fila, cols] : porFila) {
        QStringList campos;
        // Every line spans the same columns, so the pasted block stays aligned. With columns 1 and
        // 3 selected in one row and column 2 in the next, the lines are "b, tab, tab, d" and "tab,
        // c, tab".
        for (int c = minCol; c <= maxCol; ++c) {
            auto it = cols.find(c);
            campos << (it == cols.end() ? QString() : it->second);
        }
        lineas << campos.join(QLatin1Char('\t'));
    }
    return lineas.join(QLatin1Char('\n'));
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    // Handled before the base class, which would copy just the current cell.
    if (event == QKeySequence::Copy) {
        QApplication::clipboard()->setText(selectedText());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void StringGrid::scheduleRefresh() {
    if (refreshPending_) return;
    refreshPending_ = true;
    // Queued, so it runs after the current code has returned to the event loop.
    QMetaObject::invokeMethod(this, &StringGrid::refresh, Qt::QueuedConnection);
}

void StringGrid::refresh() {
    // Cleared first, so that a change made during the refresh can queue another one.
    refreshPending_ = false;
    if (model_->shownRows != model_->viewRows() || model_->shownColumns != model_->columns) {
        model_->announceReset();
        // Columns that have just appeared start with the default width, so the stored widths are
        // applied after the reset.
        for (std::size_t c = 0; c < widths_.size(); ++c)
            if (widths_[c] >= 0 && static_cast<int>(c) < model_->shownColumns) setColumnWidth(static_cast<int>(c), widths_[c]);
    } else {
        // With unchanged counts no reset is needed, and the user's selection survives.
        model_->announceCells();
    }
}
