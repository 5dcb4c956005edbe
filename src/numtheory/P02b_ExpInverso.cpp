// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/P02b_ExpInverso.h"

#include "numtheory/Aritmetica.h"
#include "platform/Errores.h"

#include <limits>
#include <stdexcept>

namespace P02b_ExpInverso {
namespace {

// Runs the shared Euclidean loop with coefficients and stops at remainder 1, where the last
// coefficient is the inverse. The two callbacks split the checks: the first judges the pair before
// a division, the second the coefficient after it.
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

std::string texto(std::int64_t v) { return std::to_string(v); }

} // namespace

Resultado calc_inverso(std::int32_t A, std::int32_t B) {
    // Without this test B = 0 would be reported as a pair that is not coprime.
    if (B == 0) throw std::domain_error(errores::mensaje("El número 0 no tiene inverso."));
    Resultado r{};
    const auto fin = aritmetica::euclides(
        A, B,
        [](const aritmetica::Euclides& s) {
            if (s.actual == 1) return false;
            if (s.actual == 0) throw std::domain_error(kNoPrimosEntreSi);
            // The quotient would be 2147483648, one more than a 32-bit integer holds.
            if (s.anterior == kMin32 && s.actual == -1)
                throw std::domain_error(errores::mensaje("El cociente de -2147483648 entre -1 no cabe en 32 bits."));
            return true;
        },
        [&r](const aritmetica::Division& d) {
            if (d.x < kMin32 || d.x > kMax32)
                throw std::domain_error(errores::mensaje("Un coeficiente del cálculo no cabe en 32 bits."));
            r.filas.push_back({texto(static_cast<std::int64_t>(r.filas.size()) + 1), texto(d.dividendo), texto(d.divisor),
                               texto(d.resto), texto(d.cociente), texto(d.x), texto(d.x_ant1), texto(d.x_ant2)});
            return true;
        });
    r.filas.push_back({texto(static_cast<std::int64_t>(r.filas.size()) + 1), texto(fin.anterior), "1", "", "", "", "", ""});
    // The cast loses nothing: each coefficient passed the range check above, and with B = 1 the
    // value is the starting 1.
    r.inverso = static_cast<std::int32_t>(fin.x);
    return r;
}

} // namespace P02b_ExpInverso
