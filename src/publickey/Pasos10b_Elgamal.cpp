// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Pasos10b_Elgamal.h"

#include "numtheory/TablasCalculo.h"
#include "publickey/P10_Diffie.h"
#include "publickey/P10b_Elgamal.h"

#include <exception>

namespace Pasos10b_Elgamal {
namespace {

using namespace tablas_calculo;
using P10_Diffie::potencia_modulo_32;
using P10_Diffie::producto_modulo_32;

// The values of one click, computed as the window computes them.
struct Datos {
    // Explains one ElGamal click, enciphering or deciphering, from the three result lines of its
    // trace. datos decides the direction and gathers the numbers of K_txt, Q_txt and CM_txt into
    // one Datos; frase then words the line asked for, and tablas offers the powers, plus the
    // inverse of Q when deciphering. If a line or one of its values is absent there is no Datos,
    // and both give nothing.
    bool cifrar;
    // MC is the number typed in: M when enciphering, C when deciphering.
    std::int32_t MC, A, P, ka, kb;
    std::int32_t K;     // Kb when enciphering, Ka when deciphering
    // The mask, the same number in both directions: Kb^ka for the sender and Ka^kb for the
    // receiver.
    std::int32_t Q;
    std::int32_t Qinv;  // deciphering only
    std::int32_t R;     // C when enciphering, M when deciphering
};

// The click of the trace's lines, from their typed parts: K_txt gives A, the
// first exponent, P and K; Q_txt the other exponent, Q (and Q^(-1)); CM_txt
// M or C and the result.
std::optional<Datos> datos(const traza::Traza& t) {
    const traza::Celda *K = t.resultado("K_txt"), *Q = t.resultado("Q_txt"), *CM = t.resultado("CM_txt");
    // The emptiness of K's parts is tested here because the direction is read from the first of
    // them just below.
    if (!K || !Q || !CM || K->partes.empty()) return std::nullopt;
    using P10_Diffie::valores;
    using traza::Rol;
    // The direction comes from the exact text of the first part. If the trace words that part
    // differently, the click is taken as deciphering.
    const bool cifrar = K->partes.front().texto == "Kb = ";
    const auto base = valores(*K, Rol::Base), e1 = valores(*K, Rol::Exponente), mod = valores(*K, Rol::Modulo),
               k = valores(*K, Rol::Resultado), e2 = valores(*Q, Rol::Exponente), q = valores(*Q, Rol::Resultado),
               factores = valores(*CM, Rol::Valor), r = valores(*CM, Rol::Resultado);
    // Q_txt holds one result when enciphering (Q) and two when deciphering (Q and its inverse), so
    // the count also confirms the direction. CM_txt must show two factors, the second being M or
    // C.
    if (base.empty() || e1.empty() || mod.empty() || k.empty() || e2.empty() || q.size() != (cifrar ? 1u : 2u) ||
        factores.size() != 2 || r.empty())
        return std::nullopt;
    const auto v = [](std::int64_t x) { return static_cast<std::int32_t>(x); };
    // The values go in by position, so this list must follow the field order of Datos; most are
    // plain integers and a swap would still compile. K_txt shows kb when enciphering and ka when
    // deciphering, hence the crossed choice of e1 and e2. q[1] is read only when deciphering,
    // where the count above ensures it exists.
    return Datos{cifrar, v(factores[1]), v(base[0]), v(mod[0]), v(cifrar ? e2[0] : e1[0]), v(cifrar ? e1[0] : e2[0]),
                 v(k[0]),  v(q[0]),        cifrar ? 0 : v(q[1]), v(r[0])};
}

pasos::CalculoOfrecido tabla_potencia(const std::string& nombre, std::int32_t b, std::int32_t e, std::int32_t P) {
    return ofrecer(nombre, potencia(nombre + " = " + num(b) + "^" + num(e) + " mod " + num(P), {"r", "b", "e", "P"}, b, e,
                                    P, [=](const aritmetica::SeguirPotencia& s) { return potencia_modulo_32(b, e, P, s); }));
}

pasos::CalculoOfrecido tabla_inverso(std::int32_t Q, std::int32_t P) {
    const std::string nombre = "Q^(-1) mod P";
    return ofrecer(nombre, inverso(nombre + " = " + num(Q) + "^(-1) mod " + num(P), {"Q", "P"}, Q, P,
                                   [=](const aritmetica::SeguirEuclides& s) { return P10b_Elgamal::inverso_modular(Q, P, s); }));
}

} // namespace

namespace {

// The sentence of line `cual` (K_txt, Q_txt or CM_txt) of the click `d`.
std::string frase(const std::string& cual, const std::optional<Datos>& d) {
    // Any other name, such as the key note's, becomes -1 and falls to the default cases, which
    // give "".
    const int linea = cual == "K_txt" ? 0 : cual == "Q_txt" ? 1 : cual == "CM_txt" ? 2 : -1;
    if (!d) return {};
    const std::string p = " mod " + num(d->P);
    if (d->cifrar) {
        switch (linea) {
            case 0:
                return a_1252("Kb = A^kb mod P = " + factor(d->A) + "^" + num(d->kb) + p + " = " + num(d->K) +
                              ": la clave pública del receptor b.");
            case 1:
                return a_1252("Q = Kb^ka mod P = " + factor(d->K) + "^" + num(d->ka) + p + " = " + num(d->Q) +
                              ": la máscara A^(ka·kb) mod P, que b obtendrá como Ka^kb.");
            case 2: {
                std::string frase = "C = Q·M mod P = " + factor(d->Q) + "·" + factor(d->MC) + p + " = " + num(d->R) +
                                    ": el criptograma.";
                // Arithmetic modulo P returns only the residue: with P = 71 and Q = 5, M = 100
                // gives C = 500 mod 71 = 3, and deciphering gives 57·3 mod 71 = 29, which is 100
                // mod 71.
                if (d->MC < 0 || d->MC >= d->P)
                    frase += " M no está entre 0 y P - 1, así que al descifrar se obtendrá M mod P, no M.";
                return a_1252(frase);
            }
            default: return {};
        }
    }
    switch (linea) {
        case 0:
            return a_1252("Ka = A^ka mod P = " + factor(d->A) + "^" + num(d->ka) + p + " = " + num(d->K) +
                          ": el valor público del emisor a.");
        case 1: {
            std::string frase = "Q = Ka^kb mod P = " + factor(d->K) + "^" + num(d->kb) + p + " = " + num(d->Q) +
                                ", la máscara que usó a; su inverso (Euclides extendido) es Q^(-1) = " + num(d->Qinv);
            // The product is worked out so that the sentence claims an inverse only when it is
            // one. For Q = 5 and P = 71 the inverse is 57, as 5·57 = 285 = 4·71 + 1; with a result
            // other than 1 the clause is left out.
            const std::int32_t uno = producto_modulo_32(d->Q, d->Qinv, d->P);
            if (uno == 1) frase += ", pues Q·Q^(-1) mod P = " + factor(d->Q) + "·" + factor(d->Qinv) + p + " = 1";
            return a_1252(frase + ".");
        }
        case 2:
            return a_1252("M = Q^(-1)·C mod P = " + factor(d->Qinv) + "·" + factor(d->MC) + p + " = " + num(d->R) +
                          ": el mensaje.");
        default: return {};
    }
}

std::vector<pasos::CalculoOfrecido> tablas(int paso, const std::optional<Datos>& d) {
    if (paso != -1 || !d) return {};
    // The last line, a single product modulo P, has no table in either direction.
    if (d->cifrar)
        return {tabla_potencia("Kb = A^kb mod P", d->A, d->kb, d->P), tabla_potencia("Q = Kb^ka mod P", d->K, d->ka, d->P)};
    return {tabla_potencia("Ka = A^ka mod P", d->A, d->ka, d->P), tabla_potencia("Q = Ka^kb mod P", d->K, d->kb, d->P),
            tabla_inverso(d->Q, d->P)};
}

} // namespace

std::string explicar(const traza::Traza& traza, int paso) {
    if (paso < 0 || static_cast<std::size_t>(paso) >= traza.resultados.size()) return {};
    return frase(traza.resultados[static_cast<std::size_t>(paso)].nombre, datos(traza));
}

std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int paso) { return tablas(paso, datos(traza)); }

std::vector<pasos::Ejemplo> ejemplos() {
    const auto ejemplo = [](const char* nombre, const char* A, const char* P, const char* ka, const char* kb,
                            const char* MC) {
        return pasos::Ejemplo{a_1252(nombre), {{"A", A}, {"P", P}, {"ka", ka}, {"kb", kb}, {"M_o_C", MC}}};
    };
    // The first two examples are a round trip: Kb = 7^7 mod 71 = 14, Q = 14^4 mod 71 = 5 and C =
    // 5·30 mod 71 = 8; deciphering 8 finds Ka = 58, the same Q = 5, and M = 57·8 mod 71 = 30.
    return {ejemplo("Ejemplo de la ayuda: cifrar M = 30 (A = 7, P = 71)", "7", "71", "4", "7", "30"),
            ejemplo("Ejemplo de la ayuda: descifrar C = 8", "7", "71", "4", "7", "8"),
            ejemplo("M = 100, mayor que P: vuelve M mod P", "7", "71", "4", "7", "100"),
            ejemplo("Un primo mayor: P = 2147483647", "16807", "2147483647", "123456", "654321", "1000000")};
}

} // namespace Pasos10b_Elgamal
