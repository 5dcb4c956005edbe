// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/P02b_ExpInverso.h"

#include "numtheory/Aritmetica.h"
#include "numtheory/TrazaTeoria.h"
#include "numtheory/Unit_FuncionesComunes.h"
#include "platform/Errores.h"

#include <limits>
#include <stdexcept>

namespace P02b_ExpInverso {
namespace {

// Finds the inverse of B modulo A with the extended Euclidean algorithm and keeps its steps. The
// typed calc_inverso() does the work and refuses what has no inverse or leaves 32 bits; the text
// form and calcular() build on its rows. resolver() converts the fields and tests coprimality
// before it calls calcular(), and comprobar() is that same run with the trace dropped.
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

} // namespace

std::int32_t calc_inverso(std::int32_t A, std::int32_t B, std::vector<Celdas>& filas) {
    using traza::Celda;
    if (B == 0) throw std::domain_error(errores::mensaje("El número 0 no tiene inverso."));
    filas.clear();
    const auto i = [&filas] { return Celda::de_entero(static_cast<std::int64_t>(filas.size()) + 1); };
    const auto fin = aritmetica::euclides(
        A, B,
        [](const aritmetica::Euclides& s) {
            // A remainder of 1 ends the run with the inverse ready; reaching 0 first means that A
            // and B share a factor.
            if (s.actual == 1) return false;
            if (s.actual == 0) throw std::domain_error(kNoPrimosEntreSi);
            // This quotient would be 2147483648, one more than a 32-bit integer holds, so the pair
            // is refused before the division is made.
            if (s.anterior == kMin32 && s.actual == -1)
                throw std::domain_error(errores::mensaje("El cociente de -2147483648 entre -1 no cabe en 32 bits."));
            return true;
        },
        [&](const aritmetica::Division& d) {
            // The coefficient arrives in a wider type and is checked before its row is stored,
            // which is what lets the final cast keep its value.
            if (d.x < kMin32 || d.x > kMax32)
                throw std::domain_error(errores::mensaje("Un coeficiente del cálculo no cabe en 32 bits."));
            // For A = 7, B = 3 the only division gives the row 1, 7, 3, 1, 2, -2, 1, 0: the new
            // coefficient is 0 - 2 * 1 = -2, and 3 * -2 = -6 is 1 modulo 7.
            filas.push_back({i(), Celda::de_entero(d.dividendo), Celda::de_entero(d.divisor), Celda::de_entero(d.resto),
                             Celda::de_entero(d.cociente), Celda::de_entero(d.x), Celda::de_entero(d.x_ant1),
                             Celda::de_entero(d.x_ant2)});
            return true;
        });
    // The five cells not listed stay empty, since no quotient is taken in this row.
    filas.push_back({i(), Celda::de_entero(fin.anterior), Celda::de_entero(1)});
    return static_cast<std::int32_t>(fin.x);
}

Resultado calc_inverso(std::int32_t A, std::int32_t B) {
    std::vector<Celdas> celdas;
    Resultado r{calc_inverso(A, B, celdas), {}};
    for (const auto& f : celdas) r.filas.push_back(traza_teoria::textos(f));
    return r;
}

void comprobar(const pasos::Campos& campos) { resolver(campos); }

std::shared_ptr<traza::Traza> calcular(const pasos::Campos& campos, std::int32_t A, std::int32_t B) {
    using traza::Parte;
    using traza::Rol;
    std::vector<Celdas> filas;
    // The rows are local here, so a refusal discards them and leaves no partial trace.
    const auto x = calc_inverso(A, B, filas);
    auto t = traza_teoria::traza_de(campos, {"i", "Gi-1", "Gi", "Gi+1", "Ci", "Xi", "Xi-1", "Xi-2"}, filas);
    t->resultados.push_back(
        {"Label14", traza::Celda::de_frase({Parte::numero(Rol::Base, B, pasos::campo(campos, "b")), Parte::palabras("^("),
                                             Parte::numero(Rol::Exponente, -1), Parte::palabras(") (mod "),
                                             Parte::numero(Rol::Modulo, A, pasos::campo(campos, "a")),
                                             Parte::palabras(")  =  "), Parte::numero(Rol::Resultado, x)})});
    return t;
}

traza::Traza resolver(const pasos::Campos& campos) {
    traza_teoria::exigir(campos, {"a", "b"});
    const auto A = traza_teoria::entero(campos, "a");
    const auto B = traza_teoria::entero(campos, "b");
    if (Unit_FuncionesComunes::mcd(A, B) != 1) throw std::domain_error(kNoPrimosEntreSi);
    return *calcular(campos, A, B);
}

} // namespace P02b_ExpInverso
