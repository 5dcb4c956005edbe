// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/CampoLargo.h"

#include "widgets/Texto.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleHints>
#include <QTextLayout>
#include <QTimerEvent>

#include <algorithm>

namespace {

// The line edit's own margins around the text, in pixels.
constexpr int kMargenHorizontal = 2;
constexpr int kMargenVertical = 1;
// Undo steps kept: each holds a whole text.
constexpr std::size_t kPasosDeshacer = 30;

// Control characters and line breaks are drawn as blanks, as the line edit
// draws them; the text itself keeps them.
QChar mostrado(QChar c) {
    // One character always gives one character, so a position in the drawn text is the same
    // position in texto_.
    if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) return QLatin1Char(' ');
    return c;
}

// What counts as a word for the word keys and the double click: in "x_1+2" the words are "x_1" and
// "2".
bool de_palabra(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

} // namespace

CampoLargo::CampoLargo(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
}

CampoLargo::~CampoLargo() = default;

// Text set by the program is not put to admite_ and cannot be undone, since both histories are
// dropped. textChanged goes out only if the text differs, and textEdited does not go out at all.
// The cursor ends after the last character; the next painting scrolls to it.
void CampoLargo::setText(const QString& texto) {
    const bool distinto = texto != texto_;
    texto_ = texto;
    cursor_ = ancla_ = texto_.size();
    primero_ = 0;
    deshacer_.clear();
    rehacer_.clear();
    ultima_ = Edicion::Otra;
    if (distinto) cambiado(false);
    avisarSeleccion();
}

// The input method attribute follows the read-only state, so that composed text is offered only to
// a field that can take it.
void CampoLargo::setReadOnly(bool soloLectura) {
    soloLectura_ = soloLectura;
    setAttribute(Qt::WA_InputMethodEnabled, !soloLectura);
    update();
}

void CampoLargo::setCursorPosition(int posicion) { moverCursor(posicion, false); }

QString CampoLargo::selectedText() const {
    const qsizetype desde = std::min(cursor_, ancla_);
    return texto_.mid(desde, std::max(cursor_, ancla_) - desde);
}

// Both ends are clamped to the text: with 10 characters, start 8 and length 5 select 8 to 10. A
// negative length leaves the cursor before the anchor.
void CampoLargo::setSelection(int inicio, int longitud) {
    const qsizetype a = std::clamp<qsizetype>(inicio, 0, texto_.size());
    ancla_ = a;
    cursor_ = std::clamp<qsizetype>(a + longitud, 0, texto_.size());
    avisarSeleccion();
}

// Counts as an edit by the user, unlike setText: the limit judges it, it can be undone, and
// textEdited is emitted.
void CampoLargo::insert(const QString& texto) { reemplazarSeleccion(texto, Edicion::Otra); }

void CampoLargo::clear() { setText(QString()); }

void CampoLargo::selectAll() {
    ancla_ = 0;
    cursor_ = texto_.size();
    avisarSeleccion();
}

void CampoLargo::deselect() {
    ancla_ = cursor_;
    avisarSeleccion();
}

void CampoLargo::copy() const {
    // With nothing selected the clipboard keeps what it had.
    if (hasSelectedText()) QGuiApplication::clipboard()->setText(selectedText());
}

void CampoLargo::cut() {
    if (soloLectura_ || !hasSelectedText()) return;
    // Copied before the removal, which leaves no selection to copy.
    copy();
    reemplazarSeleccion(QString(), Edicion::Otra);
}

void CampoLargo::paste() {
    if (soloLectura_) return;
    const QString pegado = QGuiApplication::clipboard()->text();
    // With text selected, an empty clipboard still goes through and removes the selection.
    if (!pegado.isEmpty() || hasSelectedText()) reemplazarSeleccion(pegado, Edicion::Otra);
}

// A step holds only the place, the text taken out and the text put in. If "234" in "12345" was
// replaced by "9", the step is 1, "234", "9": undoing replaces one character at 1 with "234". The
// step then moves to the redo list.
void CampoLargo::undo() {
    if (soloLectura_ || deshacer_.empty()) return;
    Estado e = std::move(deshacer_.back());
    deshacer_.pop_back();
    texto_.replace(e.desde, e.puesto.size(), e.quitado);
    // The cursor is noted before the next line overwrites it, for redo to put it back here.
    e.cursorRehecho = cursor_;
    cursor_ = ancla_ = e.cursor;
    rehacer_.push_back(std::move(e));
    // Ends the run of typing, so the next character typed opens a step of its own instead of
    // joining an older one.
    ultima_ = Edicion::Otra;
    cambiado(true);
}

