// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice for the Vigenère window: numbered exercises sized for
// hand work, and how its practice table is marked.
#include "platform/Correccion.h"
#include "platform/Pasos.h"

#include <cstdint>

namespace Ejercicios05_Vigenere {

// The window whose name seeds the draw.
inline constexpr const char* kVentana = "Form05_Vigenere";

// The inputs of exercise `numero`, as the student would type them.
pasos::Campos ejercicio(std::uint64_t numero);

// The practice table's columns.
correccion::Plantilla plantilla();

} // namespace Ejercicios05_Vigenere
