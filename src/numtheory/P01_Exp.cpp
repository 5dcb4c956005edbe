#include "numtheory/P01_Exp.h"

#include <stdexcept>

namespace P01_Exp {
namespace {

// (a * b) mod n with the product formed in 64 bits; |result| < |n|, so it fits.
std::int32_t producto_modular(std::int32_t a, std::int32_t b, std::int32_t n) {
    if (n == 0) throw std::domain_error("ERROR : División por cero (N = 0).");
    return static_cast<std::int32_t>((static_cast<std::int64_t>(a) * b) % n);
}

} // namespace

std::int32_t exp_rapida(std::int32_t A, std::int32_t M, std::int32_t N, const std::function<void(const Fila&)>& paso) {
    if (M < 0) throw std::domain_error("ERROR : El exponente M no puede ser negativo.");
    std::int32_t x = 1;
    paso({"1", std::to_string(A), std::to_string(M)});
    while (M != 0) {
        if (M % 2 != 0) {
            M -= 1;
            x = producto_modular(x, A, N);
            paso({std::to_string(x), "", std::to_string(M)});
        } else {
            M /= 2;
            A = producto_modular(A, A, N);
            paso({"", std::to_string(A), std::to_string(M)});
        }
    }
    return x;
}

Resultado exp_rapida(std::int32_t A, std::int32_t M, std::int32_t N) {
    Resultado r{};
    r.x = exp_rapida(A, M, N, [&r](const Fila& f) { r.filas.push_back(f); });
    return r;
}

} // namespace P01_Exp