// The mirror of undo. The step goes straight back to deshacer_, not through guardarParaDeshacer,
// which would empty the redo steps still waiting.
void CampoLargo::redo() {
    if (soloLectura_ || rehacer_.empty()) return;
    Estado e = std::move(rehacer_.back());
    rehacer_.pop_back();
    texto_.replace(e.desde, e.quitado.size(), e.puesto);
    e.cursor = cursor_;
    cursor_ = ancla_ = e.cursorRehecho;
    deshacer_.push_back(std::move(e));
    ultima_ = Edicion::Otra;
    cambiado(true);
}

// ---------------------------------------------------------------------------
// Editing

void CampoLargo::guardarParaDeshacer(Edicion edicion, qsizetype desde, qsizetype hasta, const QString& puesto) {
    // Characters typed one after another undo together: each goes on from
    // where the last one ended.
    if (edicion == Edicion::Escritura && ultima_ == Edicion::Escritura && !deshacer_.empty() &&
        deshacer_.back().desde + deshacer_.back().puesto.size() == desde) {
        // Typing "1", "2", "3" from position 0 leaves one step that puts "123" in: after "1" the
        // step ends at 0 + 1 = 1, just where "2" goes. Any text the new character replaces is
        // added to what undo gives back.
        deshacer_.back().quitado += texto_.mid(desde, hasta - desde);
        deshacer_.back().puesto += puesto;
    } else {
        // The text taken out is read from texto_ and the cursor is the one before the edit, so
        // this must run before either changes. The 31st step pushes out the oldest.
        deshacer_.push_back({desde, texto_.mid(desde, hasta - desde), puesto, cursor_});
        if (deshacer_.size() > kPasosDeshacer) deshacer_.erase(deshacer_.begin());
    }
    // Redo steps hold positions in the text as it was before this edit; applied to the new text
    // they would replace the wrong characters.
    rehacer_.clear();
    ultima_ = edicion;
}

// Typing, pasting, dropping, cutting and deleting all end here, so the limit, the history and the
// signals are handled in one place. With no selection, both ends are the cursor and the text is
// simply inserted.
void CampoLargo::reemplazarSeleccion(const QString& texto, Edicion edicion) {
    const qsizetype desde = std::min(cursor_, ancla_), hasta = std::max(cursor_, ancla_);
    // A longer text is built once, for the limit to judge it, and kept.
    QString nuevo;
    // Only an edit that lengthens the text is put to the limit. Replacing 3 selected characters
    // with 2 passes unasked, so a text already past the limit can still be shortened.
    if (admite_ && texto.size() > hasta - desde) {
        nuevo.reserve(texto_.size() - (hasta - desde) + texto.size());
        nuevo.append(QStringView(texto_).left(desde)).append(texto).append(QStringView(texto_).mid(hasta));
        // A refused edit leaves text, selection and history as they were.
        if (!admite_(nuevo)) return;
    }
    guardarParaDeshacer(edicion, desde, hasta, texto);
    // The condition must match the one above: `nuevo` is filled only in that case, and moving it
    // otherwise would empty the field.
    if (admite_ && texto.size() > hasta - desde) texto_ = std::move(nuevo);
    else texto_.replace(desde, hasta - desde, texto);
    cursor_ = ancla_ = desde + texto.size();
    cambiado(true);
}

// Callers may pass one position beyond either end: Backspace at the start asks for -1 to 0, which
// clamps to an empty range and returns without an undo step or a signal. Otherwise the range
// becomes the selection and is removed as one.
void CampoLargo::borrar(qsizetype desde, qsizetype hasta) {
    desde = std::clamp<qsizetype>(desde, 0, texto_.size());
    hasta = std::clamp<qsizetype>(hasta, 0, texto_.size());
    if (desde == hasta) return;
    ancla_ = std::min(desde, hasta);
    cursor_ = std::max(desde, hasta);
    reemplazarSeleccion(QString(), Edicion::Otra);
}

