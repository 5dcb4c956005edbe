// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/Pasos06_Golom.h"

#include "platform/CodePage1252.h"
#include "sequences/P06_Golom.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace Pasos06_Golom {
namespace {

using namespace P06_Golom;

// The sentences are written here in UTF-8 and handed out in Windows-1252.
std::string t(std::string_view utf8) { return cp1252::desde_utf8(utf8); }

// "1 racha" / "3 rachas".
std::string rachas(std::int64_t n) { return std::to_string(n) + (n == 1 ? " racha" : " rachas"); }

// A decimal written with the comma, as our sentences write every decimal
// (the grid's "Proporción" keeps its point).
std::string con_coma(std::string x) {
    std::replace(x.begin(), x.end(), '.', ',');
    return x;
}

// A run as the table lists it: its bits, cut after 20.
std::string bits_de(char c, std::size_t longitud) {
    // The row's length column still gives the full count when the bits are cut.
    return longitud <= 20 ? std::string(longitud, c) : std::string(20, c) + t("…");
}

// Runs postulado_g3 with a callback that receives each shift k and its A - D, and turns the
// reports into rows. Once kMaxFilas rows exist, further shifts are only counted, and the last two
// values are remembered so that a failing shift can still be shown after the run. Rows and
// explanations are added in pairs: explanation i belongs to row i.
pasos::Calculo autocorrelaciones(const std::string& s) {
    const auto n = static_cast<std::int64_t>(s.size());
    pasos::Calculo c;
    c.titulo = t("Autocorrelación de cada desplazamiento");
    c.cabecera = {"k", "Coincidencias A", "Diferencias D", "AC(k) = (A - D) / N", "Frente a AC(k - 1)"};
    std::optional<std::int64_t> anterior;
    std::size_t saltados = 0;
    auto fila = [&](std::size_t k, std::int64_t a_menos_d, const std::optional<std::int64_t>& antes) {
        // A + D = n and A - D is given, which determines both. For n = 15 and A - D = -1, A is 7,
        // D is 8 and AC(k) is -1/15.
        const std::int64_t A = (n + a_menos_d) / 2, D = n - A;
        const std::string ac = formato_real(static_cast<double>(a_menos_d) / static_cast<double>(n));
        const std::string acs = "AC(" + std::to_string(k) + ")";
        std::string frente = "-";
        std::string e = acs + " = (" + std::to_string(A) + " - " + std::to_string(D) + ") / " + std::to_string(n) + " = " + ac + ": S y S " +
                        t("desplazada ") + std::to_string(k) + (k == 1 ? " lugar" : " lugares") + " coinciden en " + std::to_string(A) +
                        " posiciones y difieren en " + std::to_string(D) + ".";
        if (antes) {
            const std::string ac_antes = formato_real(static_cast<double>(*antes) / static_cast<double>(n));
            // Compares the whole-number differences, not the formatted quotients, so rounding
            // cannot make two different shifts look equal.
            if (*antes == a_menos_d) {
                frente = "igual";
                e += " Es igual que AC(" + std::to_string(k - 1) + t("): se sigue con el siguiente.");
            } else {
                frente = "distinta";
                e += t(" Es distinta de AC(") + std::to_string(k - 1) + ") = " + ac_antes + t(": no se cumple G3.");
            }
        } else {
            e += t(" Es el primer valor fuera de fase: los demás deben igualarlo.");
        }
        // The table is already full only when the closing row is added after the run; that row
        // then tells how many shifts lie between it and the row above.
        if (saltados != 0 && c.filas.size() == kMaxFilas)
            e = "(Se omiten " + std::to_string(saltados) + " desplazamientos iguales.) " + e;
        c.filas.push_back({std::to_string(k), std::to_string(A), std::to_string(D), ac, frente});
        c.explicaciones.push_back(e);
    };
    std::size_t ultimo_k = 0;
    std::int64_t ultimo = 0, penultimo = 0;
    const ResultadoG3 g3 = postulado_g3(s, [&](std::size_t k, std::int64_t a_menos_d) {
        if (c.filas.size() < kMaxFilas) fila(k, a_menos_d, anterior);
        else ++saltados;
        // Must be saved before `anterior` is overwritten: the closing row compares the failing
        // shift with the one just before it, which may have no row of its own.
        penultimo = anterior.value_or(0);
        anterior = a_menos_d;
        ultimo_k = k;
        ultimo = a_menos_d;
    });
    // The shift where G3 failed always closes the table, however far it lies.
    if (!g3.cumple && saltados != 0) {
        // The last skipped shift is about to get its row, so it leaves the count. If it was the
        // only one skipped, the count drops to 0 and no omission is mentioned.
        --saltados;
        fila(ultimo_k, ultimo, penultimo);
    }
    // No shift was reported, so a row of dashes carries the explanation.
    if (c.filas.empty()) {
        c.filas.push_back({"-", "-", "-", "-", "-"});
        c.explicaciones.push_back(t("Con ") + std::to_string(n) +
                                  t(" bits no hay dos desplazamientos fuera de fase que comparar: G3 se cumple."));
    } else if (g3.cumple) {
        c.explicaciones.back() += t(" Todos los desplazamientos comprobados dan la misma autocorrelación: G3 se cumple.");
    }
    return c;
}

// The runs in the order the check cuts them; with `longitud` only those of
// that length.
pasos::Calculo lista_rachas(const std::string& s, std::size_t longitud) {
    // Cuts the sequence twice. The first pass gives the totals for each length and bit, the second
    // visits the runs in order and keeps a running count, so that each row can say which one it is
    // out of how many.
    pasos::Calculo c;
    c.titulo = longitud == 0 ? "Rachas de la secuencia" : "Rachas de longitud " + std::to_string(longitud);
    c.cabecera = {t("Nº"), t("Posición"), "Racha", "Longitud", "Rachas de su bit y longitud hasta ella"};
    const TablaRachas tabla = contar_rachas(s);
    // Same size as the totals, starting at zero; entry i belongs to length i + 1. Both passes read
    // the same sequence, so each run's length has an entry.
    TablaRachas cuenta(tabla.size());
    std::size_t numero = 0, saltadas = 0;
    contar_rachas(s, [&](const Racha& r) {
        // Number and running count advance before any run is filtered out. In a list of a single
        // length the numbers are therefore those of the full list and may have gaps.
        ++numero;
        auto& de_longitud = cuenta[r.longitud - 1];
        const std::int64_t hasta = ++(r.caracter == '0' ? de_longitud.ceros : de_longitud.unos);
        if (longitud != 0 && r.longitud != longitud) return;
        // Comes after the length filter, so the count of omitted runs includes only runs the list
        // would have shown.
        if (c.filas.size() >= kMaxFilas) {
            ++saltadas;
            return;
        }
        const std::int64_t total = r.caracter == '0' ? tabla[r.longitud - 1].ceros : tabla[r.longitud - 1].unos;
        const std::string de = r.caracter == '0' ? "ceros" : "unos";
        c.filas.push_back({std::to_string(numero), std::to_string(r.posicion), bits_de(r.caracter, r.longitud),
                           std::to_string(r.longitud), std::to_string(hasta)});
        const std::string bits = r.longitud == 1 ? (r.caracter == '0' ? "un cero solo" : "un uno solo")
                                                 : std::to_string(r.longitud) + " " + de + " seguidos";
        c.explicaciones.push_back(t("Racha ") + std::to_string(numero) + t(": desde la posición ") + std::to_string(r.posicion) + ", " +
                                  bits + t(". Es la ") + std::to_string(hasta) + t(".ª de ") + rachas(total) + " de " + de +
                                  " de longitud " + std::to_string(r.longitud) + ".");
    });
    // A run wraps round the end when the first and last bits are equal and the other bit also
    // occurs. A constant sequence is excluded, since no turn of it would separate two runs.
    const bool girada = s.size() > 2 && s.front() == s.back() && s.find_first_not_of(s.front()) != std::string::npos;
    // Only the full list gets this note: the first row of a filtered list need not be the first
    // run. With two different bits there is at least one run, so front() has an element.
    if (longitud == 0 && girada)
        c.explicaciones.front() += t(" La secuencia es periódica: como empieza y termina con el mismo bit, se gira hasta que "
                                     "ninguna racha dé la vuelta, y la primera racha empieza donde acaba el giro.");
    // Runs are skipped only once the table is full, so back() exists.
    if (saltadas != 0) c.explicaciones.back() += " Se omiten las " + std::to_string(saltadas) + " rachas siguientes.";
    return c;
}

} // namespace

