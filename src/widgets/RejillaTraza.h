// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A step grid showing a computation's trace: the rows under the header come
// from the trace's table, converted to text only when a row is shown, read or
// copied, and their lengths from the table without writing them. The grid's
// row count and its header are the window's to set.
#include "platform/Traza.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <memory>

namespace rejilla_traza {

// From now on grid row `primera + i` shows table row i (`primera` is 1 under a
// header row, 0 without one); a null table shows nothing. Cells of those rows
// must never be written in the grid itself.
inline void mostrar(StringGrid* rejilla, std::shared_ptr<const traza::Tabla> tabla, int primera) {
    if (!tabla) {
        rejilla->setCellProvider({});
        rejilla->setCellLengthProvider({});
        return;
    }
    const auto fila = [primera](int row) { return static_cast<std::size_t>(row - primera); };
    rejilla->setCellProvider([tabla, primera, fila](int col, int row) -> QString {
        if (row < primera || fila(row) >= tabla->filas()) return {};
        return texto::aQt(tabla->texto(fila(row), col));
    });
    rejilla->setCellLengthProvider([tabla, primera, fila](int col, int row) -> qsizetype {
        if (row < primera || fila(row) >= tabla->filas()) return 0;
        return static_cast<qsizetype>(tabla->largo(fila(row), col));
    });
}

} // namespace rejilla_traza