void CampoLargo::avisarSeleccion() {
    // The cursor shows steadily right after it moved, then blinks again.
    cursorVisible_ = true;
    // The timer runs only while the focused field blinks; restarting it gives the moved cursor a
    // full period before it hides.
    if (parpadeo_.isActive()) parpadeo_.start(QGuiApplication::styleHints()->cursorFlashTime() / 2, this);
    update();
    qsizetype desde = std::min(cursor_, ancla_), hasta = std::max(cursor_, ancla_);
    // All empty selections count as 0 to 0, so moving the cursor with nothing selected is not
    // reported as a change of selection.
    if (desde == hasta) desde = hasta = 0;
    if (desde == selDesde_ && hasta == selHasta_) return;
    // Stored before the signal, so that a handler which touches the selection is compared with the
    // range being reported now.
    selDesde_ = desde;
    selHasta_ = hasta;
    emit selectionChanged();
}

// Handlers run inside this call and may read or change the field, so callers first settle the
// text, the cursor and the history. The selection is told first, then the text, and textEdited
// only for an edit by the user.
void CampoLargo::cambiado(bool porElUsuario) {
    avisarSeleccion();
    updateMicroFocus();
    emit textChanged(texto_);
    if (porElUsuario) emit textEdited(texto_);
}

// Takes any position and clamps it, so the keys can ask for cursor_ + 1 at the end. When
// selecting, the anchor stays where it was and the selection stretches from it. Every move also
// ends the run of typing that undo would take back together.
void CampoLargo::moverCursor(qsizetype posicion, bool seleccionar) {
    cursor_ = std::clamp<qsizetype>(posicion, 0, texto_.size());
    if (!seleccionar) ancla_ = cursor_;
    ultima_ = Edicion::Otra;
    avisarSeleccion();
    updateMicroFocus();
}

// Skips signs and blanks, then the word before them: in "12 + 34", from the end at 7 it goes to 5,
// and from 5 to 0.
qsizetype CampoLargo::palabraAnterior(qsizetype p) const {
    while (p > 0 && !de_palabra(texto_.at(p - 1))) --p;
    while (p > 0 && de_palabra(texto_.at(p - 1))) --p;
    return p;
}

// Skips the rest of the word, then what separates it from the next: in "12 + 34", from 0 it stops
// at 5, and from 5 at the end, 7.
qsizetype CampoLargo::palabraSiguiente(qsizetype p) const {
    const qsizetype n = texto_.size();
    while (p < n && de_palabra(texto_.at(p))) ++p;
    while (p < n && !de_palabra(texto_.at(p))) ++p;
    return p;
}

// ---------------------------------------------------------------------------
// Layout of the visible part

void CampoLargo::iniciarOpcion(QStyleOptionFrame* opcion) const {
    // Painting, the text area and both size hints use this same option, so the style gives them
    // all one frame.
    opcion->initFrom(this);
    opcion->rect = contentsRect();
    opcion->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, opcion, this);
    opcion->midLineWidth = 0;
    opcion->state |= QStyle::State_Sunken;
    if (soloLectura_) opcion->state |= QStyle::State_ReadOnly;
    opcion->features = QStyleOptionFrame::None;
}

QRect CampoLargo::areaTexto() const {
    QStyleOptionFrame opcion;
    iniciarOpcion(&opcion);
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &opcion, this)
        .adjusted(kMargenHorizontal, kMargenVertical, -kMargenHorizontal, -kMargenVertical);
}

// Counts the characters that reach into the visible width, the one cut by the right edge included:
// with 100 pixels and characters of 8, twelve take 96 and the thirteenth is counted too. The work
// depends on the width, not on the length of the text.
qsizetype CampoLargo::visiblesDesde(qsizetype primero) const {
    const QFontMetricsF medidas(font());
    const qreal ancho = areaTexto().width();
    // Characters of no width cannot run on for ever: the count is bounded.
    const qsizetype tope = std::min<qsizetype>(texto_.size(), primero + 4 * static_cast<qsizetype>(ancho) + 64);
    qreal x = 0;
    qsizetype i = primero;
    while (i < tope && x <= ancho) x += medidas.horizontalAdvance(mostrado(texto_.at(i++)));
    return i - primero;
}

