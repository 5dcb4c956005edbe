// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice for the fast exponentiation window: numbered exercises sized for
// hand work, and how its practice table is marked.
#include "platform/Correccion.h"
#include "platform/Pasos.h"

#include <cstdint>
#include <string>

namespace Ejercicios01_Exp {

// The window whose name seeds the draw.
inline constexpr const char* kVentana = "Form01_Exp";

// The inputs of exercise `numero`, as the student would type them.
pasos::Campos ejercicio(std::uint64_t numero);

// Whether A^M (mod N) is not worth doing by hand: A ≡ 0 or 1 (mod N), or a
// result of 0 or 1 (or no valid power at all).
bool trivial(std::int32_t A, std::int32_t M, std::int32_t N);

// The practice table's columns; the first row, which restates the inputs,
// is given.
correccion::Plantilla plantilla();

// What a sheet tells the student to do with these inputs, in UTF-8.
std::string enunciado(const pasos::Campos& campos);

} // namespace Ejercicios01_Exp
