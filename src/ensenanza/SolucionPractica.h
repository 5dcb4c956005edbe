// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What practice and the exercise sheets both take from a record: the
// solution its computation gives for some inputs, and the names it prints.
#include "platform/Correccion.h"
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class StringGrid;

namespace registro {
struct Practica;
}

namespace solucion_practica {

// A growing table is practised on its first rows only: enough for the
// method, not a morning's work.
constexpr int kMaxFilas = 64;

// What the window's main action gives for some inputs.
struct Solucion {
    pasos::Celdas filas;    // the grid's rows under its header, as the window writes them
    std::vector<std::vector<traza::Celda>> celdas;  // the same rows typed, from the trace
    std::shared_ptr<const traza::Traza> traza;      // the trace they come from
    pasos::Campos salidas;  // the outputs shown after the action
    QStringList datos;      // the inputs the action rewrote or the values it drew, "P = 7"
    correccion::Plantilla plantilla;  // what of these rows the student is given
    bool propia = false;  // the table is the trace's own, beside the grid (registro::Ejercitar::junto)
};

// The record's input fields (not its output fields).
QStringList entradas(const registro::Practica& r);

// The label the record gives field `nombre` (the name itself when none).
QString etiquetaDe(const registro::Practica& r, const std::string& nombre);

// The solution from the record's own computation: its checks first (what()
// of what they throw is the window's message, left in `mensaje`), then the
// trace for these inputs, its first rows. Nothing when the checks refuse the
// inputs or the table is empty.
std::optional<Solucion> resolver(const registro::Practica& r, const pasos::Campos& campos, std::optional<std::uint64_t> numero,
                                 QString* mensaje = nullptr);

// The practice table's headers: the trace's (where the grid has a header row,
// the table is its own beside the grid, or there is no grid: `rejilla` null),
// or the grid's.
QStringList cabeceraDe(const StringGrid* rejilla, const Solucion& s);

// The columns the table has: the header's, the grid's or the trace's.
int columnasDe(const StringGrid* rejilla, const QStringList& cabecera, const Solucion& s);

} // namespace solucion_practica
