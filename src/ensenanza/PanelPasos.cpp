// SPDX-License-Identifier: GPL-3.0-or-later
#include "ensenanza/PanelPasos.h"

#include "widgets/Accesible.h"
#include "widgets/CampoLargo.h"
#include "widgets/ColorMarca.h"
#include "widgets/EtiquetaSecuencia.h"
#include "widgets/StringGrid.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <exception>
#include <limits>

namespace {

// A mark's range as positions in a text of `largo` characters.
std::pair<int, int> rango(const pasos::Marca& m, qsizetype largo) {
    // A negative length counts as 0, since its conversion to size_t would give a huge limit.
    const auto tope = static_cast<std::size_t>(std::max<qsizetype>(largo, 0));
    const std::size_t desde = std::min(m.desde, tope);
    // The start is already within the text, so clamp gets its bounds in order. In a text of 5
    // characters, 3 to npos gives {3, 5}, 8 to 9 gives {5, 5} and a reversed 4 to 2 gives the
    // empty {4, 4}.
    const std::size_t hasta = std::clamp(m.hasta, desde, tope);
    constexpr auto kMaximo = static_cast<std::size_t>(std::numeric_limits<int>::max());
    return {static_cast<int>(std::min(desde, kMaximo)), static_cast<int>(std::min(hasta, kMaximo))};
}

// An open end (npos) becomes -1 instead of being capped like an ordinary large position.
qsizetype aQt(std::size_t n) {
    return n == std::string::npos ? -1 : static_cast<qsizetype>(std::min<std::size_t>(n, std::numeric_limits<qsizetype>::max()));
}

} // namespace

LineaExplicacion::LineaExplicacion(QWidget* padre) : QLabel(padre) {
    setObjectName(QStringLiteral("Explicacion"));
    setWordWrap(true);
    // Explanations are shown literally: a '<' in one must not turn it into rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Selectable and copyable with Ctrl+C; the click that selects gives it
    // the focus, Tab never does.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::ClickFocus);
    // The width hint is ignored, so the layout alone sets the width and a long explanation wraps
    // instead of widening the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setFrameShape(QFrame::StyledPanel);
    setMargin(2);
    // Read out by screen readers as each new text shows.
    accesible::regionViva(this, QStringLiteral("Explicación del paso"));
}

// Room for three lines whatever the text, plus margin and frame on both sides: with a line spacing
// of 15, a margin of 2 and a frame of 1, 3 * 15 + 2 * 3 = 51. The width of 0 lets the line shrink
// freely.
QSize LineaExplicacion::minimumSizeHint() const {
    const int alto = 3 * fontMetrics().lineSpacing() + 2 * (margin() + frameWidth());
    return {0, alto};
}

// Short and empty texts keep the three-line height, so the controls below do not jump from step to
// step; only a longer text asks for more.
int LineaExplicacion::heightForWidth(int ancho) const { return std::max(QLabel::heightForWidth(ancho), minimumSizeHint().height()); }

// Does not depend on the text, so a new explanation leaves the preferred size as it was.
QSize LineaExplicacion::sizeHint() const { return {fontMetrics().averageCharWidth() * 40, minimumSizeHint().height()}; }

