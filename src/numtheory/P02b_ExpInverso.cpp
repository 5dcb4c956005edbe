#include "numtheory/P02b_ExpInverso.h"

#include <limits>
#include <stdexcept>

namespace P02b_ExpInverso {
namespace {

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

std::string texto(std::int64_t v) { return std::to_string(v); }

} // namespace

Resultado calc_inverso(std::int32_t A, std::int32_t B) {
    if (B == 0) throw std::domain_error("ERROR : El número 0 no tiene inverso.");
    Resultado r{};
    std::int32_t g_ant = A;
    std::int32_t g = B;
    std::int32_t x_ant2 = 0;
    std::int32_t x_ant1 = 1;
    int i = 1;
    while (g != 1) {
        if (g == 0) throw std::domain_error("ERROR : Los números insertados no son primos entre sí.");
        if (g_ant == kMin32 && g == -1) {
            throw std::domain_error("ERROR : El cociente de -2147483648 entre -1 no cabe en 32 bits.");
        }
        const std::int32_t g_sig = g_ant % g;
        const std::int32_t c = g_ant / g;
        const std::int64_t x = static_cast<std::int64_t>(x_ant2) - static_cast<std::int64_t>(c) * x_ant1;
        if (x < kMin32 || x > kMax32) {
            throw std::domain_error("ERROR : Un coeficiente del cálculo no cabe en 32 bits.");
        }
        r.filas.push_back({texto(i), texto(g_ant), texto(g), texto(g_sig), texto(c), texto(x), texto(x_ant1),
                           texto(x_ant2)});
        ++i;
        g_ant = g;
        g = g_sig;
        x_ant2 = x_ant1;
        x_ant1 = static_cast<std::int32_t>(x);
    }
    r.filas.push_back({texto(i), texto(g_ant), "1", "", "", "", "", ""});
    r.inverso = x_ant1;
    return r;
}

} // namespace P02b_ExpInverso
