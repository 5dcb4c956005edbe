// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the number-theory windows share when they show their step rows.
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

} // namespace form_comun
