// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice for the RSA windows: numbered exercises sized for hand work (the
// random-key window takes none: its point is the key it draws), and how the
// practice table of both is marked.
#include "platform/Correccion.h"
#include "platform/Pasos.h"

#include <cstdint>

namespace Ejercicios11_RSA {

// The window whose name seeds the draw.
inline constexpr const char* kVentana = "Form11_RSA";

// The inputs of exercise `numero`, as the student would type them.
pasos::Campos ejercicio(std::uint64_t numero);

// The practice table's columns.
correccion::Plantilla plantilla();

} // namespace Ejercicios11_RSA
