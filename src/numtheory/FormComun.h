// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the number-theory windows share when they show their step rows.
#include "platform/Traza.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace form_comun {

// Writes one step row into grid row `fila`, cell by cell from column 0; an
// empty text leaves its cell unwritten.
template <std::size_t N>
void escribir_fila(StringGrid* rejilla, const std::array<std::string, N>& celdas, int fila) {
    for (std::size_t col = 0; col < N; ++col)
        if (!celdas[col].empty()) rejilla->setCell(static_cast<int>(col), fila, texto::aQt(celdas[col]));
}

// Writes step row k of `filas` into grid row primera + k.
template <std::size_t N>
void escribir_filas(StringGrid* rejilla, const std::vector<std::array<std::string, N>>& filas, int primera) {
    for (std::size_t k = 0; k < filas.size(); ++k) escribir_fila(rejilla, filas[k], primera + static_cast<int>(k));
}

// Writes row k of a trace's table into grid row primera + k, cell by cell
// from column 0; an empty cell is left unwritten.
inline void escribir_tabla(StringGrid* rejilla, const traza::Tabla& tabla, int primera) {
    for (std::size_t k = 0; k < tabla.filas(); ++k)
        for (int col = 0; col < tabla.columnas(); ++col)
            if (const std::string t = tabla.texto(k, col); !t.empty())
                rejilla->setCell(col, primera + static_cast<int>(k), texto::aQt(t));
}

// The text of a trace's result, for its label.
inline QString resultado(const traza::Traza& t, std::string_view nombre) {
    const traza::Celda* c = t.resultado(nombre);
    return c ? texto::aQt(c->texto) : QString();
}

} // namespace form_comun
