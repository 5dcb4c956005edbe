#pragma once
// What the teaching views (step by step, sub-computations, worked examples,
// practice) need from an exercise's computation, as plain values.
//
// Every exercise that offers these views gives plain functions over these
// types in its computation library; the windows only show what they return.
// Texts are Windows-1252 bytes, like every text of the computation.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pasos {

// A table as text, [row][column]. A step grid's row 0 is its header row when
// the grid has one.
using Celdas = std::vector<std::vector<std::string>>;

// Field texts by control name, in the window's tab order.
using Campos = std::vector<std::pair<std::string, std::string>>;

// The text of one field, or "" when it is not there.
inline std::string campo(const Campos& campos, std::string_view nombre) {
    for (const auto& [n, texto] : campos)
        if (n == nombre) return texto;
    return {};
}

// The exercise as it stands on screen after its main action: the inputs, the
// step grid's cells (empty for a window without a grid) and the output texts
// (result labels and output fields, by control name).
struct Estado {
    Campos campos;
    Celdas rejilla;
    Campos salidas;
};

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
// check boxes are given as "1"/"0".
struct Ejemplo {
    std::string nombre;
    Campos campos;
};

} // namespace pasos
