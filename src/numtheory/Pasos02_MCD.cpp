// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Pasos02_MCD.h"

#include "numtheory/TablasCalculo.h"
#include "numtheory/TrazaTeoria.h"

namespace Pasos02_MCD {
namespace {

using namespace tablas_calculo;

std::string G(std::int64_t i) { return "G" + num(i); }

// The sentence for the row (i, Gi-1, Gi, Gi+1); r is none in the final row.
std::string frase_de(std::optional<std::int64_t> i, std::optional<std::int64_t> a, std::optional<std::int64_t> b,
                     bool final, std::optional<std::int64_t> r) {
    // Index and pair are needed in both kinds of row; if one is no integer, the row gets no
    // sentence.
    if (!i || !a || !b) return {};
    if (final) {
        // A final row is explained when Gi is 0, and the result is then Gi-1, the value in a. With
        // i = 1 no division came before it, so a is still the input A.
        if (*b != 0) return {};
        if (*i == 1) return a_1252("B = 0: no se hace ninguna división y el MCD es A = " + num(*a) + ".");
        return a_1252(G(*i) + " = 0: no hay más divisiones y el MCD es el último resto distinto de 0, " + G(*i - 1) +
                      " = " + num(*a) + ".");
    }
    // This also protects the division by *b on the next line.
    if (!r || *b == 0) return {};
    // The grid has no quotient column, so it is recovered from a = q·b + r, where a - r divides
    // exactly. For 48 and 18 with remainder 12, q = 36 / 18 = 2; for -12 and 8 with remainder -4,
    // q = -8 / 8 = -1.
    const std::int64_t q = (*a - *r) / *b;
    std::string frase = "División " + num(*i) + ": " + G(*i + 1) + " = " + G(*i - 1) + " mod " + G(*i) + " = " + num(*a) +
                        " mod " + factor(*b) + " = " + num(*r) + ", pues " + num(*a) + " = " + factor(q) + "·" +
                        factor(*b) + (*r < 0 ? " - " + num(-*r) : " + " + num(*r)) + ".";
    // One remark at most is added, in this order of priority. A remainder 0 ends the run and comes
    // first; the swap comes before the sign remark, so a dividend of -3 with divisor 8 is told as
    // a swap.
    if (*r == 0)
        frase += " El resto es 0: en la fila siguiente el algoritmo termina.";
    else if (q == 0)
        frase += " Como |" + num(*a) + "| es menor que |" + num(*b) + "|, el cociente es 0 y la fila solo intercambia el par.";
    else if (*a < 0)
        frase += " El resto lleva el signo del dividendo, " + num(*a) + ".";
    return a_1252(frase);
}

} // namespace

std::string explicar(const traza::Traza& t, std::size_t fila) {
    using traza_teoria::entero_de;
    // The fourth cell is read twice: being empty marks the final row, and its integer is the
    // remainder. A cell that is filled but holds no integer is neither, and frase_de then returns
    // "".
    return frase_de(entero_de(t, fila, 0), entero_de(t, fila, 1), entero_de(t, fila, 2), t.celda(fila, 3).vacia(),
                    entero_de(t, fila, 3));
}

std::vector<pasos::Ejemplo> ejemplos() {
    const auto ejemplo = [](const char* nombre, const char* a, const char* b) {
        return pasos::Ejemplo{a_1252(nombre), {{"a", a}, {"b", b}}};
    };
    return {ejemplo("Ejemplo de la ayuda: MCD (48, 18)", "48", "18"),
            ejemplo("MCD (8, 12): la primera fila intercambia el par", "8", "12"),
            ejemplo("MCD (-12, 8): los restos llevan el signo del dividendo", "-12", "8"),
            ejemplo("MCD (17, 5): números primos entre sí", "17", "5")};
}

} // namespace Pasos02_MCD
