// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TablaPractica.h"

#include "widgets/Texto.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QScrollBar>

namespace {

// The marks' signs, so that a reader who does not tell the colours apart
// still sees which cells are right.
const QString kBien = QStringLiteral(" \u2713");
// Both signs are a space and one symbol, two characters each. sinMarca() cuts either of them by
// the length of kBien, so the two must stay equally long.
const QString kMal = QStringLiteral(" \u2717");

// Backgrounds readable in a light and a dark palette: the base colour mixed
// with green or red.
QColor mezcla(const QColor& base, const QColor& tinte) {
    // Two parts of the base to one of the tint, in whole numbers. A white base with kVerde gives
    // (510/3, 680/3, 510/3) = (170, 226, 170), a pale green.
    return QColor((base.red() * 2 + tinte.red()) / 3, (base.green() * 2 + tinte.green()) / 3,
                  (base.blue() * 2 + tinte.blue()) / 3);
}

// The colour of a cell's mark (green right, red wrong), kept beside its
// background so the mark stays visible on a selected cell.
constexpr int kRolMarca = Qt::UserRole + 1;
const QColor kVerde(0, 170, 0);
const QColor kRojo(220, 0, 0);

// Without a tint both roles are reset and `base` is not read, so callers may pass {} for it.
// Changing an item's data emits itemChanged, so callers hold marcando_ around this.
void ponerMarca(QTableWidgetItem* i, const QColor& base, std::optional<QColor> tinte) {
    if (!tinte) {
        i->setData(Qt::BackgroundRole, QVariant());
        i->setData(kRolMarca, QVariant());
        return;
    }
    i->setBackground(mezcla(base, *tinte));
    i->setData(kRolMarca, *tinte);
}

// Paints a selected cell with its mark as a frame in the mark's colour: the
// selection's colour would hide the mark's background.
class ConMarco : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        // The normal cell is painted first, so that the frame lies over the selection's colour and
        // not under it.
        QStyledItemDelegate::paint(pintor, opcion, indice);
        const QVariant marca = indice.data(kRolMarca);
        if (!(opcion.state & QStyle::State_Selected) || !marca.isValid()) return;
        pintor->save();
        pintor->setPen(QPen(marca.value<QColor>(), 3));
        pintor->setBrush(Qt::NoBrush);
        // The 3-pixel pen is centred on the outline. Drawn from 1 to width - 2, it covers pixels 0
        // to width - 1, so the frame does not spill into the neighbouring cells.
        pintor->drawRect(opcion.rect.adjusted(1, 1, -2, -2));
        pintor->restore();
    }
};

// Takes off one trailing sign: "12 ✓" gives "12", and a text without a sign comes back unchanged.
QString sinMarca(QString t) {
    if (t.endsWith(kBien) || t.endsWith(kMal)) t.chop(kBien.size());
    return t;
}

} // namespace

TablaPractica::TablaPractica(QWidget* padre) : QTableWidget(padre) {
    setObjectName(QStringLiteral("TablaPractica"));
    // The view does not take ownership of a delegate; the parent passed here is what deletes it.
    setItemDelegate(new ConMarco(this));
    setTabKeyNavigation(true);
    // These triggers include the change of current cell, so in a visible table setCurrentCell() on
    // an editable cell also opens its editor.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Editing a marked cell takes its mark away: the student is correcting it.
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // marcando_ tells the table's own writes from the student's. The two calls below change
        // the item and emit itemChanged again, and without this test the handler would call
        // itself.
        if (marcando_) return;
        marcando_ = true;
        ponerMarca(item, {}, std::nullopt);
        // The sign is part of the item's text, so the editor opens with it and may hand it back
        // with the new answer.
        item->setText(sinMarca(item->text()));
        marcando_ = false;
    });
}

