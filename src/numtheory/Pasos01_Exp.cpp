// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Pasos01_Exp.h"

#include "numtheory/TablasCalculo.h"
#include "numtheory/TrazaTeoria.h"

namespace Pasos01_Exp {
namespace {

using namespace tablas_calculo;

// The latest value in column `col` above table row `fila`.
std::optional<std::int64_t> anterior(const traza::Traza& t, std::size_t fila, int col) {
    // The test runs before the decrement, so the search goes from fila - 1 down to 0, and for fila
    // 0 the body does not run at all.
    for (std::size_t f = fila; f-- > 0;)
        if (const auto v = traza_teoria::entero_de(t, f, col)) return v;
    return std::nullopt;
}

} // namespace

// Which cell the step wrote decides the sentence: X for an odd exponent, Atemp for an even one.
// For 3^5 (mod 7), Mtemp 5 gives X = 1·3 = 3 and Mtemp 4; then Atemp = 3·3 mod 7 = 2 with Mtemp 2,
// Atemp = 2·2 = 4 with Mtemp 1, and finally X = 3·4 mod 7 = 5 with Mtemp 0.
std::string explicar(const traza::Traza& t, std::size_t fila) {
    const auto valor = [&t](std::size_t f, int col) { return traza_teoria::entero_de(t, f, col); };
    const auto X = valor(fila, 0), Atemp = valor(fila, 1), Mtemp = valor(fila, 2);
    const auto N = traza_teoria::entrada_entera(t, "n");
    if (!Mtemp) return {};
    const std::string modN = " mod N = ";
    const std::string n = N ? num(*N) : "N";

    // The starting row has to be handled first, because the code below reads row fila - 1.
    if (fila == 0) {
        if (!Atemp) return {};
        std::string frase = "Fila inicial: X = 1, Atemp = A = " + num(*Atemp) + " y Mtemp = M = " + num(*Mtemp) + ".";
        if (*Mtemp == 0) frase += " Como M = 0, no hay ningún paso: el resultado es 1, sin reducir módulo N.";
        return a_1252(frase);
    }
    const auto M_ant = valor(fila - 1, 2);
    // Mtemp is read from the row directly above, but an odd step may leave Atemp blank and an even
    // one X, so those two are searched upwards until a written value turns up.
    const auto A_ant = anterior(t, fila, 1);
    if (!M_ant || !A_ant) return {};
    // X is tested before Atemp, so a row with both cells written below the starting row would be
    // told as an odd step.
    if (X) {
        const auto X_ant = anterior(t, fila, 0);
        if (!X_ant) return {};
        std::string frase = "Mtemp = " + num(*M_ant) + " es impar: X = X·Atemp" + modN + factor(*X_ant) + "·" +
                            factor(*A_ant) + " mod " + n + " = " + num(*X) + ", y Mtemp pasa a " + num(*Mtemp) + ".";
        if (*Mtemp == 0) frase += " Con Mtemp = 0 termina: A^M (mod N) = " + num(*X) + ".";
        return a_1252(frase);
    }
    if (!Atemp) return {};
    return a_1252("Mtemp = " + num(*M_ant) + " es par: se eleva Atemp al cuadrado, Atemp = Atemp·Atemp" + modN +
                  factor(*A_ant) + "·" + factor(*A_ant) + " mod " + n + " = " + num(*Atemp) + ", y Mtemp pasa a " +
                  num(*M_ant) + "/2 = " + num(*Mtemp) + ".");
}

std::vector<pasos::Ejemplo> ejemplos() {
    const auto ejemplo = [](const char* nombre, const char* a, const char* m, const char* n) {
        return pasos::Ejemplo{a_1252(nombre), {{"a", a}, {"m", m}, {"n", n}}};
    };
    // The last example shows the sign rule of the remainder: (-2)^3 = -8, and -8 mod 5 is -3
    // because the result keeps the sign of the dividend.
    return {ejemplo("Ejemplo de la ayuda: 3^5 (mod 7)", "3", "5", "7"),
            ejemplo("2^10 (mod 1000): exponente par", "2", "10", "1000"),
            ejemplo("103^35 (mod 561): un exponente con más pasos", "103", "35", "561"),
            ejemplo("Base negativa: (-2)^3 (mod 5) da -3", "-2", "3", "5")};
}

} // namespace Pasos01_Exp
