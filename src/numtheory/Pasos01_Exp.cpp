// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Pasos01_Exp.h"

#include "numtheory/TablasCalculo.h"
#include "numtheory/TrazaTeoria.h"

namespace Pasos01_Exp {
namespace {

using namespace tablas_calculo;

// The latest value written in column `col` above row `fila` (rows from 1).
std::optional<std::int64_t> anterior(const pasos::Celdas& rejilla, int fila, std::size_t col) {
    for (int f = fila - 1; f >= 1; --f) {
        const std::string t = celda(fila_de(rejilla, f), col);
        if (!t.empty()) return leer(t);
    }
    return std::nullopt;
}

// The latest value in column `col` of the trace's table above row `fila`.
std::optional<std::int64_t> anterior(const traza::Traza& t, std::size_t fila, int col) {
    for (std::size_t f = fila; f-- > 0;)
        if (const auto v = traza_teoria::entero_de(t, f, col)) return v;
    return std::nullopt;
}

} // namespace

std::string explicar(const traza::Traza& t, std::size_t fila) {
    const auto X = traza_teoria::entero_de(t, fila, 0);
    const auto Atemp = traza_teoria::entero_de(t, fila, 1);
    const auto Mtemp = traza_teoria::entero_de(t, fila, 2);
    if (!Mtemp) return {};
    const auto N = traza_teoria::entrada_entera(t, "n");
    const std::string modN = " mod N = ";
    const std::string n = N ? num(*N) : "N";

    if (fila == 0) {
        if (!Atemp) return {};
        std::string frase = "Fila inicial: X = 1, Atemp = A = " + num(*Atemp) + " y Mtemp = M = " + num(*Mtemp) + ".";
        if (*Mtemp == 0) frase += " Como M = 0, no hay ningún paso: el resultado es 1, sin reducir módulo N.";
        return a_1252(frase);
    }
    const auto M_ant = traza_teoria::entero_de(t, fila - 1, 2);
    const auto A_ant = anterior(t, fila, 1);
    if (!M_ant || !A_ant) return {};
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

std::string explicar(const pasos::Estado& estado, int fila) {
    if (fila < 1) return {};
    const auto& f = fila_de(estado.rejilla, fila);
    const std::string X = celda(f, 0), Atemp = celda(f, 1), Mtemp = celda(f, 2);
    if (Mtemp.empty()) return {};
    const auto N = campo_entero(estado.campos, "n");
    const std::string modN = " mod N = ";
    const std::string n = N ? num(*N) : "N";

    if (fila == 1) {
        std::string frase = "Fila inicial: X = 1, Atemp = A = " + Atemp + " y Mtemp = M = " + Mtemp + ".";
        if (Mtemp == "0") frase += " Como M = 0, no hay ningún paso: el resultado es 1, sin reducir módulo N.";
        return a_1252(frase);
    }
    const auto M_ant = leer(celda(fila_de(estado.rejilla, fila - 1), 2));
    const auto A_ant = anterior(estado.rejilla, fila, 1);
    if (!M_ant || !A_ant) return {};
    if (!X.empty()) {
        const auto X_ant = anterior(estado.rejilla, fila, 0);
        if (!X_ant) return {};
        std::string frase = "Mtemp = " + num(*M_ant) + " es impar: X = X·Atemp" + modN + factor(*X_ant) + "·" +
                            factor(*A_ant) + " mod " + n + " = " + X + ", y Mtemp pasa a " + Mtemp + ".";
        if (Mtemp == "0") frase += " Con Mtemp = 0 termina: A^M (mod N) = " + X + ".";
        return a_1252(frase);
    }
    if (Atemp.empty()) return {};
    return a_1252("Mtemp = " + num(*M_ant) + " es par: se eleva Atemp al cuadrado, Atemp = Atemp·Atemp" + modN +
                  factor(*A_ant) + "·" + factor(*A_ant) + " mod " + n + " = " + Atemp + ", y Mtemp pasa a " +
                  num(*M_ant) + "/2 = " + Mtemp + ".");
}

std::vector<pasos::CalculoOfrecido> calculos(const pasos::Estado&, int) { return {}; }

std::vector<pasos::Ejemplo> ejemplos() {
    const auto ejemplo = [](const char* nombre, const char* a, const char* m, const char* n) {
        return pasos::Ejemplo{a_1252(nombre), {{"a", a}, {"m", m}, {"n", n}}};
    };
    return {ejemplo("Ejemplo de la ayuda: 3^5 (mod 7)", "3", "5", "7"),
            ejemplo("2^10 (mod 1000): exponente par", "2", "10", "1000"),
            ejemplo("103^35 (mod 561): un exponente con más pasos", "103", "35", "561"),
            ejemplo("Base negativa: (-2)^3 (mod 5) da -3", "-2", "3", "5")};
}

} // namespace Pasos01_Exp
