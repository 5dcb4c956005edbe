// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/BitsEmpaquetados.h"

#include "platform/CodePage1252.h"
#include "platform/Errores.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace BitsEmpaquetados {

namespace {

// Eight characters read as one little-endian word: whether all are "0" or
// "1", and their low bits (0x30 and 0x31 differ there alone) gathered into
// one byte by one product, character j at bit j or, reversed, at bit 7 - j.
// Each product's partial terms land on distinct bits, so nothing carries.
bool solo_bits(std::uint64_t x) { return (x & 0xFEFEFEFEFEFEFEFEull) == 0x3030303030303030ull; }
std::uint64_t byte_directo(std::uint64_t x) { return ((x & 0x0101010101010101ull) * 0x0102040810204080ull) >> 56; }
std::uint64_t byte_invertido(std::uint64_t x) { return ((x & 0x0101010101010101ull) * 0x8040201008040201ull) >> 56; }

std::uint64_t ocho(std::string_view texto, std::size_t desde) {
    std::uint64_t x;
    std::memcpy(&x, texto.data() + desde, 8);
    if constexpr (std::endian::native == std::endian::big) x = __builtin_bswap64(x);
    return x;
}

// A character as a message names it: between quotes, or by its code when it
// cannot be seen (a control character, the unassigned bytes that stand for
// one, the no-break space and the soft hyphen): a NUL would end the message.
std::string nombre_caracter(char c) {
    const auto u = static_cast<unsigned char>(c);
    const bool invisible = u < 0x20 || u == 0x7F || u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D ||
                           u == 0xA0 || u == 0xAD;
    if (invisible) return "de código " + std::to_string(u);
    return "'" + cp1252::a_utf8(std::string_view(&c, 1)) + "'";
}

} // namespace

void comprobar_bits(std::string_view texto, std::string_view que) {
    // Eight characters at a time while they are all bits; from the first
    // group that is not, one by one to find the character.
    std::size_t desde = 0;
    while (desde + 8 <= texto.size() && solo_bits(ocho(texto, desde))) desde += 8;
    for (std::size_t i = desde; i < texto.size(); ++i)
        if (texto[i] != '0' && texto[i] != '1')
            throw std::invalid_argument(errores::mensaje(que) + " contiene el carácter " + nombre_caracter(texto[i]) +
                                        " en la posición " + std::to_string(i + 1) + "; solo se admiten los caracteres 0 y 1.");
}

namespace {

// Whole words first, eight characters to a byte, each word stored once:
// from the start of the text or, reversed, from its end. A word holding a
// character other than "0" and "1", and the last partial word, go one
// character at a time.
template <Orden orden>
void empaquetar_orden(std::string_view texto, Palabras& w) {
    const std::size_t n = texto.size();
    std::size_t palabra = 0;
    for (; (palabra + 1) * 64 <= n; ++palabra) {
        std::uint64_t v = 0;
        bool bits = true;
        for (std::size_t b = 0; b < 8; ++b) {
            const std::size_t j = palabra * 64 + 8 * b;
            const std::uint64_t x = ocho(texto, orden == Orden::directo ? j : n - j - 8);
            bits &= solo_bits(x);
            v |= (orden == Orden::directo ? byte_directo(x) : byte_invertido(x)) << (8 * b);
        }
        if (!bits) break;
        w[palabra] |= v;
    }
    for (std::size_t j = palabra * 64; j < n; ++j)
        if (texto[orden == Orden::directo ? j : n - 1 - j] == '1') w[j / 64] |= std::uint64_t{1} << (j % 64);
}

} // namespace

void empaquetar_en(std::string_view texto, Palabras& w, Orden orden) {
    if (w.size() < (texto.size() + 63) / 64) throw std::out_of_range(errores::mensaje("El texto no cabe en las palabras dadas."));
    if (orden == Orden::directo) empaquetar_orden<Orden::directo>(texto, w);
    else empaquetar_orden<Orden::invertido>(texto, w);
}

Palabras empaquetar(std::string_view texto, Orden orden) {
    Palabras w((texto.size() + 63) / 64, 0);
    empaquetar_en(texto, w, orden);
    return w;
}

