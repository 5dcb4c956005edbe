// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Limites.h"

#include "platform/Errores.h"

#include <array>

namespace limites {

namespace {

using enum Unidad;

// Answers how long a field's input may be, how long a given text is, and how to word the limit or
// a refusal. The rows live in one constant array whose size is deduced from the list, so adding a
// row needs no count. A caller finds a row by window and field name, measures the text in that
// row's unit and passes the result to the message builder. Nothing here compares a length with its
// maximum, so that test belongs to the caller.
constexpr std::array kTabla = std::to_array<Limite>({
    {"Form01_Exp", "a", "A", kCorto, caracteres},
    {"Form01_Exp", "m", "M", kCorto, caracteres},
    {"Form01_Exp", "n", "N", kCorto, caracteres},
    {"Form02_MCD", "a", "A", kCorto, caracteres},
    {"Form02_MCD", "b", "B", kCorto, caracteres},
    {"Form02b_ExpInverso", "a", "A", kCorto, caracteres},
    {"Form02b_ExpInverso", "b", "B", kCorto, caracteres},
    {"Form03_TestPimalidad", "n", "N", kCorto, caracteres},
    {"Form03_TestPimalidad", "fracc", "Porcentaje", kCorto, caracteres},
    {"Form04_Playfair", "clave", "Clave", kCorto, caracteres},
    {"Form04_Playfair", "text_ini", "Texto inicial", kMemo, letras},
    {"Form04_Playfair", "text_cifrad", "Texto cifrado", kMemo, letras},
    {"Form05_Vigenere", "clave", "Clave", kMemo, caracteres},
    {"Form05_Vigenere", "text_ini", "Texto inicial", kMemo, caracteres},
    {"Form05_Vigenere", "text_cifrad", "Texto cifrado", kMemo, caracteres},
    {"Form06_Golom", "Sec", "Secuencia", kGolomb, bits},
    {"Form06_Golom", "Rango_racha", "Rango racha", kCorto, caracteres},
    {"Form07_Massey", "Sec", "Secuencia", kMassey, bits},
    {"Form07_Massey", "Num", "Bits de la continuación", kCorto, caracteres},
    {"Form08_Geffe", "Pol1", "Polinomio 1", kCorto, caracteres},
    {"Form08_Geffe", "semilla1", "Semilla 1", kCorto, bits},
    {"Form08_Geffe", "Pol2", "Polinomio 2", kCorto, caracteres},
    {"Form08_Geffe", "semilla2", "Semilla 2", kCorto, bits},
    {"Form08_Geffe", "Pol3", "Polinomio 3", kCorto, caracteres},
    {"Form08_Geffe", "semilla3", "Semilla 3", kCorto, bits},
    {"Form08_Geffe", "NumBits", "Nº bits", kCorto, caracteres},
    {"Form09_DES", "Txt_cifr_descifr", "Texto", kCorto, caracteres},
    {"Form09_DES", "Clave", "Clave", kCorto, caracteres},
    {"Form10_Diffie", "A", "A", kCorto, caracteres},
    {"Form10_Diffie", "P", "P", kCorto, caracteres},
    {"Form10_Diffie", "Xi", "Xi", kCorto, caracteres},
    {"Form10_Diffie", "Xj", "Xj", kCorto, caracteres},
    {"Form10b_Elgamal", "A", "A", kCorto, caracteres},
    {"Form10b_Elgamal", "P", "P", kCorto, caracteres},
    {"Form10b_Elgamal", "ka", "ka", kCorto, caracteres},
    {"Form10b_Elgamal", "kb", "kb", kCorto, caracteres},
    {"Form10b_Elgamal", "M_o_C", "M o C", kCorto, caracteres},
    {"Form11_RSA", "Txt_cifr_descifr", "Texto", kTexto, caracteres},
    {"Form11_RSA", "P", "P", kCorto, caracteres},
    {"Form11_RSA", "Q", "Q", kCorto, caracteres},
    {"Form11_RSA", "E", "E", kCorto, caracteres},
    {"Form11b_RSA_Aleat", "Txt_cifr_descifr", "Texto", kTexto, caracteres},
    {"Form11b_RSA_Aleat", "P", "P", kCorto, caracteres},
    {"Form11b_RSA_Aleat", "Q", "Q", kCorto, caracteres},
    {"Form11b_RSA_Aleat", "E", "E", kCorto, caracteres},
    {"Form12_Mochila", "Txt_cifr_descifr", "Texto", kTexto, caracteres},
    {"Form12_Mochila", "Mochila", "Mochila Ei", kCorto, caracteres},
    {"Form12_Mochila", "N", "N", kCorto, caracteres},
    {"Form12_Mochila", "W", "W", kCorto, caracteres},
});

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

// The span views static storage, so it stays valid for the whole run and callers need no copy.
std::span<const Limite> tabla() { return kTabla; }

const Limite* de(std::string_view ventana, std::string_view campo) {
    // Compares both names exactly, case included, and stops at the first match, so a duplicate row
    // further down would never be found. The pointer refers to the static array and must not be
    // freed.
    for (const Limite& l : kTabla)
        if (l.ventana == ventana && l.campo == campo) return &l;
    return nullptr;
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

std::string mensaje(const Limite& l, std::int64_t n) {
    std::string quien = "El campo «";
    quien += l.etiqueta;
    quien += "»";
    // Four arguments select the general overload, which adds the prefix once; a field labelled N
    // with 4001 characters reads "El campo «N» tiene 4001 caracteres; admite como máximo 4000."
    return mensaje(quien, n, l.unidad, l.maximo);
}

std::string frase(const Limite& l) {
    std::string f = "Como máximo " + std::to_string(l.maximo) + ' ';
    f += nombre(l.unidad);
    // The note goes before the closing full stop, and only for letters, the one unit where the
    // count can be lower than the text's size.
    if (l.unidad == letras) f += " (un blanco tras una letra no cuenta)";
    return f + '.';
}

} // namespace limites
