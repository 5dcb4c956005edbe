// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Pasos02b_ExpInverso.h"

#include "numtheory/TablasCalculo.h"
#include "numtheory/TrazaTeoria.h"

namespace Pasos02b_ExpInverso {
namespace {

using namespace tablas_calculo;

// B·X = q·A + 1, written out when A divides B·X - 1 (it always does for the
// inverse; the check keeps a stray grid from dividing by zero).
std::string comprobacion(std::int64_t B, std::int64_t X, std::optional<std::int64_t> A) {
    // Returning "" lets the caller append the result unconditionally: the sentence then just lacks
    // its proof.
    if (!A || *A == 0) return {};
    const std::int64_t bx = B * X;
    // With A = 7, B = 3 and X = -2 the product is -6, and -6 - 1 = -7 is divisible by 7, so the
    // text ends in (-1)·7 + 1.
    if ((bx - 1) % *A != 0) return {};
    return ", pues B·Xi = " + factor(B) + "·" + factor(X) + " = " + num(bx) + " = " + factor((bx - 1) / *A) + "·" +
           factor(*A) + " + 1";
}

} // namespace

// Quotient, remainder and coefficients are taken from the row, not recomputed; A and B serve for
// the check and the final reduction. For 7^(-1) (mod 26) the quotients 3, 1, 2 give Xi = 0 - 3·1 =
// -3, 1 - 1·(-3) = 4 and -3 - 2·4 = -11, and 7·(-11) = -77 = (-3)·26 + 1.
std::string explicar(const traza::Traza& t, std::size_t fila) {
    const auto valor = [&t](std::size_t f, int col) { return traza_teoria::entero_de(t, f, col); };
    const auto A = traza_teoria::entrada_entera(t, "a");
    const auto B = traza_teoria::entrada_entera(t, "b");
    const auto i = valor(fila, 0);
    const auto g0 = valor(fila, 1);
    const auto g1 = valor(fila, 2);
    if (!i || !g0 || !g1) return {};

    // A missing Gi+1 marks the final row, which is explained when Gi is 1; a run ending in another
    // value gets "".
    if (!valor(fila, 3)) {
        if (*g1 != 1) return {};
        if (*i == 1) return a_1252("B = 1: no hace falta ninguna división y el inverso es 1.");
        // The final row has no coefficient of its own to quote, so the inverse is the Xi of the
        // row above. Testing fila > 0 first keeps fila - 1 from wrapping around.
        const auto X = fila > 0 ? valor(fila - 1, 5) : std::nullopt;
        if (!X) return {};
        std::string frase = "Gi = 1: el algoritmo termina y el inverso es el último Xi, " + num(*X) +
                            ", tal como sale de los pasos.";
        if (A && *A != 0) {
            const std::int64_t m = *A < 0 ? -static_cast<std::int64_t>(*A) : *A;
            // In C++ the remainder can be negative, so m is added and the remainder taken again to
            // land in 0 ... m - 1: -11 % 26 is -11, and (-11 + 26) % 26 is 15.
            const std::int64_t reducido = ((*X % m) + m) % m;
            // The reduced value is mentioned when it differs from Xi; the closing full stop then
            // becomes a semicolon so that the sentence can go on.
            if (reducido != *X)
                frase.back() = ';', frase += " reducido a 0 … A - 1, es decir, " + num(reducido) + " (mod " + num(m) + ").";
        }
        return a_1252(frase);
    }
    const auto g2 = valor(fila, 3);
    const auto C = valor(fila, 4);
    const auto X = valor(fila, 5);
    const auto X1 = valor(fila, 6);
    const auto X2 = valor(fila, 7);
    if (!g2 || !C || !X || !X1 || !X2) return {};
    std::string frase = "Fila " + num(*i) + ": Ci = Gi-1 div Gi = " + num(*g0) + " div " + factor(*g1) + " = " + num(*C) +
                        " y Gi+1 = Gi-1 mod Gi = " + num(*g2) + "; Xi = Xi-2 - Ci·Xi-1 = " + num(*X2) + " - " +
                        factor(*C) + "·" + factor(*X1) + " = " + num(*X) + ".";
    // The remainder 1 is tested first because it yields the inverse, even in the first row. The
    // note on the starting coefficients is left for a first row that neither ends the run nor
    // swaps the pair.
    if (*g2 == 1) {
        frase += " El resto es 1: Xi = " + num(*X) + " es el inverso" + (B ? comprobacion(*B, *X, A) : std::string()) + ".";
    } else if (*C == 0) {
        frase += " Como |Gi-1| es menor que |Gi|, el cociente es 0 y la fila solo intercambia el par.";
    } else if (*i == 1) {
        frase += " Xi-2 = 0 y Xi-1 = 1 son los coeficientes de partida, los de A y de B.";
    }
    return a_1252(frase);
}

std::vector<pasos::Ejemplo> ejemplos() {
    const auto ejemplo = [](const char* nombre, const char* a, const char* b) {
        return pasos::Ejemplo{a_1252(nombre), {{"a", a}, {"b", b}}};
    };
    // In the last example 7 div (-3) = -2 leaves remainder 1, so Xi = 0 - (-2)·1 = 2, and (-3)·2 =
    // -6 = (-1)·7 + 1.
    return {ejemplo("Ejemplo de la ayuda: 3^(-1) (mod 7)", "7", "3"),
            ejemplo("7^(-1) (mod 26): tres divisiones", "26", "7"),
            ejemplo("10^(-1) (mod 7): B mayor que A", "7", "10"),
            ejemplo("(-3)^(-1) (mod 7): B negativo", "7", "-3")};
}

} // namespace Pasos02b_ExpInverso
