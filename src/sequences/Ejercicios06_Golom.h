// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice for the Golomb window: numbered exercises sized for
// hand work, and how its practice table is marked.
#include "platform/Correccion.h"
#include "platform/Pasos.h"

#include <cstdint>
#include <string>

namespace Ejercicios06_Golom {

// The window whose name seeds the draw.
inline constexpr const char* kVentana = "Form06_Golom";

// The inputs of exercise `numero`, as the student would type them.
pasos::Campos ejercicio(std::uint64_t numero);

// The practice table's columns.
correccion::Plantilla plantilla();

// What a sheet tells the student to do with these inputs, in UTF-8.
std::string enunciado(const pasos::Campos& campos);

} // namespace Ejercicios06_Golom
