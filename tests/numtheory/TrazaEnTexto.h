// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the number-theory computation tests read from a trace: its table as
// the grid's texts, and whether every written cell is an integer whose
// decimal text is what the grid shows.
#include "platform/Traza.h"

#include <exception>
#include <string>
#include <vector>

namespace traza_en_texto {

// The table's rows as texts, each as wide as a `Fila` (a step row's array).
template <class Fila>
std::vector<Fila> filas(const traza::Traza& t) {
    std::vector<Fila> r(t.filas());
    for (std::size_t f = 0; f < r.size(); ++f)
        for (std::size_t col = 0; col < r[f].size(); ++col) r[f][col] = t.celda(f, static_cast<int>(col)).texto;
    return r;
}

// Every cell holding text is an Entero shown in decimal; the others are empty.
inline bool enteros(const traza::Traza& t) {
    for (std::size_t f = 0; f < t.filas(); ++f)
        for (int col = 0; col < t.tabla->columnas(); ++col) {
            const auto c = t.celda(f, col);
            if (c.texto.empty() ? !c.vacia() : c.tipo != traza::Tipo::Entero || std::to_string(c.entero) != c.texto)
                return false;
        }
    return true;
}

// The message of what `f` throws, "" when it throws nothing.
template <class F>
std::string mensaje_de(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

} // namespace traza_en_texto
