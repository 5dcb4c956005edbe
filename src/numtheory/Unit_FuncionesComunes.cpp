// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Unit_FuncionesComunes.h"

#include "numtheory/Aritmetica.h"
#include "platform/Aleatorio.h"
#include "platform/Errores.h"

#include <stdexcept>

namespace Unit_FuncionesComunes {

// Builds a probabilistic primality test from small pieces. primo_lehman turns a percentage into an
// iteration count, reseeds the generator and hands over to iterar_lehman, which draws bases,
// filters repeats through insertar_base and judges each power by the 1 or -1 that exp_modular
// returns. The list of used bases lives for one run only. mcd and quitar_espacios stand apart from
// that chain.
std::int32_t mcd(std::int32_t a, std::int32_t b) {
    // The loop goes on while the current remainder is not zero, so the one before it is the
    // answer: from (12, 8) the sequence 12, 8, 4, 0 leaves 4.
    const auto fin = aritmetica::euclides(
        a, b, [](const aritmetica::Euclides& s) { return s.actual != 0; }, [](const aritmetica::Division&) { return true; });
    return static_cast<std::int32_t>(fin.anterior);
}

namespace {

// The power with or without an observer: the plain call keeps the loop
// without one.
template <class... Seguir>
std::int64_t exp_con(std::int64_t n, std::int64_t e, std::int64_t b, const Seguir&... seguir) {
    // Both checks come before the loop, so an observer sees no step of a refused power.
    if (n <= 0) throw std::domain_error(errores::mensaje("El módulo de la potencia debe ser positivo."));
    if (e < 0) throw std::domain_error(errores::mensaje("El exponente de la potencia no puede ser negativo."));
    const std::int64_t v = aritmetica::potencia(b, e, n, {}, seguir...);
    // 3^3 mod 7 = 6 comes back as -1, which lets the test compare with -1 whatever n is.
    return v == n - 1 ? -1 : v;
}

} // namespace

std::int64_t exp_modular(std::int64_t n, std::int64_t e, std::int64_t b) { return exp_con(n, e, b); }

std::int64_t exp_modular(std::int64_t n, std::int64_t e, std::int64_t b, const aritmetica::SeguirPotencia& seguir) {
    return exp_con(n, e, b, seguir);
}

bool insertar_base(lista_bases& lista, std::int64_t total, std::int64_t valor) {
    if (total >= 75) return true;
    for (std::size_t i = 0; i < lista.cuenta; ++i) {
        if (lista.entradas[i] == valor) return false;
    }
    // One run of iterar_lehman stores at most 74 bases, one per iteration, and so stays within the
    // 75 places.
    if (lista.cuenta >= lista.entradas.size()) {
        throw std::length_error(errores::mensaje("La lista de bases usadas está llena."));
    }
    lista.entradas[lista.cuenta] = valor;
    ++lista.cuenta;
    return true;
}

std::int64_t iteraciones_lehman(std::int32_t n, std::int32_t pct) {
    if (n <= 3) return 0;
    // Widened before multiplying, since n * pct can pass 32 bits.
    const std::int64_t producto = static_cast<std::int64_t>(n) * pct;
    std::int64_t t = producto / 100;
    // Division truncates towards zero: n = 7 with pct = -10 gives -70 / 100 = 0, corrected here to
    // -1.
    if (producto % 100 != 0 && producto < 0) t -= 1;  // towards minus infinity
    // Only the n - 2 bases 2 ... n - 1 exist: n = 11 at 100 % gives 11, cut to 9.
    if (t > static_cast<std::int64_t>(n) - 2) t = static_cast<std::int64_t>(n) - 2;
    if (t > 1000) t = 1000;
    return t;
}

bool iterar_lehman(std::int64_t n, std::int64_t t,
                   const std::function<void(std::int64_t a, std::int64_t e)>& iteracion) {
    if (t > 0 && n < 4) throw std::domain_error(errores::mensaje("El test necesita un número mayor que 3."));
    // Below 75 iterations every base must be new: with fewer candidates than
    // iterations the draw would never end.
    if (t > 0 && t < 75 && t > n - 2) throw std::domain_error(errores::mensaje("Hay menos bases posibles que iteraciones."));
    lista_bases lista;
    bool sin_fallo = true;
    bool visto_uno = false;
    bool visto_menos_uno = false;
    for (std::int64_t i = 0; i < t && sin_fallo; ++i) {
        std::int64_t a = 0;
        // The tests for 0 and 1 come first, so neither is ever stored in the list.
        do {
            a = aleatorio::uniforme(n);
        } while (a == 0 || a == 1 || !insertar_base(lista, t, a));
        // By Euler's criterion an odd prime n gives 1 or -1 for each of these bases, so another
        // value proves n composite.
        const std::int64_t e = exp_modular(n, (n - 1) / 2, a);
        if (e == 1) {
            visto_uno = true;
        } else if (e == -1) {
            visto_menos_uno = true;
        } else {
            // Ends the loop, but only after the observer has received the failing base.
            sin_fallo = false;
        }
        if (iteracion) iteracion(a, e);
    }
    // Both values must have appeared, so a single iteration can never give true.
    return sin_fallo && visto_uno && visto_menos_uno;
}

bool primo_lehman(std::int32_t n, std::int32_t pct) {
    const std::int64_t t = iteraciones_lehman(n, pct);
    // Done before the early returns, so a clock fixed for tests advances on small n too.
    aleatorio::sembrar_reloj();
    if (n < 2) return false;
    if (n <= 3) return true;
    return iterar_lehman(n, t, nullptr);
}

std::string quitar_espacios(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (const char c : texto) {
        if (c != ' ') r.push_back(c);
    }
    return r;
}

} // namespace Unit_FuncionesComunes
