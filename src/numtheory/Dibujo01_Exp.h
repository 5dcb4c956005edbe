// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fast exponentiation's picture: M in binary, with the bit the current step
// row works on marked.
//
// The method reads M from right to left: every squaring row halves Mtemp, so
// after j squarings Mtemp holds the bits of M from position j up (position 0
// the lowest), and the row's bit is position j, Mtemp's lowest. A row whose
// Mtemp is odd before it (X takes the factor Atemp) uses that bit, a 1; a
// squaring row moves on to the next one. The starting row marks none.
//
// Everything is read from the trace (P01_Exp::calcular): the table's typed
// cells X, Atemp, Mtemp, row 0 the starting row with M in Mtemp.
#include "platform/Traza.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Dibujo01_Exp {

enum class Regla : std::uint8_t {
    inicio,     // the starting row: X = 1, Atemp = A, Mtemp = M
    factor,     // Mtemp was odd: X takes the factor Atemp, Mtemp loses its 1
    cuadrado,   // Mtemp was even: Atemp is squared, Mtemp halves
};

struct Bits {
    std::int64_t M = 0;
    std::string bits;         // M in binary, most significant first ("0" for M = 0)
    int marcado = -1;         // position of the row's bit (0: the lowest); -1 for none
    Regla regla = Regla::inicio;
    std::int64_t mtemp = 0;   // the row's Mtemp
    // Bit position p of `bits` (0: the lowest, the last character).
    char bit(int p) const { return bits[bits.size() - 1 - static_cast<std::size_t>(p)]; }
    int largo() const { return static_cast<int>(bits.size()); }
};

// M in binary with the bit of table row `fila` marked (0: the starting row);
// nothing for a row the trace lacks, or a trace without a starting M.
std::optional<Bits> bits(const traza::Traza& t, std::size_t fila);

// M's binary digits, most significant first; "0" for 0 (M is never negative).
std::string binario(std::int64_t M);

} // namespace Dibujo01_Exp
