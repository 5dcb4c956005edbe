// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an exercise window shows, as JSON, for the browser test: the web
// build's test hook (GanchoPrueba.cpp) reports it from the page, and the
// desktop's reference (tests/web/volcado_nativo.cpp) from the desktop build,
// so the test compares the two. Part of neither program a student gets.
#include <QJsonObject>

class QWidget;

namespace registro {
struct Practica;
}

namespace volcado {

// The window's title, its step grid (size and the cells of its first rows),
// the texts of its fields and result labels, and the results of the trace it
// publishes (with whether the computation drew values of its own).
QJsonObject ventana(QWidget* ventana, const registro::Practica& practica);

} // namespace volcado
