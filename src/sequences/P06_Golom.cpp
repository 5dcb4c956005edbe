#include "sequences/P06_Golom.h"

#include "platform/Errores.h"
#include "platform/Limites.h"
#include "sequences/Unit_Secuencias.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace P06_Golom {
namespace {

constexpr const char* kNumero = "N\xFA" "mero";  // "Número" in Windows-1252

// The positions where the n-bit sequence `s` (whole words, the bits past n
// cleared) and the words read from bit k of `doble` (S twice over) differ.
// Built twice, with and without the processor's population-count
// instruction; the loader picks the one the machine has.
__attribute__((target_clones("popcnt", "default"))) std::uint64_t
contar_diferencias(const std::uint64_t* s, std::size_t palabras, const std::uint64_t* doble, std::size_t k,
                   std::uint64_t mascara_final) {
    const std::uint64_t* d = doble + k / 64;
    const unsigned b = k % 64;
    const std::size_t ultima = palabras - 1;
    std::uint64_t cuenta = 0;
    if (b == 0) {
        for (std::size_t j = 0; j < ultima; ++j) cuenta += std::popcount(s[j] ^ d[j]);
        cuenta += std::popcount((s[ultima] ^ d[ultima]) & mascara_final);
    } else {
        const unsigned c = 64 - b;
        for (std::size_t j = 0; j < ultima; ++j) cuenta += std::popcount(s[j] ^ ((d[j] >> b) | (d[j + 1] << c)));
        cuenta += std::popcount((s[ultima] ^ ((d[ultima] >> b) | (d[ultima + 1] << c))) & mascara_final);
    }
    return cuenta;
}

// The sequence packed 64 bits to a word, twice over, so that the sequence
// rotated by any k < N is read as whole words from bit k on. Agreements are
// then counted a word at a time: the positions where S and its rotation differ
// are the ones of their exclusive or.
class Autocorrelador {
public:
    explicit Autocorrelador(std::string_view s) : n_(s.size()), palabras_((s.size() + 63) / 64) {
        validar_secuencia(s);
        // S packed eight characters at a time: the low bit of each character
        // ("0" is 0x30, "1" 0x31) gathered into one byte by one product.
        sec_.assign(palabras_, 0);
        std::size_t i = 0;
        for (; i + 8 <= n_; i += 8) {
            std::uint64_t x;
            std::memcpy(&x, s.data() + i, 8);
            const std::uint64_t byte = ((x & 0x0101010101010101ull) * 0x0102040810204080ull) >> 56;
            sec_[i / 64] |= byte << (i % 64);
        }
        for (; i < n_; ++i)
            if (s[i] == '1') sec_[i / 64] |= std::uint64_t{1} << (i % 64);
        const unsigned resto = n_ % 64;
        mascara_final_ = resto == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << resto) - 1;
        // S twice over: a second copy from bit N on.
        doble_.assign(2 * palabras_ + 1, 0);
        std::copy(sec_.begin(), sec_.end(), doble_.begin());
        const std::size_t q = n_ / 64;
        for (std::size_t w = 0; w < palabras_; ++w) {
            doble_[q + w] |= sec_[w] << resto;
            if (resto != 0) doble_[q + w + 1] |= sec_[w] >> (64 - resto);
        }
    }

    // Whether every bit of S is the same.
    bool constante() const {
        if (n_ == 0) return true;
        const std::uint64_t primero = (sec_[0] & 1) ? ~std::uint64_t{0} : 0;
        for (std::size_t w = 0; w + 1 < palabras_; ++w)
            if (sec_[w] != primero) return false;
        return (sec_.back() & mascara_final_) == (primero & mascara_final_);
    }

    // A(k) - D(k) for 0 <= k < N (N > 0).
    std::int64_t acuerdos(std::size_t k) const {
        const auto diferentes =
            static_cast<std::int64_t>(contar_diferencias(sec_.data(), palabras_, doble_.data(), k, mascara_final_));
        return static_cast<std::int64_t>(n_) - 2 * diferentes;
    }

