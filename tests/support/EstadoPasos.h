// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the computation tests of the teaching views share: the step grid as a
// window holds it, built from an exercise's own step rows, and the UTF-8 form
// of the Windows-1252 texts they return. Plain C++ (no Qt).
#include "platform/CodePage1252.h"
#include "platform/Pasos.h"

#include <cstddef>
#include <string>
#include <vector>

namespace estado_pasos {

// The header row (none when empty), then the step rows, then empty rows up
// to `total` rows in all (a fixed grid).
template <class Filas>
pasos::Celdas rejilla(const std::vector<std::string>& cabecera, const Filas& filas, std::size_t total = 0) {
    pasos::Celdas c;
    if (!cabecera.empty()) c.push_back(cabecera);
    for (const auto& f : filas) c.emplace_back(f.begin(), f.end());
    const std::size_t ancho = cabecera.empty() ? (c.empty() ? 1 : c.front().size()) : cabecera.size();
    while (c.size() < total) c.emplace_back(ancho);
    return c;
}

inline std::string utf8(const std::string& texto_1252) { return cp1252::a_utf8(texto_1252); }

} // namespace estado_pasos