// The panel works on ventana, where it looks up controls and installs its keys, but may sit inside
// another parent; without one it becomes a child of ventana itself.
PanelPasos::PanelPasos(QWidget* ventana, Fuente fuente, QWidget* padre)
    : QWidget(padre ? padre : ventana), ventana_(ventana), fuente_(std::move(fuente)) {
    setObjectName(QStringLiteral("PanelPasos"));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    // Must exist before the first nuevoBoton, which adds to it.
    botonera_ = new QHBoxLayout;
    capa->addLayout(botonera_);
    explicacion_ = new LineaExplicacion(this);
    capa->addWidget(explicacion_);

    empezar_ = nuevoBoton(QStringLiteral("Paso a paso"), QStringLiteral("PasoAPaso"));
    anterior_ = nuevoBoton(QStringLiteral("◀ Anterior"), QStringLiteral("Anterior"));
    siguiente_ = nuevoBoton(QStringLiteral("Siguiente ▶"), QStringLiteral("Siguiente"));
    todo_ = nuevoBoton(QStringLiteral("Todo"), QStringLiteral("Todo"));
    empezar_->setToolTip(QStringLiteral("Muestra solo el primer paso del cálculo, con su explicación."));
    anterior_->setToolTip(QStringLiteral("Vuelve al paso anterior (Mayúsculas+F8)."));
    siguiente_->setToolTip(QStringLiteral("Muestra el paso siguiente (F8)."));
    todo_->setToolTip(QStringLiteral("Vuelve a mostrar el cálculo entero."));
    // Keeps the buttons to the left. It comes after these four; nuevoBoton puts later ones in
    // front of it.
    botonera_->addStretch(1);
    connect(empezar_, &QPushButton::clicked, this, &PanelPasos::empezar);
    connect(anterior_, &QPushButton::clicked, this, &PanelPasos::anterior);
    connect(siguiente_, &QPushButton::clicked, this, &PanelPasos::siguiente);
    connect(todo_, &QPushButton::clicked, this, &PanelPasos::todo);

    // The keys belong to the window, so they work wherever the focus is in it. They do not depend
    // on the buttons being enabled, which is why siguiente and anterior check their own limits.
    auto* f8 = new QShortcut(QKeySequence(Qt::Key_F8), ventana_);
    connect(f8, &QShortcut::activated, this, &PanelPasos::siguiente);
    auto* mayusF8 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8), ventana_);
    connect(mayusF8, &QShortcut::activated, this, &PanelPasos::anterior);

    if (StringGrid* rejilla = fuente_.rejilla) {
        // Whatever rewrites the grid (a new computation, a reset) leaves the stepping.
        QAbstractItemModel* modelo = rejilla->model();
        // These signals also arrive when the panel itself changes the row limit; tablaCambiada
        // tells them apart by aplicando_. The connections are to the model the grid has now and
        // would not follow it to another one.
        connect(modelo, &QAbstractItemModel::dataChanged, this, &PanelPasos::tablaCambiada);
        connect(modelo, &QAbstractItemModel::headerDataChanged, this, &PanelPasos::tablaCambiada);
        connect(modelo, &QAbstractItemModel::modelReset, this, &PanelPasos::tablaCambiada);
        connect(modelo, &QAbstractItemModel::rowsInserted, this, &PanelPasos::tablaCambiada);
        connect(modelo, &QAbstractItemModel::rowsRemoved, this, &PanelPasos::tablaCambiada);
        connect(modelo, &QAbstractItemModel::layoutChanged, this, &PanelPasos::tablaCambiada);
        if (porFilas())
            connect(rejilla->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &PanelPasos::seleccionCambiada);
    }
    actualizarBotones();
}

PanelPasos::~PanelPasos() = default;

QPushButton* botonDeAyuda(QWidget* ventana, QWidget* padre, const QString& texto, const QString& nombre) {
    // Read afresh on each call and before the new button exists, so buttons added earlier to the
    // window count and this one does not compete with itself.
    QString usadas = aceleradores::usadasEn(ventana);
    auto* boton = new QPushButton(aceleradores::conLetraLibre(texto, usadas), padre);
    boton->setObjectName(nombre);
    // In a QDialog, a push button is otherwise a candidate for Enter; these leave that key to the
    // window's own buttons.
    boton->setAutoDefault(false);
    boton->setDefault(false);
    // Reached by Tab but not focused by a click, so clicking leaves the focus in the field or
    // table being used.
    boton->setFocusPolicy(Qt::TabFocus);
    return boton;
}

// Connects the controls that exist at the time of the call; those created later are not watched.
// The connections end with contexto.
void alEditarEntradas(QWidget* ventana, const QWidget* salvo, QObject* contexto, std::function<void()> editada) {
    // Leaves out what is inside salvo; with a null salvo nothing is left out.
    auto fuera = [salvo](const QWidget* w) { return !salvo || !salvo->isAncestorOf(w); };
    for (QLineEdit* campo : ventana->findChildren<QLineEdit*>())
        if (fuera(campo)) QObject::connect(campo, &QLineEdit::textChanged, contexto, editada);
    for (QPlainTextEdit* memo : ventana->findChildren<QPlainTextEdit*>())
        if (fuera(memo)) QObject::connect(memo, &QPlainTextEdit::textChanged, contexto, editada);
    for (CampoLargo* campo : ventana->findChildren<CampoLargo*>())
        if (fuera(campo)) QObject::connect(campo, &CampoLargo::textChanged, contexto, editada);
    // Check boxes and radio buttons are inputs too. Switching between two radio buttons toggles
    // both, so editada can run twice for one choice and must bear it.
    for (QAbstractButton* boton : ventana->findChildren<QAbstractButton*>())
        if (fuera(boton) && boton->isCheckable()) QObject::connect(boton, &QAbstractButton::toggled, contexto, editada);
}

