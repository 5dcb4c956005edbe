// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ElGamal step by step. The window has no step grid: its steps are the
// outputs it shows, estado.salidas[0], [1], ... (K_txt, the public value;
// Q_txt, the mask; CM_txt, the result; the key note, which has no
// explanation), after enciphering or after deciphering.
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <string>
#include <vector>

namespace Pasos10b_Elgamal {

// The sentence for output `linea` (K_txt, Q_txt or CM_txt), with the numbers
// of the fields A, P, ka, kb and M_o_C. "" when the lines shown are not those
// the fields give (they were edited since) or there is no such line.
std::string explicar(const pasos::Estado& estado, int linea);
// From the window's trace: step `paso` is its result `paso` (K_txt, Q_txt,
// CM_txt, the note), marked whole as Pasos10_Diffie::marcas marks it.
std::string explicar(const traza::Traza& traza, int paso);

// The powers and the inverse behind the lines, by the window's own routines:
// enciphering, Kb and Q; deciphering, Ka, Q and Q^(-1) by the extended
// Euclidean algorithm. Offered for the window as a whole (linea -1, which the
// step view adds to every line's offers; a line offers nothing more).
std::vector<pasos::CalculoOfrecido> calculos(const pasos::Estado& estado, int linea);
std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int linea);

// The help page's example and a few others (fields A, P, ka, kb, M_o_C).
std::vector<pasos::Ejemplo> ejemplos();

} // namespace Pasos10b_Elgamal
