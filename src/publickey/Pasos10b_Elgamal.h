// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ElGamal step by step, from the window's trace. The window has no step
// grid: its steps are the results of its trace, each marked whole as
// Pasos10_Diffie::marcas marks them (K_txt, the public value; Q_txt, the mask;
// CM_txt, the result; the key note, which has no explanation), after
// enciphering or after deciphering.
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <string>
#include <vector>

namespace Pasos10b_Elgamal {

// The sentence for step `paso` (K_txt, Q_txt or CM_txt), with the numbers of
// the lines. "" for the note and past the last step.
std::string explicar(const traza::Traza& traza, int paso);

// The powers and the inverse behind the lines, by the window's own routines:
// enciphering, Kb and Q; deciphering, Ka, Q and Q^(-1) by the extended
// Euclidean algorithm. Offered for the window as a whole (linea -1, which the
// step view adds to every line's offers; a line offers nothing more).
std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int linea);

// The help page's example and a few others (fields A, P, ka, kb, M_o_C).
std::vector<pasos::Ejemplo> ejemplos();

} // namespace Pasos10b_Elgamal
