// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Ejercicios11_RSA.h"

#include "numtheory/Unit_FuncionesComunes.h"
#include "platform/Sorteo.h"

#include <algorithm>
#include <vector>

namespace Ejercicios11_RSA {

pasos::Campos ejercicio(std::uint64_t numero) {
    sorteo::Sorteo s(kVentana, numero);
    std::vector<std::int64_t> primos;
    for (std::int64_t p = 3; p < 50; p += 2) {
        bool primo = true;
        for (std::int64_t d = 3; d * d <= p; d += 2) primo = primo && p % d != 0;
        if (primo) primos.push_back(p);
    }
    // Two different primes below 50 whose product has three digits.
    std::int64_t P = 0, Q = 0;
    do {
        P = primos[static_cast<std::size_t>(s.entre(0, static_cast<std::int64_t>(primos.size()) - 1))];
        Q = primos[static_cast<std::size_t>(s.entre(0, static_cast<std::int64_t>(primos.size()) - 1))];
    } while (P == Q || P * Q < 100 || P * Q > 999);
    const auto fi = (P - 1) * (Q - 1);
    std::int64_t E = 0;
    // A public exponent below 100, so the powers stay short by hand.
    do E = s.entre(3, std::min<std::int64_t>(fi - 1, 99));
    while (Unit_FuncionesComunes::mcd(static_cast<std::int32_t>(E), static_cast<std::int32_t>(fi)) != 1);
    std::string texto;
    const auto letras = s.entre(3, 6);
    for (std::int64_t i = 0; i < letras; ++i) texto += static_cast<char>('A' + s.entre(0, 25));
    return {{"Txt_cifr_descifr", texto},
            {"P", std::to_string(P)},
            {"Q", std::to_string(Q)},
            {"E", std::to_string(E)},
            {"JMenos1", "0"}};
}

// The block numbers and the blocks restate the input; the powers are filled in.
correccion::Plantilla plantilla() {
    using correccion::Tipo;
    return {{{Tipo::Entero, true}, {Tipo::Frase, true}, {Tipo::Frase}}, {}, {}};
}

} // namespace Ejercicios11_RSA
