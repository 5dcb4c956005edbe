// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice for the Playfair window: the student writes each pair's result
// in a table beside the matrix, which stays as the window shows it;
// numbered exercises sized for hand work, how the table is marked, and its
// hints.
#include "platform/Correccion.h"
#include "platform/Pasos.h"
#include "platform/Traza.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Ejercicios04_Playfair {

// The window whose name seeds the draw.
inline constexpr const char* kVentana = "Form04_Playfair";

// The inputs of exercise `numero`, as the student would type them: a key of
// letters and a text of two words whose pairs include at least one that is
// no rectangle (a doubled letter, a row or a column shared).
pasos::Campos ejercicio(std::uint64_t numero);

// The table's columns: the pair's number and its letters given, the
// enciphered pair to fill.
correccion::Plantilla plantilla();

// The checks of "Cifrar", the window's main action, as it makes them (an
// empty key or text: the window's message), and those practice needs of the
// key (the window's message for a key it refuses) and of the text (every
// symbol in the matrix): throws std::exception with the message.
void comprobar(const pasos::Campos& campos);

// "Cifrar" on these inputs (upper-cased, as the window does) as a table of
// its pairs under the header "i", "Pareja", "Cifrada": the pair's number,
// its letters as the text has them (a lone last letter alone) and the pair
// it becomes; its entradas the key and the text, its result the cipher
// text. Nothing is drawn: `numero` is not used.
traza::Traza resolver(const pasos::Campos& campos, std::optional<std::uint64_t> numero);

// The hint on a pair (table row `fila`): its rule (same row, same column,
// rectangle, the doubled letter, the "Q" that completes a lone last letter)
// without the result, then the step view's whole sentence.
correccion::Pista pista(const traza::Traza& solucion, int fila, int columna, const std::string& respuesta);

// What a sheet tells the student to do (UTF-8).
std::string enunciado(const pasos::Campos& campos);

} // namespace Ejercicios04_Playfair
