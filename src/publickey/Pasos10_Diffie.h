// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Diffie-Hellman step by step. The window has no step grid: its steps are
// the outputs it shows, estado.salidas[0], [1], ... (AtoB, the line of user i;
// BtoA, that of user j; the key note, which has no explanation).
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <string>
#include <vector>

namespace Pasos10_Diffie {

// The sentence for output `linea` (AtoB or BtoA): the user's public value and
// the common key, with the numbers of the fields A, P, Xi and Xj. "" when the
// line shown is not the one those fields give (they were edited since) or
// there is no such line.
std::string explicar(const pasos::Estado& estado, int linea);
// From the window's trace: step `paso` is its result `paso` (AtoB, BtoA, the
// note), marked whole.
std::string explicar(const traza::Traza& traza, int paso);
pasos::Marcas marcas(const traza::Traza& traza, int paso);

// The window's three powers, yi, yj and K, square and multiply step by step
// by its own power routine, offered for the window as a whole (linea -1, which
// the step view adds to every line's offers; a line offers nothing more).
std::vector<pasos::CalculoOfrecido> calculos(const pasos::Estado& estado, int linea);
std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int linea);

// The help page's example and a few others (fields A, P, Xi, Xj).
std::vector<pasos::Ejemplo> ejemplos();

} // namespace Pasos10_Diffie
