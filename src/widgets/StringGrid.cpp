// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/StringGrid.h"

#include "platform/Errores.h"
#include "widgets/BuclesAnidados.h"
#include "widgets/Colores.h"
#include "widgets/ColorMarca.h"
#include "widgets/CursorOcupado.h"
#include "widgets/Mensajes.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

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
    std::vector<std::vector<bool>> written;
    std::function<QString(int, int)> provider;
    std::function<qsizetype(int, int)> lengthProvider;
    std::vector<bool> marked;  // rows drawn on a marking background
    QBrush markBrush;

    int shownRows = 0;
    int shownColumns = 0;

    QString cell(int col, int row) const {
        if (row >= 0 && col >= 0 && static_cast<std::size_t>(row) < cells.size()) {
            const auto& r = cells[static_cast<std::size_t>(row)];
            if (static_cast<std::size_t>(col) < r.size() && written[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)])
                return r[static_cast<std::size_t>(col)];
        }
        return provider ? provider(col, row) : QString();
    }

    // The length of a cell's text; a provided cell's from the length provider
    // when there is one, so no long text is built to learn it.
    qsizetype length(int col, int row) const {
        if (row >= 0 && col >= 0 && static_cast<std::size_t>(row) < cells.size()) {
            const auto& r = cells[static_cast<std::size_t>(row)];
            if (static_cast<std::size_t>(col) < r.size() && written[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)])
                return r[static_cast<std::size_t>(col)].size();
        }
        if (lengthProvider) return lengthProvider(col, row);
        return provider ? provider(col, row).size() : 0;
    }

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
    int viewRows() const { return std::max(0, rows - bodyOffset()); }
    int limit = -1;  // rows the step view lets the view show, -1: all
    int limitedRows() const { return limit < 0 ? viewRows() : std::min(viewRows(), limit); }

    void publishCounts() {
        shownRows = limitedRows();
        shownColumns = columns;
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : shownRows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : shownColumns; }

    bool isMarked(int row) const { return row >= 0 && static_cast<std::size_t>(row) < marked.size() && marked[static_cast<std::size_t>(row)]; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (index.isValid() && role == Qt::BackgroundRole && isMarked(index.row() + bodyOffset())) return markBrush;
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        return cell(index.column(), index.row() + bodyOffset());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Horizontal && header) return cell(section, 0);
        return {};
    }

    void announceReset() {
        beginResetModel();
        publishCounts();
        endResetModel();
    }
    void announceCells() {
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

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        QStyledItemDelegate::paint(pintor, opcion, indice);
        const auto* rejilla = qobject_cast<const StringGrid*>(opcion.widget);
        if (!rejilla || rejilla->textMarks().empty()) return;
        const auto marcas = rejilla->marksAt(indice);
        if (marcas.empty()) return;
        const QString texto = indice.data(Qt::DisplayRole).toString();
        const QFontMetricsF medida(opcion.font);
        const QWidget* vista = opcion.widget;
        const double margen = vista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1;
        for (const auto& [desde, hasta] : marcas) {
            if (desde <= 0 && (hasta < 0 || hasta >= texto.size())) {
                StringGrid::paintMark(pintor, opcion.rect, opcion.palette);
                continue;
            }
            const qsizetype fin = hasta < 0 ? texto.size() : std::min(hasta, texto.size());
            if (desde >= fin) continue;
            const double x = opcion.rect.left() + margen + medida.horizontalAdvance(texto.left(desde));
            const double ancho = medida.horizontalAdvance(texto.mid(desde, fin - desde));
            StringGrid::paintMark(pintor, QRectF(x, opcion.rect.top(), ancho, opcion.rect.height()), opcion.palette);
        }
    }

protected:
    void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcion, indice);
        const qsizetype visibles = std::max(0, opcion->rect.width()) + 1;  // no character is narrower than a pixel
        if (opcion->text.size() > visibles) opcion->text.truncate(visibles);
    }
};

