// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marking a practice table: a value the student typed against the one the
// algorithm gives, compared as what its column holds rather than letter by
// letter. Texts are Windows-1252 bytes.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace correccion {

enum class Tipo {
    Entero,     // an integer, whatever its blanks, leading zeros or "+"
    Real,       // a decimal number with "," or "."; right to the second decimal
    Polinomio,  // over GF(2): "1+D1+D3"; term order, spacing and "D" for "D1" do not matter
    Bits,       // a bit string, whatever its blanks; a note such as "(32)" is not part of it
    Letras,     // a text, compared in upper case and without blanks at either end
    Frase,      // a sentence or a trace, compared whole with runs of blanks folded
    // A Lehman-Peralta line "a^e = r (mod N)": as a sentence, except that the
    // value -1 may also be written as N - 1, the number it stands for.
    PotenciaLehman,
};

// A column of a practice table: what it holds, and whether the student is
// given it (it restates an input or numbers the rows) instead of filling it.
struct Columna {
    Tipo tipo;
    bool dada = false;
};

// How an exercise's practice table is laid out: its columns, the rows the
// student is given whole (grid row numbers: the trace's input row) and single
// cells given besides (column, grid row: a fixed text such as DES's row 0 key).
struct Plantilla {
    std::vector<Columna> columnas;
    std::vector<int> filas_dadas;
    std::vector<std::pair<int, int>> celdas_dadas;

    bool dada(int columna, int fila) const;
};

// True when the student's value stands for the expected one. A cell the
// algorithm leaves blank is right only when it is left blank.
bool correcta(Tipo tipo, std::string_view alumno, std::string_view esperado);

// Where the student's text first differs from the expected one, as a 0-based
// position in the student's text after folding blanks; npos when they agree.
std::size_t primera_diferencia(std::string_view alumno, std::string_view esperado);

// How a sentence or a trace is told apart: "la primera diferencia está en el
// carácter 12" (Windows-1252), or "" when the texts agree.
std::string donde_difiere(std::string_view alumno, std::string_view esperado);

} // namespace correccion
