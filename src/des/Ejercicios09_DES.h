// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice for the DES window: numbered exercises sized for
// hand work, and how its practice table is marked.
#include "platform/Correccion.h"
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <cstdint>
#include <optional>

namespace Ejercicios09_DES {

// The window whose name seeds the draw.
inline constexpr const char* kVentana = "Form09_DES";

// The inputs of exercise `numero`, as the student would type them.
pasos::Campos ejercicio(std::uint64_t numero);

// The practice table's columns.
correccion::Plantilla plantilla();

// The checks of "Cifrar", the window's main action: throws
// std::invalid_argument with the message for the student when a field holds
// no block (fewer than 8 characters; with the hexadecimal input, not 16
// hexadecimal digits, the note the window shows beside the field).
void comprobar(const pasos::Campos& campos);

// The trace "Cifrar" gives for these inputs. Nothing is drawn: `numero`
// is not used.
traza::Traza resolver(const pasos::Campos& campos, std::optional<std::uint64_t> numero);

} // namespace Ejercicios09_DES