QPushButton* PanelPasos::nuevoBoton(const QString& texto, const QString& nombre) {
    QPushButton* boton = botonDeAyuda(ventana_, this, texto, nombre);
    // With four buttons and the stretch, the count is 5 and item 4 is the stretch, so a fifth
    // button is inserted at 4.
    const int n = botonera_->count();
    // Before the stretch that closes the row, once it is there.
    if (n > 0 && botonera_->itemAt(n - 1)->spacerItem()) botonera_->insertWidget(n - 1, boton);
    else botonera_->addWidget(boton);
    return boton;
}

// To be called once the window has its controls, since only those present are connected. Edits
// both end the stepping and are announced; a plain button only ends it.
void PanelPasos::vigilar(QWidget* ventana) {
    alEditarEntradas(ventana, this, this, [this] {
        // Leaves the stepping first, so whoever hears entradaEditada finds the marks and the row
        // limit gone.
        salir();
        emit entradaEditada();
    });
    // The panel's own buttons are skipped, or "Siguiente" would end the stepping it advances.
    // Checkable ones are already covered by toggled.
    for (QAbstractButton* boton : ventana->findChildren<QAbstractButton*>())
        if (!isAncestorOf(boton) && !boton->isCheckable()) connect(boton, &QAbstractButton::clicked, this, &PanelPasos::salir);
}

// Steps by rows are numbered as table rows, counting the fixed header, while the model has only
// the body: with a header, step 3 is model row 2. Every conversion between the two adds or
// subtracts this value.
int PanelPasos::primeraFila() const { return fuente_.rejilla && fuente_.rejilla->hasFixedHeaderRow() ? 1 : 0; }

// The last row to step to, or a value below primeraFila when there is none. With a header, 5 body
// rows give 1 + 5 - 1 = 5, and 0 rows give 0.
int PanelPasos::ultimaFila() const {
    if (!fuente_.rejilla) return -1;
    // A negative count means the source does not know it; then the last row with text decides.
    if (fuente_.filas)
        if (const int n = fuente_.filas(); n >= 0) return std::min(primeraFila() + n - 1, fuente_.rejilla->rowCount() - 1);
    return std::min(fuente_.rejilla->lastRowWithText(), fuente_.rejilla->rowCount() - 1);
}

// No value means the stepping may go on. Any value blocks it, even an empty text, which just
// leaves the line as it is.
bool PanelPasos::impedido() {
    const std::optional<QString> motivo = fuente_.impedimento ? fuente_.impedimento() : std::nullopt;
    if (!motivo) return false;
    if (!motivo->isEmpty()) explicacion_->setText(*motivo);
    return true;
}

// Clears the earlier stepping before asking for an impediment, so a refused start leaves no old
// marks or hidden rows and the reason stays on the line.
void PanelPasos::empezar() {
    salir();
    if (impedido()) return;
    // Comes before the rows or marks are examined, so what a listener changes in the window is
    // taken into account.
    emit empezando();
    if (porFilas()) {
        if (!fuente_.rejilla) return;
        // Changes of the grid still on their way to the view arrive now, not
        // in the middle of the stepping.
        QCoreApplication::sendPostedEvents(fuente_.rejilla, QEvent::MetaCall);
        // The panel's own queued calls are delivered as well, among them the mostrarTodas that
        // tablaCambiada defers.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        // The events just delivered may have changed the text or the view, so the start is made
        // clean again before counting rows.
        salir();
        const int primera = primeraFila();
        if (ultimaFila() < primera) {
            explicacion_->setText(fuente_.sinPasos);
            return;
        }
        irA(primera);
    } else {
        // Steps by marks have no count: a step exists if its marks are not empty, and the first
        // empty one ends the series.
        if (fuente_.marcas(0).empty()) {
            explicacion_->setText(fuente_.sinPasos);
            return;
        }
        irA(0);
    }
}

