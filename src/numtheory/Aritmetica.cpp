// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Aritmetica.h"

#include "platform/Errores.h"

namespace aritmetica {

void division_por_cero(std::string_view modulo) {
    std::string texto = errores::mensaje("División por cero");
    if (!modulo.empty()) texto += " (" + std::string(modulo) + " = 0)";
    throw std::domain_error(texto + ".");
}

std::int64_t resto(std::int64_t v, std::int64_t n, std::string_view modulo) {
    if (n == 0) division_por_cero(modulo);
    // Written out for -1 so that the smallest value mod -1 does not overflow.
    return n == -1 ? 0 : v % n;
}

namespace {

// |v| without overflow: the smallest value's magnitude, 2^63, fits unsigned.
std::uint64_t magnitud(std::int64_t v) {
    return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// (a * b) mod m for unsigned words, m > 0: the 128-bit product from four
// 32-bit partial products, then reduced one bit at a time, the remainder
// always below m.
std::uint64_t producto_resto(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
    constexpr std::uint64_t mitad = 0xFFFFFFFFu;
    const std::uint64_t a0 = a & mitad, a1 = a >> 32, b0 = b & mitad, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t medio = (p00 >> 32) + (p01 & mitad) + (p10 & mitad);
    const std::uint64_t bajo = (medio << 32) | (p00 & mitad);
    const std::uint64_t alto = p11 + (p01 >> 32) + (p10 >> 32) + (medio >> 32);
    std::uint64_t r = alto % m;
    for (int i = 63; i >= 0; --i) {
        // r = (2r + bit) mod m; 2r + bit < 2m, so one subtraction, which also
        // brings back a doubling that passed 2^64.
        const bool pasa = (r >> 63) != 0;
        r = (r << 1) | ((bajo >> i) & 1);
        if (pasa || r >= m) r -= m;
    }
    return r;
}

} // namespace

std::int64_t producto_modular_64(std::int64_t a, std::int64_t b, std::int64_t n, std::string_view modulo) {
    if (n == 0) division_por_cero(modulo);
    // Truncating: |result| = |a * b| mod |n|, with the sign of the product.
    const std::uint64_t r = producto_resto(magnitud(a), magnitud(b), magnitud(n));
    const bool negativo = (a < 0) != (b < 0) && r != 0;
    // r < |n| <= 2^63, and r = 2^63 cannot happen, so r and -r fit.
    return negativo ? -static_cast<std::int64_t>(r) : static_cast<std::int64_t>(r);
}

std::int64_t producto_modular(std::int64_t a, std::int64_t b, std::int64_t n, std::string_view modulo) {
#if defined(__SIZEOF_INT128__)
    if (n == 0) division_por_cero(modulo);
    std::int64_t p = 0;
    if (!__builtin_mul_overflow(a, b, &p)) return resto(p, n, modulo);
    // The product needs more than 64 bits: formed in 128, and the remainder,
    // smaller than |n|, fits back.
    __extension__ typedef __int128 entero128;
    return static_cast<std::int64_t>(static_cast<entero128>(a) * b % n);
#else
    return producto_modular_64(a, b, n, modulo);
#endif
}

namespace {

template <class Seguir>
std::optional<std::int32_t> inverso_con(std::int32_t a, std::int32_t m, bool parar_en_cero, Seguir&& seguir) {
    bool sin_inverso = false;
    const Euclides fin = euclides(
        m, a,
        [&](const Euclides& s) {
            if (s.actual == 1 || s.actual == -1) return false;
            sin_inverso = s.actual == 0;
            return !sin_inverso;
        },
        [&](const Division& d) {
            seguir(d);
            return !(parar_en_cero && d.resto == 0);
        });
    if (sin_inverso) return std::nullopt;
    std::int64_t x = fin.actual == -1 ? -fin.x : fin.x;
    if (x < 0 && x + m >= INT32_MIN) x += m;
    return static_cast<std::int32_t>(x);
}

} // namespace

std::optional<std::int32_t> inverso_euclides(std::int32_t a, std::int32_t m, bool parar_en_cero) {
    return inverso_con(a, m, parar_en_cero, [](const Division&) {});
}

std::optional<std::int32_t> inverso_euclides(std::int32_t a, std::int32_t m, bool parar_en_cero,
                                             const SeguirEuclides& seguir) {
    if (!seguir) return inverso_euclides(a, m, parar_en_cero);
    return inverso_con(a, m, parar_en_cero, seguir);
}

} // namespace aritmetica
