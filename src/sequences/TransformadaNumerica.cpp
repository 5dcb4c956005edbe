// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/TransformadaNumerica.h"

#include "numtheory/Aritmetica.h"
#include "platform/Errores.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace TransformadaNumerica {
namespace {

// Every A(k) - D(k) at once, from the autocorrelation of the sequence
// written as +1 and -1, found by number-theoretic transforms modulo the prime
// 15 * 2^27 + 1, so every sum is exact (it lies in -N ... N and the prime
// exceeds 2N). Transforms up to 2^25 points (two arrays of 128 MB), which
// covers sequences up to 2^24 bits: one period of a 24-stage maximal
// register included.
constexpr std::uint32_t kPrimo = 2013265921;  // 15 * 2^27 + 1, primitive root 31
constexpr std::uint32_t kRaizPrimitiva = 31;
static_assert(2 * kMaxSecuencia <= (std::size_t{1} << 27));  // the prime's largest power-of-two root

// Residues in Montgomery form (x * 2^32 mod p), multiplied without division.
// The small helpers here are always inlined, so that the transform stays
// fast in unoptimised builds too (the tests run it on 2^25 points).
namespace montgomery {
constexpr std::uint32_t inverso_negado() {  // -1/p mod 2^32, by Newton's iteration
    std::uint32_t inv = kPrimo;
    for (int i = 0; i < 5; ++i) inv *= 2 - kPrimo * inv;
    return 0u - inv;
}
constexpr std::uint32_t kMenosInverso = inverso_negado();
constexpr std::uint64_t kR = (std::uint64_t{1} << 32) % kPrimo;
constexpr std::uint32_t kR2 = static_cast<std::uint32_t>(kR * kR % kPrimo);

// t / 2^32 mod p, for t < p * 2^32.
__attribute__((always_inline)) inline std::uint32_t reducir(std::uint64_t t) {
    const std::uint32_t m = static_cast<std::uint32_t>(t) * kMenosInverso;
    const auto u = static_cast<std::uint32_t>((t + std::uint64_t{m} * kPrimo) >> 32);
    return std::min(u, u - kPrimo);  // u < 2p: u - p wraps round when u < p
}
__attribute__((always_inline)) inline std::uint32_t por(std::uint32_t a, std::uint32_t b) { return reducir(std::uint64_t{a} * b); }
__attribute__((always_inline)) inline std::uint32_t mas(std::uint32_t a, std::uint32_t b) { return std::min(a + b, a + b - kPrimo); }
__attribute__((always_inline)) inline std::uint32_t menos(std::uint32_t a, std::uint32_t b) { return std::min(a - b, a - b + kPrimo); }
inline std::uint32_t desde(std::uint32_t x) { return por(x, kR2); }  // into Montgomery form
} // namespace montgomery

// One butterfly stage of half-length h over x[0 .. n): `raices` holds, from
// index h on, the h powers of the primitive (2h)-th root of unity. Decimation
// in frequency (natural order in, bit-reversed order out) takes
// (u, v) to (u + v, (u - v) w); decimation in time (bit-reversed in, natural
// out) takes (u, v) to (u + v w, u - v w).
void etapa_frecuencia(std::uint32_t* x, std::size_t n, std::size_t h, const std::uint32_t* raices) {
    using namespace montgomery;
    const std::uint32_t* w = raices + h;
    for (std::size_t i = 0; i < n; i += 2 * h)
        for (std::size_t j = 0; j < h; ++j) {
            const std::uint32_t u = x[i + j], v = x[i + j + h];
            x[i + j] = mas(u, v);
            x[i + j + h] = por(menos(u, v), w[j]);
        }
}

void etapa_tiempo(std::uint32_t* x, std::size_t n, std::size_t h, const std::uint32_t* raices) {
    using namespace montgomery;
    const std::uint32_t* w = raices + h;
    for (std::size_t i = 0; i < n; i += 2 * h)
        for (std::size_t j = 0; j < h; ++j) {
            const std::uint32_t u = x[i + j], v = por(x[i + j + h], w[j]);
            x[i + j] = mas(u, v);
            x[i + j + h] = menos(u, v);
        }
}

#if defined(__x86_64__)
// The same eight butterflies at a time with the processor's 256-bit integer
// instructions (h >= 8), used when it has them.
namespace ocho {
__attribute__((target("avx2"), always_inline)) inline __m256i por(__m256i a, __m256i b) {
    const __m256i p = _mm256_set1_epi32(static_cast<int>(kPrimo));
    const __m256i menos_inverso = _mm256_set1_epi32(static_cast<int>(montgomery::kMenosInverso));
    // Even and odd lanes apart, each product 64 bits wide, reduced as in
    // montgomery::reducir.
    const __m256i t0 = _mm256_mul_epu32(a, b);
    const __m256i t1 = _mm256_mul_epu32(_mm256_srli_epi64(a, 32), _mm256_srli_epi64(b, 32));
    const __m256i u0 = _mm256_add_epi64(t0, _mm256_mul_epu32(_mm256_mul_epu32(t0, menos_inverso), p));
    const __m256i u1 = _mm256_add_epi64(t1, _mm256_mul_epu32(_mm256_mul_epu32(t1, menos_inverso), p));
    const __m256i u = _mm256_blend_epi32(_mm256_srli_epi64(u0, 32), u1, 0xAA);
    return _mm256_min_epu32(u, _mm256_sub_epi32(u, p));
}
__attribute__((target("avx2"), always_inline)) inline __m256i mas(__m256i a, __m256i b) {
    const __m256i s = _mm256_add_epi32(a, b);
    return _mm256_min_epu32(s, _mm256_sub_epi32(s, _mm256_set1_epi32(static_cast<int>(kPrimo))));
}
__attribute__((target("avx2"), always_inline)) inline __m256i menos(__m256i a, __m256i b) {
    const __m256i d = _mm256_sub_epi32(a, b);
    return _mm256_min_epu32(d, _mm256_add_epi32(d, _mm256_set1_epi32(static_cast<int>(kPrimo))));
}
__attribute__((target("avx2"), always_inline)) inline __m256i leer(const std::uint32_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
__attribute__((target("avx2"), always_inline)) inline void escribir(std::uint32_t* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

__attribute__((target("avx2"))) void etapa_frecuencia(std::uint32_t* x, std::size_t n, std::size_t h,
                                                      const std::uint32_t* raices) {
    const std::uint32_t* w = raices + h;
    for (std::size_t i = 0; i < n; i += 2 * h)
        for (std::size_t j = 0; j < h; j += 8) {
            const __m256i u = leer(x + i + j), v = leer(x + i + j + h);
            escribir(x + i + j, mas(u, v));
            escribir(x + i + j + h, por(menos(u, v), leer(w + j)));
        }
}

__attribute__((target("avx2"))) void etapa_tiempo(std::uint32_t* x, std::size_t n, std::size_t h,
                                                  const std::uint32_t* raices) {
    const std::uint32_t* w = raices + h;
    for (std::size_t i = 0; i < n; i += 2 * h)
        for (std::size_t j = 0; j < h; j += 8) {
            const __m256i u = leer(x + i + j), v = por(leer(x + i + j + h), leer(w + j));
            escribir(x + i + j, mas(u, v));
            escribir(x + i + j + h, menos(u, v));
        }
}

// The three stages of half-length 4, 2 and 1 on 16 points at a time, held in
// two registers: the halves of the registers pair the points 4 apart, their
// 64-bit words the points 2 apart, and their 32-bit halves the neighbours.
// The stage of half-length 1 multiplies by the root 1, so not at all.
struct Par {
    __m256i a, b;
};
__attribute__((target("avx2"), always_inline)) inline Par separar4(Par p) {
    return {_mm256_permute2x128_si256(p.a, p.b, 0x20), _mm256_permute2x128_si256(p.a, p.b, 0x31)};
}
__attribute__((target("avx2"), always_inline)) inline Par separar2(Par p) {
    return {_mm256_unpacklo_epi64(p.a, p.b), _mm256_unpackhi_epi64(p.a, p.b)};
}
__attribute__((target("avx2"), always_inline)) inline __m256i mariposa1(__m256i x) {
    const __m256i bajo = _mm256_set1_epi64x(0xFFFFFFFF);
    const __m256i u = _mm256_and_si256(x, bajo), v = _mm256_srli_epi64(x, 32);
    return _mm256_or_si256(_mm256_and_si256(mas(u, v), bajo), _mm256_slli_epi64(menos(u, v), 32));
}

__attribute__((target("avx2"))) void pequenas_frecuencia(std::uint32_t* x, std::size_t n, const std::uint32_t* raices) {
    const __m256i w4 = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(raices + 4)));
    const __m256i w2 = _mm256_set1_epi64x(static_cast<long long>(raices[2] | (std::uint64_t{raices[3]} << 32)));
    for (std::size_t i = 0; i < n; i += 16) {
        Par p = separar4({leer(x + i), leer(x + i + 8)});
        p = {mas(p.a, p.b), por(menos(p.a, p.b), w4)};
        p = separar2(separar4(p));
        p = {mas(p.a, p.b), por(menos(p.a, p.b), w2)};
        p = separar2(p);
        escribir(x + i, mariposa1(p.a));
        escribir(x + i + 8, mariposa1(p.b));
    }
}

__attribute__((target("avx2"))) void pequenas_tiempo(std::uint32_t* x, std::size_t n, const std::uint32_t* raices) {
    const __m256i w4 = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(raices + 4)));
    const __m256i w2 = _mm256_set1_epi64x(static_cast<long long>(raices[2] | (std::uint64_t{raices[3]} << 32)));
    for (std::size_t i = 0; i < n; i += 16) {
        Par p = separar2({mariposa1(leer(x + i)), mariposa1(leer(x + i + 8))});
        const __m256i v2 = por(p.b, w2);
        p = separar4(separar2({mas(p.a, v2), menos(p.a, v2)}));
        const __m256i v4 = por(p.b, w4);
        p = separar4({mas(p.a, v4), menos(p.a, v4)});
        escribir(x + i, p.a);
        escribir(x + i + 8, p.b);
    }
}
} // namespace ocho

