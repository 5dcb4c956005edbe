// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/P08_Geffe.h"

#include "platform/Conversion.h"
#include "platform/Errores.h"
#include "sequences/P07_Massey.h"
#include "sequences/BitsEmpaquetados.h"
#include "sequences/Recurrencias.h"

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>

namespace P08_Geffe {
namespace {

// The default numero 0 leaves the name bare; 2 gives "El polinomio 2".
std::string nombre(const char* que, int numero) {
    return numero > 0 ? std::string(que) + " " + std::to_string(numero) : std::string(que);
}

} // namespace

// Works in two passes because a tap position depends on the final L: the first finds the largest
// exponent, the second turns exponents into taps. For "1+D1+D4" the exponents 0, 1, 4 give L = 4
// and the taps 4 and 1. A text without terms leaves L at 0 and no taps, which estado_inicial
// refuses later.
registro_lfsr preparar_registro(std::string_view polinomio, int numero) {
    const std::vector<std::int32_t> exps = P07_Massey::exponentes_de(polinomio);
    registro_lfsr R;
    for (std::int32_t e : exps) {
        // A negative exponent would give a tap past the end of the state: with L = 4, e = -3 would
        // give 8.
        if (e < 0)
            throw std::invalid_argument(errores::mensaje(nombre("El polinomio", numero)) + " tiene un exponente negativo (D" +
                                        std::to_string(e) + ").");
        R.L = std::max(R.L, e);
    }
    // The constant term stands for the new bit itself, so it reads nothing from the state. D^L
    // gives tap 1, the oldest bit, and D^1 gives tap L, the newest.
    for (std::int32_t e : exps)
        if (e != 0) R.tomas.push_back(R.L - e + 1);
    R.num_tomas = static_cast<std::int32_t>(R.tomas.size());
    return R;
}

std::string estado_inicial(std::string_view semilla, const registro_lfsr& R, int numero) {
    // Tested before the length comparison below, which converts L to an unsigned type and so
    // relies on its being positive.
    if (R.L <= 0)
        throw std::invalid_argument(errores::mensaje(nombre("El polinomio", numero)) +
                                    " no tiene ningún término de grado positivo: el registro tendría longitud 0.");
    BitsEmpaquetados::comprobar_bits(semilla, nombre("La semilla", numero));
    if (semilla.size() < static_cast<std::size_t>(R.L))
        throw std::invalid_argument(errores::mensaje(nombre("La semilla", numero)) + " tiene " + std::to_string(semilla.size()) +
                                    " bits y el registro es de longitud " + std::to_string(R.L) +
                                    "; la semilla debe tener al menos " + std::to_string(R.L) + " bits.");
    // The subtraction is unsigned and would wrap for a short seed; the check above rules that out.
    // With L = 4, the seed "1101101" gives "1101".
    return std::string(semilla.substr(semilla.size() - static_cast<std::size_t>(R.L)));
}

// With taps 4 and 1, the state "1000" returns '1' and becomes "0001": the feedback is the fourth
// bit, 0, plus the first, 1. The state changes only after every tap has been checked, so a throw
// leaves it as it was.
char paso_registro(std::string& estado, const registro_lfsr& R) {
    if (estado.empty()) throw std::invalid_argument(errores::mensaje("El registro tiene longitud 0."));
    char realimentacion = '0';
    for (std::size_t i = 0; i < R.tomas.size(); ++i) {
        const std::int32_t t = R.tomas[i];
        if (t < 1 || static_cast<std::size_t>(t) > estado.size())
            throw std::out_of_range(errores::mensaje("La toma ") + std::to_string(t) + " está fuera del registro.");
        const char b = estado[static_cast<std::size_t>(t - 1)];
        // The first tap is taken as it is and the others are added to it modulo 2; a register
        // without taps feeds back '0'.
        realimentacion = i == 0 ? b : P07_Massey::xor_bits(realimentacion, b);
    }
    const char salida = estado.front();
    estado.erase(0, 1);
    estado.push_back(realimentacion);
    return salida;
}

// With x1 = 1 the terms b and a & b cancel and c remains; with x1 = 0 both products vanish and b
// remains. So 1, 1, 0 gives 1 ^ 1 ^ 0 = 0.
char combinar_geffe(char x1, char x2, char x3) {
    const std::int32_t a = conversion::texto_a_entero(std::string(1, x1));
    const std::int32_t b = conversion::texto_a_entero(std::string(1, x2));
    const std::int32_t c = conversion::texto_a_entero(std::string(1, x3));
    return std::to_string(b ^ (a & b) ^ (a & c)).front();
}

std::int32_t potencia_entera(std::int32_t a, std::int32_t n) {
    if (n <= 0) return 1;
    // The bases 0, 1 and -1 never outgrow 32 bits, so the loop would run all n rounds for them;
    // they are answered directly.
    if (a == 0 || a == 1) return a;
    if (a == -1) return n % 2 ? -1 : 1;
    // |a| >= 2: the loop leaves 32 bits within 32 rounds.
    std::int64_t r = 1;
    for (std::int32_t i = 0; i < n; ++i) {
        // r fits 32 bits before each product, so the product fits 64 and the test below sees its
        // true value. 2^31 throws, while (-2)^31 is exactly the minimum and passes.
        r *= a;
        if (r > std::numeric_limits<std::int32_t>::max() || r < std::numeric_limits<std::int32_t>::min())
            throw std::domain_error(errores::mensaje(std::to_string(a)) + "^" + std::to_string(n) +
                                    " no cabe en un entero de 32 bits.");
    }
    return static_cast<std::int32_t>(r);
}

std::vector<std::int32_t> criba_primos(std::int32_t n) {
    std::vector<std::int32_t> primos;
    if (n < 2) return primos;
    if (n > kMaxCriba)
        throw std::invalid_argument(errores::mensaje("La criba admite como máximo ") + std::to_string(kMaxCriba) + " (se pidió " +
                                    std::to_string(n) + ").");
    std::vector<bool> marca(static_cast<std::size_t>(n) + 1, true);
    // 64-bit counters are needed because a * a reaches 2^32 when a nears kMaxCriba.
    for (std::int64_t a = 2; a <= n; ++a) {
        if (!marca[static_cast<std::size_t>(a)]) continue;
        primos.push_back(static_cast<std::int32_t>(a));
        // Smaller multiples of a have a smaller prime factor and are already struck out. For n =
        // 10, 2 strikes 4, 6, 8, 10 and 3 strikes 9, leaving 2, 3, 5, 7.
        for (std::int64_t m = a * a; m <= n; m += a) marca[static_cast<std::size_t>(m)] = false;
    }
    return primos;
}

// Finds the least common multiple by factoring. Lengths 2, 3, 4 give 3, 7, 15; the root is 3,
// dividing by 3 leaves 1, 7, 5, and the period is 3 * 5 * 7 = 105.
std::int64_t periodo_geffe(std::int32_t L1, std::int32_t L2, std::int32_t L3) {
    const std::array<std::int32_t, 3> L{L1, L2, L3};
    auto demasiado = [&] {
        return std::domain_error(errores::mensaje("El periodo de los registros de longitudes ") + std::to_string(L1) + ", " +
                                 std::to_string(L2) + " y " + std::to_string(L3) + " supera el límite de " +
                                 std::to_string(Recurrencias::kMaxBits) + " bits; escriba en Nº bits cuántos generar.");
    };
    std::array<std::int32_t, 3> m{};
    for (std::size_t i = 0; i < 3; ++i) {
        if (L[i] < 1) throw std::domain_error(errores::mensaje("Un registro de longitud ") + std::to_string(L[i]) + " no tiene periodo.");
        // 2^L - 1 is a factor of the period: beyond the limit, so is the period.
        if (L[i] > 30 || (std::int64_t{1} << L[i]) - 1 > Recurrencias::kMaxBits) throw demasiado();
        m[i] = potencia_entera(2, L[i]) - 1;
    }

    // Each value is divided by the primes up to the square root of the largest;
    // what is left above 1 is a prime itself. The period takes every prime
    // with the largest exponent found.
    const std::int32_t n = *std::max_element(m.begin(), m.end());
    std::int32_t raiz = 1;
    while (std::int64_t{raiz + 1} * (raiz + 1) <= n) ++raiz;
    std::map<std::int32_t, std::int32_t> exponente;
    // Values are divided in place, so after these loops m holds only the cofactors. A root of 1
    // gives no primes at all: a 3 is then left whole for the next loop.
    for (std::int32_t q : criba_primos(raiz))
        for (std::int32_t& v : m) {
            if (v == 1) continue;
            std::int32_t e = 0;
            for (; v % q == 0; v /= q) ++e;
            if (e > 0) exponente[q] = std::max(exponente[q], e);
        }
    // A leftover prime is larger than every prime tried. Several registers may leave the same one,
    // and the map counts it once: lengths 3, 3, 3 give 7, not 343.
    for (std::int32_t v : m)
        if (v > 1) exponente[v] = std::max(exponente[v], 1);

    std::int64_t periodo = 1;
    for (const auto& [q, e] : exponente) {
        periodo *= potencia_entera(q, e);  // each factor divides some m, so it fits
        if (periodo > Recurrencias::kMaxBits) throw demasiado();
    }
    return periodo;
}

std::string generar_geffe(const std::array<std::string, 3>& estados, const std::array<registro_lfsr, 3>& registros,
                          std::int64_t k) {
    if (k <= 0) return {};
    // The count is checked before the outputs are built, so an excessive k allocates nothing for
    // them.
    Recurrencias::comprobar_cuenta(k);
    std::array<BitsEmpaquetados::Palabras, 3> salida = salidas_registros(estados, registros, k);
    BitsEmpaquetados::Palabras& z = salida[0];
    // Applies the selection of combinar_geffe to whole words: where z has a 1 the bit of register
    // 3 passes, elsewhere that of register 2. Selector 0110 with 1010 and 0101 gives 1100. z is
    // overwritten as it is read, so register 1's output is lost here; only the first k bits are
    // turned into text.
    for (std::size_t w = 0; w < z.size(); ++w) z[w] = (z[w] & salida[2][w]) | (~z[w] & salida[1][w]);
    return BitsEmpaquetados::bits_a_texto(z, 0, k);
}

std::array<BitsEmpaquetados::Palabras, 3> salidas_registros(const std::array<std::string, 3>& estados,
                                                            const std::array<registro_lfsr, 3>& registros, std::int64_t total) {
    // The output of a register is its state, oldest bit first, followed by
    // the recurrence s_j = sum of s_(j-e) over its exponents e = L - tap + 1.
    std::array<BitsEmpaquetados::Palabras, 3> salida;
    for (std::size_t i = 0; i < 3; ++i) {
        const registro_lfsr& R = registros[i];
        // The test on L also refuses an empty state with length 0, which the size comparison alone
        // would accept.
        if (estados[i].size() != static_cast<std::size_t>(R.L) || R.L <= 0)
            throw std::invalid_argument(errores::mensaje("El estado del registro ") + std::to_string(i + 1) + " no tiene su longitud.");
        std::vector<std::int32_t> exps;
        // Inverts the tap formula of preparar_registro: with L = 4, taps 4 and 1 become the
        // exponents 1 and 4, that is s_j = s_(j-1) + s_(j-4), the same feedback paso_registro
        // computes.
        for (std::int32_t t : R.tomas) exps.push_back(R.L - t + 1);
        salida[i] = Recurrencias::extender_recurrencia(estados[i], exps, total);
    }
    return salida;
}

traza::Traza traza_calculo(traza::Entradas entradas, std::string salida) {
    traza::Traza t;
    t.entradas = std::move(entradas);
    t.resultados.push_back({"SecGenerada", traza::Celda::de_bits(std::move(salida))});
    return t;
}

} // namespace P08_Geffe
