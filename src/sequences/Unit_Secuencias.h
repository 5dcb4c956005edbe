// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers the sequence exercises share: the check that a text holds only bit
// characters, the largest count of bits a routine produces, bit arrays packed
// 64 to a word, and the linear recurrence over GF(2) that continues a
// sequence (the Berlekamp-Massey continuation and the Geffe registers).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Unit_Secuencias {

// Refuses a text holding characters other than "0" and "1": throws
// std::invalid_argument naming the first such character and its position
// (from 1). `que` starts the message, e.g. "La secuencia".
void comprobar_bits(std::string_view texto, std::string_view que);

// The largest count of bits a continuation or a generator produces;
// comprobar_cuenta throws std::domain_error, naming it, for a larger k.
inline constexpr std::int64_t kMaxBits = 100'000'000;
void comprobar_cuenta(std::int64_t k);

// Bit arrays: bit j is bit j % 64 of word j / 64.
using Palabras = std::vector<std::uint64_t>;

inline bool bit(const Palabras& w, std::int64_t j) { return (w[static_cast<std::size_t>(j >> 6)] >> (j & 63)) & 1u; }

inline void poner_bit(Palabras& w, std::int64_t j) { w[static_cast<std::size_t>(j >> 6)] |= std::uint64_t{1} << (j & 63); }

// The 64 bits from bit j >= 0 on (bits past the end read as 0).
inline std::uint64_t palabra_desde(const Palabras& w, std::int64_t j) {
    const auto q = static_cast<std::size_t>(j >> 6);
    const int b = static_cast<int>(j & 63);
    std::uint64_t v = q < w.size() ? w[q] >> b : 0;
    if (b != 0 && q + 1 < w.size()) v |= w[q + 1] << (64 - b);
    return v;
}

// Bits s_0 ... s_(total-1), packed from bit 0 of word 0 on, of the sequence
// whose first bits are the characters of `inicio` ("0"/"1") and which goes on
// by s_j = sum of s_(j-e) over the exponents e (1 <= e <= inicio.size(); an
// exponent given twice cancels). Worked out word by word or, for registers
// with many terms, as a power series by polynomial products; `metodo` forces
// one of the two (the tests compare them), by default the cheaper one.
enum class Metodo { automatico, palabras, series };
Palabras extender_recurrencia(std::string_view inicio, const std::vector<std::int32_t>& exponentes, std::int64_t total,
                              Metodo metodo = Metodo::automatico);

// The characters "0"/"1" of bits first ... first + count - 1 of a packed array;
// empty when count <= 0. Throws std::out_of_range when those bits are not all
// in the array.
std::string bits_a_texto(const Palabras& bits, std::int64_t first, std::int64_t count);

} // namespace Unit_Secuencias
