#pragma once
// What the number-theory windows share when they show their step rows.
#include "shell/StringGrid.h"
#include "shell/Texto.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace form_comun {

// Writes step row k of `filas` into grid row primera + k, cell by cell from
// column 0; an empty text leaves its cell unwritten.
template <std::size_t N>
void escribir_filas(StringGrid* rejilla, const std::vector<std::array<std::string, N>>& filas, int primera) {
    for (std::size_t k = 0; k < filas.size(); ++k)
        for (std::size_t col = 0; col < N; ++col)
            if (!filas[k][col].empty())
                rejilla->setCell(static_cast<int>(col), primera + static_cast<int>(k), texto::aQt(filas[k][col]));
}

} // namespace form_comun
