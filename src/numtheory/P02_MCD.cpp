// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/P02_MCD.h"

#include "numtheory/Aritmetica.h"
#include "numtheory/TrazaTeoria.h"

namespace P02_MCD {

// Runs Euclid's algorithm and records one row per division plus a closing row. The overload with
// typed cells does the work; the other turns its rows into text, and calcular() builds the trace
// and its result sentence from them. resolver() converts the fields first, and comprobar() is the
// same run with the trace dropped.
std::int32_t calc_mcd(std::int32_t A, std::int32_t B, std::vector<Celdas>& filas) {
    using traza::Celda;
    filas.clear();
    // Numbers a row from those already stored, so it has to be called before the row is added.
    const auto i = [&filas] { return Celda::de_entero(static_cast<std::int64_t>(filas.size()) + 1); };
    const auto fin = aritmetica::euclides(
        A, B, [](const aritmetica::Euclides& s) { return s.actual != 0; },
        [&](const aritmetica::Division& d) {
            filas.push_back({i(), Celda::de_entero(d.dividendo), Celda::de_entero(d.divisor), Celda::de_entero(d.resto)});
            return true;
        });
    // For 12 and 8 the rows are (1, 12, 8, 4), (2, 8, 4, 0) and this one, (3, 4, 0). With B = 0
    // there is no division and this is the only row, with A as the result.
    filas.push_back({i(), Celda::de_entero(fin.anterior), Celda::de_entero(0), Celda::nada()});
    return static_cast<std::int32_t>(fin.anterior);
}

Resultado calc_mcd(std::int32_t A, std::int32_t B) {
    std::vector<Celdas> celdas;
    Resultado r{calc_mcd(A, B, celdas), {}};
    for (const auto& f : celdas) r.filas.push_back(traza_teoria::textos(f));
    return r;
}

void comprobar(const pasos::Campos& campos) { resolver(campos); }

std::shared_ptr<traza::Traza> calcular(const pasos::Campos& campos, std::int32_t A, std::int32_t B) {
    using traza::Parte;
    using traza::Rol;
    std::vector<Celdas> filas;
    const auto mcd = calc_mcd(A, B, filas);
    auto t = traza_teoria::traza_de(campos, {"i", "Gi-1", "Gi", "Gi+1"}, filas);
    t->resultados.push_back(
        {"Label3", traza::Celda::de_frase({Parte::palabras("MCD ("), Parte::numero(Rol::Valor, A, pasos::campo(campos, "a")),
                                            Parte::palabras(","), Parte::numero(Rol::Valor, B, pasos::campo(campos, "b")),
                                            Parte::palabras(")  =  "), Parte::numero(Rol::Resultado, mcd)})});
    return t;
}

traza::Traza resolver(const pasos::Campos& campos) {
    traza_teoria::exigir(campos, {"a", "b"});
    const auto A = traza_teoria::entero(campos, "a");
    const auto B = traza_teoria::entero(campos, "b");
    return *calcular(campos, A, B);
}

} // namespace P02_MCD