// Moves primero_, the first character drawn, no further than needed to show the cursor. It works
// by adding up single character widths and stops once the width is filled, so a very long text is
// never measured whole.
void CampoLargo::mostrarCursor() {
    const QFontMetricsF medidas(font());
    const qreal ancho = areaTexto().width() - 1;  // room for the cursor
    const auto avance = [&](qsizetype i) { return medidas.horizontalAdvance(mostrado(texto_.at(i))); };
    // A text that became shorter can leave primero_ beyond its end.
    primero_ = std::min(primero_, texto_.size());
    if (cursor_ < primero_) primero_ = cursor_;
    qreal x = 0;
    for (qsizetype i = primero_; i < cursor_ && x <= ancho; ++i) x += avance(i);
    if (x > ancho) {
        // The cursor is past the right edge: it goes to the right edge.
        qreal y = 0;
        // Walks back from the cursor for as long as characters fit: with 99 pixels and characters
        // of 10, a cursor at 50 gets nine before it, so primero_ becomes 41.
        qsizetype j = cursor_;
        while (j > 0 && y + avance(j - 1) <= ancho) y += avance(--j);
        primero_ = j;
    }
    // No blank room on the right while characters are hidden on the left.
    qreal usado = 0;
    // Same widths, with the text cut to 45 characters and primero_ at 41: the four left take 40
    // pixels, five more fit, and primero_ goes back to 36.
    for (qsizetype i = primero_; i < texto_.size() && usado <= ancho; ++i) usado += avance(i);
    while (usado <= ancho && primero_ > 0 && usado + avance(primero_ - 1) <= ancho) usado += avance(--primero_);
}

// Lays out only the slice asked for, so position 0 of the layout is `desde` in the text. A single
// line is created, and blanking the separators is what keeps the whole slice on it.
void CampoLargo::prepararCapa(QTextLayout& capa, qsizetype desde, qsizetype cuantos) const {
    QString parte = texto_.mid(desde, cuantos);
    for (QChar& c : parte) c = mostrado(c);
    capa.setText(parte);
    capa.setFont(font());
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::NoWrap);
    capa.setTextOption(opcion);
    capa.setCacheEnabled(true);
    capa.beginLayout();
    capa.createLine();
    capa.endLayout();
}

// Takes an x of the widget and gives a position in the text, counted from the primero_ the last
// painting left.
qsizetype CampoLargo::posicionEn(int x) const {
    const QRect area = areaTexto();
    const qsizetype n = visiblesDesde(primero_);
    // Beyond either edge the answer lies just outside the whole visible characters, so a selection
    // dragged out of the field scrolls it a little with each mouse move.
    if (x < area.left()) return std::max<qsizetype>(0, primero_ - 1);
    if (x > area.right()) return std::min(texto_.size(), primero_ + n);
    QTextLayout capa;
    prepararCapa(capa, primero_, n);
    return primero_ + capa.lineAt(0).xToCursor(x - area.left());
}

// ---------------------------------------------------------------------------
// Events

void CampoLargo::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    QStyleOptionFrame opcion;
    iniciarOpcion(&opcion);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcion, &pintor, this);

    // Must come before the visible characters are counted, because it may move primero_.
    mostrarCursor();
    const QRect area = areaTexto();
    const qsizetype n = visiblesDesde(primero_);
    QTextLayout capa;
    prepararCapa(capa, primero_, n);
    const QFontMetrics medidas(font());
    // Centres the line; the 1 sends an odd spare pixel above it: an area of 20 and a font of 15
    // give (20 - 15 + 1) / 2 = 3.
    const QPointF origen(area.left(), area.top() + (area.height() - medidas.height() + 1) / 2);

    QList<QTextLayout::FormatRange> seleccion;
    // The selection is cut to the slice and counted from its start: 30 to 60, with primero_ 41 and
    // 10 characters shown, becomes start 0 and length 10. One wholly out of view leaves desde >=
    // hasta and paints nothing.
    const qsizetype desde = std::max(std::min(cursor_, ancla_), primero_);
    const qsizetype hasta = std::min(std::max(cursor_, ancla_), primero_ + n);
    if (desde < hasta) {
        QTextLayout::FormatRange rango;
        rango.start = static_cast<int>(desde - primero_);
        rango.length = static_cast<int>(hasta - desde);
        rango.format.setBackground(palette().brush(QPalette::Highlight));
        rango.format.setForeground(palette().brush(QPalette::HighlightedText));
        seleccion << rango;
    }
    // The last character counted may run past the right edge; without the clip it would be drawn
    // over the frame.
    pintor.setClipRect(area);
    pintor.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    capa.draw(&pintor, origen, seleccion);
    if (hasFocus() && cursorVisible_ && !soloLectura_ && cursor_ >= primero_ && cursor_ <= primero_ + n)
        capa.drawCursor(&pintor, origen, static_cast<int>(cursor_ - primero_), 1);
}

