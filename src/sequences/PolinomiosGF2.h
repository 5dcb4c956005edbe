// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Polynomials over GF(2) packed 64 coefficients to a word (bit i of word w is
// the coefficient of D^(64w + i)): products by carry-less multiplication
// (the processor's instruction when it has one, checked at run time) with
// Karatsuba's splitting for long factors, and the inverse of a power series.
// Recurrencias uses them to run a linear recurrence a block of bits at a
// time. The carry-less instructions are used on x86-64 alone; every other
// processor forms the products by shifts.
#include "sequences/BitsEmpaquetados.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace PolinomiosGF2 {

using BitsEmpaquetados::Palabras;

// The 128-bit carry-less product of two words, as (low word, high word).
std::pair<std::uint64_t, std::uint64_t> producto_palabras(std::uint64_t a, std::uint64_t b);
// The same, by shifts and exclusive ors alone (what runs when the processor
// has no carry-less multiplication).
std::pair<std::uint64_t, std::uint64_t> producto_palabras_portable(std::uint64_t a, std::uint64_t b);

// a * b: a.size() + b.size() words (empty when either is empty), with the
// fastest word products the processor has.
Palabras multiplicar(const Palabras& a, const Palabras& b);

// The ways of forming the word products: shifts alone, the 128-bit
// carry-less instruction, and its 512-bit form eight words by eight. The
// tests compare every one the machine has.
enum class Nucleo { portable, pclmul, avx512 };
std::vector<Nucleo> nucleos_disponibles();  // the portable one first, the fastest last
Palabras multiplicar(const Palabras& a, const Palabras& b, Nucleo nucleo);

// The power series 1 / f modulo D^(64 palabras); f must have its constant
// term (bit 0) set (std::invalid_argument otherwise).
Palabras inverso(const Palabras& f, std::size_t palabras);

} // namespace PolinomiosGF2