// Room a cell's text leaves free beside it (the item view's margins).
constexpr int kMargenCelda = 10;
// Widest column the grid gives itself from its texts, in average characters.
constexpr int kTopeCaracteres = 60;
// Longest text a column widens for on screen (numbers, a bit string with its
// "(32)"-style note); a longer one (a polynomial, a long bit string) keeps the
// column at its width and is read in its tooltip or in a wider window.
constexpr qsizetype kCorto = 64;
// A given width from which a column is meant for long texts, at the default font.
constexpr int kAnchoLargo = 100;
// The default font, at which given widths hold.
constexpr double kPuntosPorDefecto = 9.0;

std::vector<std::function<void(StringGrid*, QMenu*)>>& ganchosMenu() {
    static std::vector<std::function<void(StringGrid*, QMenu*)>> g;
    return g;
}

// A long text broken into lines a tooltip can show, and cut after a screenful.
QString textoDeAyuda(const QString& texto) {
    constexpr qsizetype kLinea = 100, kLineas = 30;
    if (texto.size() <= kLinea) return texto;
    QStringList lineas;
    for (qsizetype i = 0; i < texto.size() && lineas.size() < kLineas; i += kLinea) lineas << texto.mid(i, kLinea);
    if (texto.size() > kLinea * kLineas) lineas.last() += QStringLiteral("…");
    return lineas.join(QLatin1Char('\n'));
}

} // namespace

StringGrid::StringGrid(QWidget* parent) : QTableView(parent), model_(new StringGridModel(this)) {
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
    setTabKeyNavigation(false);
    setFontPointSize(font().pointSize() > 0 ? font().pointSize() : 9);
    statedFont_ = false;
    horizontalHeader()->viewport()->installEventFilter(this);
    // A column the user drags keeps the width the user gave it.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int) {
        if (applying_ || col < 0) return;
        if (userSized_.size() <= static_cast<std::size_t>(col)) userSized_.resize(static_cast<std::size_t>(col) + 1, false);
        userSized_[static_cast<std::size_t>(col)] = true;
    });

    copyAction_ = new QAction(QStringLiteral("&Copiar"), this);
    copyAction_->setObjectName(QStringLiteral("Copiar"));
    // Shown beside the entry; the grid's own key handling is the one that acts.
    copyAction_->setShortcut(QKeySequence::Copy);
    copyAction_->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction_, &QAction::triggered, this, &StringGrid::copySelection);
    copyTableAction_ = new QAction(QStringLiteral("Copiar &tabla"), this);
    copyTableAction_->setObjectName(QStringLiteral("CopiarTabla"));
    connect(copyTableAction_, &QAction::triggered, this, &StringGrid::copyTable);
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
        if (!marked) return;
        model_->marked.resize(r + 1, false);
    }
    model_->marked[r] = marked;
    // Light orange, darker under a light text: the row's text stays readable.
    model_->markBrush = QBrush(colores::fondoMarcado(palette()));
    scheduleRefresh(false);  // the texts are as they were
}

bool StringGrid::isRowMarked(int row) const { return model_->isMarked(row); }

void StringGrid::setColumnCount(int columns) {
    model_->columns = std::max(0, columns);
    scheduleRefresh();
}

void StringGrid::setFixedHeaderRow(bool fixed) {
    model_->header = fixed;
    horizontalHeader()->setVisible(fixed);
    scheduleRefresh();
}

bool StringGrid::hasFixedHeaderRow() const { return model_->header; }

void StringGrid::setColumnWidthPx(int col, int pixels, bool followFont) {
    if (col < 0) return;
    if (widths_.size() <= static_cast<std::size_t>(col)) {
        widths_.resize(static_cast<std::size_t>(col) + 1, -1);
        fixedPx_.resize(static_cast<std::size_t>(col) + 1, false);
    }
    widths_[static_cast<std::size_t>(col)] = pixels;
    fixedPx_[static_cast<std::size_t>(col)] = !followFont;
    if (userSized_.size() > static_cast<std::size_t>(col)) userSized_[static_cast<std::size_t>(col)] = false;
    remeasure();
}

int StringGrid::columnWidthPx(int col) const { return targetWidth(col); }

