// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/Pasos07_Massey.h"

#include "platform/CodePage1252.h"
#include "sequences/P07_Massey.h"

namespace Pasos07_Massey {
namespace {

using P07_Massey::Tabla;
using TablaMassey::Paso;

// The sentences are written here in UTF-8 and handed out in Windows-1252.
std::string t(std::string_view utf8) { return cp1252::desde_utf8(utf8); }

// A polynomial cut down for a sentence: its first terms, "…" and its last
// term, with the number of terms.
std::string abreviar(const std::string& p) {
    constexpr std::size_t kLargo = 60;
    if (p.size() <= kLargo) return p;
    // Counting each D misses the constant term, which is written as a leading 1 and so added on
    // the next line: 1+D1+D3 has two Ds and a 1, three terms.
    std::size_t terminos = 0;
    for (char c : p) terminos += c == 'D';
    terminos += p.front() == '1';
    // Cutting at a plus sign keeps the last term before the gap whole. The search runs backwards
    // from position 30, and the tail keeps its own plus sign, so the result reads like 1+D1+…+D90
    // and then the count.
    const std::size_t corte = p.rfind('+', kLargo / 2);
    const std::size_t ultimo = p.rfind('+');
    return p.substr(0, corte) + t("+…") + p.substr(ultimo) + " (" + std::to_string(terminos) + t(" términos)");
}

// Takes the grid row counted from 1, already checked by the caller. Row 1 is the initial state and
// row n + 2 the state after step n, so a step is told by comparing its row with the one above.
std::string frase(const Tabla& tab, int fila) {
    auto celda = [&](int col, int f) { return tab.celda(col, f, false); };
    if (fila == 1)
        return t("Paso 0, estado inicial: C(D) = 1, L = 0, C*(D) = 1 y x = 1. Con C(D) = 1 la discrepancia es el propio bit "
                 "s0 = ") +
               celda(1, 1) +
               t(", y T(D) copia C(D). El paso 0 ocupa dos filas: esta, con el estado inicial, y la siguiente, con el estado "
                 "tras el paso.");
    const int n = fila - 2;
    const std::string sn = "s" + std::to_string(n);
    std::string f = fila == 2 ? t("Paso 0, estado tras el paso: ")
                              : "Paso " + std::to_string(n) + ": " + sn + " = " + celda(1, fila) + "; ";
    // The step works on the C(D), C*(D), x and L left by the previous row; only the new C(D) comes
    // from this one. Reading them all from this row would show the values after the update as its
    // operands.
    const std::string C = abreviar(celda(4, fila - 1)), Cs = abreviar(celda(6, fila - 1)), nueva = abreviar(celda(4, fila));
    const std::string xp = celda(7, fila - 1), Lp = celda(5, fila - 1);
    const std::string dos_L = std::to_string(2 * std::stoll(Lp));
    const std::string suma = "C(D) = C(D) + D^x" + t("·") + "C*(D) = (" + C + ") + D" + xp + t("·") + "(" + Cs + ") = " + nueva;
    switch (tab.paso(fila)) {
    case Paso::sin_cambio:
        f += t("la discrepancia es 0 (el registro ya predice ") + sn + t("), así que C(D), L y C*(D) no cambian y x pasa de ") + xp +
             " a " + celda(7, fila) + ".";
        break;
    // With 10, step 1 has discrepancy 1 and n = 1 < 2L = 2: C(D) = (1+D1) + D1·(1) = 1, L stays 1
    // and x goes from 1 to 2.
    case Paso::mismo_L:
        f += "la discrepancia es 1 y n = " + std::to_string(n) + " < 2L = " + dos_L + t(", así que L no cambia (L = ") + Lp +
             "): " + suma + t("; C*(D) no cambia y x pasa a ") + celda(7, fila) + ".";
        break;
    // With 1101001, step 4 finds L = 2 and x = 2. Since n = 4 is not below 2L = 4, L becomes 4 + 1
    // - 2 = 3 and C(D) = (1+D1+D2) + D2·(1+D1) = 1+D1+D3, the D2 terms cancelling.
    case Paso::cambio_L:
        f += "la discrepancia es 1 y n = " + std::to_string(n) + " no es menor que 2L = " + dos_L +
             t(", así que L cambia: L = n + 1 - L = ") + std::to_string(n) + " + 1 - " + Lp + " = " + celda(5, fila) + ". " +
             suma + "; C*(D) pasa a ser la C(D) anterior, " + C + ", y x vuelve a 1.";
        break;
    case Paso::inicial: break;
    }
    return f;
}

// Builds the table from the callback that P07_Massey::discrepancia makes for a term, with its bit
// and the running sum. For step 4 of 1101001 and C(D) = 1+D1+D2 the bits are s4 = 0, s3 = 1, s2 =
// 0 and the sums 0, 1, 1.
pasos::Calculo discrepancia(const std::string& sec, const std::string& C, int n) {
    pasos::Calculo c;
    c.titulo = "Discrepancia del paso " + std::to_string(n);
    c.cabecera = {t("Término"), "Bit", "Suma"};
    const std::string sn = "s" + std::to_string(n);
    P07_Massey::discrepancia(sec, C, n, [&](std::int32_t k, char bit, char suma) {
        const std::string b(1, bit), s(1, suma);
        // The term k = 0 has to come first: it opens the table, and the later terms read the sum
        // before them from the last row.
        if (k == 0) {
            c.filas.push_back({"1", sn + " = " + b, s});
            c.explicaciones.push_back(t("El término 1 de C(D) toma el bit ") + sn + " = " + b + ": la suma empieza en " + s + ".");
            return;
        }
        const std::string si = "s" + std::to_string(n - k);
        // Copied before the new row is added, because back() would then give the new sum instead
        // of the previous one.
        const std::string antes = c.filas.back()[2];
        c.filas.push_back({"D" + std::to_string(k), si + " = " + b, s});
        c.explicaciones.push_back(t("El término D") + std::to_string(k) + " toma el bit s(" + std::to_string(n) + " - " +
                                  std::to_string(k) + ") = " + si + " = " + b + ": la suma pasa a " + antes + " + " + b + " = " + s +
                                  t(" (módulo 2)."));
    });
    c.explicaciones.back() += " Es la discrepancia (Delta) del paso " + std::to_string(n) + ".";
    return c;
}

// The compact table behind a trace of the window, or null.
const Tabla* tabla_de(const traza::Traza& traza) {
    // The cast gives null for an empty pointer or another kind of table, which callers take as
    // nothing to show. The result is borrowed from the trace, not owned.
    const auto* t = dynamic_cast<const P07_Massey::TablaTraza*>(traza.tabla.get());
    return t ? &t->massey() : nullptr;
}

// The discrepancy of the step of grid row `fila`: step 0 fills rows 1 and 2,
// step n row n + 2, reading the C(D) of the row above.
std::vector<pasos::CalculoOfrecido> calculo_de_fila(const Tabla& tab, const std::string& sec, int fila) {
    const int n = fila == 1 ? 0 : fila - 2;
    const std::string C = tab.celda(4, fila == 1 ? 1 : fila - 1, false);
    // The lambda holds its own copies of the sequence and polynomial, so it can run after the
    // locals here are gone.
    return {{"Discrepancia del paso " + std::to_string(n), [sec, C, n] { return discrepancia(sec, C, n); }}};
}

} // namespace

std::string explicar(const traza::Traza& traza, std::size_t fila) {
    const Tabla* tab = tabla_de(traza);
    // The row arrives counted from 0 and frase counts from 1, hence the + 1 after the bounds
    // check.
    if (!tab || fila >= static_cast<std::size_t>(tab->filas())) return {};
    return frase(*tab, static_cast<int>(fila) + 1);
}

std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int fila) {
    const Tabla* tab = tabla_de(traza);
    if (!tab || fila < 0 || fila >= tab->filas()) return {};
    return calculo_de_fila(*tab, traza.entrada("Sec"), fila + 1);
}

// In the example of ten zeros, x grows from 1 to 11 while L stays 0; the one at n = 10 then gives
// L = 10 + 1 - 0 = 11 and C(D) = 1+D11.
std::vector<pasos::Ejemplo> ejemplos() {
    return {
        {t("El de la ayuda: 1101001 (L = 3, C(D) = 1+D1+D3)"), {{"Sec", "1101001"}, {"Num", ""}}},
        {t("Un periodo de 1+D1+D4, continuado 30 bits"), {{"Sec", "111100010011010"}, {"Num", "30"}}},
        {t("10: C(D) cambia sin que cambie L"), {{"Sec", "10"}, {"Num", "6"}}},
        {t("Diez ceros, un uno y dos ceros: L salta a 11"), {{"Sec", "0000000000100"}, {"Num", ""}}},
    };
}

} // namespace Pasos07_Massey