// Rebuilds the verdict on one run length from the cells of its row. It gives an empty text when
// the trace has no G2 table, a null pointer included, or when the row is out of range.
std::string explicar(const traza::Traza& traza, std::size_t fila) {
    const auto* tabla = dynamic_cast<const TablaG2*>(traza.tabla.get());
    if (!tabla || fila >= tabla->filas()) return {};
    const std::vector<traza::Celda>& celdas = tabla->fila(fila);
    const std::int64_t k = celdas[0].entero, ceros = celdas[1].entero, unos = celdas[2].entero, suma = celdas[3].entero;
    const std::int64_t total = tabla->total();
    // Computes total / 2^k: 9 runs and k = 1 give 4.5. Limiting k keeps the exponent within an
    // int, and at that limit the result has long underflowed to 0.
    const double esperadas = std::ldexp(static_cast<double>(total), -static_cast<int>(std::min<std::int64_t>(k, 1 << 20)));
    const double distancia = std::fabs(static_cast<double>(suma) - esperadas);
    // A distance equal to the tolerance still counts as within it: 5 runs against 4.5 expected
    // pass with 0.5.
    const bool cerca = distancia <= tabla->tolerancia();
    const bool parejas = diferencia_maxima_uno(ceros, unos);
    std::string f = "Longitud " + std::to_string(k) + ": " + rachas(ceros) + " de ceros y " + std::to_string(unos) + " de unos, " +
                    std::to_string(suma) + " en total. Se esperan " + std::to_string(total) + " / 2^" + std::to_string(k) + " = " +
                    con_coma(celdas[4].texto) + "; la distancia " + con_coma(formato_real(distancia)) +
                    (cerca ? t(" no pasa de la tolerancia ") : t(" pasa de la tolerancia ")) + con_coma(traza.entrada("Rango_racha")) +
                    (parejas ? " y las rachas de ceros y de unos difieren en 1 o menos"
                             : t(" y las rachas de ceros y de unos difieren en más de 1"));
    // G2 needs both conditions for the length. When just one fails, the sentence before has
    // already said which, so only the double failure is spelled out.
    if (cerca && parejas) f += t(": esta longitud cumple G2.");
    else if (!cerca && !parejas) f += t(": esta longitud no cumple G2, por las dos razones.");
    else f += t(": esta longitud no cumple G2.");
    return f;
}

