// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the teaching views (step by step, sub-computations, worked examples,
// practice) need from an exercise's computation, as plain values.
//
// Every exercise that offers these views gives plain functions over these
// types in its computation library; the windows only show what they return.
// Texts are Windows-1252 bytes, like every text of the computation.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pasos {

// A table as text, [row][column].
using Celdas = std::vector<std::vector<std::string>>;

// Field texts by control name, in the window's tab order.
using Campos = std::vector<std::pair<std::string, std::string>>;

// The text of one field, or "" when it is not there.
inline std::string campo(const Campos& campos, std::string_view nombre) {
    for (const auto& [n, texto] : campos)
        if (n == nombre) return texto;
    return {};
}

// Where one step of a window shows on screen, so that the step view can mark
// it: a whole control, a range of its text, a cell of the step grid or a range
// of a cell's text. Characters are counted as in the Windows-1252 text (one
// byte, one character; a memo's line break counts one).
struct Marca {
    std::string control;                    // objectName: a field, a memo, an output label or the step grid
    int columna = -1;                       // a cell of the grid: its column and row;
    int fila = -1;                          // -1 for the control's own text
    std::size_t desde = 0;                  // the characters [desde, hasta) of that text;
    std::size_t hasta = std::string::npos;  // npos: up to its end
};
using Marcas = std::vector<Marca>;

// How a window is stepped through is its record's choice (registro::Pasos):
// by the rows of its trace's table, or by steps that say what each marks on
// screen (the pairs of a cipher, the bits of a generator), a list of Marca.

// A sub-computation: a step table of its own with an explanation for each row.
// Its last row gives the value the exercise window shows.
struct Calculo {
    std::string titulo;                      // caption of its window
    std::vector<std::string> cabecera;       // column headers
    Celdas filas;
    std::vector<std::string> explicaciones;  // one per row of `filas`
};

// A sub-computation offered for a row (or for the window, row -1): its name
// in the menu and how to build it.
struct CalculoOfrecido {
    std::string nombre;  // e.g. "D = E^(-1) mod Ø(N)" (Windows-1252)
    std::function<Calculo()> construir;
};

// A worked example: the fields as the student would type them, in tab order;
// check boxes are given as "1"/"0"; and the objectName of the button that
// computes it, when it is not the window's main one ("Descifrar").
struct Ejemplo {
    std::string nombre;
    Campos campos;
    std::string boton{};
};

} // namespace pasos
