// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Ejercicios11_RSA.h"

#include "platform/CodePage1252.h"
#include "numtheory/Unit_FuncionesComunes.h"
#include "platform/Conversion.h"
#include "platform/Sorteo.h"

#include <algorithm>
#include <vector>

namespace Ejercicios11_RSA {

// Draws P and Q, then E, then the length and letters of the text, all from one seeded sequence, so
// a draw added or moved changes every exercise after it. The finished fields are enciphered once
// to decide whether the block size must drop.
pasos::Campos ejercicio(std::uint64_t numero) {
    sorteo::Sorteo s(kVentana, numero);
    std::vector<std::int64_t> primos;
    for (std::int64_t p = 3; p < 50; p += 2) {
        bool primo = true;
        // Trial division by odd numbers is enough because p is odd. For 3, 5 and 7 the loop does
        // not run and they count as primes; 9 is discarded by d = 3.
        for (std::int64_t d = 3; d * d <= p; d += 2) primo = primo && p % d != 0;
        if (primo) primos.push_back(p);
    }
    // Two different primes below 50 whose product has three digits.
    std::int64_t P = 0, Q = 0;
    // Both primes are redrawn when the pair fails: 3·31 = 93 is too small, 3·37 = 111 passes and
    // 43·47 = 2021 is too large.
    do {
        P = primos[static_cast<std::size_t>(s.entre(0, static_cast<std::int64_t>(primos.size()) - 1))];
        Q = primos[static_cast<std::size_t>(s.entre(0, static_cast<std::int64_t>(primos.size()) - 1))];
    } while (P == Q || P * Q < 100 || P * Q > 999);
    const auto fi = (P - 1) * (Q - 1);
    // E must share no factor with fi, or it has no inverse to decipher with. With P = 7 and Q =
    // 17, fi = 96, so E is drawn from 3 to 95; 5 is accepted and 9 is redrawn because both are
    // multiples of 3.
    std::int64_t E = 0;
    // A public exponent below 100, so the powers stay short by hand.
    do E = s.entre(3, std::min<std::int64_t>(fi - 1, 99));
    while (Unit_FuncionesComunes::mcd(static_cast<std::int32_t>(E), static_cast<std::int32_t>(fi)) != 1);
    std::string texto;
    const auto letras = s.entre(3, 6);
    for (std::int64_t i = 0; i < letras; ++i) texto += static_cast<char>('A' + s.entre(0, 25));
    // JMenos1 has to remain the last field, because the fallback below overwrites the last element
    // without looking at its name.
    pasos::Campos campos{{"Txt_cifr_descifr", texto},
                         {"P", std::to_string(P)},
                         {"Q", std::to_string(Q)},
                         {"E", std::to_string(E)},
                         {"JMenos1", "0"}};
    // A block at or above N does not decipher back: such a text is practised
    // with "J - 1", whose shorter blocks are always below N.
    if (!bloques_bajo_N(resolver(campos, std::nullopt))) campos.back() = {"JMenos1", "1"};
    return campos;
}

// Reads the base and the modulus from the power in column 2 of each row. A row lacking either
// counts as a failure, while a trace without rows passes.
bool bloques_bajo_N(const traza::Traza& t) {
    for (std::size_t f = 0; f < t.filas(); ++f) {
        std::optional<std::int64_t> base, modulo;
        for (const traza::Parte& p : t.celda(f, 2).partes) {
            if (p.rol == traza::Rol::Base) base = p.valor;
            if (p.rol == traza::Rol::Modulo) modulo = p.valor;
        }
        if (!base || !modulo || *base >= *modulo) return false;
    }
    return true;
}

// The block numbers and the blocks restate the input; the powers are filled in.
correccion::Plantilla plantilla() {
    using correccion::Tipo;
    return {{{Tipo::Entero, true}, {Tipo::Frase, true}, {Tipo::Frase}}, {}, {}};
}

// The inverse routine is a parameter so that both RSA windows can share this code, each with its
// own. The conversions stay in separate statements so that the first bad field, in the order E, P,
// Q, decides the message.
P11_RSA::Clave clave_de(const pasos::Campos& campos, P11_RSA::Inverso inverso) {
    const auto E = conversion::texto_a_entero(pasos::campo(campos, "E"));
    const auto P = conversion::texto_a_entero(pasos::campo(campos, "P"));
    const auto Q = conversion::texto_a_entero(pasos::campo(campos, "Q"));
    return P11_RSA::derivar_clave(E, P, Q, pasos::campo(campos, "JMenos1") == "1", inverso);
}

traza::Traza cifrar(const pasos::Campos& campos, const P11_RSA::Clave& clave) {
    traza::Traza t;
    const std::string T = P11_RSA::pasar_a_mayusculas(pasos::campo(campos, "Txt_cifr_descifr"));
    t.entradas = campos;
    // Only the trace's copy is changed, so its inputs show the text that was really enciphered and
    // the caller's fields stay as typed.
    for (auto& [nombre, texto] : t.entradas)
        if (nombre == "Txt_cifr_descifr") texto = T;
    P11_RSA::trazar(T, clave, true, t);
    return t;
}

void comprobar(const pasos::Campos& campos) { resolver(campos, std::nullopt); }

traza::Traza resolver(const pasos::Campos& campos, std::optional<std::uint64_t>) {
    return cifrar(campos, clave_de(campos, P11_RSA::inverso_modular));
}

std::string enunciado(const pasos::Campos& campos) {
    const auto u = [](std::string_view utf8) { return std::string(utf8); };
    // Field texts are in Windows-1252 and the sentence is UTF-8, so each is converted before
    // joining; otherwise an accented letter in the text would break the encoding.
    const auto c = [&campos](const char* nombre) { return cp1252::a_utf8(pasos::campo(campos, nombre)); };
    return u("Cifra «") + c("Txt_cifr_descifr") + u("» por RSA con P = ") + c("P") + ", Q = " + c("Q") + " y E = " + c("E") +
           u(c("JMenos1") == "1" ? ", en bloques de J - 1 cifras" : ", en bloques de J cifras") + u(", rellenando la tabla.");
}

} // namespace Ejercicios11_RSA
