// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/MemoLargo.h"

#include "widgets/Texto.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

bool separa_parrafos(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
           c == QChar::LineSeparator;
}

// Letters and digits of the Latin scripts never offer a break between them.
bool sin_corte(QChar c) { return c.unicode() < 0x250 && c.isLetterOrNumber(); }

bool parrafo_con_cortes(QStringView parrafo) {
    if (std::all_of(parrafo.begin(), parrafo.end(), sin_corte)) return false;
    QTextBoundaryFinder cortes(QTextBoundaryFinder::Line, parrafo.data(), static_cast<int>(parrafo.size()));
    for (qsizetype p = cortes.toNextBoundary(); p != -1 && p < parrafo.size(); p = cortes.toNextBoundary())
        if (p > 0) return true;
    return false;
}

} // namespace

MemoLargo::MemoLargo(QWidget* parent) : QPlainTextEdit(parent) {
    connect(document(), &QTextDocument::contentsChange, this, &MemoLargo::revisar);
    elegirAjuste(tieneCortes(toPlainText()));
    texto::sinModelado(this);
}

void MemoLargo::changeEvent(QEvent* evento) {
    QPlainTextEdit::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) texto::sinModelado(this);
}

bool MemoLargo::tieneCortes(const QString& texto) {
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i <= n; ++i) {
        if (i == n || separa_parrafos(texto.at(i))) {
            if (i > inicio && parrafo_con_cortes(QStringView(texto).mid(inicio, i - inicio))) return true;
            inicio = i + 1;
        }
    }
    return false;
}

void MemoLargo::elegirAjuste(bool hayCortes) {
    if (cualquierParte_ == !hayCortes && wordWrapMode() != QTextOption::NoWrap) return;
    cualquierParte_ = !hayCortes;
    setWordWrapMode(cualquierParte_ ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void MemoLargo::setPlainText(const QString& texto) {
    // Emptied first, so that the old text is not laid out again in the new way.
    if (!document()->isEmpty()) clear();
    elegirAjuste(tieneCortes(texto));
    QPlainTextEdit::setPlainText(texto);
}

QString MemoLargo::conSeleccionCambiada(const QString& nuevo) const {
    const QTextCursor c = textCursor();
    QString texto = document()->toRawText();
    // A raw text that ends with a paragraph separator has it past every selection.
    if (texto.endsWith(QChar::ParagraphSeparator)) texto.chop(1);
    texto.replace(c.selectionStart(), c.selectionEnd() - c.selectionStart(), nuevo);
    return texto;
}

bool MemoLargo::admite(const QString& nuevo) const {
    if (!admite_ || isReadOnly()) return true;
    const QTextCursor c = textCursor();
    return nuevo.size() <= c.selectionEnd() - c.selectionStart() || admite_(conSeleccionCambiada(nuevo));
}

void MemoLargo::insertFromMimeData(const QMimeData* origen) {
    if (origen && origen->hasText() && !admite(origen->text())) return;
    if (origen && origen->hasText() && !isReadOnly()) elegirAjuste(tieneCortes(conSeleccionCambiada(origen->text())));
    QPlainTextEdit::insertFromMimeData(origen);
}

void MemoLargo::keyPressEvent(QKeyEvent* evento) {
    // Only keys that write something can lengthen the text (Enter writes a
    // line break; Backspace and Delete carry control characters and remove).
    const QString escrito = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter ? QStringLiteral("\n") : evento->text();
    const bool escribe = escrito == QLatin1String("\n") || texto::escribe(evento, true);
    if (escribe && !admite(escrito)) {
        evento->accept();
        return;
    }
    // A typed blank must not reach a long word laid out the other way.
    if (cualquierParte_ && !isReadOnly() && !evento->text().isEmpty() && tieneCortes(QLatin1Char('A') + evento->text() + QLatin1Char('A')))
        elegirAjuste(true);
    QPlainTextEdit::keyPressEvent(evento);
}

void MemoLargo::inputMethodEvent(QInputMethodEvent* evento) {
    if (!admite(evento->commitString())) {
        evento->accept();
        return;
    }
    if (cualquierParte_ && !evento->commitString().isEmpty() &&
        tieneCortes(QLatin1Char('A') + evento->commitString() + QLatin1Char('A')))
        elegirAjuste(true);
    QPlainTextEdit::inputMethodEvent(evento);
}

// After any change, however it came: a break opportunity that appeared where
// the text is broken anywhere, or the last one gone, changes the way.
void MemoLargo::revisar(int posicion, int, int anadidos) {
    if (cualquierParte_) {
        // Only the changed stretch and a character on each side can hold a new one.
        QTextCursor tramo(document());
        tramo.setPosition(std::max(0, posicion - 1));
        tramo.setPosition(std::min(document()->characterCount() - 1, posicion + anadidos + 1), QTextCursor::KeepAnchor);
        QString texto = tramo.selectedText();
        if (tieneCortes(texto)) elegirAjuste(true);
    } else if (!tieneCortes(toPlainText())) {
        elegirAjuste(false);
    }
}
