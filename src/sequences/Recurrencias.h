// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Linear recurrences over GF(2): the sequence a linear feedback shift
// register produces from its first bits, packed 64 to a word, and the largest
// count of bits a routine produces. The Berlekamp-Massey continuation
// (P07_Massey) and the Geffe registers (P08_Geffe) run on it.
#include "sequences/BitsEmpaquetados.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Recurrencias {

using BitsEmpaquetados::Palabras;

// The largest count of bits a continuation or a generator produces;
// comprobar_cuenta throws std::domain_error, naming it, for a larger k.
inline constexpr std::int64_t kMaxBits = 100'000'000;
void comprobar_cuenta(std::int64_t k);

// Bits s_0 ... s_(total-1), packed from bit 0 of word 0 on, of the sequence
// whose first bits are the characters of `inicio` ("0"/"1") and which goes on
// by s_j = sum of s_(j-e) over the exponents e (1 <= e <= inicio.size(); an
// exponent given twice cancels). Worked out word by word or, for registers
// with many terms, as a power series by polynomial products; `metodo` forces
// one of the two (the tests compare them), by default the cheaper one.
enum class Metodo { automatico, palabras, series };
Palabras extender_recurrencia(std::string_view inicio, const std::vector<std::int32_t>& exponentes, std::int64_t total,
                              Metodo metodo = Metodo::automatico);

} // namespace Recurrencias
