// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Diffie-Hellman step by step, from the window's trace. The window has no
// step grid: its steps are the results of its trace, each marked whole (AtoB,
// the line of user i; BtoA, that of user j; the key note, which has no
// explanation).
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <string>
#include <vector>

namespace Pasos10_Diffie {

// The sentence for step `paso` (AtoB or BtoA): the user's public value and
// the common key, with the numbers of the line. "" for the note and past the
// last step.
std::string explicar(const traza::Traza& traza, int paso);
// Step `paso` marks the trace's result `paso` whole (ElGamal steps so too);
// nothing past the last one.
pasos::Marcas marcas(const traza::Traza& traza, int paso);

// The window's three powers, yi, yj and K, square and multiply step by step
// by its own power routine, offered for the window as a whole (linea -1, which
// the step view adds to every line's offers; a line offers nothing more).
std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int linea);

// The help page's example and a few others (fields A, P, Xi, Xj).
std::vector<pasos::Ejemplo> ejemplos();

} // namespace Pasos10_Diffie