int StringGrid::scaledPx(int pixels) const { return static_cast<int>(std::lround(pixels * fontScale())); }

bool StringGrid::hasGivenColumnWidth(int col) const {
    return col >= 0 && static_cast<std::size_t>(col) < widths_.size() && widths_[static_cast<std::size_t>(col)] >= 0;
}

void StringGrid::setDefaultColumnWidth(int pixels) {
    floorWidth_ = std::max(1, pixels);
    remeasure();
}

int StringGrid::defaultColumnWidth() const { return floorWidth_; }

double StringGrid::fontScale() const {
    if (statedFont_) return 1.0;
    return std::max(1.0, font().pointSizeF() / kPuntosPorDefecto);
}

qsizetype StringGrid::cellLength(int col, int row) const { return model_->length(col, row); }

// Width of the longest text (by length) of rows first ... last in a column,
// measured on that one text only.
int StringGrid::textWidth(int col, int firstRow, int lastRow) const {
    qsizetype mayor = 0;
    int filaMayor = -1;
    for (int r = std::max(0, firstRow); r <= lastRow; ++r) {
        const qsizetype n = cellLength(col, r);
        if (n > mayor) {
            mayor = n;
            filaMayor = r;
        }
    }
    if (filaMayor < 0) return 0;
    const QFontMetrics fm(filaMayor == 0 && hasFixedHeaderRow() ? horizontalHeader()->font() : font());
    const qsizetype tope = kTopeCaracteres * 4;
    return fm.horizontalAdvance(model_->cell(col, filaMayor).left(tope)) + kMargenCelda;
}

int StringGrid::sizeHintForColumn(int column) const {
    // What a double click on the divider fits to: the header and every shown
    // row, measured from the texts' lengths, at most as wide as the view
    // (or the width cap, where that is wider).
    const int contenido = textWidth(column, 0, model_->rows - 1);
    const int tope = std::max(viewport()->width(), fontMetrics().averageCharWidth() * kTopeCaracteres);
    return std::clamp(contenido, 8, std::max(8, tope));
}

int StringGrid::targetWidth(int c) const {
    if (isUserSized(c)) return columnWidth(c);
    const double escala = fontScale();
    if (hasGivenColumnWidth(c))
        return fixedPx_[static_cast<std::size_t>(c)] ? widths_[static_cast<std::size_t>(c)]
                                                     : static_cast<int>(std::lround(widths_[static_cast<std::size_t>(c)] * escala));
    const int suelo = static_cast<int>(std::lround(floorWidth_ * escala));
    const int tope = std::max(suelo, fontMetrics().averageCharWidth() * kTopeCaracteres);
    return std::clamp(columnTextWidth(c), suelo, tope);
}

int StringGrid::columnTextWidth(int c) const {
    if (measuredFresh() && c >= 0 && static_cast<std::size_t>(c) < columnWidth_.size()) return columnWidth_[static_cast<std::size_t>(c)];
    return textWidth(c, 0, model_->rows - 1);
}

bool StringGrid::measuredFresh() const {
    return !contentStale_ && measuredFont_ == font() && measuredHeaderFont_ == horizontalHeader()->font();
}

bool StringGrid::isUserSized(int c) const {
    return c >= 0 && static_cast<std::size_t>(c) < userSized_.size() && userSized_[static_cast<std::size_t>(c)];
}