std::string bits_a_texto(const Palabras& bits, std::int64_t first, std::int64_t count) {
    if (count <= 0) return {};
    const auto disponibles = static_cast<std::int64_t>(bits.size()) * 64;  // a vector never holds 2^57 words
    if (first < 0 || first > disponibles || count > disponibles - first)
        throw std::out_of_range(errores::mensaje("Los bits pedidos están fuera de la secuencia."));
    std::string t(static_cast<std::size_t>(count), '0');
    for (std::int64_t i = 0; i < count; i += 64) {
        const std::uint64_t w = palabra_desde(bits, first + i);
        const std::int64_t n = std::min<std::int64_t>(64, count - i);
        if (n == 64 && std::endian::native == std::endian::little) {
            // Eight characters at a time: byte i of x keeps bit i of the
            // byte of w, then becomes 1 when that bit is set, then '0' or '1'.
            for (int b = 0; b < 8; ++b) {
                std::uint64_t x = ((w >> (8 * b)) & 0xFF) * 0x0101010101010101ull & 0x8040201008040201ull;
                x = (((x + 0x7F7F7F7F7F7F7F7Full) >> 7) & 0x0101010101010101ull) + 0x3030303030303030ull;
                std::memcpy(t.data() + i + 8 * b, &x, 8);
            }
            continue;
        }
        for (std::int64_t b = 0; b < n; ++b) t[static_cast<std::size_t>(i + b)] = static_cast<char>('0' + ((w >> b) & 1u));
    }
    return t;
}

// ---------------------------------------------------------------------------
// The polynomial text form
// ---------------------------------------------------------------------------

namespace {

// One term's text at p (room for 2 + 11 characters): "1" for the exponent 0,
// "+D" and the decimal exponent for any other. Returns the end.
char* escribir_termino(char* p, std::int64_t e) {
    if (e == 0) {
        *p = '1';
        return p + 1;
    }
    *p++ = '+';
    *p++ = 'D';
    return std::to_chars(p, p + 20, e).ptr;
}

std::size_t cifras(std::size_t e) {
    std::size_t n = 1;
    for (; e >= 10; e /= 10) ++n;
    return n;
}

std::size_t largo_termino(std::size_t e) { return e == 0 ? 1 : 2 + cifras(e); }

// The texts of the terms up to D^100000 (the longest step table's
// polynomials reach no further), eight bytes a term ("+D100000" fills them),
// so that writing a term is one copy of eight bytes.
struct TextosTerminos {
    static constexpr std::size_t kMaximo = 100'000;
    std::vector<std::array<char, 8>> texto;
    std::vector<std::uint8_t> largo;
    TextosTerminos() : texto(kMaximo + 1), largo(kMaximo + 1) {
        for (std::size_t e = 0; e <= kMaximo; ++e) {
            char tmp[24];
            const char* fin = escribir_termino(tmp, static_cast<std::int64_t>(e));
            largo[e] = static_cast<std::uint8_t>(fin - tmp);
            std::memcpy(texto[e].data(), tmp, largo[e]);
        }
    }
};

} // namespace

std::size_t largo_texto_polinomio(const Palabras& p) {
    // Within a word whose 64 exponents all have the same number of digits,
    // every term is as long as the next: the word's terms are counted at once.
    std::size_t largo = 0;
    for (std::size_t w = 0; w < p.size(); ++w) {
        if (p[w] == 0) continue;
        const std::size_t primero = w * 64, ultimo = primero + 63;
        if (primero != 0 && cifras(primero) == cifras(ultimo)) {
            largo += static_cast<std::size_t>(std::popcount(p[w])) * largo_termino(primero);
            continue;
        }
        for (std::uint64_t resto = p[w]; resto != 0; resto &= resto - 1)
            largo += largo_termino(primero + static_cast<std::size_t>(std::countr_zero(resto)));
    }
    return largo;
}

std::string texto_polinomio(const Palabras& p) {
    static const TextosTerminos terminos;
    const std::size_t largo = largo_texto_polinomio(p);
    std::string t(largo + 24, '\0');  // room for the last term's whole eight bytes, or a long exponent
    char* q = t.data();
    for (std::size_t w = 0; w < p.size(); ++w)
        for (std::uint64_t resto = p[w]; resto != 0; resto &= resto - 1) {
            const std::size_t e = w * 64 + static_cast<std::size_t>(std::countr_zero(resto));
            if (e <= TextosTerminos::kMaximo) {
                std::memcpy(q, terminos.texto[e].data(), 8);
                q += terminos.largo[e];
            } else {
                q = escribir_termino(q, static_cast<std::int64_t>(e));
            }
        }
    t.resize(largo);
    return t;
}

std::string texto_polinomio(const std::vector<std::int32_t>& exponentes) {
    std::string t;
    char tmp[24];
    for (std::int32_t e : exponentes) t.append(tmp, escribir_termino(tmp, e));
    return t;
}

} // namespace BitsEmpaquetados