void PanelPasos::siguiente() {
    if (!activo()) {
        empezar();
        return;
    }
    if (porFilas()) {
        // F8 still arrives here at the last row, with the button disabled, and must do nothing.
        if (paso_ >= ultimaFila()) return;
        irA(paso_ + 1);
    } else if (!fuente_.marcas(paso_ + 1).empty()) {
        irA(paso_ + 1);
    }
}

void PanelPasos::anterior() {
    const int primera = porFilas() ? primeraFila() : 0;
    // Also stops Shift+F8 at the first step, or when there is no stepping.
    if (!activo() || paso_ <= primera) return;
    irA(paso_ - 1);
}

void PanelPasos::todo() { salir(); }

void PanelPasos::salir() {
    // The row limit is being changed by mostrarHasta; a call arriving meanwhile must not end the
    // step being set up.
    if (aplicando_) return;
    // What the line said belongs to the stepping, or to data that may have
    // changed: it goes.
    explicacion_->clear();
    // With no stepping, no row limit and no marks there is nothing to undo. Returning here keeps
    // each keystroke in a watched field from emitting pasoCambiado again.
    if (!activo() && (!fuente_.rejilla || fuente_.rejilla->shownRowLimit() < 0) && marcasPuestas_.empty()) return;
    // Set before the rows come back, so whatever reacts to their return finds the stepping over.
    paso_ = -1;
    mostrarTodas();
    quitarMarcas();
    actualizarBotones();
    emit pasoCambiado(-1);
}

void PanelPasos::tablaCambiada() {
    // Ignores the changes mostrarHasta causes, and those of a table that is not being stepped.
    if (aplicando_ || !activo()) return;
    // The view is being told of the change right now: the stepping ends at
    // once, and the view gets back all its rows once the news is through.
    paso_ = -1;
    quitarMarcas();
    explicacion_->clear();
    actualizarBotones();
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A new stepping may have begun before this queued call runs; its row limit must then
            // stay.
            if (!activo()) mostrarTodas();
        },
        Qt::QueuedConnection);
    emit pasoCambiado(-1);
}

// Expects a step that exists: empezar, siguiente and anterior check that before calling.
void PanelPasos::irA(int paso) {
    paso_ = paso;
    if (porFilas()) {
        StringGrid* rejilla = fuente_.rejilla;
        // The row has to be shown before it can be selected and scrolled to.
        mostrarHasta(paso);
        // With a header, step 4 is model row 3. The current column is kept; when there is none
        // (-1), column 0 is used.
        const QModelIndex i = rejilla->model()->index(paso - primeraFila(), std::max(0, rejilla->currentIndex().column()));
        // Keeps seleccionCambiada quiet, so the step is explained just once, below.
        moviendo_ = true;
        rejilla->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        moviendo_ = false;
        rejilla->scrollTo(i);
        explicar(paso);  // also when the row was already the current one
    } else {
        // The old marks go first because memo marks are appended to those already there and would
        // pile up.
        quitarMarcas();
        aplicarMarcas(fuente_.marcas(paso));
        explicar(paso);
    }
    // Needs paso_ already at the new step, as the limits are compared with it.
    actualizarBotones();
    emit pasoCambiado(paso);
}

// Takes a table row and turns it into a number of body rows: row 4 gives a limit of 4 with a
// header and 5 without. A negative row removes the limit.
void PanelPasos::mostrarHasta(int fila) {
    StringGrid* rejilla = fuente_.rejilla;
    aplicando_ = true;  // the view's rows change, not the table
    rejilla->setShownRowLimit(fila < 0 ? -1 : fila - primeraFila() + 1);
    aplicando_ = false;
}

void PanelPasos::mostrarTodas() {
    if (!fuente_.rejilla || fuente_.rejilla->shownRowLimit() < 0) return;
    mostrarHasta(-1);
}

