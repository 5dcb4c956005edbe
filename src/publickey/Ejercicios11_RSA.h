// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice for the RSA windows: numbered exercises sized for hand work (the
// random-key window takes none: its point is the key it draws), how the
// practice table of both is marked, and the solution of "&Cifrar" from the
// fields, without a window.
#include "platform/Correccion.h"
#include "platform/Pasos.h"
#include "platform/Traza.h"
#include "publickey/P11_RSA.h"

#include <cstdint>
#include <string>
#include <optional>

namespace Ejercicios11_RSA {

// The window whose name seeds the draw.
inline constexpr const char* kVentana = "Form11_RSA";

// The inputs of exercise `numero`, as the student would type them.
pasos::Campos ejercicio(std::uint64_t numero);

// The practice table's columns.
correccion::Plantilla plantilla();

// The key of the fields E, P and Q (read in that order, by the integer
// conversion) with "J - 1" as the check box JMenos1 ("1": checked) says.
// Throws what the window's key derivation throws.
P11_RSA::Clave clave_de(const pasos::Campos& campos, P11_RSA::Inverso inverso);

// The trace "&Cifrar" gives for the text of the fields (upper-cased, as the
// window does first) with `clave`; `campos`, with the upper-cased text, are
// its inputs. Throws what the window's click shows: a failing block's message.
traza::Traza cifrar(const pasos::Campos& campos, const P11_RSA::Clave& clave);

// "&Cifrar" on the fields, as the window computes it (an exercise's number
// changes nothing: its fields are the whole exercise); comprobar throws the
// message the window would show, resolver gives the trace.
void comprobar(const pasos::Campos& campos);
traza::Traza resolver(const pasos::Campos& campos, std::optional<std::uint64_t> numero);

// Whether every block of an encipherment's trace is below N (so that it
// deciphers back).
bool bloques_bajo_N(const traza::Traza& t);

// What a sheet tells the student to do with these inputs, in UTF-8.
std::string enunciado(const pasos::Campos& campos);

} // namespace Ejercicios11_RSA
