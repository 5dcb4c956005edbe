// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sizes of the limits on the fields that take text or bits, how a field's
// length is counted, and the wording of a refusal. Each exercise's record
// gives every field's limit from these sizes. Each size was chosen from what
// the windows do at that length (every click within about a second, far under
// a gigabyte of memory) and lies far above anything typed or pasted by hand.
// The windows refuse a click whose input is past its limit before doing any
// work, and refuse an edit (typing, pasting, dropping, a round trip) that
// would take a field past it; the tooltips and help pages state the limits.
#include <cstdint>
#include <string>
#include <string_view>

namespace limites {

// How a field's length is counted.
enum class Unidad {
    caracteres,  // every character
    letras,      // every character except one blank after a non-blank one
    bits,        // every character (a bit sequence is one character per bit)
};

// "caracteres", "letras", "bits".
std::string_view nombre(Unidad u);

// Fields whose content is a number, a key or a polynomial: no hand input
// comes near this, and nothing the windows do with it costs anything.
inline constexpr std::int64_t kCorto = 4'000;
// The RSA and knapsack texts (a million grid rows at most).
inline constexpr std::int64_t kTexto = 1'000'000;
// The Playfair and Vigenère memos and the Vigenère key.
inline constexpr std::int64_t kMemo = 100'000;
// Golomb: every shift compared at once (the transform's length).
inline constexpr std::int64_t kGolomb = std::int64_t{1} << 24;
// Berlekamp-Massey: one grid row per bit.
inline constexpr std::int64_t kMassey = 100'000;

// The length of a text of UTF-16 code units counted in `u`.
std::int64_t longitud(Unidad u, std::u16string_view texto);

// The refusal: "ERROR : <quien> tiene <n> <unidad>; admite como máximo <max>."
std::string mensaje(std::string_view quien, std::int64_t n, Unidad u, std::int64_t maximo);
// The same for a field labelled `etiqueta`: quien is "El campo «<etiqueta>»".
std::string mensajeCampo(std::string_view etiqueta, std::int64_t n, Unidad u, std::int64_t maximo);

// The sentence of a field's tooltip: "Como máximo <max> <unidad>." (with what
// counts as a letter where the field counts letters).
std::string frase(std::int64_t maximo, Unidad u);

} // namespace limites
