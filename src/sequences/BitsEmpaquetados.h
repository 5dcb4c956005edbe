// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bits packed 64 to a word, the form every sequence exercise computes in:
// the one word-array type, packing a text of "0"/"1" into words (in the
// text's order or reversed) and unpacking it back, the parity of a window of
// bits under a mask, and the text form of a polynomial over GF(2) ("1+D1+D3")
// written from its packed coefficients or from its exponents.
//
// Read by P06_Golom (the packed sequence), P07_Massey (the reversed sequence,
// the discrepancy as a parity, the polynomial cells), P08_Geffe and
// Recurrencias (the registers' output), PolinomiosGF2 (the word array).
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace BitsEmpaquetados {

// Bit j is bit j % 64 of word j / 64. As a polynomial over GF(2), bit e is
// the coefficient of D^e.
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

// Refuses a text holding characters other than "0" and "1": throws
// std::invalid_argument naming the first such character and its position
// (from 1). `que` starts the message, e.g. "La secuencia".
void comprobar_bits(std::string_view texto, std::string_view que);

// Where the characters of a text land: `directo` puts character i at bit i;
// `invertido` puts the last character at bit 0 and character i at bit
// n - 1 - i, so that a window of bits read upwards from any place runs back
// through the text.
enum class Orden { directo, invertido };

// Sets bit i of w for every "1" of the text placed by `orden` (other
// characters leave their bit as it is); w must hold at least texto.size()
// bits.
void empaquetar_en(std::string_view texto, Palabras& w, Orden orden = Orden::directo);

// The text packed into as many words as it needs, the bits past its end 0.
Palabras empaquetar(std::string_view texto, Orden orden = Orden::directo);

// The characters "0"/"1" of bits first ... first + count - 1 of a packed
// array, in increasing order; empty when count <= 0. Throws
// std::out_of_range when those bits are not all in the array.
std::string bits_a_texto(const Palabras& bits, std::int64_t first, std::int64_t count);

// The parity of the bits of `w` from bit `desde` >= 0 on that lie under the
// mask (bit i of the mask over bit desde + i of w); bits past the end of w
// read as 0. Inline: it is the inner loop of the discrepancy and of the
// registers' first bits.
inline bool paridad(const Palabras& mascara, const Palabras& w, std::int64_t desde) {
    std::uint64_t suma = 0;
    for (std::size_t i = 0; i < mascara.size(); ++i) suma ^= mascara[i] & palabra_desde(w, desde + static_cast<std::int64_t>(i) * 64);
    return std::popcount(suma) % 2 != 0;
}

// ---------------------------------------------------------------------------
// The polynomial text form: the constant term is "1", every other term D^e is
// "+D" followed by e in decimal, terms in increasing order of exponent, no
// spaces; the zero polynomial is the empty text.
// ---------------------------------------------------------------------------

// The text of the polynomial whose coefficients are the bits of `p`.
std::string texto_polinomio(const Palabras& p);
// Its length, found without writing it.
std::size_t largo_texto_polinomio(const Palabras& p);
// The text of the polynomial with these exponents, given in increasing order.
std::string texto_polinomio(const std::vector<std::int32_t>& exponentes);

} // namespace BitsEmpaquetados
