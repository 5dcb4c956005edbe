// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Limites.h"

#include "platform/Errores.h"

namespace limites {

namespace {

using enum Unidad;

// The separators a memo or a field can hold between words and lines.
bool blanco(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029'; }

} // namespace

// The words go straight into the refusals and tooltip sentences, so changing one changes what the
// user reads.
std::string_view nombre(Unidad u) {
    switch (u) {
    case caracteres: return "caracteres";
    case letras: return "letras";
    case bits: return "bits";
    }
    // Reached only by a value outside the three enumerators, such as a cast integer; the view is
    // then empty.
    return {};
}

std::int64_t longitud(Unidad u, std::u16string_view texto) {
    // Characters and bits count UTF-16 code units, so a character outside the basic plane, stored
    // as a surrogate pair, counts two.
    if (u != letras) return static_cast<std::int64_t>(texto.size());
    // A single blank after a letter separates words (the Playfair output puts
    // one after every pair) and is free; any further blank counts, so a text
    // of blanks is as long as it looks.
    std::int64_t n = 0;
    // Starts false so that a blank at the very beginning counts.
    bool tras_letra = false;
    for (char16_t c : texto) {
        const bool b = blanco(c);
        // "AB CD" gives 4, since its one blank follows B; with two blanks between the words it
        // gives 5, because the second follows a blank.
        if (!(b && tras_letra)) ++n;
        // A free blank also clears the flag, which is what makes the next blank in the same run
        // count.
        tras_letra = !b;
    }
    return n;
}

// Reports the numbers as given without checking that n exceeds the maximum. The text is UTF-8, and
// the shared error prefix is added last, so quien must not carry it already.
std::string mensaje(std::string_view quien, std::int64_t n, Unidad u, std::int64_t maximo) {
    std::string m(quien);
    m += " tiene " + std::to_string(n) + ' ';
    m += nombre(u);
    m += "; admite como máximo " + std::to_string(maximo) + '.';
    return errores::mensaje(m);
}

std::string mensajeCampo(std::string_view etiqueta, std::int64_t n, Unidad u, std::int64_t maximo) {
    std::string quien = "El campo «";
    quien += etiqueta;
    quien += "»";
    return mensaje(quien, n, u, maximo);
}

std::string frase(std::int64_t maximo, Unidad u) {
    std::string f = "Como máximo " + std::to_string(maximo) + ' ';
    f += nombre(u);
    if (u == letras) f += " (un blanco tras una letra no cuenta)";
    return f + '.';
}

} // namespace limites
