// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Ejercicios11b_RSA_Aleat.h"

#include "numtheory/Unit_FuncionesComunes.h"
#include "platform/Sorteo.h"
#include "publickey/Ejercicios11_RSA.h"
#include "publickey/NotasClave.h"
#include "publickey/P11b_RSA_Aleat.h"

namespace Ejercicios11b_RSA_Aleat {

// Draws P, Q and E in that order from a sequence seeded by the number, so the same number gives
// the same key. jMenos1 takes no part in the draws and only reaches the key derivation.
P11_RSA::Clave clave_numerada(std::uint64_t numero, bool jMenos1) {
    sorteo::Sorteo s(kVentana, numero);
    // The same exercise on every machine: exact primes rather than the
    // window's probabilistic test, which draws its bases from the clock.
    const auto primo = [&s](std::int64_t excluido) {
        // Redraws until the value is a prime other than the excluded one. P passes 0, which is
        // outside the range and so excludes nothing; Q passes P, which keeps the two different.
        for (;;)
            if (const auto p = s.entre(3, 300); p != excluido && NotasClave::es_primo(p)) return static_cast<std::int32_t>(p);
    };
    const std::int32_t P = primo(0);
    const std::int32_t Q = primo(P);
    const std::int32_t phi = (P - 1) * (Q - 1);  // at most 299 · 298
    std::int32_t E = 0;
    do E = static_cast<std::int32_t>(s.entre(3, phi - 1));
    while (Unit_FuncionesComunes::mcd(E, phi) != 1);
    return P11_RSA::derivar_clave(E, P, Q, jMenos1, P11b_RSA_Aleat::inverso_modular);
}

void comprobar(const pasos::Campos&) {}

// Without a number, the key in the fields is tried first; with a number, that key is ignored and
// the numbered one used.
traza::Traza resolver(const pasos::Campos& campos, std::optional<std::uint64_t> numero) {
    const bool jMenos1 = pasos::campo(campos, "JMenos1") == "1";
    if (!numero) {
        // The try covers reading the key and enciphering with it, so a key that converts but fails
        // on the text also leads to a drawn one.
        try {
            return Ejercicios11_RSA::cifrar(campos, Ejercicios11_RSA::clave_de(campos, P11b_RSA_Aleat::inverso_modular));
        } catch (const std::exception&) {
            // No key in the fields: drawn, as the window's button does.
        }
    }
    const P11_RSA::Clave clave = numero ? clave_numerada(*numero, jMenos1) : P11b_RSA_Aleat::clave_aleatoria(jMenos1);
    // The drawn key is written into a copy of the fields, so the trace's inputs agree with the key
    // used to encipher.
    pasos::Campos dados = campos;
    for (auto& [nombre, texto] : dados) {
        if (nombre == "P") texto = std::to_string(clave.P);
        if (nombre == "Q") texto = std::to_string(clave.Q);
        if (nombre == "E") texto = std::to_string(clave.E);
    }
    traza::Traza t = Ejercicios11_RSA::cifrar(dados, clave);
    // Filled only when the key was drawn; the early return for a key taken from the fields leaves
    // it untouched.
    t.sorteados = {{"P", traza::Celda::de_entero(clave.P)}, {"Q", traza::Celda::de_entero(clave.Q)},
                   {"E", traza::Celda::de_entero(clave.E)}};
    return t;
}

} // namespace Ejercicios11b_RSA_Aleat
