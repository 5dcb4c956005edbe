// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teaching views of the Golomb window: each row of the runs table
// explained (the runs of that length against the expected number and the
// tolerance, and against each other), the autocorrelation of every shift the
// check computed and the runs one by one, and the worked examples. Texts are
// Windows-1252.
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <string>
#include <vector>

namespace Pasos06_Golom {

// Rows the sub-computations list at most.
inline constexpr std::size_t kMaxFilas = 1000;

// Read from the window's trace (P06_Golom::traza_g2_g3): the sentence for
// row `fila` of the runs table (from 0, the first length listed; "" past the
// table or before the tolerance was read). The trace's table holds every
// number it says, so a step costs the same at any length of sequence.
std::string explicar(const traza::Traza& traza, std::size_t fila);

// For the window (fila -1): AC(k) for every shift G3 computed, and the runs
// of the sequence in order. For a row of the table: the runs of its length.
// Made from the trace's sequence when opened.
std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int fila);

std::vector<pasos::Ejemplo> ejemplos();

} // namespace Pasos06_Golom