void PanelPasos::aplicarMarcas(const pasos::Marcas& marcas) {
    std::vector<StringGrid::TextMark> celdas;
    StringGrid* rejillaMarcada = nullptr;
    for (const pasos::Marca& m : marcas) {
        // Controls are found by object name each time marks are applied; a name the window does
        // not have is skipped.
        QWidget* w = ventana_->findChild<QWidget*>(QString::fromStdString(m.control));
        if (!w) continue;
        if (auto* rejilla = qobject_cast<StringGrid*>(w)) {
            if (m.columna < 0 || m.fila < 0) continue;
            // The cell's text is not measured here: the start is only capped to an int and an open
            // end travels as -1.
            celdas.push_back({m.columna, m.fila, static_cast<qsizetype>(std::min<std::size_t>(m.desde, std::numeric_limits<int>::max())),
                              aQt(m.hasta)});
            rejillaMarcada = rejilla;
            // Mark rows count the header too: row 3 scrolls to model row 2, and a mark on header
            // row 0 needs no scrolling because the model has no such row.
            const int cuerpo = rejilla->hasFixedHeaderRow() ? 1 : 0;
            if (m.fila >= cuerpo) rejilla->scrollTo(rejilla->model()->index(m.fila - cuerpo, m.columna));
        } else if (auto* etiqueta = qobject_cast<QLabel*>(w)) {
            // A label shows its mark as a selection, which it only draws when selectable.
            if (!(etiqueta->textInteractionFlags() & Qt::TextSelectableByMouse))
                etiqueta->setTextInteractionFlags(etiqueta->textInteractionFlags() | Qt::TextSelectableByMouse);
            // rango gives start and end, while setSelection wants start and length: a mark from 2
            // to 5 becomes (2, 3).
            const auto [desde, hasta] = rango(m, etiqueta->text().size());
            etiqueta->setSelection(desde, hasta - desde);
        } else if (auto* linea = qobject_cast<QLineEdit*>(w)) {
            const auto [desde, hasta] = rango(m, linea->text().size());
            linea->setSelection(desde, hasta - desde);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            QTextDocument* documento = memo->document();
            // characterCount includes the final paragraph separator: "ABC" counts 4, but its last
            // valid position is 3.
            const auto [desde, hasta] = rango(m, documento->characterCount() - 1);
            // An extra selection only colours the text; neither the document nor the memo's own
            // selection is changed.
            QTextEdit::ExtraSelection marca;
            marca.cursor = QTextCursor(documento);
            marca.cursor.setPosition(desde);
            marca.cursor.setPosition(hasta, QTextCursor::KeepAnchor);
            marca.format.setBackground(colorMarca(memo->palette()));
            // Added to the present list, so that several marks in one memo all show.
            auto extras = memo->extraSelections();
            extras.append(marca);
            memo->setExtraSelections(extras);
            memosMarcados_.emplace_back(memo);
            // A long text scrolls to the mark: the memo's cursor goes to it
            // (its text is untouched).
            if (!memo->hasFocus()) {
                // Only for a memo without the focus: in one being used, the cursor stays where the
                // student left it.
                QTextCursor cursor = memo->textCursor();
                cursor.setPosition(desde);
                memo->setTextCursor(cursor);
                memo->ensureCursorVisible();
            }
        } else if (auto* secuencia = qobject_cast<EtiquetaSecuencia*>(w)) {
            const auto [desde, hasta] = rango(m, static_cast<qsizetype>(std::min<std::size_t>(secuencia->texto().size(), std::numeric_limits<int>::max())));
            secuencia->setMarca(static_cast<std::size_t>(desde), static_cast<std::size_t>(hasta));
        } else if (auto* largo = qobject_cast<CampoLargo*>(w)) {
            const auto [desde, hasta] = rango(m, largo->text().size());
            largo->setSelection(desde, hasta - desde);
        }
    }
    if (rejillaMarcada) rejillaMarcada->setTextMarks(std::move(celdas));
    // Kept so that quitarMarcas knows which controls to clear, and salir whether there is anything
    // to undo.
    marcasPuestas_ = marcas;
}

void PanelPasos::quitarMarcas() {
    // Looks the controls up again by name instead of keeping pointers. If one is gone, every cast
    // gives null and it is passed over; one with several marks is simply cleared more than once.
    for (const pasos::Marca& m : marcasPuestas_) {
        QWidget* w = ventana_->findChild<QWidget*>(QString::fromStdString(m.control));
        if (auto* rejilla = qobject_cast<StringGrid*>(w)) rejilla->setTextMarks({});
        else if (auto* etiqueta = qobject_cast<QLabel*>(w)) etiqueta->setSelection(0, 0);
        else if (auto* linea = qobject_cast<QLineEdit*>(w)) linea->deselect();
        else if (auto* secuencia = qobject_cast<EtiquetaSecuencia*>(w)) secuencia->setMarca(0, 0);
        else if (auto* largo = qobject_cast<CampoLargo*>(w)) largo->setSelection(0, 0);
    }
    // Memos are held by QPointer, which turns null if the memo has been destroyed. All the memo's
    // extra selections are removed.
    for (const QPointer<QPlainTextEdit>& memo : memosMarcados_)
        if (memo) memo->setExtraSelections({});
    memosMarcados_.clear();
    marcasPuestas_.clear();
}

