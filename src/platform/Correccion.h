// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Marking a practice table: a value the student typed against the typed cell
// of the computation's trace, compared as what the cell holds rather than
// letter by letter (corregir). Texts are Windows-1252 bytes.
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <cstddef>
#include <optional>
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

// A column of a practice table: what it holds (marking reads it from the
// trace's cell), and whether the student is given it (it restates an input
// or numbers the rows) instead of filling it.
struct Columna {
    Tipo tipo;
    bool dada = false;
};

// How an exercise's practice table is laid out: its columns, the rows the
// student is given whole (grid row numbers: the trace's input row) and single
// cells given besides (column, grid row: a fixed text such as DES's row 0 key),
// and how many of the trace's rows the table shows (-1: all of them), where
// the rows after the practised ones would give their answers away (a DES
// round's Li is the round before's Ri).
struct Plantilla {
    std::vector<Columna> columnas;
    std::vector<int> filas_dadas;
    std::vector<std::pair<int, int>> celdas_dadas;
    int filas = -1;

    bool dada(int columna, int fila) const;
};

// A hint on a cell of the practice table: the rule the first "Pista" shows
// (how the value is found, without it), the explanation the second shows as
// it fills the cell in, each naming its step, and the sub-computation the
// first one opens beside the table (without its rows that give the value).
struct Pista {
    std::string regla;
    std::string explicacion;
    std::optional<pasos::Calculo> calculo{};
};

// The mark of an answer against a typed cell of the trace.
struct Veredicto {
    bool correcta = false;
    // Why a wrong sentence or text is wrong, "" otherwise: the parts typed
    // wrong ("falla el exponente", "fallan la base y el resultado") or where
    // it first differs ("la primera diferencia está en el carácter 12").
    std::string nota;
};

// The student's text against the cell the algorithm gives, by what the cell
// holds: an integer by value (blanks around and leading zeros aside); a real
// right within 0.005 of the exact fraction, both ends included; a polynomial
// by its exponents; a bit string by its bits; letters in upper case, blanks
// at the ends aside; a sentence part by part, each number by its value (a
// negative one may also be written as its residue modulo the sentence's
// modulus: -1 as N - 1), the words as they stand whatever the blanks, the
// summands of a sum in any order; a fixed text with its blanks folded. A cell
// the algorithm leaves blank is right only when it is left blank.
Veredicto corregir(const traza::Celda& esperada, std::string_view alumno);

// Where the student's text first differs from the expected one, as a 0-based
// position in the student's text after folding blanks; npos when they agree.
std::size_t primera_diferencia(std::string_view alumno, std::string_view esperado);

// How a sentence or a trace is told apart: "la primera diferencia está en el
// carácter 12" (Windows-1252), or "" when the texts agree.
std::string donde_difiere(std::string_view alumno, std::string_view esperado);

// A step's explanation as a hint's rule: every value of the cells the
// student still has to find left out ("…" in its place), so the sentence
// says how the value is found without saying it. A value is a whole number
// or word in the sentence: the cell's text, an integer also in plain decimal
// (0363 as 363), a sentence's results.
std::string sin_valores(std::string_view frase, const std::vector<traza::Celda>& ocultas);

} // namespace correccion
