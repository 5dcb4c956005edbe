// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/Recurrencias.h"

#include "platform/Errores.h"
#include "sequences/PolinomiosGF2.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Recurrencias {
using namespace BitsEmpaquetados;
namespace {

// The shortest block, in words, of the continuation by power series.
constexpr std::size_t kPalabrasBloque = 64;

} // namespace

void comprobar_cuenta(std::int64_t k) {
    if (k > kMaxBits)
        throw std::domain_error(errores::mensaje("No se pueden generar más de ") + std::to_string(kMaxBits) + " bits (se pidieron " +
                                std::to_string(k) + ").");
}

namespace {

// The recurrence a bit, then a word at a time; the work per word is the
// number of terms.
Palabras por_palabras(std::string_view inicio, const std::vector<std::int32_t>& exponentes, std::int64_t total) {
    const auto L = static_cast<std::int64_t>(inicio.size());
    Palabras w(static_cast<std::size_t>((total + 63) / 64), 0);
    // Bit by bit over the first L words. From there on each word follows the
    // recurrence itself: over GF(2), C(D)^64 = C(D^64), so s_j is the sum of
    // s_(j-64e), and the 64 bits from 64i on are the sum of words i - e.
    const std::int64_t bit_a_bit = std::min(total, 64 * L);
    empaquetar_en(inicio.substr(0, static_cast<std::size_t>(std::min(total, L))), w);
    const auto palabras_L = static_cast<std::size_t>((L + 63) / 64);
    if (exponentes.size() <= palabras_L) {
        for (std::int64_t j = L; j < bit_a_bit; ++j) {
            bool b = false;
            for (std::int32_t e : exponentes) b ^= bit(w, j - e);
            if (b) poner_bit(w, j);
        }
    } else {
        // Many terms: s_j is the parity of the L bits before it under a mask
        // with bit L - e set for every exponent e.
        Palabras mascara(palabras_L, 0);
        for (std::int32_t e : exponentes) mascara[static_cast<std::size_t>((L - e) >> 6)] ^= std::uint64_t{1} << ((L - e) & 63);
        for (std::int64_t j = L; j < bit_a_bit; ++j)
            if (paridad(mascara, w, j - L)) poner_bit(w, j);
    }
    for (auto i = static_cast<std::size_t>(L); i < w.size(); ++i) {
        std::uint64_t v = 0;
        for (std::int32_t e : exponentes) v ^= w[i - static_cast<std::size_t>(e)];
        w[i] = v;
    }
    return w;
}

// The recurrence as a power series: with C(D) = 1 + sum of D^e, the sequence
// S(D) = s_0 + s_1 D + ... satisfies C(D) S(D) = P(D), a polynomial of degree
// below L fixed by the first L bits, so S = P / C. The bits go out a block of
// B >= L at a time: the block is P / C modulo D^B, P times the inverse of C
// worked out once, and the P of the rest of the series is the part of C times
// the block from D^B on (P's own terms, of degree below L <= B, drop out).
// The work per block is two products of about L by B bits.
Palabras por_polinomios(std::string_view inicio, const std::vector<std::int32_t>& exponentes, std::int64_t total) {
    namespace gf2 = PolinomiosGF2;
    const auto L = static_cast<std::int64_t>(inicio.size());
    const auto palabras = static_cast<std::size_t>((total + 63) / 64);
    Palabras w(palabras, 0);
    if (L == 0 || palabras == 0) return w;  // no register: the sequence is all zeros
    const auto palabras_L = static_cast<std::size_t>((L + 63) / 64);
    Palabras C(static_cast<std::size_t>(L / 64 + 1), 0), P(palabras_L, 0);
    poner_bit(C, 0);
    for (std::int32_t e : exponentes) poner_bit(C, e);
    empaquetar_en(inicio, P);
    P = gf2::multiplicar(C, P);
    P.resize(palabras_L);
    if (L % 64 != 0) P.back() &= (std::uint64_t{1} << (L % 64)) - 1;

    const std::size_t B = std::max<std::size_t>(palabras_L, kPalabrasBloque);
    const Palabras inversa = gf2::inverso(C, B);
    for (std::size_t inicio_bloque = 0; inicio_bloque < palabras; inicio_bloque += B) {
        Palabras bloque = gf2::multiplicar(P, inversa);
        bloque.resize(B);
        std::copy_n(bloque.begin(), std::min(B, palabras - inicio_bloque), w.begin() + static_cast<std::ptrdiff_t>(inicio_bloque));
        if (inicio_bloque + B >= palabras) break;
        const Palabras resto = gf2::multiplicar(C, bloque);
        P.assign(resto.begin() + static_cast<std::ptrdiff_t>(B), resto.begin() + static_cast<std::ptrdiff_t>(B + palabras_L));
    }
    return w;
}

} // namespace

Palabras extender_recurrencia(std::string_view inicio, const std::vector<std::int32_t>& dados, std::int64_t total,
                              Metodo metodo) {
    const auto L = static_cast<std::int64_t>(inicio.size());
    for (std::int32_t e : dados)
        if (e < 1 || e > L) throw std::invalid_argument(errores::mensaje("El exponente D") + std::to_string(e) + " no cabe en el registro.");
    // An exponent given twice cancels: only those given an odd number of times
    // are kept, so the work per bit never exceeds the length of the register
    // however many terms the polynomial repeats.
    std::vector<std::int32_t> exponentes(dados);
    std::sort(exponentes.begin(), exponentes.end());
    std::vector<std::int32_t> impares;
    for (std::size_t i = 0; i < exponentes.size();) {
        std::size_t j = i;
        while (j < exponentes.size() && exponentes[j] == exponentes[i]) ++j;
        if ((j - i) % 2 != 0) impares.push_back(exponentes[i]);
        i = j;
    }
    exponentes = std::move(impares);
    total = std::max<std::int64_t>(total, 0);
    if (metodo == Metodo::automatico) {
        // Word by word costs some min(t, L / 64) operations a bit over the
        // first 64 L bits and t a word after them, for t terms; the series
        // two products of a block (Karatsuba: about B^1.6 word products, a few
        // operations each) per block of B words.
        const auto l = static_cast<double>(L);
        const auto t = static_cast<double>(exponentes.size());
        const double palabras = std::ceil(static_cast<double>(total) / 64.0);
        const double palabras_L = std::ceil(l / 64.0);
        const double B = std::max(palabras_L, static_cast<double>(kPalabrasBloque));
        const double coste_palabras = std::min(static_cast<double>(total), 64.0 * l) * std::min(t, palabras_L) +
                                      std::max(0.0, palabras - l) * t;
        const double coste_series = (std::floor(palabras / B) + 2.0) * 2.0 * 4.0 * std::pow(B, 1.585);
        metodo = coste_series < coste_palabras ? Metodo::series : Metodo::palabras;
    }
    return metodo == Metodo::series ? por_polinomios(inicio, exponentes, total) : por_palabras(inicio, exponentes, total);
}

} // namespace Recurrencias
