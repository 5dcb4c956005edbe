// SPDX-License-Identifier: GPL-3.0-or-later
#include "ensenanza/SolucionPractica.h"

#include "ensenanza/VistaPasos.h"
#include "shell/Registro.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <algorithm>
#include <exception>

namespace solucion_practica {

namespace {

// Names must match exactly; the linear scan runs once per field that entradas looks at.
bool esSalida(const registro::Practica& r, const QString& nombre) {
    return std::any_of(r.resultados.begin(), r.resultados.end(), [&](const registro::Resultado& s) { return s.nombre == nombre; });
}

} // namespace

// Keeps the record's field order. A field that is also listed among the results counts as an
// output and is left out.
QStringList entradas(const registro::Practica& r) {
    QStringList nombres;
    for (const registro::Campo& c : r.campos)
        if (!esSalida(r, c.nombre)) nombres << c.nombre;
    return nombres;
}

// The first field with that name wins. An unknown name comes back unchanged, so a line in `datos`
// always has something before its " = ".
QString etiquetaDe(const registro::Practica& r, const std::string& nombre) {
    for (const registro::Campo& c : r.campos)
        if (c.nombre.toStdString() == nombre) return c.etiqueta;
    return QString::fromStdString(nombre);
}

std::optional<Solucion> resolver(const registro::Practica& r, const pasos::Campos& campos, std::optional<std::uint64_t> numero,
                                 QString* mensaje) {
    // `r.practica` must be set: it is dereferenced here unchecked, outside the try.
    const registro::Ejercitar& e = *r.practica;
    traza::Traza t;
    try {
        // The checks are optional and run first, so inputs they refuse never reach the
        // computation. What either call throws ends up in `mensaje`.
        if (e.comprobar) e.comprobar(campos);
        t = e.resolver(campos, numero);
    } catch (const std::exception& error) {
        if (mensaje) *mensaje = QString::fromUtf8(error.what());
        return std::nullopt;
    }
    Solucion s;
    s.plantilla = e.plantilla(t);
    s.propia = e.junto;
    // Takes the smallest limit: 100 rows with text are cut to 64, and a template asking for 10
    // leaves 10. A negative `plantilla.filas` sets no limit.
    int filas = std::min(vista_pasos::filasConTexto(t), kMaxFilas);
    if (s.plantilla.filas >= 0) filas = std::min(filas, s.plantilla.filas);
    // `mensaje` stays untouched here, which tells an empty table from refused inputs.
    if (filas <= 0) return std::nullopt;
    for (std::size_t f = 0; f < static_cast<std::size_t>(filas); ++f) {
        std::vector<traza::Celda> celdas;
        std::vector<std::string> textos;
        for (int c = 0; c < t.tabla->columnas(); ++c) {
            celdas.push_back(t.tabla->celda(f, c));
            textos.push_back(celdas.back().texto);
        }
        s.celdas.push_back(std::move(celdas));
        s.filas.push_back(std::move(textos));
    }
    for (const traza::Valor& v : t.resultados) s.salidas.emplace_back(v.nombre, v.celda.texto);
    for (const traza::Valor& v : t.sorteados) s.datos << etiquetaDe(r, v.nombre) + QStringLiteral(" = ") + texto::aQt(v.celda.texto);
    // Must come last: the template, rows, outputs and drawn values above are all read from `t`,
    // which is given away here. Copies of the solution share this one trace.
    s.traza = std::make_shared<const traza::Traza>(std::move(t));
    return s;
}

QStringList cabeceraDe(const StringGrid* rejilla, const Solucion& s) {
    QStringList cabecera;
    if (s.traza && !s.traza->cabecera.empty() && (!rejilla || rejilla->hasFixedHeaderRow() || s.propia)) {
        for (const std::string& t : s.traza->cabecera) cabecera << texto::aQt(t);
        return cabecera;
    }
    // Reached when the trace's header is missing or not wanted; a grid without a header row then
    // gives an empty list.
    if (rejilla && rejilla->hasFixedHeaderRow())
        for (int c = 0; c < rejilla->columnCount(); ++c) cabecera << rejilla->cell(c, 0);
    return cabecera;
}

int columnasDe(const StringGrid* rejilla, const QStringList& cabecera, const Solucion& s) {
    if (s.propia) return static_cast<int>(cabecera.size());  // a table of its own beside the grid
    // The wider one wins: 3 captions over a grid of 5 columns give 5. The trace's table counts
    // only when there is no grid.
    const int deTabla = rejilla ? rejilla->columnCount() : (s.traza && s.traza->tabla ? s.traza->tabla->columnas() : 0);
    return std::max<int>(static_cast<int>(cabecera.size()), deTabla);
}

} // namespace solucion_practica
