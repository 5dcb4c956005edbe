// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice for the Geffe window, which has no step grid: a table of its own
// with one row for each of the first steps of the generator, the three
// registers' bits x1, x2, x3 and the output bit z to find; numbered
// exercises sized for hand work, and the hints.
#include "platform/Correccion.h"
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <cstdint>
#include <string>

namespace Ejercicios08_Geffe {

// The window whose name seeds the draw.
inline constexpr const char* kVentana = "Form08_Geffe";

// The steps the practice table holds at most.
inline constexpr std::int64_t kMaxPasos = 16;

// The inputs of exercise `numero`, as the student would type them:
// primitive polynomials of degrees 2 to 5, seeds of their degree with some
// 1, and 8 to 16 bits ("Nº bits" last, since editing a polynomial or a seed
// sets it to 0).
pasos::Campos ejercicio(std::uint64_t numero);

// Whether an exercise is worth working by hand: 8 to 16 bits, registers of
// 2 to 5 bits whose seeds have their length and some 1, register 1 choosing
// both registers in those steps, and an output that takes both values and
// is neither register 2's bits nor register 3's.
bool apto(const pasos::Campos& campos);

// What a sheet tells the student to do with these inputs (UTF-8): "Calcula
// los 12 primeros bits del generador, con los bits x1, x2 y x3 de los tres
// registros en cada paso, rellenando la tabla." (The window's caption above
// names the generator.)
std::string enunciado(const pasos::Campos& campos);

// "&Calcular"'s checks on the fields: the polynomials (in capitals) and the
// seeds read, "Nº bits" converted ("0": one period); throws the message
// the window shows.
void comprobar(const pasos::Campos& campos);

// The practice table: the first steps (at most kMaxPasos; none for a count
// of 0 or less), each with its number given and x1, x2, x3 and z to find;
// as its result, those output bits.
traza::Traza resolver(const pasos::Campos& campos);

// The columns: the step given, the four bits filled in.
correccion::Plantilla plantilla();

// The hint on a register's bit: its seed's bit while the register gives its
// initial state, then its recurrence with the earlier bits it adds; on z,
// the combining rule with the step's x1, x2 and x3. Then the value.
correccion::Pista pista(const traza::Traza& traza, int fila, int columna, const std::string& respuesta);

} // namespace Ejercicios08_Geffe