    // AC(k) for 0 <= k < N (N > 0).
    double ac(std::size_t k) const { return static_cast<double>(acuerdos(k)) / static_cast<double>(n_); }

private:
    std::size_t n_;
    std::size_t palabras_;
    std::vector<std::uint64_t> doble_;  // bit i is S[i mod N], for i < 2N
    std::vector<std::uint64_t> sec_;    // S alone, the bits past N cleared
    std::uint64_t mascara_final_ = 0;
};

// Every A(k) - D(k) at once, from the autocorrelation of the sequence
// written as +1 and -1, found by number-theoretic transforms modulo the prime
// 15 * 2^27 + 1, so every sum is exact (it lies in -N ... N and the prime
// exceeds 2N). Transforms up to 2^25 points (two arrays of 128 MB), which
// covers sequences up to 2^24 bits: one period of a 24-stage maximal
// register included.
constexpr std::uint32_t kPrimo = 2013265921;  // 15 * 2^27 + 1, primitive root 31
constexpr std::uint32_t kRaizPrimitiva = 31;
// The window takes no longer sequence: every one it takes is compared at once.
static_assert(kMaxTransformada == limites::kGolomb);
static_assert(2 * kMaxTransformada <= (std::size_t{1} << 27));  // the prime's largest power-of-two root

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
inline std::uint32_t potencia(std::uint32_t base, std::uint64_t exponente) {  // both in Montgomery form
    std::uint32_t r = desde(1);
    for (; exponente != 0; exponente /= 2) {
        if (exponente % 2 != 0) r = por(r, base);
        base = por(base, base);
    }
    return r;
}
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

// A(k) - D(k) for k = 0 ... N - 1 (as 32-bit two's complement); 0 < N <=
// kMaxTransformada.
std::vector<std::uint32_t> correlacion_ciclica(std::string_view s) {
    using namespace montgomery;
    const std::size_t n = s.size();
    std::size_t puntos = 2;
    while (puntos < 2 * n) puntos *= 2;
    const std::uint32_t raiz = potencia(desde(kRaizPrimitiva), (kPrimo - 1) / puntos);  // of order `puntos`
    std::vector<std::uint32_t> raices(puntos);
    // The (2h)-th root is raiz^(puntos / 2h): each stage's powers are every
    // other one of the next stage's. The largest stage's in eight chains.
    const std::size_t mitad = puntos / 2;
    raices[mitad] = desde(1);
    for (std::size_t j = 1; j < std::min<std::size_t>(8, mitad); ++j) raices[mitad + j] = por(raices[mitad + j - 1], raiz);
    if (mitad >= 8) {
        const std::uint32_t raiz8 = potencia(raiz, 8);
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
    const std::uint32_t inverso_puntos = reducir(potencia(desde(static_cast<std::uint32_t>(puntos)), kPrimo - 2));
    a[0] = static_cast<std::uint32_t>(n);
    for (std::size_t k = 1; k < n; ++k) {
        const std::uint32_t v = por(mas(a[puntos - k], a[puntos - (n - k)]), inverso_puntos);
        a[k] = static_cast<std::uint32_t>(v > kPrimo / 2 ? std::int64_t{v} - kPrimo : std::int64_t{v});
    }
    a.resize(n);
    return a;
}

} // namespace

void validar_secuencia(std::string_view s) { Unit_Secuencias::comprobar_bits(s, "La secuencia"); }

Bits contar_bits(std::string_view s) {
    std::int64_t ceros = 0;
    for (const char c : s) ceros += c == '0';
    return {ceros, static_cast<std::int64_t>(s.size()) - ceros};
}

bool diferencia_maxima_uno(std::int64_t a, std::int64_t b) {
    // The distance formed without overflow: it fits an unsigned 64-bit value.
    const auto ua = static_cast<std::uint64_t>(a);
    const auto ub = static_cast<std::uint64_t>(b);
    return (a >= b ? ua - ub : ub - ua) <= 1;
}

std::string rotar_secuencia(std::string_view s, std::size_t n) {
    if (s.empty()) return {};
    n %= s.size();
    std::string r(s.substr(n));
    r += s.substr(0, n);
    return r;
}

