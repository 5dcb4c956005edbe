// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the number-theory exercises share when they give their steps as a
// trace: the checks of "Calcular expresión" on the fields' texts, the typed
// integer cells of their step rows, and a run that may stop part way.
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

namespace traza_teoria {

// The required-field check: throws std::invalid_argument with
// errores::kCampoVacio when one of the fields named (tested in that order)
// holds no character at all.
void exigir(const pasos::Campos& campos, std::initializer_list<std::string_view> nombres);

// A field converted as every numeric field is; throws std::invalid_argument
// with errores::kNoNumero when it does not convert.
std::int32_t entero(const pasos::Campos& campos, std::string_view nombre);

// The integer a field holds, as the computation converted it (none when it
// does not convert or is not in the trace's inputs).
std::optional<std::int64_t> entrada_entera(const traza::Traza& t, std::string_view nombre);

// An integer cell, or an empty one for none (a cell the step leaves unwritten).
traza::Celda celda(std::optional<std::int64_t> v);

// The texts of a typed step row (an empty cell, an empty text).
template <std::size_t N>
std::array<std::string, N> textos(const std::array<traza::Celda, N>& fila) {
    std::array<std::string, N> t;
    for (std::size_t k = 0; k < N; ++k) t[k] = fila[k].texto;
    return t;
}

// A table holding typed step rows.
template <std::size_t N>
std::shared_ptr<traza::TablaCeldas> tabla(const std::vector<std::array<traza::Celda, N>>& filas) {
    auto t = std::make_shared<traza::TablaCeldas>(static_cast<int>(N));
    for (const auto& f : filas) t->anadir({f.begin(), f.end()});
    return t;
}

// A trace of the fields `campos` with a header and typed step rows (results
// to be added).
template <std::size_t N>
std::shared_ptr<traza::Traza> traza_de(const pasos::Campos& campos, std::vector<std::string> cabecera,
                                       const std::vector<std::array<traza::Celda, N>>& filas) {
    auto t = std::make_shared<traza::Traza>();
    t->entradas = campos;
    t->cabecera = std::move(cabecera);
    t->tabla = tabla(filas);
    return t;
}

// The integer of a trace's cell, none when the cell holds no integer.
std::optional<std::int64_t> entero_de(const traza::Traza& t, std::size_t fila, int col);

// A computation's trace and, when it stopped part way, the error that
// stopped it: the trace then holds the rows produced before it and no
// results.
struct Calculo {
    std::shared_ptr<traza::Traza> traza;
    std::exception_ptr fallo;

    // The trace, or the error when it stopped part way.
    traza::Traza completa() const;
};

} // namespace traza_teoria