// A negative row offers the calculations on the whole sequence, a valid row the runs of its
// length, and anything else nothing.
std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int fila) {
    // A check that got past the tolerance: its sequence was a valid one.
    const auto* tabla = dynamic_cast<const TablaG2*>(traza.tabla.get());
    if (!tabla) return {};
    // The calculations run when they are asked for, so they capture their own copy of the sequence
    // and do not depend on the trace still existing.
    const std::string sec = traza.entrada("Sec");
    if (fila < 0)
        return {{t("Autocorrelaciones AC(k)"), [sec] { return autocorrelaciones(sec); }},
                {"Rachas de la secuencia", [sec] { return lista_rachas(sec, 0); }}};
    if (static_cast<std::size_t>(fila) >= tabla->filas()) return {};
    // The length is read from the row's first cell, not worked out from the row number.
    const auto longitud = static_cast<std::size_t>(tabla->fila(static_cast<std::size_t>(fila))[0].entero);
    return {{"Rachas de longitud " + std::to_string(longitud), [sec, longitud] { return lista_rachas(sec, longitud); }}};
}

// The last example reaches its limit at length 4: the sequence has 8 runs, so 8 / 2^4 = 0.5 are
// expected, and the single run 1111 lies exactly 0.5 away.
std::vector<pasos::Ejemplo> ejemplos() {
    return {
        {t("El de la ayuda: 1011001010000111 (falla G2 y G3)"), {{"Sec", "1011001010000111"}, {"Rango_racha", "1,0"}}},
        {t("Un periodo de 1+D1+D4: cumple los tres"), {{"Sec", "111100010011010"}, {"Rango_racha", "1,0"}}},
        {t("0011000: una racha que da la vuelta"), {{"Sec", "0011000"}, {"Rango_racha", "1,0"}}},
        {t("Un periodo de 1+D1+D4 con tolerancia 0,5 (justo en el límite)"), {{"Sec", "111100010011010"}, {"Rango_racha", "0,5"}}},
    };
}

} // namespace Pasos06_Golom
