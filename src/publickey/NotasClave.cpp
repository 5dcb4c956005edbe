// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/NotasClave.h"

#include <cstdlib>
#include <numeric>

namespace NotasClave {

namespace {

std::string dec(std::int64_t v) { return std::to_string(v); }

} // namespace

bool es_primo(std::int64_t n) {
    if (n < 2) return false;
    // Settles 2 and 3 here, as the divisibility test on the next line would reject them.
    if (n < 4) return true;
    if (n % 2 == 0 || n % 3 == 0) return false;
    // Without multiples of 2 and 3, the remaining candidates are 5, 7, 11, 13 and so on, taken in
    // pairs d and d + 2. For 49, d = 5 fails to divide but d + 2 = 7 does.
    for (std::int64_t d = 5; d * d <= n; d += 6)
        if (n % d == 0 || n % (d + 2) == 0) return false;
    return true;
}

Lineas no_primos(std::initializer_list<std::pair<const char*, std::int64_t>> valores) {
    Lineas l;
    for (const auto& [nombre, v] : valores)
        if (!es_primo(v)) l.push_back(std::string(nombre) + " = " + dec(v) + " no es primo.");
    return l;
}

bool bloque_no_menor(std::string_view bloque, std::int32_t N) {
    if (bloque.empty()) return false;
    std::int64_t v = 0;
    for (char c : bloque) {
        if (c < '0' || c > '9') return false;  // not a number: the conversion reports it
        v = v * 10 + (c - '0');
        // Before each further digit v is below N, so v * 10 + 9 fits easily in 64 bits. For N =
        // 3233, "3300" gives 3, 33, 330, 3300 and stops there.
        if (v >= N) return true;  // also ends the reading before it could grow past 64 bits
    }
    return v >= N;
}

std::string nota_bloques(std::int32_t N) {
    return "Hay bloques no menores que N = " + dec(N) + " (filas marcadas): no vuelven al descifrar.";
}

Lineas notas_mochila(const std::vector<std::int32_t>& E, std::int32_t N, std::int32_t W) {
    Lineas l;
    std::int64_t suma = 0;
    for (std::size_t i = 0; i < E.size(); ++i) {
        // For 2, 3, 5 the third element equals the sum 5 and is reported. Only the first such
        // element is, and the loop ends there, so the total is summed afresh below.
        if (E[i] <= suma) {
            l.push_back("La mochila no es supercreciente: el elemento " + dec(static_cast<std::int64_t>(i) + 1) + " (" +
                        dec(E[i]) + ") no supera la suma de los anteriores (" + dec(suma) + ").");
            break;
        }
        suma += E[i];
    }
    std::int64_t total = 0;
    for (std::int32_t e : E) total += e;
    if (N <= total) l.push_back("N = " + dec(N) + " no es mayor que la suma de la mochila (" + dec(total) + ").");
    // Widened before taking the absolute value, because that of the lowest 32-bit integer does not
    // fit in 32 bits.
    const std::int64_t d = std::gcd(std::llabs(static_cast<std::int64_t>(W)), std::llabs(static_cast<std::int64_t>(N)));
    if (d != 1) l.push_back("W = " + dec(W) + " no es primo con N = " + dec(N) + " (MCD = " + dec(d) + ").");
    return l;
}

Lineas notas_elgamal(std::int32_t M, std::int32_t P) {
    Lineas l = no_primos({{"P", P}});
    // Testing P > 0 first keeps M % P from dividing by zero. M = 80 with P = 71 is reported as
    // coming back as 9.
    if (P > 0 && M >= P)
        l.push_back("M = " + dec(M) + " no es menor que P = " + dec(P) + ": al descifrar se obtiene M mod P = " +
                    dec(M % P) + ".");
    return l;
}

} // namespace NotasClave
