// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice for the Lehman-Peralta window: numbered exercises sized for
// hand work, and how its practice table is marked.
#include "platform/Correccion.h"
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <cstdint>
#include <string>
#include <optional>
#include <vector>

namespace Ejercicios03_TestPimalidad {

// The window whose name seeds the draw.
inline constexpr const char* kVentana = "Form03_TestPimalidad";

// The inputs of exercise `numero`, as the student would type them.
pasos::Campos ejercicio(std::uint64_t numero);

// The practice table's columns.
correccion::Plantilla plantilla();

// The bases a numbered exercise practises with, the same for the whole class:
// `cuantas` different bases in 2 ... N - 1 (as many as N allows).
std::vector<std::int64_t> bases(std::uint64_t numero, std::int32_t N, std::int64_t cuantas);

// The trace of "Calcular expresión" on `campos` (after the checks): with a
// number, the bases come from the numbered exercise (bases(numero, N, t)),
// the same for the whole class, and are listed in the trace's `sorteados` so
// that the student is given them; without, they are drawn as the window draws
// them.
traza::Traza resolver(const pasos::Campos& campos, std::optional<std::uint64_t> numero);

// What a sheet tells the student to do with these inputs, in UTF-8.
std::string enunciado(const pasos::Campos& campos);

} // namespace Ejercicios03_TestPimalidad