// Per column: the width its header and its short texts need, whether it
// holds a long text, and the width of its longest text. Measured from the
// texts' lengths, so a grid of 100,000 rows lays out one text per column;
// and only when the cells, the counts, the widths given or the fonts have
// changed since the last time, so the step view's moves (the rows shown, the
// marks) ask no row for its length.
void StringGrid::measureContent() {
    if (measuredFresh()) return;
    const auto n = static_cast<std::size_t>(std::max(0, model_->shownColumns));
    contentWidth_.assign(n, 0);
    longText_.assign(n, false);
    columnWidth_.assign(n, 0);
    const int primera = model_->bodyOffset();
    const QFontMetrics fm(font());
    const QFontMetrics fmCabecera(horizontalHeader()->font());
    for (int c = 0; c < static_cast<int>(n); ++c) {
        int ancho = 0;
        if (hasFixedHeaderRow()) {
            const QString cabecera = model_->cell(c, 0);
            if (!cabecera.isEmpty()) ancho = fmCabecera.horizontalAdvance(cabecera) + kMargenCelda;
        }
        qsizetype mayor = 0, mayorTotal = 0;
        int filaMayor = -1, filaMayorTotal = -1;
        bool largo = false;
        for (int r = 0; r < model_->rows; ++r) {
            const qsizetype len = cellLength(c, r);
            if (len > mayorTotal) {
                mayorTotal = len;
                filaMayorTotal = r;
            }
            if (r < primera) continue;
            if (len > kCorto) {
                largo = true;
            } else if (len > mayor) {
                mayor = len;
                filaMayor = r;
            }
        }
        if (filaMayor >= 0) ancho = std::max(ancho, fm.horizontalAdvance(model_->cell(c, filaMayor)) + kMargenCelda);
        // As textWidth() measures the whole column: its longest text, cut at the width cap.
        if (filaMayorTotal >= 0)
            columnWidth_[static_cast<std::size_t>(c)] =
                (filaMayorTotal == 0 && hasFixedHeaderRow() ? fmCabecera : fm)
                    .horizontalAdvance(model_->cell(c, filaMayorTotal).left(kTopeCaracteres * 4)) +
                kMargenCelda;
        // Room for the results to come: the column's sample, and at least one
        // digit (a count, a bit), the least any result cell holds.
        ancho = std::max(ancho, fm.horizontalAdvance(QLatin1Char('0')) + kMargenCelda);
        if (c < sample_.size() && sample_.at(c).size() <= kCorto)
            ancho = std::max(ancho, fm.horizontalAdvance(sample_.at(c)) + kMargenCelda);
        contentWidth_[static_cast<std::size_t>(c)] = ancho;
        // A column given a width for long texts (polynomials, bit strings) is
        // one of them even while its texts are short.
        longText_[static_cast<std::size_t>(c)] = largo || (hasGivenColumnWidth(c) && widths_[static_cast<std::size_t>(c)] >= kAnchoLargo);
    }
    contentStale_ = false;
    measuredFont_ = font();
    measuredHeaderFont_ = horizontalHeader()->font();
}

// The width a column opens with: its stated width, widened where that would
// cut its header or a short text; the user's width when the user gave one.
int StringGrid::naturalWidth(int c) const {
    const int dada = targetWidth(c);
    if (isUserSized(c) || c < 0 || static_cast<std::size_t>(c) >= contentWidth_.size()) return dada;
    return std::max(dada, contentWidth_[static_cast<std::size_t>(c)]);
}

bool StringGrid::isLongTextColumn(int col) const {
    return col >= 0 && static_cast<std::size_t>(col) < longText_.size() && longText_[static_cast<std::size_t>(col)];
}

void StringGrid::setSampleRow(const QStringList& texts) {
    sample_ = texts;
    remeasure();
}

void StringGrid::remeasure() {
    contentStale_ = true;
    applyWidths();
}

void StringGrid::applyWidths() {
    measureContent();
    layOutWidths();
}

// Sets the shown widths: every column at its natural width, and the room the
// view has beyond them shared by the long-text columns the user left alone,
// in proportion to their widths.
void StringGrid::layOutWidths() {
    applying_ = true;
    const auto columnas = static_cast<std::size_t>(std::max(0, model_->shownColumns));
    std::vector<int> anchos(columnas);
    long long total = 0, largos = 0;
    for (std::size_t c = 0; c < columnas; ++c) {
        const int col = static_cast<int>(c);
        anchos[c] = naturalWidth(col);
        total += anchos[c];
        if (isLongTextColumn(col) && !isUserSized(col)) largos += anchos[c];
    }
    const long long sobra = static_cast<long long>(viewport()->width()) - total;
    if (sobra > 0 && largos > 0) {
        long long repartido = 0;
        std::size_t ultima = columnas;
        for (std::size_t c = 0; c < columnas; ++c) {
            const int col = static_cast<int>(c);
            if (!isLongTextColumn(col) || isUserSized(col)) continue;
            const long long parte = sobra * anchos[c] / largos;
            anchos[c] += static_cast<int>(parte);
            repartido += parte;
            ultima = c;
        }
        if (ultima < columnas) anchos[ultima] += static_cast<int>(sobra - repartido);
    }
    bool cambio = false;
    for (std::size_t c = 0; c < columnas; ++c) {
        const int col = static_cast<int>(c);
        if (columnWidth(col) != anchos[c]) {
            setColumnWidth(col, anchos[c]);
            cambio = true;
        }
    }
    applying_ = false;
    if (cambio) updateGeometry();
}

