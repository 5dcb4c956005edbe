// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/P10b_Elgamal.h"

#include "numtheory/Aritmetica.h"
#include "platform/Errores.h"
#include "publickey/NotasClave.h"
#include "publickey/P10_Diffie.h"

#include <stdexcept>

namespace P10b_Elgamal {
namespace {

using P10_Diffie::potencia_modulo_32;
using P10_Diffie::producto_modulo_32;

// Called first by cifrar and descifrar, so that the message names the secret that is negative; ka
// is reported when both are.
void exigir_exponentes(std::int32_t ka, std::int32_t kb) {
    if (ka < 0) throw std::domain_error(errores::mensaje("El exponente ka no puede ser negativo."));
    if (kb < 0) throw std::domain_error(errores::mensaje("El exponente kb no puede ser negativo."));
}

} // namespace

// The empty braces stand for an observer with nothing in it, so both overloads share one body.
std::int32_t inverso_modular(std::int32_t a, std::int32_t m) { return inverso_modular(a, m, {}); }

std::int32_t inverso_modular(std::int32_t a, std::int32_t m, const aritmetica::SeguirEuclides& seguir) {
    // An empty optional means that no inverse was found, and it becomes an exception here, so
    // callers can use the returned value at once. For a = 6, m = 9 the remainders are 9, 6, 3, 0
    // and never pass through 1.
    if (const auto x = aritmetica::inverso_euclides(a, m, false, seguir)) return *x;
    throw std::domain_error(errores::mensaje("División por cero al calcular el inverso de ") + std::to_string(a) + " módulo " +
                            std::to_string(m) + ".");
}

namespace {

using traza::Celda;
using traza::Parte;
using traza::Rol;

// "K = b^e (mod P) = r"
std::vector<Parte> potencia(const char* nombre, std::int32_t b, std::int32_t e, std::int32_t P, std::int32_t r) {
    // The parts are returned loose, not yet as a cell, because descifrar appends the inverse to
    // the same sentence.
    return {Parte::palabras(nombre), Parte::numero(Rol::Base, b),  Parte::palabras("^"), Parte::numero(Rol::Exponente, e),
            Parte::palabras(" (mod "), Parte::numero(Rol::Modulo, P), Parte::palabras(") = "), Parte::numero(Rol::Resultado, r)};
}

// "C = (a*b) mod P = r"
Celda producto(const char* nombre, std::int32_t a, std::int32_t b, std::int32_t P, std::int32_t r) {
    // The opening parenthesis of the product comes at the end of nombre ("C = (", "M = (").
    return Celda::de_frase({Parte::palabras(nombre), Parte::numero(Rol::Valor, a), Parte::palabras("*"), Parte::numero(Rol::Valor, b),
                            Parte::palabras(") mod "), Parte::numero(Rol::Modulo, P), Parte::palabras(" = "),
                            Parte::numero(Rol::Resultado, r)});
}

Lineas lineas(Celda K, Celda Q, Celda CM) {
    // A braced list is evaluated from left to right, so the three texts are copied before the
    // cells that own them are moved. The order also has to follow the fields of Lineas.
    Lineas l{K.texto, Q.texto, CM.texto, std::move(K), std::move(Q), std::move(CM)};
    return l;
}

} // namespace

Lineas cifrar(std::int32_t M, std::int32_t A, std::int32_t P, std::int32_t ka, std::int32_t kb) {
    exigir_exponentes(ka, kb);
    // With A = 7, P = 71, ka = 5, kb = 12 and M = 50: Kb = 7^12 = 4, Q = 4^5 = 30 and C = 30*50
    // mod 71 = 9.
    const auto Kb = potencia_modulo_32(A, kb, P);
    const auto Q = potencia_modulo_32(Kb, ka, P);
    const auto C = producto_modulo_32(Q, M, P);
    return lineas(Celda::de_frase(potencia("Kb = ", A, kb, P, Kb)), Celda::de_frase(potencia("Q = ", Kb, ka, P, Q)),
                  producto("C = (", Q, M, P, C));
}

Lineas descifrar(std::int32_t C, std::int32_t A, std::int32_t P, std::int32_t ka, std::int32_t kb) {
    exigir_exponentes(ka, kb);
    const auto Ka = potencia_modulo_32(A, ka, P);
    const auto Q = potencia_modulo_32(Ka, kb, P);
    // The mask must be prime to P; otherwise this throws before any line is built. For the numbers
    // used in cifrar, Ka = 51, Q = 51^12 = 30, its inverse is 45 (30*45 = 1350 = 19*71 + 1), and M
    // = 45*9 mod 71 = 50 comes back.
    const auto Qinv = inverso_modular(Q, P);
    const auto M = producto_modulo_32(Qinv, C, P);
    std::vector<Parte> q = potencia("Q = ", Ka, kb, P, Q);
    // After this the Q sentence holds two parts of role Resultado, the mask first and its inverse
    // second; whoever reads them by role depends on that order.
    for (Parte& p : std::vector<Parte>{Parte::palabras("        Q^(-1) = "), Parte::numero(Rol::Base, Q),
                                       Parte::palabras("^(-1) (mod "), Parte::numero(Rol::Modulo, P), Parte::palabras(") = "),
                                       Parte::numero(Rol::Resultado, Qinv)})
        q.push_back(std::move(p));
    return lineas(Celda::de_frase(potencia("Ka = ", A, ka, P, Ka)), Celda::de_frase(std::move(q)), producto("M = (", Qinv, C, P, M));
}

traza::Traza trazar(bool cifrando, std::int32_t MC, std::int32_t A, std::int32_t P, std::int32_t ka, std::int32_t kb) {
    // MC is the message when enciphering and the cryptogram when deciphering. An exception leaves
    // before the trace exists, so there is no partial trace here.
    Lineas l = cifrando ? cifrar(MC, A, P, ka, kb) : descifrar(MC, A, P, ka, kb);
    traza::Traza t;
    t.resultados = {{"K_txt", std::move(l.K)}, {"Q_txt", std::move(l.Q)}, {"CM_txt", std::move(l.CM)}};
    // The range of MC matters to the note only when it is the message; deciphering checks P alone.
    const NotasClave::Lineas nota = cifrando ? NotasClave::notas_elgamal(MC, P) : NotasClave::no_primos({{"P", P}});
    std::string texto;
    for (const std::string& linea : nota) texto += (texto.empty() ? "" : "\n") + linea;
    // The result NotaClave is added only when there is text, so its presence alone tells that
    // there is something to show.
    if (!texto.empty()) t.resultados.push_back({"NotaClave", Celda::de_texto(std::move(texto))});
    return t;
}

} // namespace P10b_Elgamal
