// SPDX-License-Identifier: GPL-3.0-or-later
#include "classical/Ejercicios04_Playfair.h"

#include "classical/P04_Playfair.h"
#include "classical/Pasos04_Playfair.h"
#include "platform/CodePage1252.h"
#include "platform/Errores.h"
#include "platform/Mayusculas.h"
#include "platform/Sorteo.h"

#include <memory>
#include <stdexcept>
#include <string_view>

namespace Ejercicios04_Playfair {

namespace {

constexpr std::string_view kLetras = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string letras(sorteo::Sorteo& s, std::int64_t cuantas) {
    std::string t;
    for (std::int64_t i = 0; i < cuantas; ++i)
        t += kLetras[static_cast<std::size_t>(s.entre(0, static_cast<std::int64_t>(kLetras.size()) - 1))];
    return t;
}

std::string clave_de(const pasos::Campos& campos) { return mayusculas::ascii(pasos::campo(campos, P04_Playfair::kClave)); }
std::string texto_de(const pasos::Campos& campos) { return mayusculas::ascii(pasos::campo(campos, P04_Playfair::kTextoInicial)); }

// The window's own operation on these inputs, with its matrix: what the
// steps' sentences read.
traza::Traza operacion(const std::string& clave, const std::string& texto) {
    return P04_Playfair::trazar(P04_Playfair::construir_matriz(clave), clave, texto, false);
}

bool alguna_sin_rectangulo(const std::string& clave, const std::string& texto) {
    for (const Pasos04_Playfair::PasoPar& p : Pasos04_Playfair::pares(operacion(clave, texto)).pasos)
        if (p.regla != Pasos04_Playfair::Regla::rectangulo) return true;
    return false;
}

} // namespace

pasos::Campos ejercicio(std::uint64_t numero) {
    sorteo::Sorteo s(kVentana, numero);
    const std::string clave = letras(s, s.entre(4, 7));
    // Redrawn (the same way on every machine) until some pair shows a rule
    // other than the rectangle; one in three texts already does.
    std::string texto;
    for (int intento = 0; intento < 100; ++intento) {
        // One draw after the other: the operands of "+" may be evaluated in
        // either order, and each compiler picks its own. The second word is
        // drawn first, as the desktop's numbered exercises have it.
        const std::string segunda = letras(s, s.entre(3, 6));
        const std::string primera = letras(s, s.entre(3, 6));
        texto = primera + " " + segunda;
        if (alguna_sin_rectangulo(clave, texto)) break;
    }
    return {{P04_Playfair::kClave, clave}, {P04_Playfair::kTextoInicial, texto}};
}

correccion::Plantilla plantilla() {
    using correccion::Tipo;
    return {{{Tipo::Entero, true}, {Tipo::Letras, true}, {Tipo::Letras}}, {}, {}};
}

void comprobar(const pasos::Campos& campos) {
    if (pasos::campo(campos, P04_Playfair::kClave).empty() || pasos::campo(campos, P04_Playfair::kTextoInicial).empty())
        throw std::invalid_argument(errores::kCampoVacio);
    if (!P04_Playfair::clave_correcta(clave_de(campos)))
        throw std::invalid_argument(errores::mensaje("No se ha introducido la clave correctamente."));
    (void)resolver(campos, std::nullopt);  // a symbol the matrix lacks is refused with the window's message
}

traza::Traza resolver(const pasos::Campos& campos, std::optional<std::uint64_t>) {
    using traza::Celda;
    const std::string clave = clave_de(campos), texto = texto_de(campos);
    const traza::Traza t = operacion(clave, texto);
    const Pasos04_Playfair::Pares pares = Pasos04_Playfair::pares(t);
    traza::Traza practica;
    practica.entradas = {{P04_Playfair::kClave, clave}, {P04_Playfair::kTextoInicial, texto}};
    practica.cabecera = {"i", "Pareja", "Cifrada"};
    auto tabla = std::make_shared<traza::TablaCeldas>(3);
    for (std::size_t i = 0; i < pares.pasos.size(); ++i) {
        const Pasos04_Playfair::PasoPar& p = pares.pasos[i];
        std::string escrita(1, p.escrita1);
        if (!p.completada) escrita += p.escrita2;
        tabla->anadir({Celda::de_entero(static_cast<std::int64_t>(i) + 1), Celda::de_letras(escrita),
                       Celda::de_letras(std::string{p.despues.letra1, p.despues.letra2})});
    }
    practica.tabla = std::move(tabla);
    practica.resultados = t.resultados;
    return practica;
}

correccion::Pista pista(const traza::Traza& solucion, int fila, int, const std::string&) {
    if (fila < 0 || static_cast<std::size_t>(fila) >= solucion.filas()) return {};
    const std::string explicacion =
        Pasos04_Playfair::explicar(operacion(solucion.entrada(P04_Playfair::kClave), solucion.entrada(P04_Playfair::kTextoInicial)), fila);
    std::string regla = correccion::sin_valores(explicacion, {solucion.celda(static_cast<std::size_t>(fila), 2)});
    // The sentence ends in the pair left out: "…", not "….".
    if (regla.ends_with("\x85.")) regla.pop_back();  // "…" in Windows-1252
    return {std::move(regla), explicacion};
}

std::string enunciado(const pasos::Campos& campos) {
    return "Construye la matriz de la clave " + cp1252::a_utf8(clave_de(campos)) + " y cifra «" + cp1252::a_utf8(texto_de(campos)) +
           "» pareja a pareja, escribiendo cada pareja cifrada en la tabla.";
}

} // namespace Ejercicios04_Playfair
