// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing a field's text in window tests, whatever widget it is
// (line edit, long field, memo).
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include <string_view>

namespace texto_de_campo {

// A UTF-8 text of the computation as a QString.
inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

inline QString textoDe(const QWidget* c) {
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(c)) return memo->toPlainText();
    return c->property("text").toString();
}

inline void ponerTexto(QWidget* c, const QString& t) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(c)) memo->setPlainText(t);
    else c->setProperty("text", t);
}

} // namespace texto_de_campo
