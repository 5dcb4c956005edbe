// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pract 04 step by step: the pairs of the last enciphering or deciphering,
// each with the rule that replaced it (same letter, same row, same column,
// rectangle) and its substitutes; the computation behind one pair and behind
// the matrix; and the worked examples.
//
// Everything is read from the trace of the window's matrix and last operation
// (P04_Playfair::trazar): the matrix the grid `rejilla` shows ([row][column],
// one letter a cell), the key it came from, the memo the operation read and
// the memo it wrote. The grid is no step grid: a step is a pair of the
// output, `fila` its index, 0 for the first pair.
#include "classical/P04_Playfair.h"
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <string>
#include <vector>

namespace Pasos04_Playfair {

enum class Regla { misma_letra, misma_fila, misma_columna, rectangulo };

// One pair as the cipher took it.
struct PasoPar {
    char escrita1 = 0, escrita2 = 0;  // the symbols of the text (J and the enye unfolded); 0 for an added "Q"
    P04_Playfair::Par antes;          // the letters read, with their places in the matrix
    P04_Playfair::Par despues;        // their substitutes, with their places
    Regla regla{};
    bool completada = false;  // a lone last letter, paired with "Q"
    bool q_quitada = false;   // the last deciphered pair ends in "Q", which is dropped
};

struct Pares {
    bool descifrar = false;
    std::vector<PasoPar> pasos;  // in the order of the output
};

// The pairs of the trace's operation, up to pair `hasta` (the text past it is
// not run); none when the trace holds only the matrix.
Pares pares(const traza::Traza& traza, std::size_t hasta = std::string::npos);

// What pair `paso` marks on screen: its two letters and their substitutes in
// the matrix, its symbols in the input memo and the pair it gave in the
// output memo; nothing past the last pair.
pasos::Marcas marcas(const traza::Traza& traza, int paso);

// The sentence for pair `fila`: its letters, the rule and the substitutes; ""
// when there is no such pair.
std::string explicar(const traza::Traza& traza, int fila);

// For a pair: where its letters stand, the rule and the substitutes, ending in
// the output pair. For the window (fila == -1): where every cell of the matrix
// comes from, key or alphabet.
std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int fila);

// The help page's example, one with a doubled letter, a J and a lone last
// letter, and one to decipher.
std::vector<pasos::Ejemplo> ejemplos();

} // namespace Pasos04_Playfair