std::atomic<bool> avx2_permitidas{true};

bool hay_avx2() {
    static const bool hay = __builtin_cpu_supports("avx2");
    return hay && avx2_permitidas.load(std::memory_order_relaxed);
}
#endif

void etapa(bool frecuencia, std::uint32_t* x, std::size_t n, std::size_t h, const std::uint32_t* raices) {
#if defined(__x86_64__)
    if (h >= 8 && hay_avx2()) return frecuencia ? ocho::etapa_frecuencia(x, n, h, raices) : ocho::etapa_tiempo(x, n, h, raices);
#endif
    frecuencia ? etapa_frecuencia(x, n, h, raices) : etapa_tiempo(x, n, h, raices);
}

// Stages of half-length below kBloque work inside blocks of 2 kBloque points
// (128 KB), each block taken through all of them while it is in the cache.
constexpr std::size_t kBloque = std::size_t{1} << 14;

// The stages of half-length h_max down to 1 (by frequency) or 1 up to h_max
// (by time) over the block x[0 .. n).
void etapas_bloque(bool frecuencia, std::uint32_t* x, std::size_t n, std::size_t h_max, const std::uint32_t* raices) {
    std::size_t desde_h = 1;
#if defined(__x86_64__)
    const bool juntas = n >= 16 && h_max >= 4 && hay_avx2();  // 4, 2 and 1 together
    if (juntas) desde_h = 8;
    if (juntas && !frecuencia) ocho::pequenas_tiempo(x, n, raices);
#endif
    if (frecuencia)
        for (std::size_t g = h_max; g >= desde_h; g /= 2) etapa(true, x, n, g, raices);
    else
        for (std::size_t g = desde_h; g <= h_max; g *= 2) etapa(false, x, n, g, raices);
#if defined(__x86_64__)
    if (juntas && frecuencia) ocho::pequenas_frecuencia(x, n, raices);
#endif
}