// Can be called again for another exercise: it drops the old items, note and saved answers.
// marcando_ is held throughout, so filling the cells does not run the edit handler.
void TablaPractica::preparar(const QStringList& cabecera, const std::vector<std::vector<traza::Celda>>& solucion,
                             const correccion::Plantilla& plantilla, int primeraFila) {
    marcando_ = true;
    solucion_.clear();
    for (const auto& fila : solucion) {
        std::vector<std::string> t;
        for (const traza::Celda& c : fila) t.push_back(c.texto);
        solucion_.push_back(std::move(t));
    }
    // Two copies of the solution are kept: solucion_ has the plain texts for showing and for the
    // blank test, tipadas_ the typed cells that correccion::corregir() needs.
    tipadas_ = solucion;
    plantilla_ = plantilla;
    primeraFila_ = primeraFila;
    notaDiferencia_.clear();
    // Emptying this also ends the solution view, since mostrandoSolucion() tests just this vector.
    guardadas_.clear();
    clear();
    // The wider of layout and header decides: 5 layout columns with 3 header texts give 5 columns.
    const int columnas = static_cast<int>(std::max<std::size_t>(plantilla.columnas.size(), cabecera.size()));
    setColumnCount(columnas);
    setRowCount(static_cast<int>(solucion.size()));
    if (cabecera.isEmpty()) {
        horizontalHeader()->hide();
    } else {
        horizontalHeader()->show();
        setHorizontalHeaderLabels(cabecera);
    }
    for (int f = 0; f < rowCount(); ++f)
        for (int c = 0; c < columnas; ++c) {
            auto* item = new QTableWidgetItem;
            // The layout counts grid rows. With primeraFila_ = 1, table row 0 is looked up as grid
            // row 1.
            if (plantilla_.dada(c, f + primeraFila_)) {
                const auto& fila = solucion_[static_cast<std::size_t>(f)];
                // A solution row may be shorter than the table; a given cell past its end gets an
                // empty text.
                item->setText(static_cast<std::size_t>(c) < fila.size() ? texto::aQt(fila[static_cast<std::size_t>(c)]) : QString());
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            } else {
                // The editable flag is the record of which cells the student fills. aRellenar()
                // reads it back, and marking, hints and navigation all depend on it.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            }
            setItem(f, c, item);
        }
    resizeColumnsToContents();
    // Cells to fill are still empty and add nothing to the measured width, so each column gets
    // room for at least eight average characters.
    for (int c = 0; c < columnas; ++c) setColumnWidth(c, std::max(columnWidth(c), 8 * fontMetrics().averageCharWidth()));
    marcando_ = false;
    // Column -1 makes the search begin at (0, 0) itself, because it starts one column after the
    // one given.
    if (const auto primera = siguienteVacia(0, -1)) setCurrentCell(primera->first, primera->second);
}

void TablaPractica::setTamanoSugerido(const QSize& tamano) {
    sugerido_ = tamano;
    // Tells the layout to ask for the size hints again; storing the size alone would not resize
    // anything.
    updateGeometry();
}

QSize TablaPractica::sizeHint() const { return sugerido_.isValid() ? sugerido_ : QTableWidget::sizeHint(); }

QSize TablaPractica::minimumSizeHint() const {
    // The smaller value is taken in each direction, so the minimum does not exceed the suggested
    // size. A suggestion of 300x60 with an own minimum of 80x75 gives 80x60.
    return sugerido_.isValid() ? sugerido_.boundedTo(QTableWidget::minimumSizeHint()) : QTableWidget::minimumSizeHint();
}

QTableWidgetItem* TablaPractica::celda(int fila, int columna) const { return item(fila, columna); }

QString TablaPractica::respuesta(int fila, int columna) const {
    const auto* i = celda(fila, columna);
    return i ? sinMarca(i->text()) : QString();
}

bool TablaPractica::aRellenar(int fila, int columna) const {
    const auto* i = celda(fila, columna);
    return i && (i->flags() & Qt::ItemIsEditable);
}

// `fila` must be a row of the solution, as it is not checked here. A column past the end of that
// row is compared with a default Celda.
bool TablaPractica::correcta(int fila, int columna) const {
    const auto& f = tipadas_[static_cast<std::size_t>(fila)];
    const traza::Celda vacia;
    const traza::Celda& esperada = static_cast<std::size_t>(columna) < f.size() ? f[static_cast<std::size_t>(columna)] : vacia;
    return correccion::corregir(esperada, texto::aAnsi(respuesta(fila, columna))).correcta;
}

// Sets a mark, or removes it when `bien` is empty. It leaves marcando_ false on return, so a loop
// that relies on the flag must not call it midway; verSolucion() and misRespuestas() use
// ponerMarca() for that reason.
void TablaPractica::marcar(int fila, int columna, std::optional<bool> bien) {
    auto* i = celda(fila, columna);
    if (!i) return;
    marcando_ = true;
    // Starting from the bare text keeps signs from piling up: "5 ✗" marked right becomes "5 ✓".
    const QString t = sinMarca(i->text());
    if (!bien) {
        ponerMarca(i, {}, std::nullopt);
        i->setText(t);
    } else {
        ponerMarca(i, palette().color(QPalette::Base), *bien ? kVerde : kRojo);
        i->setText(t + (*bien ? kBien : kMal));
    }
    marcando_ = false;
}

TablaPractica::Recuento TablaPractica::corregir() {
    Recuento r;
    notaDiferencia_.clear();
    for (int f = 0; f < rowCount(); ++f)
        for (int c = 0; c < columnCount(); ++c) {
            if (!aRellenar(f, c)) continue;
            const auto& fila = solucion_[static_cast<std::size_t>(f)];
            const bool enBlanco = static_cast<std::size_t>(c) >= fila.size() || fila[static_cast<std::size_t>(c)].empty();
            const bool vacia = respuesta(f, c).trimmed().isEmpty();
            // Counted before looking at the answer, so an unanswered cell still adds to the total.
            // Cells the algorithm leaves blank do not: 12 cells to fill with 2 of them blank give
            // a total of 10.
            if (!enBlanco) ++r.total;
            if (vacia) {
                marcar(f, c, std::nullopt);
                continue;
            }
            const bool bien = correcta(f, c);
            marcar(f, c, bien);
            if (bien && !enBlanco) ++r.correctas;
            // The first wrong answer in reading order that has a note supplies it; later ones are
            // passed over. The row in the text counts from 1.
            if (!bien && notaDiferencia_.isEmpty() && !enBlanco)
                if (const std::string n = notaDe(f, c); !n.empty()) notaDiferencia_ = tr("Fila %1: %2").arg(f + 1).arg(texto::aQt(n));
        }
    return r;
}

std::string TablaPractica::notaDe(int fila, int columna) const {
    const auto& f = tipadas_[static_cast<std::size_t>(fila)];
    if (static_cast<std::size_t>(columna) >= f.size()) return {};
    return correccion::corregir(f[static_cast<std::size_t>(columna)], texto::aAnsi(respuesta(fila, columna))).nota;
}

// The note is the one left by the latest corregir(), so `r` should come from that same call.
QString TablaPractica::resumen(const Recuento& r) const {
    // With no cells to count, 0 equals 0; the first test keeps that case from being congratulated.
    if (r.total > 0 && r.correctas == r.total) return QStringLiteral("¡Enhorabuena! Todas las casillas son correctas.");
    QString t = QStringLiteral("%1 de %2 casillas correctas").arg(r.correctas).arg(r.total);
    if (!notaDiferencia_.isEmpty()) t += QStringLiteral(" (") + notaDiferencia_ + QStringLiteral(")");
    return t + QStringLiteral(".");
}

std::optional<std::pair<int, int>> TablaPractica::casillaDePista() const {
    for (int f = 0; f < rowCount(); ++f)
        for (int c = 0; c < columnCount(); ++c) {
            if (!aRellenar(f, c)) continue;
            const bool vacia = respuesta(f, c).trimmed().isEmpty();
            // A cell the algorithm leaves blank is done when it is empty. With text in it, it goes
            // on to correcta() like the others.
            if (enBlanco(f, c) && vacia) continue;
            if (!vacia && correcta(f, c)) continue;
            return std::pair{f, c};
        }
    return std::nullopt;
}

void TablaPractica::rellenar(int f, int c) {
    marcando_ = true;
    celda(f, c)->setText(esperado(f, c));
    marcando_ = false;
    // Takes away a wrong mark left from an earlier answer. It comes after the flag is released
    // because marcar() sets and releases the flag itself.
    marcar(f, c, std::nullopt);
    setCurrentCell(f, c);
}

std::optional<int> TablaPractica::pista() {
    const auto casilla = casillaDePista();
    if (!casilla) return std::nullopt;
    rellenar(casilla->first, casilla->second);
    return casilla->first;
}

// Unlike casillaDePista(), this skips cells the algorithm leaves blank even when the student typed
// in them, as there is no value left to find.
std::vector<traza::Celda> TablaPractica::pendientes(int f) const {
    std::vector<traza::Celda> celdas;
    for (int c = 0; c < columnCount(); ++c) {
        if (!aRellenar(f, c) || enBlanco(f, c)) continue;
        if (!respuesta(f, c).trimmed().isEmpty() && correcta(f, c)) continue;
        const auto k = static_cast<std::size_t>(c);
        if (const auto& fila = tipadas_[static_cast<std::size_t>(f)]; k < fila.size()) celdas.push_back(fila[k]);
    }
    return celdas;
}

TablaPractica::Recuento TablaPractica::verSolucion() {
    // If the solution is already showing, the answers go back first. Otherwise the loop below
    // would save the algorithm's values as the student's.
    misRespuestas();
    // Has to run before the values are written, so that the count and the note describe the
    // student's answers.
    const Recuento r = corregir();
    guardadas_.assign(static_cast<std::size_t>(rowCount()), std::vector<QString>(static_cast<std::size_t>(columnCount())));
    const QColor base = palette().color(QPalette::Base);
    marcando_ = true;
    for (int f = 0; f < rowCount(); ++f)
        for (int c = 0; c < columnCount(); ++c) {
            if (!aRellenar(f, c)) continue;
            auto* i = celda(f, c);
            // Read before setText() below replaces it; correcta() also reads the cell, so the
            // verdict is reached before that too.
            const QString alumno = respuesta(f, c);
            guardadas_[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)] = alumno;
            // A cell the student had right shows as it was; one missed or
            // wrong has the wrong mark's colour under the right value.
            const bool acertada = alumno.trimmed().isEmpty() ? enBlanco(f, c) : correcta(f, c);
            ponerMarca(i, base, acertada ? std::nullopt : std::optional<QColor>(kRojo));
            i->setText(esperado(f, c));
        }
    marcando_ = false;
    return r;
}

