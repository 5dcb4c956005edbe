// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/P01_Exp.h"

#include "numtheory/Aritmetica.h"
#include "platform/Errores.h"

#include <stdexcept>

namespace P01_Exp {

// Runs the shared power routine and turns each step it reports into a row of texts for the
// callback. A multiplying step fills X and a squaring step fills Atemp, the other cell staying
// empty. The second overload passes a callback that collects the rows.
std::int32_t exp_rapida(std::int32_t A, std::int32_t M, std::int32_t N, const std::function<void(const Fila&)>& paso) {
    // Tested before the first row goes out, so a negative M leaves no rows behind.
    if (M < 0) throw std::domain_error(errores::mensaje("El exponente M no puede ser negativo."));
    paso({"1", std::to_string(A), std::to_string(M)});
    // Every value is a remainder modulo N, or A itself: all fit in 32 bits.
    return static_cast<std::int32_t>(
        aritmetica::potencia(A, M, N, "N", [&paso](bool factor, std::int64_t x, std::int64_t base, std::int64_t e) {
            if (factor)
                paso({std::to_string(x), "", std::to_string(e)});
            else
                paso({"", std::to_string(base), std::to_string(e)});
        }));
}

Resultado exp_rapida(std::int32_t A, std::int32_t M, std::int32_t N) {
    Resultado r{};
    r.x = exp_rapida(A, M, N, [&r](const Fila& f) { r.filas.push_back(f); });
    return r;
}

} // namespace P01_Exp