// The transform of a (Montgomery form, a power-of-two size n) in place, left
// in bit-reversed order.
void transformar_frecuencia(std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& raices) {
    const std::size_t n = a.size();
    const std::size_t bloque = std::min(n, 2 * kBloque);
    for (std::size_t h = n / 2; h >= bloque; h /= 2) etapa(true, a.data(), n, h, raices.data());
    for (std::size_t b = 0; b < n; b += bloque) etapas_bloque(true, a.data() + b, bloque, bloque / 2, raices.data());
}

// The transform of a held in bit-reversed order, left in natural order.
void transformar_tiempo(std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& raices) {
    const std::size_t n = a.size();
    const std::size_t bloque = std::min(n, 2 * kBloque);
    for (std::size_t b = 0; b < n; b += bloque) etapas_bloque(false, a.data() + b, bloque, bloque / 2, raices.data());
    for (std::size_t h = bloque; h < n; h *= 2) etapa(false, a.data(), n, h, raices.data());
}

} // namespace

std::vector<std::uint32_t> correlacion_ciclica(std::string_view s) {
    using namespace montgomery;
    const std::size_t n = s.size();
    if (n == 0 || n > kMaxSecuencia)
        throw std::invalid_argument(errores::mensaje("La transformada admite secuencias de 1 a ") + std::to_string(kMaxSecuencia) +
                                    " bits (se dieron " + std::to_string(n) + ").");
    std::size_t puntos = 2;
    while (puntos < 2 * n) puntos *= 2;
    // The few powers are plain residues, formed by the shared power loop
    // (the prime fits its 64-bit products), then taken into Montgomery form.
    const auto potencia = [](std::uint64_t b, std::uint64_t e) {
        return static_cast<std::uint32_t>(aritmetica::potencia(static_cast<std::int64_t>(b), static_cast<std::int64_t>(e), kPrimo));
    };
    const std::uint32_t raiz_plana = potencia(kRaizPrimitiva, (kPrimo - 1) / puntos);  // of order `puntos`
    const std::uint32_t raiz = desde(raiz_plana);
    std::vector<std::uint32_t> raices(puntos);
    // The (2h)-th root is raiz^(puntos / 2h): each stage's powers are every
    // other one of the next stage's. The largest stage's in eight chains.
    const std::size_t mitad = puntos / 2;
    raices[mitad] = desde(1);
    for (std::size_t j = 1; j < std::min<std::size_t>(8, mitad); ++j) raices[mitad + j] = por(raices[mitad + j - 1], raiz);
    if (mitad >= 8) {
        const std::uint32_t raiz8 = desde(potencia(raiz_plana, 8));
        for (std::size_t j = 8; j < mitad; ++j) raices[mitad + j] = por(raices[mitad + j - 8], raiz8);
    }
    for (std::size_t h = mitad / 2; h >= 1; h /= 2)
        for (std::size_t j = 0; j < h; ++j) raices[h + j] = raices[2 * h + 2 * j];

    std::vector<std::uint32_t> a(puntos, 0);
    const std::uint32_t uno = desde(1), menos_uno = desde(kPrimo - 1);
    for (std::size_t i = 0; i < n; ++i) a[i] = s[i] == '1' ? uno : menos_uno;
    transformar_frecuencia(a, raices);
    // A(f) A(-f) is the transform of the cyclic autocorrelation over the
    // `puntos` points; with the sequence padded by zeros to at least 2N, its
    // entry k < N is the sum of x[i] x[i + k] over i < N - k. In bit-reversed
    // order the frequency -f stands at j xor (2^m - 1), 2^m the highest bit
    // of j: the same octave, mirrored.
    for (std::size_t m = 2; m < puntos; m *= 2)
        for (std::size_t j = m, espejo = 2 * m - 1; j < espejo; ++j, --espejo) a[j] = a[espejo] = por(a[j], a[espejo]);
    a[0] = por(a[0], a[0]);  // 0 and 1 (the frequency -f = f = puntos / 2) are their own mirrors
    a[1] = por(a[1], a[1]);
    // The inverse transform is the forward one read backwards, divided by the size.
    transformar_tiempo(a, raices);
    // The cyclic sum for shift k adds the pairs (i, i + k) and those that wrap
    // round the end, which are the pairs of shift N - k. Both lie at the top
    // of the array (from puntos - N + 1 on), so the results go to its bottom.
    // A value in Montgomery form times 1 / puntos, not in that form, is the
    // plain residue.
    const std::uint32_t inverso_puntos = potencia(puntos, kPrimo - 2);
    a[0] = static_cast<std::uint32_t>(n);
    for (std::size_t k = 1; k < n; ++k) {
        const std::uint32_t v = por(mas(a[puntos - k], a[puntos - (n - k)]), inverso_puntos);
        a[k] = static_cast<std::uint32_t>(v > kPrimo / 2 ? std::int64_t{v} - kPrimo : std::int64_t{v});
    }
    a.resize(n);
    return a;
}

void usar_avx2(bool si) {
#if defined(__x86_64__)
    avx2_permitidas.store(si, std::memory_order_relaxed);
#else
    (void)si;
#endif
}

} // namespace TransformadaNumerica