// A negative step, or a source without explanations, leaves the line empty.
void PanelPasos::explicar(int paso) {
    QString texto;
    if (fuente_.explicar && paso >= 0) {
        try {
            texto = fuente_.explicar(paso);
        } catch (const std::exception&) {
            // A step the explanations cannot read (a window changed by hand)
            // is shown without one rather than interrupting the student.
            texto.clear();
        }
    }
    explicacion_->setText(texto);
}

void PanelPasos::seleccionCambiada() {
    // While stepping, irA explains the step it moves to; the student's own
    // click on another row is explained as well.
    if (moviendo_) return;
    // The grid can be left with no current row, for instance after its model is reset; the line is
    // then emptied.
    const QModelIndex i = fuente_.rejilla->currentIndex();
    if (!i.isValid()) {
        explicar(-1);
        return;
    }
    // A row of a table that cannot be stepped now (of earlier inputs) is not
    // explained as if it were of these.
    if (!activo() && fuente_.impedimento && fuente_.impedimento()) {
        explicacion_->clear();
        return;
    }
    // Back from model row to table row: with a header, model row 2 is explained as row 3. paso_
    // does not change, so "Siguiente" goes on from the step reached, not from the clicked row.
    explicar(i.row() + primeraFila());
}

void PanelPasos::actualizarBotones() {
    const int primera = porFilas() ? primeraFila() : 0;
    anterior_->setEnabled(activo() && paso_ > primera);
    // Enabled outside a stepping because there it starts one. For steps by marks, the source is
    // asked one step beyond the last and must answer with no marks.
    siguiente_->setEnabled(!activo() || (porFilas() ? paso_ < ultimaFila() : !fuente_.marcas(paso_ + 1).empty()));
    todo_->setEnabled(activo());
}

namespace aceleradores {

namespace {

// Only ASCII letters and digits serve, so accented letters are never picked. usadas holds lower
// case, hence the conversion before looking.
bool esLetraLibre(QChar c, const QString& usadas) {
    return c.unicode() < 128 && c.isLetterOrNumber() && !usadas.contains(c.toLower());
}

void anotarLetras(const QString& texto, QString& usadas) {
    // Stops one short of the end, so a closing '&' with nothing after it is ignored. "&Paso" adds
    // "p"; "A && B" adds nothing.
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] != QLatin1Char('&')) continue;
        if (texto[i + 1] == QLatin1Char('&')) {
            ++i;  // "&&" is a literal ampersand
            continue;
        }
        usadas += texto[i + 1].toLower();
    }
}

} // namespace

QString conLetraLibre(const QString& texto, QString& usadas) {
    auto marcar = [&](qsizetype i) {
        // Noted in the caller's list, so a following call with the same list picks another letter.
        usadas += texto[i].toLower();
        QString con = texto;
        con.insert(i, QLatin1Char('&'));
        return con;
    };
    // The first letter of a word first, then any other letter.
    for (qsizetype i = 0; i < texto.size(); ++i)
        if ((i == 0 || !texto[i - 1].isLetterOrNumber()) && esLetraLibre(texto[i], usadas)) return marcar(i);
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (esLetraLibre(texto[i], usadas)) return marcar(i);
    return texto;
}

QString usadasEn(const QWidget* ventana) {
    QString usadas;
    for (const QAbstractButton* b : ventana->findChildren<QAbstractButton*>()) anotarLetras(b->text(), usadas);
    // In rich text '&' starts an entity such as "&lt;", not a shortcut, so those labels are
    // skipped.
    for (const QLabel* l : ventana->findChildren<QLabel*>())
        if (l->textFormat() != Qt::RichText) anotarLetras(l->text(), usadas);
    for (const QGroupBox* g : ventana->findChildren<QGroupBox*>()) anotarLetras(g->title(), usadas);
    return usadas;
}

} // namespace aceleradores