QSize StringGrid::sizeHint() const {
    // Every column, and the first dozen rows: a window opens showing the
    // whole width of its grid.
    int ancho = 2 * frameWidth();
    // A long-text column given a width in screen pixels (a trace hundreds of
    // thousands of pixels wide) asks only for the room of its header and
    // short texts: it scrolls, it does not widen the window.
    for (int c = 0; c < model_->columns; ++c) {
        const bool pixeles = hasGivenColumnWidth(c) && fixedPx_[static_cast<std::size_t>(c)];
        ancho += isLongTextColumn(c) && pixeles && !isUserSized(c)
                     ? std::min(naturalWidth(c), contentWidth_[static_cast<std::size_t>(c)])
                     : naturalWidth(c);
    }
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) ancho += verticalScrollBar()->sizeHint().width();
    // A growing grid (a header and few rows yet) asks for the room of the rows to come.
    int filas = std::min(std::max(model_->viewRows(), 1), 12);
    if (hasFixedHeaderRow()) filas = std::max(filas, 12);
    int alto = 2 * frameWidth() + filas * verticalHeader()->defaultSectionSize();
    if (hasFixedHeaderRow()) alto += horizontalHeader()->sizeHint().height();
    if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) alto += horizontalScrollBar()->sizeHint().height();
    return {ancho, alto};
}

QSize StringGrid::minimumSizeHint() const {
    // Room for a few rows and a column or two; the scroll bars show the rest.
    if (sizePolicy().horizontalPolicy() == QSizePolicy::Fixed) return sizeHint();
    const QSize natural = sizeHint();
    const int fila = verticalHeader()->defaultSectionSize();
    const int alto = 2 * frameWidth() + 3 * fila + (hasFixedHeaderRow() ? horizontalHeader()->sizeHint().height() : 0) +
                     horizontalScrollBar()->sizeHint().height();
    return {std::min(natural.width(), 12 * fontMetrics().averageCharWidth() + verticalScrollBar()->sizeHint().width()),
            std::min(natural.height(), alto)};
}

namespace {

void aplicarFuente(StringGrid* grid, const QFont& f) {
    grid->setFont(f);
    grid->horizontalHeader()->setFont(f);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 6);
}

} // namespace

void StringGrid::setFontPointSize(int points) {
    QFont f = font();
    f.setPointSize(points);
    aplicarFuente(this, f);
    statedFont_ = true;
    remeasure();
}

int StringGrid::fontPointSize() const { return font().pointSize(); }

void StringGrid::setMonospaced(bool monospaced) {
    monospaced_ = monospaced;
    QFont f = QApplication::font();
    if (monospaced) {
        // The monospaced face the forms name, which travels with the program
        // where the system lacks it, before the system's own: some systems'
        // fixed font is not monospaced at all (Wine's falls on a serif face).
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setFamilies({QStringLiteral("DejaVu Sans Mono"), f.family()});
        f.setStyleHint(QFont::Monospace);
    }
    f.setPointSize(font().pointSize());
    aplicarFuente(this, f);
    remeasure();
}

bool StringGrid::isMonospaced() const { return monospaced_; }

void StringGrid::writeGrowingRow(const QStringList& cells) {
    const int fila = std::max(0, model_->rows - 1);
    // The row's cells are made at once, not one reallocation per column.
    if (!cells.isEmpty()) model_->setCell(static_cast<int>(cells.size()) - 1, fila, cells.last());
    for (int c = 0; c + 1 < cells.size(); ++c) model_->setCell(c, fila, cells[c]);
    setRowCount(fila + 2);
}

