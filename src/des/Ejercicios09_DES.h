// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice for the DES window: numbered exercises sized for hand work (one
// or two rounds of a block, the rows before them given), how its practice
// table is marked, and its hints.
#include "platform/Correccion.h"
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Ejercicios09_DES {

// The window whose name seeds the draw.
inline constexpr const char* kVentana = "Form09_DES";

// The name under which the solution lists the rounds practised (the note
// and the sheet give it to the student).
inline constexpr const char* kRondas = "Rondas a calcular";

// The inputs of exercise `numero`, as the student would type them.
pasos::Campos ejercicio(std::uint64_t numero);

// The rounds practised: one or two consecutive ones drawn with the exercise
// number (apart from its inputs), the first two for the window's own inputs.
struct Rondas {
    int primera = 1;  // 1 to 16
    int cuantas = 2;  // 1 or 2, primera + cuantas - 1 <= 16
};
Rondas rondas(std::optional<std::uint64_t> numero);
// The rounds a solution lists (those of the window's own inputs when it
// lists none).
Rondas rondas_de(const traza::Traza& solucion);

// The practice table for a solution: the round numbers and the subkeys
// given, the rows before the practised rounds given whole, the practised
// rounds' Li and Ri to fill, and no row after them (round i + 1's Li is
// round i's Ri).
correccion::Plantilla plantilla(const traza::Traza& solucion);

// The checks of "Cifrar", the window's main action: throws
// std::invalid_argument with the message for the student when a field holds
// no block (fewer than 8 characters; with the hexadecimal input, not 16
// hexadecimal digits, the note the window shows beside the field).
void comprobar(const pasos::Campos& campos);

// The trace "Cifrar" gives for these inputs, with the rounds practised
// (rondas(numero)) among its `sorteados`, as kRondas.
traza::Traza resolver(const pasos::Campos& campos, std::optional<std::uint64_t> numero);

// The hint on a round's half: Li is the row before's Ri; for Ri, the rule
// Ri = Li-1 XOR f(Ri-1, Ki) with the round's computation of f beside the
// table (its last step, which gives Ri, left out). `fila` is the table row
// (0: L0 and R0), `columna` 1 for Li and 2 for Ri.
correccion::Pista pista(const traza::Traza& solucion, int fila, int columna, const std::string& respuesta);

// What a sheet tells the student to do (UTF-8).
std::string enunciado(const pasos::Campos& campos);

} // namespace Ejercicios09_DES
