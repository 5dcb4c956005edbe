// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice for the knapsack window: numbered exercises sized for
// hand work, how its practice table is marked, and the solution of "&Cifrar"
// from the fields, without a window.
#include "platform/Correccion.h"
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <cstdint>
#include <string>
#include <optional>

namespace Ejercicios12_Mochila {

// The window whose name seeds the draw.
inline constexpr const char* kVentana = "Form12_Mochila";

// The inputs of exercise `numero`, as the student would type them.
pasos::Campos ejercicio(std::uint64_t numero);

// The practice table's columns for the solution practised.
correccion::Plantilla plantilla(const traza::Traza& solucion);

// "&Cifrar" on the fields, as the window computes it (an exercise's number
// changes nothing: its fields are the whole exercise); comprobar throws the
// message the window would show, resolver gives the trace.
void comprobar(const pasos::Campos& campos);
traza::Traza resolver(const pasos::Campos& campos, std::optional<std::uint64_t> numero);

// What a sheet tells the student to do with these inputs, in UTF-8.
std::string enunciado(const pasos::Campos& campos);

} // namespace Ejercicios12_Mochila
