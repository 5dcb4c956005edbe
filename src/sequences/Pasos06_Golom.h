// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teaching views of the Golomb window: each row of the runs table
// explained (the runs of that length against the expected number and the
// tolerance, and against each other), the autocorrelation of every shift the
// check computed and the runs one by one, and the worked examples. Texts are
// Windows-1252.
#include "platform/Pasos.h"

#include <string>
#include <vector>

namespace Pasos06_Golom {

// Rows the sub-computations list at most.
inline constexpr std::size_t kMaxFilas = 1000;

// The sentence for row `fila` of the runs table (from 1; the header row 0
// and rows past the table give ""), worked out from the fields `Sec` and
// `Rango_racha` by the routines the window ran.
std::string explicar(const pasos::Estado& estado, int fila);

// For the window (fila -1): AC(k) for every shift G3 computed, and the runs
// of the sequence in order. For a row of the table: the runs of its length.
std::vector<pasos::CalculoOfrecido> calculos(const pasos::Estado& estado, int fila);

std::vector<pasos::Ejemplo> ejemplos();

} // namespace Pasos06_Golom
