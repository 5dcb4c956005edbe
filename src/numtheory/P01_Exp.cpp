// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/P01_Exp.h"

#include "numtheory/Aritmetica.h"
#include "platform/Errores.h"

#include <stdexcept>

namespace P01_Exp {

// Computes A^M mod N by square and multiply and reports each step as a row. The typed-cell
// exp_rapida() does the work; the text form converts its rows and the collecting form gathers
// those texts. calcular() stores the typed rows in a trace with the result sentence, and
// resolver() reaches it from the field texts. comprobar() is a full resolver() run whose trace is
// dropped, so the checks cannot differ from the computation.
std::int32_t exp_rapida(std::int32_t A, std::int32_t M, std::int32_t N, const std::function<void(const Celdas&)>& paso) {
    using traza::Celda;
    if (M < 0) throw std::domain_error(errores::mensaje("El exponente M no puede ser negativo."));
    paso({Celda::de_entero(1), Celda::de_entero(A), Celda::de_entero(M)});
    // Every value is a remainder modulo N, or A itself: all fit in 32 bits.
    return static_cast<std::int32_t>(
        aritmetica::potencia(A, M, N, "N", [&paso](bool factor, std::int64_t x, std::int64_t base, std::int64_t e) {
            // A step changes X or Atemp, never both, and the other cell stays empty. For 3^5 mod
            // 7: X 3, Mtemp 4; Atemp 2, Mtemp 2; Atemp 4, Mtemp 1; X 5, Mtemp 0.
            if (factor)
                paso({Celda::de_entero(x), Celda::nada(), Celda::de_entero(e)});
            else
                paso({Celda::nada(), Celda::de_entero(base), Celda::de_entero(e)});
        }));
}

std::int32_t exp_rapida(std::int32_t A, std::int32_t M, std::int32_t N, const std::function<void(const Fila&)>& paso) {
    // The parameter type written in the lambda is what selects the typed-cell overload.
    return exp_rapida(A, M, N, [&paso](const Celdas& c) { paso(traza_teoria::textos(c)); });
}

Resultado exp_rapida(std::int32_t A, std::int32_t M, std::int32_t N) {
    Resultado r{};
    r.x = exp_rapida(A, M, N, [&r](const Fila& f) { r.filas.push_back(f); });
    return r;
}

void comprobar(const pasos::Campos& campos) { resolver(campos); }

traza_teoria::Calculo calcular(const pasos::Campos& campos, std::int32_t A, std::int32_t M, std::int32_t N) {
    using traza::Parte;
    using traza::Rol;
    auto t = std::make_shared<traza::Traza>();
    t->entradas = campos;
    t->cabecera = {"X", "Atemp", "Mtemp"};
    auto tabla = std::make_shared<traza::TablaCeldas>(3);
    t->tabla = tabla;
    traza_teoria::Calculo c{t, nullptr};
    try {
        const auto x = exp_rapida(A, M, N, [&tabla](const Celdas& f) { tabla->anadir({f.begin(), f.end()}); });
        t->resultados.push_back(
            {"Label3", traza::Celda::de_frase({Parte::numero(Rol::Base, A, pasos::campo(campos, "a")), Parte::palabras("^"),
                                                Parte::numero(Rol::Exponente, M, pasos::campo(campos, "m")),
                                                Parte::palabras(" (mod "), Parte::numero(Rol::Modulo, N, pasos::campo(campos, "n")),
                                                Parte::palabras(")  =  "), Parte::numero(Rol::Resultado, x)})});
    } catch (const std::exception&) {
        // The exception is kept beside the trace instead of leaving the function, so the rows
        // added so far survive. With N = 0 and M > 0 that is row 1, and no result is added.
        c.fallo = std::current_exception();
    }
    return c;
}

traza::Traza resolver(const pasos::Campos& campos) {
    traza_teoria::exigir(campos, {"a", "m", "n"});
    const auto A = traza_teoria::entero(campos, "a");
    const auto M = traza_teoria::entero(campos, "m");
    const auto N = traza_teoria::entero(campos, "n");
    return calcular(campos, A, M, N).completa();
}

} // namespace P01_Exp
