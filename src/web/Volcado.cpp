// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/Volcado.h"

#include "shell/Registro.h"
#include "shell/VentanaPractica.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <QJsonArray>
#include <QVariant>

namespace volcado {
namespace {

// The first rows are enough to tell a grid apart, and stay small.
constexpr int kFilasVolcadas = 8;

// Line edits, labels and long fields answer through "text"; a plain text editor has no such
// property, so its lookup comes back invalid and "plainText" is read instead. A null control gives
// an empty text.
QString textoDeControl(const QWidget* w) {
    if (!w) return {};
    const QVariant texto = w->property("text");
    if (texto.isValid()) return texto.toString();
    return w->property("plainText").toString();
}

} // namespace

QJsonObject ventana(QWidget* ventana, const registro::Practica& p) {
    QJsonObject v;
    v[QStringLiteral("ventana")] = ventana->objectName();
    v[QStringLiteral("titulo")] = ventana->windowTitle();
    // A record that names no grid is not searched for. With no grid found, the "rejilla" key is
    // left out rather than written empty.
    if (const auto* g = p.rejilla.isEmpty() ? nullptr : ventana->findChild<const StringGrid*>(p.rejilla)) {
        QJsonArray filas;
        for (int f = 0; f < std::min(g->rowCount(), kFilasVolcadas); ++f) {
            QJsonArray fila;
            // cell() takes the column first, while the array is built row by row.
            for (int c = 0; c < g->columnCount(); ++c) fila.append(g->cell(c, f));
            filas.append(fila);
        }
        // "filas" is the grid's full row count, not the number dumped: a grid of 20 rows gives 20
        // here and 8 arrays in "celdas".
        v[QStringLiteral("rejilla")] = QJsonObject{{QStringLiteral("filas"), g->rowCount()},
                                                   {QStringLiteral("columnas"), g->columnCount()},
                                                   {QStringLiteral("celdas"), filas}};
    }
    QJsonObject campos, etiquetas;
    // A name that finds no control still gets its key, with an empty text.
    for (const registro::Campo& c : p.campos) campos[c.nombre] = textoDeControl(ventana->findChild<QWidget*>(c.nombre));
    for (const registro::Resultado& r : p.resultados)
        etiquetas[r.nombre] = textoDeControl(ventana->findChild<QWidget*>(r.nombre));
    v[QStringLiteral("campos")] = campos;
    v[QStringLiteral("etiquetas")] = etiquetas;
    // Without a published trace neither "resultados" nor "sorteo" is written, which keeps "nothing
    // computed" apart from a computation with no results.
    if (const auto* practica = qobject_cast<const VentanaPractica*>(ventana); practica && practica->traza()) {
        QJsonObject resultados;
        for (const traza::Valor& r : practica->traza()->resultados)
            resultados[QString::fromStdString(r.nombre)] = texto::aQt(r.celda.texto);
        v[QStringLiteral("resultados")] = resultados;
        v[QStringLiteral("sorteo")] = !practica->traza()->sorteados.empty();
    }
    return v;
}

} // namespace volcado
