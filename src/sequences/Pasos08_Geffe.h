// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teaching views of the Geffe window, whose steps are the bits of its
// output: each bit explained by the three registers' bits and the combining
// function, a table of the first steps, and the worked examples. Texts are
// Windows-1252.
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <string>
#include <vector>

namespace Pasos08_Geffe {

// Rows the table of the first steps lists at most.
inline constexpr std::size_t kMaxFilas = 1000;

// Read from the window's trace (P08_Geffe::traza_calculo). Step `paso`
// (from 0) marks bit `paso` of the output line; nothing past the last bit.
pasos::Marcas marcas(const traza::Traza& traza, int paso);

// The sentence for step `paso`: the three registers' states and first bits,
// which register the first one selects, and the output bit. Worked out from
// the inputs the trace holds by the routines the window ran; "" past the
// last bit.
std::string explicar(const traza::Traza& traza, int paso);

// The table of the first steps (up to kMaxFilas), for the window or any step.
std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int paso);

std::vector<pasos::Ejemplo> ejemplos();

} // namespace Pasos08_Geffe
