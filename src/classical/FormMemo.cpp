// SPDX-License-Identifier: GPL-3.0-or-later
#include "classical/FormMemo.h"

#include "platform/Mayusculas.h"
#include "widgets/MemoLargo.h"
#include "widgets/Mensajes.h"
#include "widgets/Texto.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace memo {
namespace {

// Gives the cipher windows their common text handling: counting displayed lines, joining a memo
// into one string, upper-casing and writing. Text passes through ANSI bytes for processing and
// back to Qt for display. CamposCifrado applies these helpers to a window's key and two memos, and
// recounts lines after upper-casing because the text may have been rewritten.
std::string bytes(const QPlainTextEdit* memo) { return texto::aAnsi(memo); }

} // namespace

int lineas_mostradas(const QPlainTextEdit* memo) {
    const QTextDocument* documento = memo->document();
    auto* maquetacion = qobject_cast<QPlainTextDocumentLayout*>(documento->documentLayout());
    int lineas = 0;
    for (QTextBlock bloque = documento->begin(); bloque.isValid(); bloque = bloque.next()) {
        // A block's length includes its separator, so 1 means empty; an empty memo therefore
        // counts 0 lines.
        if (!bloque.next().isValid() && bloque.length() <= 1) break;  // empty last line
        // Plain-text layouts work lazily; without this, a block not yet displayed could report no
        // wrapped lines.
        if (maquetacion) maquetacion->ensureBlockLayout(bloque);
        const QTextLayout* capa = bloque.layout();
        lineas += std::max(1, capa ? capa->lineCount() : 1);
    }
    return lineas;
}

std::string lineas_unidas(const QPlainTextEdit* memo) {
    std::string texto = bytes(memo);
    // Joins lines without putting a space between them: "AB", "CD" becomes "ABCD".
    std::erase(texto, '\n');
    return texto;
}

void a_mayusculas(QLineEdit* campo) {
    const std::string antes = texto::aAnsi(campo->text());
    const std::string despues = mayusculas::ascii(antes);
    if (despues != antes) campo->setText(texto::aQt(despues));
}

void a_mayusculas(QPlainTextEdit* memo) {
    const std::string antes = bytes(memo);
    const std::string despues = mayusculas::ascii(antes);
    // Unchanged text is not rewritten, since setting it would reset the cursor and undo history.
    if (despues != antes) escribir(memo, despues);
}

void escribir(QPlainTextEdit* memo, const std::string& texto) {
    // A long memo picks its way of wrapping before the text is laid out.
    if (auto* largo = qobject_cast<MemoLargo*>(memo)) largo->setPlainText(texto::aQt(texto));
    else memo->setPlainText(texto::aQt(texto));
}

} // namespace memo

void CamposCifrado::contar_lineas() const {
    Label6->setText(QString::number(memo::lineas_mostradas(text_ini)) + QStringLiteral(" lineas"));
    Label7->setText(QString::number(memo::lineas_mostradas(text_cifrad)) + QStringLiteral(" lineas"));
}

void CamposCifrado::mayusculas() const {
    memo::a_mayusculas(clave);
    memo::a_mayusculas(text_ini);
    memo::a_mayusculas(text_cifrad);
    contar_lineas();
}

bool CamposCifrado::falta_campo(QWidget* ventana, const QPlainTextEdit* entrada) const {
    // A memo holding just a space counts as filled.
    if (!clave->text().isEmpty() && !entrada->document()->isEmpty()) return false;
    mensajes::mostrar(mensajes::kCampoVacio, ventana);
    return true;
}