void StringGrid::finishGrowing() { setRowCount(model_->rows - 1); }

void StringGrid::clearRows(int first, int last) {
    for (int r = std::max(0, first); r <= last; ++r) {
        if (model_->isMarked(r)) model_->marked[static_cast<std::size_t>(r)] = false;
        for (int c = 0; c < model_->columns; ++c) model_->setCell(c, r, QString());
    }
    scheduleRefresh();
}

void StringGrid::setTextMarks(std::vector<TextMark> marks) {
    if (marks.empty() && marks_.empty()) return;
    marks_ = std::move(marks);
    viewport()->update();
    emit textMarksChanged();
}

std::vector<std::pair<qsizetype, qsizetype>> StringGrid::marksAt(const QModelIndex& index) const {
    std::vector<std::pair<qsizetype, qsizetype>> rangos;
    const int fila = index.row() + model_->bodyOffset();
    for (const TextMark& m : marks_)
        if (m.col == index.column() && m.row == fila) rangos.emplace_back(m.from, m.to);
    return rangos;
}

void StringGrid::paintMark(QPainter* painter, const QRectF& area, const QPalette& palette) {
    painter->fillRect(area, colorMarca(palette));
}

void StringGrid::setCellProvider(std::function<QString(int col, int row)> provider) {
    model_->provider = std::move(provider);
    scheduleRefresh();
}

void StringGrid::setCellLengthProvider(std::function<qsizetype(int col, int row)> provider) {
    model_->lengthProvider = std::move(provider);
    scheduleRefresh();
}

void StringGrid::addContextMenuHook(std::function<void(StringGrid* grid, QMenu* menu)> hook) {
    ganchosMenu().push_back(std::move(hook));
}

// The last shown row holding text in columns firstCol ... lastCol (0 when none).
int StringGrid::lastFilledRow(int firstCol, int lastCol) const {
    const int primera = model_->bodyOffset();
    for (int r = model_->rows - 1; r >= primera; --r)
        for (int c = firstCol; c <= lastCol; ++c)
            if (cellLength(c, r) > 0) return r;
    return primera - 1;
}

int StringGrid::lastRowWithText() const { return lastFilledRow(0, model_->columns - 1); }

QString StringGrid::copyText(bool selection) const {
    // Which columns, and which shown rows of them, the copy takes.
    int primeraCol = 0, ultimaCol = model_->columns - 1;
    std::map<int, std::set<int>> elegidas;  // grid row -> columns
    const int cuerpo = model_->bodyOffset();
    if (selection) {
        const QModelIndexList sel = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList{};
        if (sel.isEmpty()) return {};
        primeraCol = ultimaCol = sel.first().column();
        for (const QModelIndex& i : sel) {
            elegidas[i.row() + cuerpo].insert(i.column());
            primeraCol = std::min(primeraCol, i.column());
            ultimaCol = std::max(ultimaCol, i.column());
        }
    }
    if (ultimaCol < primeraCol) return {};
    const int ultimaFila = lastFilledRow(primeraCol, ultimaCol);

    qsizetype total = 0;
    auto cuenta = [&](int c, int r) {
        total += cellLength(c, r) + 1;
        if (total > kMaxCopy)
            throw std::domain_error(errores::mensaje("Las celdas seleccionadas tienen más de ") + std::to_string(kMaxCopy) +
                                    " caracteres; seleccione menos filas para copiarlas.");
    };
    auto filaElegida = [&](int r) { return !selection || elegidas.count(r); };
    auto celdaElegida = [&](int c, int r) { return !selection || elegidas[r].count(c); };
    if (hasFixedHeaderRow())
        for (int c = primeraCol; c <= ultimaCol; ++c) cuenta(c, 0);
    for (int r = cuerpo; r <= ultimaFila; ++r)
        if (filaElegida(r))
            for (int c = primeraCol; c <= ultimaCol; ++c)
                if (celdaElegida(c, r)) cuenta(c, r);

    QString texto;
    texto.reserve(total);
    bool primera = true;
    auto escribirFila = [&](int r, bool entera) {
        if (!primera) texto += QLatin1Char('\n');
        primera = false;
        for (int c = primeraCol; c <= ultimaCol; ++c) {
            if (c > primeraCol) texto += QLatin1Char('\t');
            if (entera || celdaElegida(c, r)) texto += model_->cell(c, r);
        }
    };
    if (hasFixedHeaderRow()) escribirFila(0, true);
    for (int r = cuerpo; r <= ultimaFila; ++r)
        if (filaElegida(r)) escribirFila(r, false);
    return texto;
}

