// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/P02_MCD.h"

#include "numtheory/Aritmetica.h"

namespace P02_MCD {

// Runs the shared Euclidean loop until the current term is 0, writing a row per division, then
// closes with the row that holds the result. For 48 and 18 there are three divisions, then the row
// (4, 6, 0).
Resultado calc_mcd(std::int32_t A, std::int32_t B) {
    Resultado r{};
    const auto fin = aritmetica::euclides(
        A, B, [](const aritmetica::Euclides& s) { return s.actual != 0; },
        [&r](const aritmetica::Division& d) {
            r.filas.push_back({std::to_string(r.filas.size() + 1), std::to_string(d.dividendo),
                               std::to_string(d.divisor), std::to_string(d.resto)});
            return true;
        });
    r.filas.push_back({std::to_string(r.filas.size() + 1), std::to_string(fin.anterior), "0", ""});
    r.mcd = static_cast<std::int32_t>(fin.anterior);
    return r;
}

} // namespace P02_MCD
