// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modular arithmetic every exercise's named routines are built on: one
// exact product with its remainder, one square-and-multiply loop and one
// Euclid loop (plain and extended). Plain C++, all values signed 64-bit.
//
// The named routines keep their own rules on top of these; side by side:
//
//   power                       width   e = 0        special rules
//   Unit_FuncionesComunes::     64      1 (-1 when   n <= 0 refused; the value n - 1
//     exp_modular(n, e, b)              n = 2)       comes back as -1
//   P01_Exp::exp_rapida         32      1, any N     one step row per halving or
//     (A, M, N)                                      factor; N = 0 fails at the
//                                                    first step, after row 1
//   P10_Diffie::                32 (e   1, any m     the power ElGamal uses
//     potencia_modulo_32(b,e,m)  64)
//   P11_RSA::potencia_modular   32      1, any n
//     (b, e, n)
//   All of them: the base is not reduced before its first use, remainders
//   truncate (their sign follows the dividend), products are exact, a
//   negative exponent is refused before the loop, and a zero modulus fails
//   at the first product ("ERROR : División por cero (N = 0)." / "(P = 0).").
//
//   inverse                     stops at           result              no inverse
//   P02b_ExpInverso::           remainder 1        the coefficient     B = 0, or the remainders
//     calc_inverso(A, B)        (from (A, B))      as the steps give   reach 0: error; a
//                                                  it, unreduced;      quotient or coefficient
//                                                  step rows           beyond 32 bits: error
//   P11_RSA::inverso_modular    remainder 1 or -1  negated at -1,      a division by a zero
//     (a, m)  (also ElGamal's:  (from (m, a))      raised once by m    remainder: error
//     P10b_Elgamal::                               when negative
//     inverso_modular)
//   P11b_RSA_Aleat::            1, -1 or 0         as the RSA one      never an error: a = 0
//     inverso_modular(a, m)     (after the step                        gives 0, a common
//                               that gives 0)                          factor that step's value
//   P12_Mochila::               1, -1 or 0         as the RSA one      a = 0: error (the first
//     inverso_modular(a, m)     (likewise)                             step divides by zero)
//
//   Unit_FuncionesComunes::mcd and P02_MCD::calc_mcd run the plain loop to
//   the last non-zero remainder; P02b's window compares mcd(A, B) with 1
//   exactly (so a result of -1 counts as not coprime).
#include "platform/Errores.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace aritmetica {

// Throws the division-by-zero error: "ERROR : División por cero." or, when
// the modulus has a name, "ERROR : División por cero (N = 0).".
[[noreturn]] void division_por_cero(std::string_view modulo);

// v mod n, truncating (the sign follows v). x mod -1 is 0 for every x.
// Throws division_por_cero(modulo) when n = 0.
std::int64_t resto(std::int64_t v, std::int64_t n, std::string_view modulo = {});

// (a * b) mod n with the product formed exactly (no value wraps), truncating;
// |result| < |n|. Throws division_por_cero(modulo) when n = 0.
std::int64_t producto_modular(std::int64_t a, std::int64_t b, std::int64_t n, std::string_view modulo = {});

// The same, with a product that needs more than 64 bits formed in two 64-bit
// words: what producto_modular does where the compiler has no 128-bit
// integer (32-bit targets, MSVC). Everywhere else it is checked against the
// 128-bit form.
std::int64_t producto_modular_64(std::int64_t a, std::int64_t b, std::int64_t n, std::string_view modulo = {});

// b^e mod n, right to left: an even e is halved and b squared, an odd e
// loses 1 and the result takes a factor b. After every step `paso` is
// called with (the result took a factor, result, base, exponent). e must be
// >= 0 (std::domain_error otherwise: the loop would never end).
template <class Paso>
std::int64_t potencia(std::int64_t b, std::int64_t e, std::int64_t n, std::string_view modulo, Paso&& paso) {
    if (e < 0) throw std::domain_error(errores::mensaje("El exponente no puede ser negativo."));
    std::int64_t x = 1;
    while (e != 0) {
        if (e % 2 == 0) {
            e /= 2;
            b = producto_modular(b, b, n, modulo);
            paso(false, x, b, e);
        } else {
            e -= 1;
            x = producto_modular(x, b, n, modulo);
            paso(true, x, b, e);
        }
    }
    return x;
}