TablaRachas contar_rachas(std::string_view s) {
    TablaRachas tabla(kLongitudesTabla);
    const std::size_t n = s.size();
    if (n == 0) return tabla;
    // Each rotation by one place moves S[1] to the end, so S[N] stays what it
    // was and the rotations stop at the first character that differs from it.
    const std::size_t tope = n > 2 ? n - 2 : 0;
    std::size_t giro = 0;
    while (giro < tope && s[giro] == s[n - 1]) ++giro;

    auto caracter = [&](std::size_t i) { return s[giro + i < n ? giro + i : giro + i - n]; };
    std::size_t inicio = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        if (i < n && caracter(i) == caracter(inicio)) continue;
        const std::size_t longitud = i - inicio;
        if (longitud > tabla.size()) tabla.resize(longitud);
        if (caracter(inicio) == '0') ++tabla[longitud - 1].ceros;
        else if (caracter(inicio) == '1') ++tabla[longitud - 1].unos;
        inicio = i;
    }
    return tabla;
}

namespace {

// a + b for run counts: refused when a count is negative or the sum leaves
// 64 bits (a table counted from a sequence never comes near either).
std::int64_t sumar_cuentas(std::int64_t a, std::int64_t b) {
    std::int64_t suma = 0;
    if (a < 0 || b < 0 || __builtin_add_overflow(a, b, &suma))
        throw std::invalid_argument(errores::mensaje("La tabla de rachas tiene cuentas negativas o demasiado grandes."));
    return suma;
}

} // namespace

bool postulado_g2(const TablaRachas& tabla, double tolerancia, const std::function<void(const FilaRachas&)>& fila) {
    std::int64_t total = 0;
    for (const Rachas& r : tabla) total = sumar_cuentas(total, sumar_cuentas(r.ceros, r.unos));
    bool cumple = true;
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        const Rachas& r = tabla[i];
        if (r.ceros == 0 && r.unos == 0) continue;
        const int k = static_cast<int>(std::min<std::size_t>(i + 1, 1 << 20));  // 2^-k is 0 long before that
        const double esperadas = std::ldexp(static_cast<double>(total), -k);    // total / 2^k
        const std::int64_t suma = r.ceros + r.unos;
        fila({std::to_string(i + 1), std::to_string(r.ceros), std::to_string(r.unos), std::to_string(suma),
              formato_real(esperadas)});
        if (std::fabs(static_cast<double>(suma) - esperadas) > tolerancia || !diferencia_maxima_uno(r.ceros, r.unos))
            cumple = false;
    }
    return cumple;
}

ResultadoG2 postulado_g2(const TablaRachas& tabla, double tolerancia) {
    ResultadoG2 r{};
    r.cumple = postulado_g2(tabla, tolerancia, [&r](const FilaRachas& f) { r.filas.push_back(f); });
    return r;
}

double autocorrelacion(std::string_view s, std::size_t k) {
    if (s.empty()) throw std::invalid_argument(errores::mensaje("La secuencia está vacía."));
    return Autocorrelador(s).ac(k % s.size());
}

std::vector<double> autocorrelaciones(std::string_view s) {
    validar_secuencia(s);
    const std::size_t n = s.size();
    std::vector<double> ac(n);
    if (n == 0) return ac;
    if (n <= kMaxTransformada) {
        const std::vector<std::uint32_t> c = correlacion_ciclica(s);
        for (std::size_t k = 0; k < n; ++k) ac[k] = static_cast<double>(static_cast<std::int32_t>(c[k])) / static_cast<double>(n);
    } else {
        const Autocorrelador directo(s);
        for (std::size_t k = 0; k < n; ++k) ac[k] = directo.ac(k);
    }
    return ac;
}