void CampoLargo::keyPressEvent(QKeyEvent* e) {
    const bool editable = !soloLectura_;
    // These two names refer to cursor_ and ancla_ themselves, not to copies. That works because
    // moverCursor takes its position by value, before it changes either.
    const auto [selDesde, selHasta] = std::minmax(cursor_, ancla_);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Left to the window, which presses its default button.
        emit returnPressed();
        e->ignore();
        return;
    }
    // The first match wins, and typing is tried last, after the shortcuts. With 2 to 5 selected,
    // the right arrow drops the selection and goes to 5, the left one to 2. cut, paste, undo and
    // redo check for read-only themselves; the deleting and typing branches need `editable`.
    if (e == QKeySequence::SelectAll) selectAll();
    else if (e == QKeySequence::Copy) copy();
    else if (e == QKeySequence::Cut) cut();
    else if (e == QKeySequence::Paste) paste();
    else if (e == QKeySequence::Undo) undo();
    else if (e == QKeySequence::Redo) redo();
    else if (e == QKeySequence::MoveToNextChar) moverCursor(hasSelectedText() ? selHasta : cursor_ + 1, false);
    else if (e == QKeySequence::MoveToPreviousChar) moverCursor(hasSelectedText() ? selDesde : cursor_ - 1, false);
    else if (e == QKeySequence::SelectNextChar) moverCursor(cursor_ + 1, true);
    else if (e == QKeySequence::SelectPreviousChar) moverCursor(cursor_ - 1, true);
    else if (e == QKeySequence::MoveToNextWord) moverCursor(palabraSiguiente(cursor_), false);
    else if (e == QKeySequence::MoveToPreviousWord) moverCursor(palabraAnterior(cursor_), false);
    else if (e == QKeySequence::SelectNextWord) moverCursor(palabraSiguiente(cursor_), true);
    else if (e == QKeySequence::SelectPreviousWord) moverCursor(palabraAnterior(cursor_), true);
    else if (e == QKeySequence::MoveToStartOfLine || e == QKeySequence::MoveToStartOfBlock ||
             e == QKeySequence::MoveToStartOfDocument)
        moverCursor(0, false);
    else if (e == QKeySequence::MoveToEndOfLine || e == QKeySequence::MoveToEndOfBlock ||
             e == QKeySequence::MoveToEndOfDocument)
        moverCursor(texto_.size(), false);
    else if (e == QKeySequence::SelectStartOfLine || e == QKeySequence::SelectStartOfBlock ||
             e == QKeySequence::SelectStartOfDocument)
        moverCursor(0, true);
    else if (e == QKeySequence::SelectEndOfLine || e == QKeySequence::SelectEndOfBlock ||
             e == QKeySequence::SelectEndOfDocument)
        moverCursor(texto_.size(), true);
    else if (editable && e == QKeySequence::DeleteEndOfWord)
        hasSelectedText() ? reemplazarSeleccion(QString(), Edicion::Otra) : borrar(cursor_, palabraSiguiente(cursor_));
    else if (editable && e == QKeySequence::DeleteStartOfWord)
        hasSelectedText() ? reemplazarSeleccion(QString(), Edicion::Otra) : borrar(palabraAnterior(cursor_), cursor_);
    else if (editable && e == QKeySequence::Delete)
        hasSelectedText() ? reemplazarSeleccion(QString(), Edicion::Otra) : borrar(cursor_, cursor_ + 1);
    else if (editable && e->key() == Qt::Key_Backspace && !(e->modifiers() & Qt::ControlModifier))
        hasSelectedText() ? reemplazarSeleccion(QString(), Edicion::Otra) : borrar(cursor_ - 1, cursor_);
    else if (editable && texto::escribe(e))
        reemplazarSeleccion(e->text(), Edicion::Escritura);
    else {
        // Keys without a use here, and deleting or typing keys in a read-only field, go on to the
        // parent widget.
        e->ignore();
        return;
    }
    e->accept();
}

void CampoLargo::inputMethodEvent(QInputMethodEvent* e) {
    // Only committed text is taken in; an event that just carries text still being composed is
    // ignored.
    if (soloLectura_ || e->commitString().isEmpty()) {
        e->ignore();
        return;
    }
    // Counted as typing, so text committed piece by piece undoes together like typed keys.
    reemplazarSeleccion(e->commitString(), Edicion::Escritura);
    e->accept();
}