void TablaPractica::misRespuestas() {
    // Makes the call harmless when no solution is showing, which verSolucion() relies on.
    if (!mostrandoSolucion()) return;
    marcando_ = true;
    for (int f = 0; f < rowCount(); ++f)
        for (int c = 0; c < columnCount(); ++c)
            if (aRellenar(f, c)) {
                ponerMarca(celda(f, c), {}, std::nullopt);
                celda(f, c)->setText(guardadas_[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)]);
            }
    marcando_ = false;
    guardadas_.clear();
    // The answers were restored without signs or colours, so they are marked afresh here.
    corregir();
}

bool TablaPractica::enBlanco(int f, int c) const {
    const auto& fila = solucion_[static_cast<std::size_t>(f)];
    return static_cast<std::size_t>(c) >= fila.size() || fila[static_cast<std::size_t>(c)].empty();
}

QString TablaPractica::esperado(int f, int c) const {
    return enBlanco(f, c) ? QString() : texto::aQt(solucion_[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)]);
}

void TablaPractica::scrollTo(const QModelIndex& indice, ScrollHint pista) {
    QTableWidget::scrollTo(indice, pista);
    if (!indice.isValid()) return;
    // The given columns at the left stay in view while the cell fits beside them.
    int dadas = 0;
    while (dadas < columnCount() && dadas < static_cast<int>(plantilla_.columnas.size()) &&
           plantilla_.columnas[static_cast<std::size_t>(dadas)].dada)
        ++dadas;
    // `dadas` counts the unbroken run of given columns from the left: given, given, to fill, given
    // makes 2. Without such a run, or for a cell inside it, the normal scroll stands.
    if (dadas == 0 || indice.column() < dadas) return;
    const int derecha = columnViewportPosition(indice.column()) + horizontalScrollBar()->value() + columnWidth(indice.column());
    if (derecha <= viewport()->width()) horizontalScrollBar()->setValue(0);
}

