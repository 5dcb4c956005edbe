// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Vigenère table's picture: the 27 x 27 table (row s, column c holds the
// letter c + s of the alphabet, the row of key letter A first) with what the
// current step reads in it.
//
// Enciphering, the step's key letter picks the row, its text letter the
// column, and the letter found where they meet is the output. Deciphering,
// the key letter picks the row, the cipher letter is found in that row, and
// the column it stands in names the output. A character outside the 27
// letters counts as A, in the text and in the key (a blank of the key takes
// its turn like any other character); a blank of the text is copied and reads
// nothing in the table.
//
// Everything is read from the trace (P05_Vigenere::trazar): a step is a trace
// column, as the step view counts them.
#include "platform/Traza.h"

#include <optional>

namespace Dibujo05_Vigenere {

inline constexpr int kLetras = 27;

// Letter of row `fila` (the key's shift, 0-26), column `columna` (0-26).
char letra(int fila, int columna);

struct Paso {
    char entrada = ' ';  // the character the step reads (text or cipher)
    char clave = ' ';    // the key character applied to it
    char salida = ' ';   // the letter it gives
    bool descifrar = false;
    bool blanco = false;          // a blank of the text: nothing read in the table
    bool entrada_fuera = false;   // `entrada` is not one of the 27 letters: it counts as A
    bool clave_fuera = false;     // `clave` is not one of the 27 letters: it counts as A
    int fila = -1;     // the key letter's row (its shift)
    int columna = -1;  // the column of the plain letter (the text's, or the one found)
    // The letter at (fila, columna): the output enciphering, the cipher letter
    // (or A for a character outside the alphabet) deciphering.
    char encontrada() const { return letra(fila, columna); }
};

// Trace column `paso` (0: the first character); nothing past the trace.
std::optional<Paso> paso(const traza::Traza& t, int paso);

} // namespace Dibujo05_Vigenere