QVariant CampoLargo::inputMethodQuery(Qt::InputMethodQuery consulta) const {
    switch (consulta) {
    case Qt::ImEnabled: return !soloLectura_;
    case Qt::ImCursorRectangle: {
        const QRect area = areaTexto();
        return QRect(area.left(), area.top(), 1, area.height());
    }
    case Qt::ImHints: return static_cast<int>(Qt::ImhNone);
    // The input method is told of an empty text with cursor and anchor at 0, whatever the field
    // holds. These answers fit one another and have to change together: a real position in an
    // empty text would make no sense.
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition: return 0;
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection: return QString();
    default: return QWidget::inputMethodQuery(consulta);
    }
}

void CampoLargo::mousePressEvent(QMouseEvent* e) {
    // The middle button pastes the text last selected (X11's primary selection).
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !soloLectura_) {
        // Moving without selecting drops any selection first, so the text goes in at the click and
        // replaces nothing.
        moverCursor(posicionEn(e->position().toPoint().x()), false);
        const QString elegido = QGuiApplication::clipboard()->text(QClipboard::Selection);
        if (!elegido.isEmpty()) reemplazarSeleccion(elegido, Edicion::Otra);
        return;
    }
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    // With Shift the anchor stays, so the click extends the selection to the place clicked.
    moverCursor(posicionEn(e->position().toPoint().x()), e->modifiers() & Qt::ShiftModifier);
}

void CampoLargo::mouseMoveEvent(QMouseEvent* e) {
    // The anchor is the one set by the press, so the selection runs from there to the mouse.
    if (e->buttons() & Qt::LeftButton) moverCursor(posicionEn(e->position().toPoint().x()), true);
}

void CampoLargo::mouseReleaseEvent(QMouseEvent* e) {
    // Offers a finished selection for the middle button, on platforms that have a primary
    // selection.
    if (e->button() == Qt::LeftButton && hasSelectedText() && QGuiApplication::clipboard()->supportsSelection())
        QGuiApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
}

void CampoLargo::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const qsizetype p = posicionEn(e->position().toPoint().x());
    // Grows both ways from the click: in "12+345", position 4 gives 3 to 6.
    qsizetype desde = p, hasta = p;
    while (desde > 0 && de_palabra(texto_.at(desde - 1))) --desde;
    while (hasta < texto_.size() && de_palabra(texto_.at(hasta))) ++hasta;
    if (desde == hasta && hasta < texto_.size()) ++hasta;  // a blank or a sign alone
    // The anchor is set directly and moverCursor reports afterwards, so selectionChanged goes out
    // once for the whole word.
    ancla_ = desde;
    moverCursor(hasta, true);
}

// A dragged text is taken where the mouse lets it go, as the line edit takes
// it: the cursor follows the mouse while it moves over the field, and the
// drop is an edit like a paste, refused past the limit the same way.
bool CampoLargo::seguirArrastre(QDropEvent* e) {
    // Entering, moving and dropping all ask here, so a read-only field or a drag without text is
    // turned down at each stage. The result tells dropEvent whether there is something to insert.
    if (soloLectura_ || !e->mimeData()->hasText()) {
        e->ignore();
        return false;
    }
    // Any selection is given up as the cursor follows the mouse, so the drop inserts and does not
    // replace.
    moverCursor(posicionEn(e->position().toPoint().x()), false);
    e->acceptProposedAction();
    return true;
}

void CampoLargo::dragEnterEvent(QDragEnterEvent* e) { seguirArrastre(e); }

void CampoLargo::dragMoveEvent(QDragMoveEvent* e) { seguirArrastre(e); }

void CampoLargo::dragLeaveEvent(QDragLeaveEvent*) { update(); }

void CampoLargo::dropEvent(QDropEvent* e) {
    if (seguirArrastre(e)) reemplazarSeleccion(e->mimeData()->text(), Edicion::Otra);
}

void CampoLargo::focusInEvent(QFocusEvent* e) {
    const Qt::FocusReason r = e->reason();
    // Arriving by keyboard selects everything, ready to be typed over, unless a selection is
    // already there. A click is left out, since the press places the cursor itself.
    if ((r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason) && !hasSelectedText())
        selectAll();
    const int periodo = QGuiApplication::styleHints()->cursorFlashTime() / 2;
    cursorVisible_ = true;
    // A flash time of 0 starts no timer, and the cursor then stays visible. With 1000 ms it
    // changes every 500.
    if (periodo > 0) parpadeo_.start(periodo, this);
    update();
    QWidget::focusInEvent(e);
}

