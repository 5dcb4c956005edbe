// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/P10_Diffie.h"

#include "numtheory/Aritmetica.h"
#include "platform/Errores.h"
#include "publickey/NotasClave.h"

#include <stdexcept>

namespace P10_Diffie {
namespace {

// Naming the exponent is the reason for checking here: the power would also refuse a negative
// value, but its message could not say whether Xi or Xj was at fault.
void exigir_no_negativo(std::int32_t exponente, const char* nombre) {
    if (exponente < 0)
        throw std::domain_error(errores::mensaje("El exponente ") + nombre + " no puede ser negativo.");
}

} // namespace

// Every result is a remainder modulo m (or 1): it fits in 32 bits.
std::int32_t producto_modulo_32(std::int32_t a, std::int32_t b, std::int32_t m) {
    // The remainder keeps the sign of the product: a = -7, b = 3, m = 5 gives -21 mod 5 = -1, not
    // 4.
    return static_cast<std::int32_t>(aritmetica::producto_modular(a, b, m, "P"));
}

namespace {

// The power with or without an observer: the plain call keeps the loop
// without one.
template <class... Seguir>
std::int32_t potencia_p(std::int32_t b, std::int64_t e, std::int32_t m, const Seguir&... seguir) {
    // Both overloads pass through here, so a negative exponent is refused before the loop starts
    // and before an observer sees any step.
    if (e < 0) throw std::domain_error(errores::mensaje("El exponente no puede ser negativo."));
    // An empty pack adds no argument to the call. With b = 7, e = 5, m = 71 the result takes the
    // factor 7, the base is squared to 49 and then to 58, and 7*58 mod 71 = 51.
    return static_cast<std::int32_t>(aritmetica::potencia(b, e, m, "P", seguir...));
}

} // namespace

std::int32_t potencia_modulo_32(std::int32_t b, std::int64_t e, std::int32_t m) { return potencia_p(b, e, m); }

std::int32_t potencia_modulo_32(std::int32_t b, std::int64_t e, std::int32_t m, const aritmetica::SeguirPotencia& seguir) {
    return potencia_p(b, e, m, seguir);
}

Intercambio intercambiar(std::int32_t A, std::int32_t P, std::int32_t Xi, std::int32_t Xj) {
    // Both exponents are checked before any power is taken, Xi first, so when both are negative
    // the message names Xi.
    exigir_no_negativo(Xi, "Xi");
    exigir_no_negativo(Xj, "Xj");
    Intercambio r{};
    r.yi = potencia_modulo_32(A, Xi, P);
    r.yj = potencia_modulo_32(A, Xj, P);
    // The cast must come before the product: Xi = Xj = 100000 gives 10^10, beyond 32 bits. With A
    // = 7, P = 71, Xi = 5, Xj = 12 the values are yi = 51, yj = 4 and K = 7^60 mod 71 = 30, which
    // is also 4^5 and 51^12 modulo 71.
    r.K = potencia_modulo_32(A, static_cast<std::int64_t>(Xi) * Xj, P);

    using traza::Parte;
    using traza::Rol;
    // X is the user's own exponent and Y the other's, so the two calls pass them swapped. r.K is
    // read through the captured reference and must be computed before the first call.
    const auto linea = [&](const char* usuario, const char* clave, std::int32_t X, std::int32_t Y, std::int32_t y) {
        return traza::Celda::de_frase(
            {Parte::palabras(usuario), Parte::numero(Rol::Base, A), Parte::palabras("^"), Parte::numero(Rol::Exponente, X),
             Parte::palabras("(mod "), Parte::numero(Rol::Modulo, P), Parte::palabras(") = "), Parte::numero(Rol::Resultado, y),
             Parte::palabras(clave), Parte::numero(Rol::Base, A), Parte::palabras("^("), Parte::numero(Rol::Exponente, X),
             Parte::palabras("*"), Parte::numero(Rol::Exponente, Y), Parte::palabras(") (mod "), Parte::numero(Rol::Modulo, P),
             Parte::palabras(") = "), Parte::numero(Rol::Resultado, r.K)});
    };
    r.celda_i = linea("A ->   ", "          Clave A  :  ", Xi, Xj, r.yi);
    r.celda_j = linea("B ->   ", "          Clave B  :  ", Xj, Xi, r.yj);
    // The plain lines are copied from the sentences, so the two forms cannot differ.
    r.linea_i = r.celda_i.texto;
    r.linea_j = r.celda_j.texto;
    return r;
}

traza::Traza trazar(std::int32_t A, std::int32_t P, std::int32_t Xi, std::int32_t Xj) {
    Intercambio r = intercambiar(A, P, Xi, Xj);
    traza::Traza t;
    t.resultados = {{"AtoB", std::move(r.celda_i)}, {"BtoA", std::move(r.celda_j)}};
    // Just one value is checked, so the note has one line at most and front() is the whole of it.
    const NotasClave::Lineas nota = NotasClave::no_primos({{"P", P}});
    if (!nota.empty()) t.resultados.push_back({"NotaClave", traza::Celda::de_texto(nota.front())});
    return t;
}

// On the line of user i with Xi = 5 and Xj = 12, the role Exponente gives 5, 5, 12, and Resultado
// gives the public value followed by K. A role that does not occur gives an empty vector.
std::vector<std::int64_t> valores(const traza::Celda& frase, traza::Rol rol) {
    std::vector<std::int64_t> v;
    for (const traza::Parte& p : frase.partes)
        if (p.rol == rol) v.push_back(p.valor);
    return v;
}

} // namespace P10_Diffie
