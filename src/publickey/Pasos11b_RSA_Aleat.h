// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RSA with a random key step by step: the RSA window's explanations and
// sub-computations (Pasos11_RSA) with this window's own inverse, which stops
// without an error at a remainder 0; and its worked examples.
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <string>
#include <vector>

namespace Pasos11b_RSA_Aleat {

// As Pasos11_RSA::explicar, for the key this window drew or reads.
std::string explicar(const traza::Traza& traza, std::size_t fila);

// As Pasos11_RSA::calculos; D is this window's inverse of E modulo Ø(N).
std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int fila);

// Enciphering draws its own key, so the examples give the text and "J - 1";
// deciphering reads P, Q and E, so its example gives them too.
std::vector<pasos::Ejemplo> ejemplos();

} // namespace Pasos11b_RSA_Aleat
