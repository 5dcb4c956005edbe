// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice for the Vigenère window: numbered exercises sized for
// hand work, how its practice table is marked, and its hints.
#include "platform/Correccion.h"
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Ejercicios05_Vigenere {

// The window whose name seeds the draw.
inline constexpr const char* kVentana = "Form05_Vigenere";

// The inputs of exercise `numero`, as the student would type them.
pasos::Campos ejercicio(std::uint64_t numero);

// The practice table's columns.
correccion::Plantilla plantilla();

// The checks of "Cifrar", the window's main action, as it makes them: throws
// std::invalid_argument with the window's message when the key or the plain
// text is empty.
void comprobar(const pasos::Campos& campos);

// The trace "Cifrar" gives for these inputs (upper-cased, as the window does
// before enciphering). Nothing is drawn: `numero` is not used.
traza::Traza resolver(const pasos::Campos& campos, std::optional<std::uint64_t> numero);

// The hint on trace row `fila` (1 the key letters, 2 the output) for the
// student's text there: about its first letter that is missing or wrong, the
// rule (how the key repeats; the text and key letters with their numbers and
// the sum or difference modulo 27) without the letter, then the whole
// explanation of that column.
correccion::Pista pista(const traza::Traza& solucion, int fila, int columna, const std::string& respuesta);

// What a sheet tells the student to do (UTF-8).
std::string enunciado(const pasos::Campos& campos);

} // namespace Ejercicios05_Vigenere
