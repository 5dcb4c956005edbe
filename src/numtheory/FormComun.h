// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the number-theory windows share when they show their step rows.
#include "platform/Traza.h"
#include "widgets/StringGrid.h"
#include "widgets/Texto.h"

#include <cstddef>
#include <string>

namespace form_comun {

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
