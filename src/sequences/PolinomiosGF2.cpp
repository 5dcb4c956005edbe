// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/PolinomiosGF2.h"

#include "platform/Errores.h"

#include <algorithm>
#include <stdexcept>

// The intrinsics below (64-bit moves between general and vector registers
// among them) exist on x86-64 alone.
#if defined(__x86_64__)
#include <immintrin.h>
#define GF2_CON_PCLMUL 1
#endif

namespace PolinomiosGF2 {
namespace {

using u64 = std::uint64_t;

// Below this many words a product is formed word by word; above it
// Karatsuba's three half-size products are cheaper.
constexpr std::size_t kUmbralKaratsuba = 32;

// r[0 .. na + nb) = a * b, word by word. Column by column: every word of the
// result is the sum of the products that meet there, so it is written once.
void base_portable(const u64* a, std::size_t na, const u64* b, std::size_t nb, u64* r) {
    u64 arrastre = 0;
    for (std::size_t k = 0; k + 1 < na + nb; ++k) {
        u64 lo = 0, hi = 0;
        const std::size_t i0 = k >= nb ? k - nb + 1 : 0, i1 = std::min(k, na - 1);
        for (std::size_t i = i0; i <= i1; ++i) {
            const auto [l, h] = producto_palabras_portable(a[i], b[k - i]);
            lo ^= l;
            hi ^= h;
        }
        r[k] = lo ^ arrastre;
        arrastre = hi;
    }
    r[na + nb - 1] = arrastre;
}

#ifdef GF2_CON_PCLMUL
// The same with the carry-less multiplication instruction, two products per
// pair of loads: words a[i], a[i+1] against b[k-i], b[k-i-1].
__attribute__((target("pclmul,sse4.1"))) void base_pclmul(const u64* a, std::size_t na, const u64* b, std::size_t nb,
                                                            u64* r) {
    __m128i anterior = _mm_setzero_si128();
    for (std::size_t k = 0; k + 1 < na + nb; ++k) {
        const std::size_t i0 = k >= nb ? k - nb + 1 : 0, i1 = std::min(k, na - 1);
        __m128i s = _mm_setzero_si128();
        std::size_t i = i0;
        for (; i + 1 <= i1; i += 2) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
            const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + (k - i - 1)));
            s = _mm_xor_si128(s, _mm_clmulepi64_si128(x, y, 0x10));
            s = _mm_xor_si128(s, _mm_clmulepi64_si128(x, y, 0x01));
        }
        if (i == i1) {
            const __m128i x = _mm_cvtsi64_si128(static_cast<long long>(a[i]));
            const __m128i y = _mm_cvtsi64_si128(static_cast<long long>(b[k - i]));
            s = _mm_xor_si128(s, _mm_clmulepi64_si128(x, y, 0x00));
        }
        r[k] = static_cast<u64>(_mm_cvtsi128_si64(s)) ^ static_cast<u64>(_mm_extract_epi64(anterior, 1));
        anterior = s;
    }
    r[na + nb - 1] = static_cast<u64>(_mm_extract_epi64(anterior, 1));
}

__attribute__((target("pclmul,sse4.1"))) std::pair<u64, u64> palabra_pclmul(u64 a, u64 b) {
    const __m128i p = _mm_clmulepi64_si128(_mm_cvtsi64_si128(static_cast<long long>(a)),
                                           _mm_cvtsi64_si128(static_cast<long long>(b)), 0x00);
    return {static_cast<u64>(_mm_cvtsi128_si64(p)), static_cast<u64>(_mm_extract_epi64(p, 1))};
}

bool hay_pclmul() {
    static const bool hay = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return hay;
}

// With 512-bit registers and their carry-less multiplication, eight words by
// eight at a time: a_i times the eight words of b gives, in one instruction
// each, the products with the even words (the 128-bit lanes land at offset
// i) and with the odd words (offset i + 1). The nine offsets are summed in
// registers and shifted into the 16-word result, which is added to r.
template <int o>
__attribute__((target("avx512f,vpclmulqdq"), always_inline)) inline void sumar_en(__m512i v, __m512i& bajo, __m512i& alto) {
    const __m512i cero = _mm512_setzero_si512();
    bajo = _mm512_xor_si512(bajo, _mm512_alignr_epi64(v, cero, 8 - o));
    alto = _mm512_xor_si512(alto, _mm512_alignr_epi64(cero, v, (8 - o) % 8));
}

