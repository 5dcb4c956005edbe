// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Ejercicios12_Mochila.h"

#include "platform/CodePage1252.h"
#include "numtheory/Unit_FuncionesComunes.h"
#include "platform/Sorteo.h"
#include "publickey/P12_Mochila.h"

namespace Ejercicios12_Mochila {

pasos::Campos ejercicio(std::uint64_t numero) {
    sorteo::Sorteo s(kVentana, numero);
    // A super-increasing sequence of 6 to 8 small elements, a modulus above
    // its sum and a multiplier prime to the modulus.
    const auto n = s.entre(6, 8);
    std::string mochila;
    std::int64_t suma = 0;
    for (std::int64_t i = 0; i < n; ++i) {
        const auto e = suma + s.entre(1, 4);
        mochila += (i ? " " : "") + std::to_string(e);
        suma += e;
    }
    const auto N = suma + s.entre(1, 30);
    std::int64_t W = 0;
    do W = s.entre(2, N - 1);
    while (Unit_FuncionesComunes::mcd(static_cast<std::int32_t>(W), static_cast<std::int32_t>(N)) != 1);
    std::string texto;
    const auto letras = s.entre(2, 3);
    for (std::int64_t i = 0; i < letras; ++i) texto += static_cast<char>('A' + s.entre(0, 25));
    return {{"Txt_cifr_descifr", texto}, {"Mochila", mochila}, {"N", std::to_string(N)}, {"W", std::to_string(W)}};
}

// The block numbers and the blocks restate the input; the sums and the
// products are filled in, and so are the bits when deciphering. Enciphering,
// a block's bits are the block itself ("Secuencia binaria i" copies "Letra
// i"): given. Only a deciphering shows w^(-1) (Label8).
correccion::Plantilla plantilla(const traza::Traza& solucion) {
    using correccion::Tipo;
    const bool cifrando = solucion.resultado("Label8") == nullptr;
    return {{{Tipo::Entero, true}, {Tipo::Frase, true}, {Tipo::Bits, cifrando}, {Tipo::Frase}, {Tipo::Frase}}, {}, {}};
}

void comprobar(const pasos::Campos& campos) { resolver(campos, std::nullopt); }

traza::Traza resolver(const pasos::Campos& campos, std::optional<std::uint64_t>) {
    traza::Traza t;
    P12_Mochila::trazar(pasos::campo(campos, "Txt_cifr_descifr"), pasos::campo(campos, "Mochila"), pasos::campo(campos, "N"),
                        pasos::campo(campos, "W"), true, t);
    return t;
}

std::string enunciado(const pasos::Campos& campos) {
    const auto u = [](std::string_view utf8) { return std::string(utf8); };
    const auto c = [&campos](const char* nombre) { return cp1252::a_utf8(pasos::campo(campos, nombre)); };
    return u("Cifra «") + c("Txt_cifr_descifr") + u("» con la mochila de Merkle-Hellman Ei = ") + c("Mochila") + ", N = " + c("N") +
           " y W = " + c("W") + u(", rellenando la tabla.");
}

} // namespace Ejercicios12_Mochila