// The given cell is excluded and the search does not wrap to the top. From (2, 3) in a table of 5
// columns it tries (2, 4), then (3, 0). With no current cell, (-1, -1), row -1 has no items and
// the search passes on to row 0.
std::optional<std::pair<int, int>> TablaPractica::siguienteVacia(int fila, int columna) const {
    // Reading order from the cell after (fila, columna).
    for (int f = fila; f < rowCount(); ++f)
        for (int c = (f == fila ? columna + 1 : 0); c < columnCount(); ++c)
            if (aRellenar(f, c) && respuesta(f, c).isEmpty()) return std::pair{f, c};
    return std::nullopt;
}

void TablaPractica::keyPressEvent(QKeyEvent* evento) {
    const bool intro = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    // While a cell is being edited its Enter closes the editor, which moves on.
    if (intro && evento->modifiers() == Qt::NoModifier && state() != EditingState) {
        // When no empty cell follows, the current cell stays, and the key is still consumed.
        if (const auto s = siguienteVacia(currentRow(), currentColumn())) setCurrentCell(s->first, s->second);
        evento->accept();
        return;
    }
    if (intro && state() == EditingState) {
        evento->accept();
        return;
    }
    QTableWidget::keyPressEvent(evento);
}

QModelIndex TablaPractica::moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores) {
    // Tab goes to the next empty cell; past the last one there is none, and
    // the view lets the focus leave the table.
    if (accion == MoveNext) {
        if (const auto s = siguienteVacia(currentRow(), currentColumn())) return model()->index(s->first, s->second);
        return {};
    }
    return QTableWidget::moveCursor(accion, modificadores);
}

void TablaPractica::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint pista) {
    // Enter in a cell being edited, and Tab from the last empty one, move on
    // as they do outside the editor.
    const bool enter = pista == QAbstractItemDelegate::SubmitModelCache;
    // Worked out before the editor closes. The delegate commits the text before asking to close,
    // so the search sees the table with the new answer in it.
    const bool tabFinal = pista == QAbstractItemDelegate::EditNextItem &&
                          !siguienteVacia(currentRow(), currentColumn());
    // NoHint keeps the base class from moving in the two cases handled below. A Tab with an empty
    // cell still ahead keeps its hint, and the base class then finds that cell through
    // moveCursor().
    QTableWidget::closeEditor(editor, enter || tabFinal ? QAbstractItemDelegate::NoHint : pista);
    if (enter) {
        if (const auto s = siguienteVacia(currentRow(), currentColumn())) setCurrentCell(s->first, s->second);
    } else if (tabFinal) {
        focusNextChild();
    }
}
