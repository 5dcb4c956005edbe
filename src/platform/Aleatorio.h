// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one pseudo-random generator: uniform integers in 0 ... n - 1.
//
// It is reseeded from the clock on request. Tests can seed it directly, or fix
// the value the "clock" gives so that code which reseeds itself is repeatable.
#include <cstdint>
#include <optional>

namespace aleatorio {

// Uniform integer in 0 ... n - 1; 0 when n is 0 or negative.
std::int64_t uniforme(std::int64_t n);

// Reseeds from the clock (or from the value fixed by fijar_reloj).
void sembrar_reloj();

// Reseeds with the given seed.
void sembrar(std::uint64_t semilla);

// Tests: replace the clock by a counter that starts at this value and, like a
// real clock, moves on at every reading, so that code which reseeds itself
// often (one prime test after another) still draws new numbers, repeatably.
// nullopt gives the clock back.
void fijar_reloj(std::optional<std::uint64_t> semilla);

} // namespace aleatorio