inline std::int64_t potencia(std::int64_t b, std::int64_t e, std::int64_t n, std::string_view modulo = {}) {
    return potencia(b, e, n, modulo, [](bool, std::int64_t, std::int64_t, std::int64_t) {});
}

// One step of the power loop as it stands after the step: whether the result
// took a factor (an odd exponent lost 1) or the base was squared (an even
// exponent was halved), and the three values.
struct PasoPotencia {
    bool factor;
    std::int64_t resultado, base, exponente;
};

// Watches a named power step by step (the teaching views' sub-computations);
// the routines that take one give the same result as without it.
using SeguirPotencia = std::function<void(const PasoPotencia&)>;

// potencia, handing every step to `seguir` (which may be empty).
inline std::int64_t potencia(std::int64_t b, std::int64_t e, std::int64_t n, std::string_view modulo,
                             const SeguirPotencia& seguir) {
    if (!seguir) return potencia(b, e, n, modulo);
    return potencia(b, e, n, modulo, [&seguir](bool factor, std::int64_t x, std::int64_t base, std::int64_t exp) {
        seguir({factor, x, base, exp});
    });
}

// One division of Euclid's sequence with the coefficients of the extended
// algorithm: dividendo = cociente * divisor + resto (truncating), and
// x = x_ant2 - cociente * x_ant1.
struct Division {
    std::int64_t dividendo, divisor, cociente, resto;
    std::int64_t x, x_ant1, x_ant2;
};

// Where the loop stopped: the last two remainders and their coefficients
// (the coefficients start at 0 for the first value and 1 for the second).
struct Euclides {
    std::int64_t anterior, actual;
    std::int64_t x_anterior, x;
};

// Euclid's divisions from (r0, r1): before each division `dividir(estado)`
// says whether to go on (it may throw); after it `hecha(division)` sees it
// and says whether to go on. A division by a zero remainder never happens
// (if `dividir` lets one through, it is the division-by-zero error). The
// inputs are 32-bit, so no quotient, remainder or coefficient leaves 64 bits
// (no coefficient exceeds 2^31 in magnitude).
template <class Dividir, class Hecha>
Euclides euclides(std::int32_t r0, std::int32_t r1, Dividir&& dividir, Hecha&& hecha) {
    Euclides s{r0, r1, 0, 1};
    while (dividir(s)) {
        if (s.actual == 0) division_por_cero({});
        const std::int64_t q = s.anterior / s.actual;
        const Division d{s.anterior, s.actual, q, s.anterior % s.actual, s.x_anterior - q * s.x, s.x, s.x_anterior};
        s = {d.divisor, d.resto, d.x_ant1, d.x};
        if (!hecha(d)) break;
    }
    return s;
}

// The inverse of a modulo m by the extended algorithm from (m, a), the rule
// of the public-key inverses: the loop ends at a remainder of 1 or -1 (a
// negative a or m can give -1; the coefficient is then negated), and with
// parar_en_cero also after a step whose remainder is 0 (a and m share a
// factor: that step's coefficient, which is no inverse). A negative result
// is raised once by m unless a negative m would take it out of 32 bits (it is
// an inverse either way). Empty when the next step would divide by a zero
// remainder: a and m share a factor (a = 0 included) and parar_en_cero is off,
// or a = 0.
std::optional<std::int32_t> inverso_euclides(std::int32_t a, std::int32_t m, bool parar_en_cero);

// Watches the divisions of an inverse one by one, as they are made.
using SeguirEuclides = std::function<void(const Division&)>;

// inverso_euclides, handing every division to `seguir` (which may be empty).
std::optional<std::int32_t> inverso_euclides(std::int32_t a, std::int32_t m, bool parar_en_cero,
                                             const SeguirEuclides& seguir);

} // namespace aritmetica