void CampoLargo::focusOutEvent(QFocusEvent* e) {
    // The selection survives a change of window or a pop-up: the field's own context menu takes
    // the focus this way, and its Cut and Copy need the text still selected.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) deselect();
    parpadeo_.stop();
    update();
    QWidget::focusOutEvent(e);
}

// Builds the menu for the state the field is in now: what is enabled is decided once, here, so a
// new menu is needed each time. It is a child of the field, and the caller sees to deleting it
// once closed.
QMenu* CampoLargo::menuContextual() {
    // The line edit's own entries, in the toolkit's translation.
    const auto tr = [](const char* s) { return QCoreApplication::translate("QLineEdit", s); };
    const auto tecla = [](QKeySequence::StandardKey k) {
        const QString t = QKeySequence(k).toString(QKeySequence::NativeText);
        // A tab in an entry's text makes the menu show what follows as its shortcut. A key without
        // a binding, as for Delete, adds nothing.
        return t.isEmpty() ? QString() : QLatin1Char('\t') + t;
    };
    const bool editable = !soloLectura_;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const auto entrada = [&](const char* texto, QKeySequence::StandardKey k, bool activa, auto f, const char* nombre) {
        QAction* a = menu->addAction(tr(texto) + tecla(k), this, f);
        a->setEnabled(activa);
        a->setObjectName(QLatin1String(nombre));
    };
    if (editable) {
        entrada("&Undo", QKeySequence::Undo, !deshacer_.empty(), [this] { undo(); }, "edit-undo");
        entrada("&Redo", QKeySequence::Redo, !rehacer_.empty(), [this] { redo(); }, "edit-redo");
        menu->addSeparator();
        entrada("Cu&t", QKeySequence::Cut, hasSelectedText(), [this] { cut(); }, "edit-cut");
    }
    entrada("&Copy", QKeySequence::Copy, hasSelectedText(), [this] { copy(); }, "edit-copy");
    if (editable) {
        entrada("&Paste", QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(), [this] { paste(); },
                "edit-paste");
        entrada("Delete", QKeySequence::UnknownKey, hasSelectedText(),
                [this] { reemplazarSeleccion(QString(), Edicion::Otra); }, "delete");
    }
    menu->addSeparator();
    // Offered only while some of the text is still unselected.
    entrada("Select All", QKeySequence::SelectAll, !texto_.isEmpty() && selectedText().size() != texto_.size(),
            [this] { selectAll(); }, "select-all");
    return menu;
}

void CampoLargo::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = menuContextual();
    // popup() returns at once with the menu still open, so the menu has to delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void CampoLargo::timerEvent(QTimerEvent* e) {
    // Timers other than the cursor's are left to the base class.
    if (e->timerId() != parpadeo_.timerId()) return QWidget::timerEvent(e);
    cursorVisible_ = !cursorVisible_;
    update();
}

void CampoLargo::changeEvent(QEvent* e) {
    // Both size hints are measured from the font and the style, so the layout has to ask for them
    // again.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) updateGeometry();
    update();
    QWidget::changeEvent(e);
}

// Room for 17 letters "x", and at least 14 pixels of text height, before the style adds its frame:
// with a font 16 high and an "x" of 7, the contents are 7 * 17 + 4 = 123 by 16 + 2 = 18.
QSize CampoLargo::sizeHint() const {
    const QFontMetrics medidas(font());
    const int alto = std::max(medidas.height(), 14) + 2 * kMargenVertical;
    const int ancho = medidas.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kMargenHorizontal;
    QStyleOptionFrame opcion;
    iniciarOpcion(&opcion);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &opcion, QSize(ancho, alto), this);
}

// The least width holds one character of the font's widest; the rest of the text is reached by
// scrolling.
QSize CampoLargo::minimumSizeHint() const {
    const QFontMetrics medidas(font());
    const int alto = medidas.height() + 2 * kMargenVertical;
    const int ancho = medidas.maxWidth() + 2 * kMargenHorizontal;
    QStyleOptionFrame opcion;
    iniciarOpcion(&opcion);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &opcion, QSize(ancho, alto), this);
}
