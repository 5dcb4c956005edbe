// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Pasos10_Diffie.h"

#include "numtheory/TablasCalculo.h"
#include "publickey/P10_Diffie.h"

#include <exception>

namespace Pasos10_Diffie {
namespace {

using namespace tablas_calculo;

// Explains a Diffie-Hellman trace in Spanish: a sentence for a user's line, the mark for a step,
// tables of the three powers and ready examples. The numbers are not taken from the window's input
// fields: datos reads them back from the typed parts of the AtoB and BtoA results, and frase and
// potencias build their text and tables from that one struct. When a line or a value is absent,
// datos gives nullopt and both answer empty.
struct Datos {
    std::int32_t A, P, Xi, Xj;
    P10_Diffie::Intercambio r;
};

// The values of the trace's lines: A and P, the exponents and the results
// of AtoB (A^Xi = yi, A^(Xi*Xj) = K) and BtoA's yj.
std::optional<Datos> datos(const traza::Traza& t) {
    const traza::Celda *i = t.resultado("AtoB"), *j = t.resultado("BtoA");
    if (!i || !j) return std::nullopt;
    using traza::Rol;
    const auto base = P10_Diffie::valores(*i, Rol::Base), exp = P10_Diffie::valores(*i, Rol::Exponente),
               mod = P10_Diffie::valores(*i, Rol::Modulo), res = P10_Diffie::valores(*i, Rol::Resultado),
               res_j = P10_Diffie::valores(*j, Rol::Resultado);
    // The exponents have to be Xi, Xi, Xj and the results yi, K, in that order, since they are
    // picked by position below. For A = 4, P = 13, Xi = 3, Xj = 5 the lists are 3, 3, 5 and 12,
    // 12.
    if (base.empty() || exp.size() != 3 || mod.empty() || res.size() != 2 || res_j.empty()) return std::nullopt;
    const auto v = [](std::int64_t x) { return static_cast<std::int32_t>(x); };
    Datos d{v(base[0]), v(mod[0]), v(exp[0]), v(exp[2]), {}};
    d.r.yi = v(res[0]);
    d.r.yj = v(res_j[0]);
    d.r.K = v(res[1]);
    return d;
}

// The exponent is 64 bits wide because K uses the product Xi·Xj: 1234567·7654321 = 9449772114007
// does not fit in 32 bits.
pasos::CalculoOfrecido tabla(const std::string& nombre, std::int32_t b, std::int64_t e, std::int32_t P) {
    return ofrecer(nombre, potencia(nombre + " = " + num(b) + "^" + num(e) + " mod " + num(P), {"r", "b", "e", "P"}, b, e,
                                    P, [=](const aritmetica::SeguirPotencia& s) {
                                        return P10_Diffie::potencia_modulo_32(b, e, P, s);
                                    }));
}

} // namespace

namespace {

// The sentence of user i's line (AtoB) or user j's (BtoA).
std::string frase(const std::string& cual, const std::optional<Datos>& d) {
    if (cual != "AtoB" && cual != "BtoA") return {};
    if (!d) return {};
    const bool i = cual == "AtoB";
    const std::string yo = i ? "i" : "j", otro = i ? "j" : "i";
    // X is the exponent of the user who speaks and Y the other's, so one wording serves both
    // lines. With A = 4, P = 13, Xi = 3, Xj = 5, user i publishes 12 and user j 10, and both lines
    // end in 4^15 mod 13 = 12.
    const std::int32_t X = i ? d->Xi : d->Xj, Y = i ? d->Xj : d->Xi;
    const std::int32_t y = i ? d->r.yi : d->r.yj, y_otro = i ? d->r.yj : d->r.yi;
    const std::string p = " mod " + num(d->P);
    std::string frase = "Usuario " + yo + ": publica y" + yo + " = A^X" + yo + " mod P = " + factor(d->A) + "^" + num(X) +
                        p + " = " + num(y) + ". Su clave es K = A^(X" + yo + "·X" + otro + ") mod P = " +
                        factor(d->A) + "^" + num(static_cast<std::int64_t>(X) * Y) + p + " = " + num(d->r.K);
    // What the user would compute from the other's public value; with
    // truncating remainders it can be another representative, and then it is
    // not claimed.
    if (P10_Diffie::potencia_modulo_32(y_otro, X, d->P) == d->r.K)
        frase += ", igual a y" + otro + "^X" + yo + " mod P = " + factor(y_otro) + "^" + num(X) + p;
    return a_1252(frase + ".");
}

std::vector<pasos::CalculoOfrecido> potencias(int linea, const std::optional<Datos>& d) {
    if (linea != -1 || !d) return {};
    // K is one power of A with the exponents already multiplied. Xi is widened before the product;
    // multiplying first would overflow 32 bits.
    return {tabla("yi = A^Xi mod P", d->A, d->Xi, d->P), tabla("yj = A^Xj mod P", d->A, d->Xj, d->P),
            tabla("K = A^(Xi·Xj) mod P", d->A, static_cast<std::int64_t>(d->Xi) * d->Xj, d->P)};
}

} // namespace

std::string explicar(const traza::Traza& traza, int paso) {
    if (paso < 0 || static_cast<std::size_t>(paso) >= traza.resultados.size()) return {};
    return frase(traza.resultados[static_cast<std::size_t>(paso)].nombre, datos(traza));
}

pasos::Marcas marcas(const traza::Traza& traza, int paso) {
    if (paso < 0 || static_cast<std::size_t>(paso) >= traza.resultados.size()) return {};
    // The name is not checked here, so a result that explicar has no sentence for is still marked.
    return {pasos::Marca{traza.resultados[static_cast<std::size_t>(paso)].nombre}};
}

std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int linea) { return potencias(linea, datos(traza)); }

std::vector<pasos::Ejemplo> ejemplos() {
    const auto ejemplo = [](const char* nombre, const char* A, const char* P, const char* Xi, const char* Xj) {
        return pasos::Ejemplo{a_1252(nombre), {{"A", A}, {"P", P}, {"Xi", Xi}, {"Xj", Xj}}};
    };
    // The first example gives yi, yj, K = 12, 10, 12 and the second 8, 19, 2. The third uses the
    // largest 32-bit signed value as P.
    return {ejemplo("Ejemplo de la ayuda: A = 4, P = 13, Xi = 3, Xj = 5", "4", "13", "3", "5"),
            ejemplo("A = 5, P = 23, Xi = 6, Xj = 15", "5", "23", "6", "15"),
            ejemplo("Un primo mayor: A = 2, P = 2147483647", "2", "2147483647", "1234567", "7654321"),
            ejemplo("Exponentes 0: todo vale 1", "4", "13", "0", "0")};
}

} // namespace Pasos10_Diffie