__attribute__((target("avx512f,vpclmulqdq"))) void bloque8(const u64* a, const u64* b, u64* r) {
    const __m512i vb = _mm512_loadu_si512(b);
    __m512i v[9];
    for (__m512i& x : v) x = _mm512_setzero_si512();
#pragma GCC unroll 8
    for (int i = 0; i < 8; ++i) {
        const __m512i va = _mm512_set1_epi64(static_cast<long long>(a[i]));
        v[i] = _mm512_xor_si512(v[i], _mm512_clmulepi64_epi128(va, vb, 0x00));
        v[i + 1] = _mm512_xor_si512(v[i + 1], _mm512_clmulepi64_epi128(va, vb, 0x10));
    }
    __m512i bajo = v[0], alto = _mm512_setzero_si512();
    sumar_en<1>(v[1], bajo, alto);
    sumar_en<2>(v[2], bajo, alto);
    sumar_en<3>(v[3], bajo, alto);
    sumar_en<4>(v[4], bajo, alto);
    sumar_en<5>(v[5], bajo, alto);
    sumar_en<6>(v[6], bajo, alto);
    sumar_en<7>(v[7], bajo, alto);
    alto = _mm512_xor_si512(alto, v[8]);
    _mm512_storeu_si512(r, _mm512_xor_si512(_mm512_loadu_si512(r), bajo));
    _mm512_storeu_si512(r + 8, _mm512_xor_si512(_mm512_loadu_si512(r + 8), alto));
}

// r[0 .. na + nb) = a * b by blocks of eight words, the factors padded with
// zeros to whole blocks.
void base_512(const u64* a, std::size_t na, const u64* b, std::size_t nb, u64* r) {
    const std::size_t na8 = (na + 7) / 8 * 8, nb8 = (nb + 7) / 8 * 8;
    u64 pila[3 * 128];
    std::vector<u64> monton;
    u64* ea = pila;
    if (na8 + nb8 > 128) {
        monton.assign(2 * (na8 + nb8), 0);
        ea = monton.data();
    } else {
        std::fill(pila, pila + 2 * (na8 + nb8), 0);
    }
    u64* eb = ea + na8;
    u64* er = eb + nb8;
    std::copy(a, a + na, ea);
    std::copy(b, b + nb, eb);
    for (std::size_t j = 0; j < nb8; j += 8)
        for (std::size_t i = 0; i < na8; i += 8) bloque8(ea + i, eb + j, er + i + j);
    std::copy(er, er + na + nb, r);
}

bool hay_512() {
    static const bool hay = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("vpclmulqdq");
    return hay;
}

#endif

using Base = void (*)(const u64*, std::size_t, const u64*, std::size_t, u64*);

Base base_de(Nucleo nucleo) {
    switch (nucleo) {
#ifdef GF2_CON_PCLMUL
    case Nucleo::pclmul: return base_pclmul;
    case Nucleo::avx512: return base_512;
#endif
    default: return base_portable;
    }
}

// r[0 .. 2n) = a * b for two factors of n words; t is scratch of 4n + 64 words
// (enough for every level below, each a little over half the size).
void karatsuba(const u64* a, const u64* b, std::size_t n, u64* r, u64* t, Base base) {
    if (n <= kUmbralKaratsuba) return base(a, n, b, n, r);
    // a = a0 + D^(64h) a1, likewise b; with z0 = a0 b0, z2 = a1 b1 and
    // z1 = (a0 + a1)(b0 + b1) - z0 - z2, a b = z0 + D^(64h) z1 + D^(128h) z2.
    const std::size_t h = (n + 1) / 2, l = n - h;
    karatsuba(a, b, h, r, t, base);
    if (l != 0) karatsuba(a + h, b + h, l, r + 2 * h, t, base);
    u64* sa = t;
    u64* sb = t + h;
    u64* z1 = t + 2 * h;
    for (std::size_t i = 0; i < h; ++i) {
        sa[i] = a[i] ^ (i < l ? a[h + i] : 0);
        sb[i] = b[i] ^ (i < l ? b[h + i] : 0);
    }
    karatsuba(sa, sb, h, z1, t + 4 * h, base);
    for (std::size_t i = 0; i < 2 * h; ++i) z1[i] ^= r[i];
    for (std::size_t i = 0; i < 2 * l; ++i) z1[i] ^= r[2 * h + i];
    for (std::size_t i = 0; i < 2 * h; ++i) r[h + i] ^= z1[i];
}

