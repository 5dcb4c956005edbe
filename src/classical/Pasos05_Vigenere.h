// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 05 step by step: each column of the trace (a text character above the
// key letter applied to it and the letter that results) in words, the
// arithmetic behind one column, and the worked examples.
//
// Everything is read from the trace of the last operation
// (P05_Vigenere::trazar): the key and the memo it read, its three trace rows
// (input, key, output; the grid `rejilla` shows them in its one column) and
// the memo it wrote. A step is a trace column: `fila` is its position, 0 for
// the first character.
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <string>
#include <vector>

namespace Pasos05_Vigenere {

// What trace column `paso` marks on screen: its character in each of the
// three trace rows, the input character in its memo and the output one in
// the other; nothing past the end of the trace.
pasos::Marcas marcas(const traza::Traza& traza, int paso);

// The sentence for trace column `fila`: the letter's position, the key
// letter's shift, the sum (enciphering) or difference (deciphering) and the
// letter it gives; a space is copied without using a key letter. "" past the
// end of the trace.
std::string explicar(const traza::Traza& traza, int fila);

// The rule that gives trace column `fila`'s output letter, without the
// letter: the text letter and the key letter with their numbers, the sum
// (enciphering) or difference (deciphering) to take modulo 27; "" past the
// end of the trace.
std::string regla(const traza::Traza& traza, int fila);

// How trace column `fila` takes its key letter (the key repeats under the
// text's letters, spaces not counted), without the letter itself when
// `con_letra` is false; "" past the end of the trace.
std::string letra_de_clave(const traza::Traza& traza, int fila, bool con_letra);

// For a trace column: its arithmetic, ending in the output letter. For the
// window (fila == -1): the shift of every key letter.
std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int fila);

// The help page's example, one with the enye and the wrap from Z to A, and one
// to decipher.
std::vector<pasos::Ejemplo> ejemplos();

} // namespace Pasos05_Vigenere
