// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Pasos03_TestPimalidad.h"

#include "numtheory/TablasCalculo.h"
#include "numtheory/Unit_FuncionesComunes.h"

namespace Pasos03_TestPimalidad {
namespace {

using namespace tablas_calculo;

// One base's line: a^e = v (mod N).
struct Linea {
    std::int64_t a, e, v, N;
};

// A base's line from the parts of its sentence.
std::optional<Linea> linea_de(const traza::Traza& t, int fila) {
    // This must come before the cast to size_t, which would turn -1, the window as a whole, into a
    // huge row number.
    if (fila < 0) return std::nullopt;
    const auto c = t.celda(static_cast<std::size_t>(fila), 0);
    if (c.tipo != traza::Tipo::Frase) return std::nullopt;
    std::optional<std::int64_t> a, e, v, N;
    // The parts are matched by role, so their order in the sentence does not matter, and parts
    // with other roles are skipped.
    for (const auto& p : c.partes) switch (p.rol) {
            case traza::Rol::Base: a = p.valor; break;
            case traza::Rol::Exponente: e = p.valor; break;
            case traza::Rol::Resultado: v = p.valor; break;
            case traza::Rol::Modulo: N = p.valor; break;
            default: break;
        }
    // A line lacking one of the four numbers counts as no line, so the callers never work with a
    // partly filled Linea.
    if (!a || !e || !v || !N) return std::nullopt;
    return Linea{*a, *e, *v, *N};
}

// An absent line gives "", which explicar relies on before it looks inside the optional.
std::string frase_de(const std::optional<Linea>& l) {
    if (!l) return {};
    const std::string potencia = "Base " + num(l->a) + ": " + num(l->a) + "^((N-1)/2) mod N = " + num(l->a) + "^" +
                                 num(l->e) + " mod " + num(l->N);
    if (l->v == 1) return a_1252(potencia + " = 1. La base no descarta que N sea primo: ya ha salido un 1.");
    // The table holds -1, but the power itself comes out as N - 1, so both forms are written: for
    // N = 7 and base 3, 3^3 = 27 and 27 mod 7 = 6, shown as -1.
    if (l->v == -1)
        return a_1252(potencia + " = " + num(l->N - 1) +
                      " = N - 1, que la tabla escribe como -1. La base no descarta que N sea primo: ya ha salido un -1.");
    // For an odd prime N and a base it does not divide, this power is 1 or N - 1, so one other
    // value settles the matter. For N = 15 and base 2, 2^7 = 128 and 128 mod 15 = 8.
    return a_1252(potencia + " = " + num(l->v) + ", que no es ni 1 ni -1 (N - 1 se escribiría -1): " + num(l->N) +
                  " es compuesto y la prueba termina en esta base.");
}

std::vector<pasos::CalculoOfrecido> calculos_de(const std::optional<Linea>& l) {
    // The test tries no base for N up to 3, and a negative exponent has no step table.
    if (!l || l->N < 4 || l->e < 0) return {};
    const Linea x = *l;
    const std::string nombre = num(x.a) + "^" + num(x.e) + " mod " + num(x.N);
    // The argument orders differ: potencia takes base, exponent, modulus, while exp_modular is
    // called with modulus, exponent, base. Capturing x by reference works because potencia runs
    // the routine before it returns. The closing text is used when the returned value differs from
    // the last step's result, as -1 does from N - 1.
    pasos::Calculo c = potencia(
        "Potencia de la base " + num(x.a) + ": " + nombre, {"v", "b", "e", "N"}, x.a, x.e, x.N,
        [&x](const aritmetica::SeguirPotencia& seguir) { return Unit_FuncionesComunes::exp_modular(x.N, x.e, x.a, seguir); },
        "v = " + num(x.N - 1) + " = N - 1: la prueba lo escribe como -1.");
    return {ofrecer(nombre, std::move(c))};
}

} // namespace

// The last base's line also states the verdict the window shows.
std::string explicar(const traza::Traza& t, std::size_t fila) {
    const auto l = linea_de(t, static_cast<int>(fila));
    // The condition below tests for an empty sentence before it reads l->v, which matters because
    // l holds nothing in that case. The verdict is added just for the table's last row, when
    // Label3 exists and has text.
    std::string frase = frase_de(l);
    const traza::Celda* veredicto = t.resultado("Label3");
    // A value other than 1 and -1 already says "compuesto"; after 1 or -1 the verdict is the window's.
    if (frase.empty() || fila + 1 != t.filas() || !veredicto || veredicto->texto.empty() || (l->v != 1 && l->v != -1))
        return frase;
    // The verdict's text is already Windows-1252, so it is appended as it is and just the new
    // words are converted.
    return frase + a_1252(" Era la última base, así que la prueba termina: ") + veredicto->texto;
}
std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& t, int fila) { return calculos_de(linea_de(t, fila)); }

std::vector<pasos::Ejemplo> ejemplos() {
    const auto ejemplo = [](const char* nombre, const char* n, const char* fracc) {
        return pasos::Ejemplo{a_1252(nombre), {{"n", n}, {"fracc", fracc}}};
    };
    // For N = 5 the exponent is 2: the bases 2 and 3 give 4, written -1, and base 4 gives 16 mod 5
    // = 1, so both values come up.
    return {ejemplo("Ejemplo de la ayuda: N = 97 con el 25 %", "97", "25"),
            ejemplo("Ejemplo de la ayuda: N = 15, compuesto", "15", "25"),
            ejemplo("N = 5 con el 100 %: las tres bases 2, 3 y 4", "5", "100"),
            ejemplo("N = 561 = 3·11·17 con el 25 %", "561", "25")};
}

} // namespace Pasos03_TestPimalidad
