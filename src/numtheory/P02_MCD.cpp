#include "numtheory/P02_MCD.h"

#include "numtheory/Unit_FuncionesComunes.h"

namespace P02_MCD {

Resultado calc_mcd(std::int32_t A, std::int32_t B) {
    Resultado r{};
    int i = 1;
    while (B != 0) {
        const std::int32_t R = Unit_FuncionesComunes::resto(A, B);
        r.filas.push_back({std::to_string(i), std::to_string(A), std::to_string(B), std::to_string(R)});
        ++i;
        A = B;
        B = R;
    }
    r.filas.push_back({std::to_string(i), std::to_string(A), "0", ""});
    r.mcd = A;
    return r;
}

} // namespace P02_MCD