QString StringGrid::selectedText() const { return copyText(true); }

QString StringGrid::tableText() const { return copyText(false); }

void StringGrid::toClipboard(bool selection) {
    try {
        const CursorOcupado ocupado;  // a whole long table takes a moment
        const QString texto = copyText(selection);
        if (!texto.isEmpty()) QApplication::clipboard()->setText(texto);
    } catch (const std::exception& error) {
        mensajes::informarError(error);
    }
}

void StringGrid::copySelection() { toClipboard(true); }

void StringGrid::copyTable() { toClipboard(false); }

void StringGrid::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        copySelection();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void StringGrid::contextMenuEvent(QContextMenuEvent* event) {
    // The grid may go with its window while the menu runs.
    bucles_anidados::Vigilado<QMenu> menu(this);
    copyAction_->setEnabled(selectionModel() && selectionModel()->hasSelection());
    menu->addAction(copyAction_);
    menu->addAction(copyTableAction_);
    contextMenuRow_ = (event->reason() == QContextMenuEvent::Mouse ? indexAt(event->pos()) : currentIndex()).row();
    for (const auto& gancho : ganchosMenu()) gancho(this, menu.get());
    emit contextMenuAboutToShow(menu.get());
    bucles_anidados::abrirMenu(menu, event->globalPos());
    event->accept();
}

bool StringGrid::showCutTip(const QPoint& globalPos, const QString& text, int room) {
    if (text.isEmpty() || fontMetrics().horizontalAdvance(text.left(std::max(0, room) + 1)) + kMargenCelda <= room) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(globalPos, textoDeAyuda(text), this);
    return true;
}

bool StringGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize && !applying_) {
        const bool hecho = QTableView::viewportEvent(event);
        layOutWidths();  // the long-text columns take the view's new room
        return hecho;
    }
    if (event->type() == QEvent::ToolTip) {
        auto* ayuda = static_cast<QHelpEvent*>(event);
        const QModelIndex i = indexAt(ayuda->pos());
        if (i.isValid()) showCutTip(ayuda->globalPos(), model_->cell(i.column(), i.row() + model_->bodyOffset()), columnWidth(i.column()));
        else QToolTip::hideText();
        return true;
    }
    return QTableView::viewportEvent(event);
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::ToolTip) {
        auto* ayuda = static_cast<QHelpEvent*>(event);
        const int col = horizontalHeader()->logicalIndexAt(ayuda->pos());
        if (col >= 0) showCutTip(ayuda->globalPos(), model_->cell(col, 0), horizontalHeader()->sectionSize(col));
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void StringGrid::scheduleRefresh(bool content) {
    if (content) contentStale_ = true;
    if (refreshPending_) return;
    refreshPending_ = true;
    QMetaObject::invokeMethod(this, &StringGrid::refresh, Qt::QueuedConnection);
}

void StringGrid::setShownRowLimit(int rows) {
    if (model_->limit == rows) return;
    model_->limit = rows < 0 ? -1 : rows;
    refresh();  // at once: the step view moves on from the rows it has set
}

int StringGrid::shownRowLimit() const { return model_->limit; }

void StringGrid::refresh() {
    refreshPending_ = false;
    if (model_->shownRows != model_->limitedRows() || model_->shownColumns != model_->columns) {
        model_->announceReset();
    } else {
        model_->announceCells();
    }
    applyWidths();
}