std::size_t espacio_karatsuba(std::size_t n) {
    std::size_t total = 64;
    for (; n > kUmbralKaratsuba; n = (n + 1) / 2) total += 4 * ((n + 1) / 2);
    return total;
}

// r[0 .. na + nb) = a * b.
void producto(const u64* a, std::size_t na, const u64* b, std::size_t nb, u64* r, Base base) {
    if (na < nb) {
        std::swap(a, b);
        std::swap(na, nb);
    }
    if (nb <= kUmbralKaratsuba) return base(a, na, b, nb, r);
    // The longer factor cut into pieces as long as the shorter one.
    std::fill(r, r + na + nb, 0);
    std::vector<u64> parcial(2 * nb), t(espacio_karatsuba(nb));
    for (std::size_t inicio = 0; inicio < na; inicio += nb) {
        const std::size_t largo = std::min(nb, na - inicio);
        if (largo == nb) karatsuba(a + inicio, b, nb, parcial.data(), t.data(), base);
        else producto(a + inicio, largo, b, nb, parcial.data(), base);
        for (std::size_t i = 0; i < largo + nb; ++i) r[inicio + i] ^= parcial[i];
    }
}

// The bits of a 32-bit value spread to the even positions of a word.
u64 esparcir(u64 x) {
    x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
    x = (x | (x << 8)) & 0x00FF00FF00FF00FFull;
    x = (x | (x << 4)) & 0x0F0F0F0F0F0F0F0Full;
    x = (x | (x << 2)) & 0x3333333333333333ull;
    x = (x | (x << 1)) & 0x5555555555555555ull;
    return x;
}

} // namespace

std::pair<u64, u64> producto_palabras_portable(u64 a, u64 b) {
    u64 lo = 0, hi = 0;
    for (unsigned i = 0; i < 64; ++i) {
        const u64 m = 0 - ((b >> i) & 1);
        lo ^= (a << i) & m;
        if (i != 0) hi ^= (a >> (64 - i)) & m;
    }
    return {lo, hi};
}

std::pair<u64, u64> producto_palabras(u64 a, u64 b) {
#ifdef GF2_CON_PCLMUL
    if (hay_pclmul()) return palabra_pclmul(a, b);
#endif
    return producto_palabras_portable(a, b);
}

std::vector<Nucleo> nucleos_disponibles() {
    std::vector<Nucleo> n{Nucleo::portable};
#ifdef GF2_CON_PCLMUL
    if (hay_pclmul()) n.push_back(Nucleo::pclmul);
    if (hay_512()) n.push_back(Nucleo::avx512);
#endif
    return n;
}

Palabras multiplicar(const Palabras& a, const Palabras& b, Nucleo nucleo) {
    if (a.empty() || b.empty()) return {};
    Palabras r(a.size() + b.size());
    producto(a.data(), a.size(), b.data(), b.size(), r.data(), base_de(nucleo));
    return r;
}

Palabras multiplicar(const Palabras& a, const Palabras& b) {
    static const Nucleo mejor = nucleos_disponibles().back();
    return multiplicar(a, b, mejor);
}

Palabras inverso(const Palabras& f, std::size_t palabras) {
    if (f.empty() || (f[0] & 1) == 0) throw std::invalid_argument(errores::mensaje("La serie no tiene término constante."));
    if (palabras == 0) return {};
    // The first 64 coefficients one at a time: setting bit i of g changes the
    // product f g from bit i on, so each bit clears its own place.
    u64 g = 1;
    for (unsigned i = 1; i < 64; ++i)
        if ((producto_palabras(f[0], g).first >> i) & 1) g |= u64{1} << i;
    Palabras inv{g};
    // Then Newton's step, which doubles the precision: if f g = 1 + D^m e,
    // then f (f g^2) = (f g)^2 = 1 + D^(2m) e^2 over GF(2).
    while (inv.size() < palabras) {
        const std::size_t m = std::min(2 * inv.size(), palabras);
        Palabras cuadrado(m, 0);
        for (std::size_t i = 0; i < inv.size() && 2 * i < m; ++i) {
            cuadrado[2 * i] = esparcir(inv[i] & 0xFFFFFFFFull);
            if (2 * i + 1 < m) cuadrado[2 * i + 1] = esparcir(inv[i] >> 32);
        }
        const Palabras fm(f.begin(), f.begin() + static_cast<std::ptrdiff_t>(std::min(m, f.size())));
        Palabras siguiente = multiplicar(fm, cuadrado);
        siguiente.resize(m);
        inv = std::move(siguiente);
    }
    return inv;
}

} // namespace PolinomiosGF2
