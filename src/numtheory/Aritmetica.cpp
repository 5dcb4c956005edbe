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

std::int64_t producto_modular(std::int64_t a, std::int64_t b, std::int64_t n, std::string_view modulo) {
    if (n == 0) division_por_cero(modulo);
    std::int64_t p = 0;
    if (!__builtin_mul_overflow(a, b, &p)) return resto(p, n, modulo);
    // The product needs more than 64 bits: formed in 128, and the remainder,
    // smaller than |n|, fits back.
    __extension__ typedef __int128 entero128;
    return static_cast<std::int64_t>(static_cast<entero128>(a) * b % n);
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
