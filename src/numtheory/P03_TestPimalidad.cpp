// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/P03_TestPimalidad.h"

#include "numtheory/Unit_FuncionesComunes.h"
#include "platform/Aleatorio.h"

namespace P03_TestPimalidad {

// Plans the number of bases, runs the shared Lehman loop, and records every base it reports both
// as a line of text and as a pair of numbers. The verdict is then chosen from N and the loop's
// answer, and the closing words from the verdict.
Resultado test_lehman(std::int32_t N, std::int32_t pct) {
    namespace comun = Unit_FuncionesComunes;
    Resultado r{};
    r.iteraciones = comun::iteraciones_lehman(N, pct);
    r.texto_iteraciones = std::to_string(r.iteraciones) + " n\xBAs aleatorios";  // \xBA: º
    r.repeticion = r.iteraciones < 75 ? "Sin repetici\xF3n" : "Con repetici\xF3n";  // \xF3: ó

    aleatorio::sembrar_reloj();
    // Widened first, because N - 1 would overflow 32 bits for the smallest N.
    const std::int64_t n = N;
    const std::string cola = " (mod " + std::to_string(n) + ")";
    const std::string exponente = "^" + std::to_string((n - 1) / 2) + " = ";
    const bool paso = comun::iterar_lehman(n, r.iteraciones, [&](std::int64_t a, std::int64_t e) {
        r.lineas.push_back(std::to_string(a) + exponente + std::to_string(e) + cola);
        // The numbers are kept beside the text so that NotaLehman::nota need not parse the lines.
        r.bases.emplace_back(a, e);
    });

    // N up to 3 is settled by its value, since no base is tried there.
    if (N < 2) {
        r.veredicto = Veredicto::NoPrimo;
    } else if (N <= 3 || paso) {
        r.veredicto = Veredicto::ProbablementePrimo;
    } else {
        r.veredicto = Veredicto::Compuesto;
    }
    switch (r.veredicto) {
        case Veredicto::ProbablementePrimo: r.conclusion = " es probablemente primo."; break;
        case Veredicto::Compuesto: r.conclusion = " es compuesto."; break;
        case Veredicto::NoPrimo: r.conclusion = " no es primo."; break;
    }
    return r;
}

} // namespace P03_TestPimalidad
