// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Pasos12_Mochila.h"

#include "numtheory/TablasCalculo.h"
#include "platform/Conversion.h"
#include "publickey/P12_Mochila.h"

#include <exception>

namespace Pasos12_Mochila {
namespace {

using namespace tablas_calculo;

// One block's row: its texts, and the values behind them.
struct Bloque {
    // Explains the knapsack cipher block by block and rebuilds its two computations, the inverse
    // of W and the greedy decomposition of a deciphered block. bloque turns a table row into one
    // struct, and the table's type tells enciphering from deciphering; explicar_bloque then picks
    // the wording. calculos has something to offer only when the trace holds Label8. A rebuilt
    // table is compared with what the window shows, and is dropped if the two differ.
    std::int64_t i;
    std::string B, bits, expresion;
    // Tells which group of the fields below is filled; the other keeps its zeros and empty
    // strings.
    bool descifrado;
    // Enciphering: the sum of the chosen Ai, the calculation "sum mod N = S"
    // and S; the bits of the text (the rest fill the last block).
    std::int64_t suma = 0;
    std::string calculo, S;
    std::size_t bits_texto = 0;
    // Deciphering: "(C * w) mod N = C'", whether the chosen elements add up to
    // C' and what they add up to.
    std::int64_t C = 0, w = 0, N = 0, Cp = 0;
    bool completa = false;
    std::int64_t tomado = 0;
};

// The row from the trace's table.
std::optional<Bloque> bloque(const traza::Traza& traza, std::size_t fila) {
    if (fila >= traza.filas()) return std::nullopt;
    const auto i = static_cast<std::int64_t>(fila) + 1;
    // The type of the table decides the direction; with neither type, or no table, there is no row
    // to explain.
    if (const auto* t = dynamic_cast<const P12_Mochila::TablaCifrado*>(traza.tabla.get())) {
        Bloque b{};
        b.i = i, b.B = t->texto(fila, 1), b.bits = t->texto(fila, 2), b.expresion = t->texto(fila, 3), b.descifrado = false;
        b.suma = t->suma(fila);
        b.calculo = t->texto(fila, 4);
        // S is the last part of the calculation's cell, so that cell must have at least one part.
        b.S = t->celda(fila, 4).partes.back().texto;
        b.bits_texto = t->bitsDelTexto();
        return b;
    }
    const auto* t = dynamic_cast<const P12_Mochila::TablaDescifrado*>(traza.tabla.get());
    if (!t) return std::nullopt;
    const P12_Mochila::Descomposicion d = t->descomposicion(fila);
    Bloque b{};
    b.i = i, b.B = std::string(t->bloque(fila)), b.bits = d.bits, b.expresion = d.expresion, b.descifrado = true;
    b.C = t->C(fila), b.w = t->w(), b.N = t->N(), b.Cp = t->Cprima(fila);
    // Adds up the private elements whose bit is 1, so that a failed decomposition can say how far
    // it got. Bit k belongs to element k, so the private list must be at least as long as the
    // bits.
    for (std::size_t k = 0; k < d.bits.size(); ++k)
        if (d.bits[k] == '1') b.tomado += t->privada()[k];
    // Success is read from the expression's text: it counts as complete when it contains " = ".
    // Changing how that text is written changes this test.
    b.completa = d.expresion.find(" = ") != std::string::npos;
    return b;
}

// Joins names as Spanish does: "A2", "A2 y A5", "A2, A5 y A6". Testing the first position before
// the last keeps a single name free of " y ".
std::string lista(const std::vector<std::string>& nombres) {
    std::string r;
    for (std::size_t i = 0; i < nombres.size(); ++i)
        r += (i == 0 ? "" : i + 1 == nombres.size() ? " y " : ", ") + nombres[i];
    return r;
}

std::string explicar_cifrado(const Bloque& b) {
    // Bit positions start at 0 and element names at 1. The bits 01001100 choose A2, A5 and A6.
    std::vector<std::string> elegidos;
    for (std::size_t i = 0; i < b.bits.size(); ++i)
        if (b.bits[i] == '1') elegidos.push_back("A" + num(static_cast<std::int64_t>(i) + 1));
    std::string frase = "Bloque " + num(b.i) + ": ";
    if (elegidos.empty())
        frase += "los bits " + b.bits + " no eligen ningún elemento: la suma es 0 y el bloque cifrado es " + b.S + ".";
    else if (elegidos.size() == 1)
        frase += "los bits " + b.bits + " eligen solo " + elegidos[0] + " del vector público, " + b.expresion + ", que da " +
                 b.calculo + ", escrito con las cifras de N.";
    else
        frase += "los bits " + b.bits + " eligen " + lista(elegidos) + " del vector público; su suma, " + b.expresion +
                 " = " + num(b.suma) + ", da " + b.calculo + ", escrito con las cifras de N.";
    // The bits past the text's own are the zeros that fill the last block.
    const std::size_t n = b.bits.size();
    // fin is the position where this block's bits end, counted over the whole message. With 32
    // bits of text and blocks of 10, block 4 ends at 40, so its last 8 bits are filling. The
    // second comparison leaves out a block that would begin after the text. As i starts at 1, fin
    // - n cannot go below zero.
    const std::size_t fin = static_cast<std::size_t>(b.i) * n;
    if (n > 0 && fin > b.bits_texto && fin - n < b.bits_texto)
        frase += " Sus últimos " + num(static_cast<std::int64_t>(fin - b.bits_texto)) +
                 " bits son ceros añadidos para completar el bloque.";
    return a_1252(frase);
}

std::string explicar_descifrado(const Bloque& b) {
    std::string frase = "Bloque " + num(b.i) + ": C' = C·w^(-1) mod N = " + factor(b.C) + "·" + factor(b.w) + " mod " +
                        num(b.N) + " = " + num(b.Cp) + ". ";
    // The order matters: C' = 0 takes no element, which is a valid result, so it is told apart
    // before the last branch reports a failure.
    if (b.completa)
        frase += "Del último elemento al primero se toma cada Ei que cabe en lo que falta: " + b.expresion +
                 ", que da los bits " + b.bits + ".";
    else if (b.Cp == 0)
        frase += "C' = 0: no se toma ningún elemento y los bits son " + b.bits + ".";
    else
        frase += "Tomando del último al primero cada Ei que cabe, la suma se queda en " + num(b.tomado) +
                 " y no llega a C': C' no es suma de elementos de la mochila, así que el bloque no viene de cifrar con "
                 "esta clave, o la clave no cumple las condiciones (mochila supercreciente, N mayor que su suma, W primo "
                 "con N).";
    return a_1252(frase);
}

std::string explicar_bloque(const std::optional<Bloque>& b) {
    if (!b) return {};
    return b->descifrado ? explicar_descifrado(*b) : explicar_cifrado(*b);
}

// w^(-1) = W^(-1) mod N, when it ends in the window's w.
std::vector<pasos::CalculoOfrecido> inverso_de(std::int32_t W, std::int32_t N, std::int64_t w) {
    pasos::Calculo c = inverso("w^(-1) = W^(-1) mod N = " + num(W) + "^(-1) mod " + num(N), {"W", "N"}, W, N,
                               [&](const aritmetica::SeguirEuclides& s) { return P12_Mochila::inverso_modular(W, N, s); });
    // The table is offered only if it ends in the w that the window shows. For W = 123 and N = 491
    // that is 4, as 123·4 = 492 = 491 + 1.
    if (num(w) != resultado(c)) return {};
    std::vector<pasos::CalculoOfrecido> r;
    r.push_back(ofrecer("w^(-1) = W^(-1) mod N", std::move(c)));
    return r;
}

// The greedy subtraction of a deciphered block, ending in its bits.
std::vector<pasos::CalculoOfrecido> descomposicion_de(const Bloque& b, const P12_Mochila::vector_mochila& E) {
    // The values are kept in 64 bits but the routine takes 32, so they are checked before being
    // narrowed.
    if (b.C < INT32_MIN || b.C > INT32_MAX || b.w < INT32_MIN || b.w > INT32_MAX || b.N < INT32_MIN || b.N > INT32_MAX)
        return {};
    const auto C = static_cast<std::int32_t>(b.C), w = static_cast<std::int32_t>(b.w), N = static_cast<std::int32_t>(b.N);
    pasos::Calculo c;
    const std::string nombre = "Bloque " + num(b.i) + ": descomposición de C' = " + num(b.Cp);
    c.titulo = a_1252(nombre);
    c.cabecera = {"i", "Ei", "Suma", a_1252("¿Se toma?"), "Bits"};
    // An underscore marks a bit not yet decided; the elements are visited from last to first, so
    // the string fills from the right.
    std::string bits(E.size(), '_');
    std::int64_t suma = 0;
    // Rows and explanations are added in pairs, so that each explanation stays with its row; this
    // first pair is the state before any element is tried.
    c.filas.push_back({"", "", "0", "", bits});
    c.explicaciones.push_back(a_1252("C' = C·w^(-1) mod N = " + factor(C) + "·" + factor(w) + " mod " + num(N) + " = " +
                                     num(b.Cp) + ". Se recorre la mochila desde E" + num(static_cast<std::int64_t>(E.size())) +
                                     " hasta E1, tomando cada elemento que cabe en lo que falta."));
    // The callback runs as the routine decides each element, and acumulado is the sum before that
    // decision. For C = 268, w = 4, N = 491, C' is 90: 251 and 120 do not fit, 57 and 30 do (87),
    // 14 and 7 would pass 90, 3 completes it and 2 is refused, which gives 01001100.
    const auto d = P12_Mochila::descomponer_bloque(C, w, N, E, [&](const P12_Mochila::Eleccion& e) {
        const std::string Ei = "E" + num(static_cast<std::int64_t>(e.i));
        const std::string suma_mas = num(e.acumulado) + " + " + num(e.Ei) + " = " + num(e.acumulado + e.Ei);
        std::string frase;
        if (e.tomado) {
            suma = e.acumulado + e.Ei;
            bits[e.i - 1] = '1';
            frase = Ei + " = " + num(e.Ei) + ": " + suma_mas + " no pasa de C' = " + num(b.Cp) + ", así que se toma; el bit " +
                    num(static_cast<std::int64_t>(e.i)) + " es 1.";
        } else {
            bits[e.i - 1] = '0';
            frase = Ei + " = " + num(e.Ei) + ": " + suma_mas + " pasa de C' = " + num(b.Cp) + ", así que no se toma; el bit " +
                    num(static_cast<std::int64_t>(e.i)) + " es 0.";
        }
        // E1 is the last element visited, so only here is the sum final and can be compared with
        // C'.
        if (e.i == 1)
            frase += suma == b.Cp ? " La suma llega a C': los bits son " + bits + "."
                                  : " La suma, " + num(suma) + ", no llega a C': C' no es suma de elementos de la mochila.";
        c.filas.push_back({num(static_cast<std::int64_t>(e.i)), num(e.Ei), num(suma), e.tomado ? "sí" : "no", bits});
        c.filas.back()[3] = a_1252(c.filas.back()[3]);
        c.explicaciones.push_back(a_1252(frase));
    });
    // The recomputed bits and C' must be those of the row; otherwise the steps would explain
    // another result, and nothing is offered.
    if (d.bits != b.bits || d.Cprima != num(b.Cp)) return {};
    std::vector<pasos::CalculoOfrecido> r;
    r.push_back(ofrecer(nombre, std::move(c)));
    return r;
}

} // namespace

std::string explicar(const traza::Traza& traza, std::size_t fila) { return explicar_bloque(bloque(traza, fila)); }

std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int fila) {
    try {
        // After deciphering only: w^(-1) shows in Label8.
        const traza::Celda* linea = traza.resultado("Label8");
        if (!linea) return {};
        if (fila == -1) {
            // W and N are read again from the window's inputs, while w comes from the Label8 line.
            const auto W = conversion::texto_a_entero(traza.entrada("W"));
            const auto N = conversion::texto_a_entero(traza.entrada("N"));
            return inverso_de(W, N, linea->partes.back().valor);
        }
        const auto* t = dynamic_cast<const P12_Mochila::TablaDescifrado*>(traza.tabla.get());
        // A negative row turns into a huge index here, which bloque rejects as past the last row.
        const auto b = bloque(traza, static_cast<std::size_t>(fila));
        if (!t || !b || fila < 0) return {};
        return descomposicion_de(*b, t->privada());
    } catch (const std::exception&) {
        // An exception while the inputs are read or the steps rebuilt gives an empty list.
        return {};
    }
}

std::vector<pasos::Ejemplo> ejemplos() {
    const auto ejemplo = [](const char* nombre, const char* texto, const char* mochila, const char* N, const char* W) {
        return pasos::Ejemplo{a_1252(nombre), {{"Txt_cifr_descifr", texto}, {"Mochila", mochila}, {"N", N}, {"W", W}}};
    };
    // The elements add up to 484, below N = 491, and each exceeds the sum of those before it, so
    // the greedy search finds the bits. The second example's first block, 268, gives back
    // 01001100, the letter L.
    return {ejemplo("Ejemplo de la ayuda: cifrar LUNA", "LUNA", "2 3 7 14 30 57 120 251", "491", "123"),
            ejemplo("Ejemplo de la ayuda: descifrar 268 204 298 309", "268 204 298 309", "2 3 7 14 30 57 120 251", "491",
                    "123"),
            ejemplo("Mochila de 10 elementos: bloques de 10 bits con ceros al final", "LUNA",
                    "1 2 4 9 20 38 75 150 300 601", "1201", "500")};
}

} // namespace Pasos12_Mochila
