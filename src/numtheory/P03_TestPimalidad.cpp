// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/P03_TestPimalidad.h"

#include "numtheory/NotaLehman.h"
#include "numtheory/TrazaTeoria.h"
#include "numtheory/Unit_FuncionesComunes.h"
#include "platform/Aleatorio.h"

#include <algorithm>

namespace P03_TestPimalidad {
namespace {

namespace comun = Unit_FuncionesComunes;

// Runs the Lehman-Peralta test and turns its outcome into a trace. Both forms of test_lehman()
// follow the same path: empezar() sets the count and labels, anotar() records each base with its
// value, and concluir() reads those records for the verdict. One form draws its bases, the other
// takes them from the caller. trazar() works from a finished Resultado and never repeats the test,
// since a new draw could give other bases.
const std::string kAleatorios = " n\xBAs aleatorios";  // \xBA: º

// The count and its labels, before any base is tried.
Resultado empezar(std::int32_t N, std::int32_t pct) {
    Resultado r{};
    r.iteraciones = comun::iteraciones_lehman(N, pct);
    r.texto_iteraciones = std::to_string(r.iteraciones) + kAleatorios;
    // 74 iterations still read as without repetition, 75 as with it.
    r.repeticion = r.iteraciones < 75 ? "Sin repetici\xF3n" : "Con repetici\xF3n";  // \xF3: ó
    return r;
}

// Base a gave e: its line "a^e' = e (mod N)", e' = (N - 1) div 2.
void anotar(Resultado& r, std::int64_t n, std::int64_t a, std::int64_t e) {
    using traza::Parte;
    using traza::Rol;
    // The cell, its text and the pair are added together, so celdas, lineas and bases keep the
    // same length and order. For N = 13 and base 2 the line is "2^6 = -1 (mod 13)".
    r.celdas.push_back(traza::Celda::de_frase({Parte::numero(Rol::Base, a), Parte::palabras("^"),
                                               Parte::numero(Rol::Exponente, (n - 1) / 2), Parte::palabras(" = "),
                                               Parte::numero(Rol::Resultado, e), Parte::palabras(" (mod "),
                                               Parte::numero(Rol::Modulo, n), Parte::palabras(")")}));
    r.lineas.push_back(r.celdas.back().texto);
    r.bases.emplace_back(a, e);
}

// The verdict from the bases tried: above 3 a probable prime only when none
// gave a value other than 1 and -1 and both came up.
void concluir(Resultado& r, std::int32_t N) {
    const auto dio = [&r](std::int64_t v) {
        return std::any_of(r.bases.begin(), r.bases.end(), [v](const auto& b) { return b.second == v; });
    };
    // N - 1 has to arrive written as -1: a 12 for N = 13 would count as a failure.
    const bool fallo = std::any_of(r.bases.begin(), r.bases.end(), [](const auto& b) { return b.second != 1 && b.second != -1; });
    // For N = 13, base 2 gives -1 and base 3 gives 1, so it passes. For N = 7, base 2 alone gives
    // 1 and the verdict is Compuesto, although no base failed.
    const bool pasa = !fallo && dio(1) && dio(-1);
    if (N < 2) {
        r.veredicto = Veredicto::NoPrimo;
    } else if (N <= 3 || pasa) {
        r.veredicto = Veredicto::ProbablementePrimo;
    } else {
        r.veredicto = Veredicto::Compuesto;
    }
    switch (r.veredicto) {
        // The leading space is needed because trazar() puts this text straight after N.
        case Veredicto::ProbablementePrimo: r.conclusion = " es probablemente primo."; break;
        case Veredicto::Compuesto: r.conclusion = " es compuesto."; break;
        case Veredicto::NoPrimo: r.conclusion = " no es primo."; break;
    }
}

} // namespace

Resultado test_lehman(std::int32_t N, std::int32_t pct) {
    Resultado r = empezar(N, pct);
    // Seeding has to come before iterar_lehman(), which draws the bases.
    aleatorio::sembrar_reloj();
    const std::int64_t n = N;
    comun::iterar_lehman(n, r.iteraciones, [&](std::int64_t a, std::int64_t e) { anotar(r, n, a, e); });
    concluir(r, N);
    return r;
}

Resultado test_lehman(std::int32_t N, std::int32_t pct, const std::vector<std::int64_t>& bases) {
    Resultado r = empezar(N, pct);
    const std::int64_t n = N;
    for (const auto a : bases) {
        const auto e = comun::exp_modular(n, (n - 1) / 2, a);
        anotar(r, n, a, e);
        // The failing base is recorded before the loop stops, so concluir() sees it; the bases
        // after it are left out.
        if (e != 1 && e != -1) break;
    }
    concluir(r, N);
    return r;
}

void comprobar(const pasos::Campos& campos) {
    traza_teoria::exigir(campos, {"n", "fracc"});
    // Only the conversions matter here, for the message they throw; the values are dropped and the
    // test is not run.
    traza_teoria::entero(campos, "n");
    traza_teoria::entero(campos, "fracc");
}

std::shared_ptr<traza::Traza> trazar(const pasos::Campos& campos, std::int32_t N, const Resultado& r) {
    using traza::Celda;
    using traza::Parte;
    using traza::Rol;
    auto t = std::make_shared<traza::Traza>();
    t->entradas = campos;
    auto tabla = std::make_shared<traza::TablaCeldas>(1);
    for (const auto& c : r.celdas) tabla->anadir({c});
    t->tabla = tabla;
    // Keeps the bases in order as a1, a2 and so on, so the trace shows which ones this run used.
    for (std::size_t k = 0; k < r.bases.size(); ++k)
        t->sorteados.push_back({"a" + std::to_string(k + 1), Celda::de_entero(r.bases[k].first)});
    const auto filas = std::max<std::int64_t>(kFilasRejilla, static_cast<std::int64_t>(r.bases.size()));
    t->resultados = {
        {"f", Celda::de_frase({Parte::numero(Rol::Valor, r.iteraciones), Parte::palabras(kAleatorios)})},
        {"repet", Celda::de_texto(r.repeticion)},
        {"Label3", Celda::de_frase({Parte::numero(Rol::Valor, N, pasos::campo(campos, "n")), Parte::palabras(r.conclusion)})},
    };
    // The entry is added only when there is a note, so its absence means the verdict needed none.
    if (const auto nota = NotaLehman::nota(N, r); !nota.empty()) t->resultados.push_back({"NotaClave", Celda::de_texto(nota)});
    t->resultados.push_back({"Label5", Celda::de_frase({Parte::numero(Rol::Valor, filas), Parte::palabras(" filas")})});
    return t;
}

} // namespace P03_TestPimalidad
