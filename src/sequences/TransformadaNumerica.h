// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every shift's autocorrelation of a binary sequence at once, by
// number-theoretic transforms modulo the prime 15 * 2^27 + 1 (N log N steps
// instead of N^2 / 64): the sequence written as +1 and -1 is correlated with
// itself, every sum exact. On x86-64 the butterflies run eight at a time with
// the processor's 256-bit integer instructions when it has them; everywhere
// else in portable code. P06_Golom's G3 reads it.
//
// The butterflies multiply in Montgomery form (no division in the loops).
// The three powers a transform needs (its root of unity, that root's eighth
// power and the inverse of its size) are plain residues below 2^31, formed by
// the shared square-and-multiply loop of aritmetica and then taken into that
// form.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace TransformadaNumerica {

// The longest sequence the transform takes (one period of a 24-stage maximal
// register fits): its transforms have up to 2^25 points, two arrays of 128 MB.
inline constexpr std::size_t kMaxSecuencia = std::size_t{1} << 24;

// A(k) - D(k) for k = 0 ... N - 1, as 32-bit two's complement: the positions
// where S and S rotated left by k agree, less those where they differ. S is
// a text of "0" and "1" (any character other than "1" counts as "0"), 0 < N
// <= kMaxSecuencia.
std::vector<std::uint32_t> correlacion_ciclica(std::string_view s);

// For tests: with false the transform keeps to its portable code even on a
// processor with 256-bit integer instructions, so both forms can be checked
// on one machine. The program never calls it.
void usar_avx2(bool si);

} // namespace TransformadaNumerica