ResultadoG3 postulado_g3(std::string_view s) {
    const std::size_t n = s.size();
    const Autocorrelador directo(s);
    if (n < 3) return {true, 0, 0.0, 0.0};
    auto resultado = [n](std::size_t k, std::int64_t anterior, std::int64_t actual) {
        return ResultadoG3{false, k, static_cast<double>(anterior) / static_cast<double>(n),
                           static_cast<double>(actual) / static_cast<double>(n)};
    };
    // Most sequences show two different shifts at once, and each shift costs
    // N / 64 words: a few hundred are compared one by one (fewer for very long
    // sequences, about 2^32 bits of work in all). If they agree, the sequence
    // may well hold G3, and all the shifts left are found together by the
    // transform.
    const std::size_t directos = std::clamp<std::size_t>((std::size_t{1} << 32) / n, 8, 256);
    std::int64_t anterior = directo.acuerdos(1);
    std::size_t k = 2;
    for (; k < n && k <= directos; ++k) {
        const std::int64_t actual = directo.acuerdos(k);
        if (actual != anterior) return resultado(k, anterior, actual);
        anterior = actual;
    }
    // A sequence of one bit repeated agrees with itself at every shift.
    if (k == n || directo.constante()) return {true, 0, 0.0, 0.0};
    if (n <= kMaxTransformada) {
        const std::vector<std::uint32_t> todos = correlacion_ciclica(s);
        for (; k < n; ++k) {
            const std::int64_t actual = static_cast<std::int32_t>(todos[k]);
            if (actual != anterior) return resultado(k, anterior, actual);
            anterior = actual;
        }
        return {true, 0, 0.0, 0.0};
    }
    // Too long for the transform: more shifts one by one, up to about 2^35
    // bits of work (some 2,000 shifts at 2^24 bits), then left unjudged.
    const std::size_t tope = std::min(n - 1, std::max(directos, (std::size_t{1} << 35) / n));
    for (; k <= tope; ++k) {
        const std::int64_t actual = directo.acuerdos(k);
        if (actual != anterior) return resultado(k, anterior, actual);
        anterior = actual;
    }
    if (k == n) return {true, 0, 0.0, 0.0};
    throw std::domain_error(errores::mensaje("La secuencia tiene ") + std::to_string(n) + " bits y sus " + std::to_string(tope) +
                            " primeros desplazamientos dan la misma autocorrelación; el postulado G3 se comprueba en "
                            "todos los desplazamientos solo hasta " +
                            std::to_string(kMaxTransformada) + " bits.");
}

std::string formato_real(double x) {
    const double a = std::fabs(x);
    const double entera = std::floor(a);
    const int milesimas = std::isfinite(a) ? std::min(999, static_cast<int>(std::floor((a - entera) * 1000.0))) : 0;
    // to_chars writes the C form whatever the process locale; the point is
    // written here, so the text never depends on LC_NUMERIC.
    char entera_texto[400];
    const auto fin = std::to_chars(entera_texto, entera_texto + sizeof entera_texto, entera, std::chars_format::fixed, 0).ptr;
    const char fraccion[] = {'.', static_cast<char>('0' + milesimas / 100), static_cast<char>('0' + milesimas / 10 % 10),
                             static_cast<char>('0' + milesimas % 10)};
    return (x < 0 ? "-" : "") + std::string(entera_texto, fin) + std::string(fraccion, sizeof fraccion);
}

std::string texto_g1(const Bits& bits) {
    return std::string(kNumero) + " de ceros : " + std::to_string(bits.ceros) + "      " + kNumero +
           " de unos : " + std::to_string(bits.unos);
}

std::string texto_g3(const ResultadoG3& g3) {
    return "AC(" + std::to_string(g3.k - 1) + ") = " + formato_real(g3.ac_anterior) + "    AC(" + std::to_string(g3.k) +
           ") =" + formato_real(g3.ac);
}

std::string veredicto(int postulado, bool cumple) {
    return std::string(cumple ? "Se cumple" : "No se cumple") + " el postulado G" + std::to_string(postulado) + ".";
}

void usar_avx2(bool si) {
#if defined(__x86_64__)
    avx2_permitidas.store(si, std::memory_order_relaxed);
#else
    (void)si;
#endif
}

} // namespace P06_Golom
