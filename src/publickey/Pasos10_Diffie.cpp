// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Pasos10_Diffie.h"

#include "numtheory/TablasCalculo.h"
#include "publickey/P10_Diffie.h"

#include <exception>

namespace Pasos10_Diffie {
namespace {

using namespace tablas_calculo;

// Explains an exchange already on screen: the four fields are read, the exchange is computed
// again, and text or tables come out only when the recomputed lines equal the ones displayed.
// Sentences and power tables both draw on this record, so neither mixes edited fields with old
// results. Nothing is kept between calls.
struct Datos {
    std::int32_t A, P, Xi, Xj;
    P10_Diffie::Intercambio r;
};

// The fields' values and what the window computes from them, when the lines
// on screen (none while they are hidden) are those values' lines.
std::optional<Datos> datos(const pasos::Estado& estado) {
    const auto A = campo_entero(estado.campos, "A");
    const auto P = campo_entero(estado.campos, "P");
    const auto Xi = campo_entero(estado.campos, "Xi");
    const auto Xj = campo_entero(estado.campos, "Xj");
    if (!A || !P || !Xi || !Xj) return std::nullopt;
    try {
        Datos d{*A, *P, *Xi, *Xj, P10_Diffie::intercambiar(*A, *P, *Xi, *Xj)};
        // Both lines must match, whichever one was asked about, because the common key depends on
        // all four fields. The catch below turns an exception from the exchange into the same
        // empty answer.
        for (const auto& [nombre, linea] : {std::pair{"AtoB", d.r.linea_i}, std::pair{"BtoA", d.r.linea_j}}) {
            if (pasos::campo(estado.salidas, nombre) != linea) return std::nullopt;
        }
        return d;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The exponent is 64 bits wide because the key's table passes Xi·Xj, which two 32-bit factors can
// push past 32 bits: 1234567·7654321 = 9449772114007.
pasos::CalculoOfrecido tabla(const std::string& nombre, std::int32_t b, std::int64_t e, std::int32_t P) {
    return ofrecer(nombre, potencia(nombre + " = " + num(b) + "^" + num(e) + " mod " + num(P), {"r", "b", "e", "P"}, b, e,
                                    P, [=](const aritmetica::SeguirPotencia& s) {
                                        return P10_Diffie::potencia_modulo_32(b, e, P, s);
                                    }));
}

} // namespace

std::string explicar(const pasos::Estado& estado, int linea) {
    const std::string cual = salida(estado, linea);
    if (cual != "AtoB" && cual != "BtoA") return {};
    const auto d = datos(estado);
    if (!d) return {};
    const bool i = cual == "AtoB";
    const std::string yo = i ? "i" : "j", otro = i ? "j" : "i";
    // X and y belong to the user of the chosen line, Y and y_otro to the other one. With A = 4, P
    // = 13, Xi = 3 and Xj = 5, line AtoB has y = 12, y_otro = 10 and K = 4^15 mod 13 = 12, which
    // 10^3 mod 13 also gives.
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

std::vector<pasos::CalculoOfrecido> calculos(const pasos::Estado& estado, int linea) {
    if (linea != -1) return {};
    const auto d = datos(estado);
    if (!d) return {};
    // The cast comes before the product; without it the multiplication would be done in 32 bits
    // and could overflow.
    return {tabla("yi = A^Xi mod P", d->A, d->Xi, d->P), tabla("yj = A^Xj mod P", d->A, d->Xj, d->P),
            tabla("K = A^(Xi·Xj) mod P", d->A, static_cast<std::int64_t>(d->Xi) * d->Xj, d->P)};
}

std::vector<pasos::Ejemplo> ejemplos() {
    const auto ejemplo = [](const char* nombre, const char* A, const char* P, const char* Xi, const char* Xj) {
        return pasos::Ejemplo{a_1252(nombre), {{"A", A}, {"P", P}, {"Xi", Xi}, {"Xj", Xj}}};
    };
    // P = 2147483647 is 2^31 - 1, the largest signed 32-bit value. With both exponents 0, yi, yj
    // and K are all 1.
    return {ejemplo("Ejemplo de la ayuda: A = 4, P = 13, Xi = 3, Xj = 5", "4", "13", "3", "5"),
            ejemplo("A = 5, P = 23, Xi = 6, Xj = 15", "5", "23", "6", "15"),
            ejemplo("Un primo mayor: A = 2, P = 2147483647", "2", "2147483647", "1234567", "7654321"),
            ejemplo("Exponentes 0: todo vale 1", "4", "13", "0", "0")};
}

} // namespace Pasos10_Diffie
