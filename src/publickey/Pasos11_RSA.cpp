// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Pasos11_RSA.h"

#include "numtheory/TablasCalculo.h"
#include "publickey/P11_RSA.h"

#include <exception>

namespace Pasos11_RSA {
namespace {

using namespace tablas_calculo;

// Explains RSA over text block by block, and offers the computation of D or of one block's power.
// The accessors clave and bloque copy what is needed out of the trace's table, and give nullopt
// when the table is of another type or the row does not exist. The sentences and tables are built
// from those copies, after checking that block and key share the same N. calculos_con takes the
// inverse routine as a parameter, so a second window can reuse everything here.
struct Clave {
    std::int64_t N, D, phi, E;
    int J, k;
};

// dynamic_cast gives null both for no table and for a table of another type, so callers need one
// test.
const P11_RSA::TablaBloques* tabla(const traza::Traza& t) { return dynamic_cast<const P11_RSA::TablaBloques*>(t.tabla.get()); }

// The key of a trace: none before the computation had one.
std::optional<Clave> clave(const traza::Traza& t) {
    const auto* b = tabla(t);
    if (!b) return std::nullopt;
    const P11_RSA::Clave& c = b->clave();
    return Clave{c.N, c.D, c.phi, c.E, c.J, c.k};
}

// One block's row: i, the block B, "B^x (mod N) = R" (r, written R).
struct Bloque {
    // i counts from 1, while table rows count from 0.
    std::int64_t i, B, x, N, r;
    // texto keeps the digits as the block was read, leading zeros included; R is r filled with
    // zeros to J digits, so 8 with J = 3 is "008".
    std::string texto, R;
};

std::optional<Bloque> bloque(const traza::Traza& t, std::size_t fila) {
    const auto* b = tabla(t);
    if (!b || fila >= b->filas()) return std::nullopt;
    return Bloque{static_cast<std::int64_t>(fila) + 1,
                  b->valor(fila),
                  b->exponente(),
                  b->clave().N,
                  b->resultado(fila),
                  std::string(b->bloque(fila)),
                  P11_RSA::rellenar_ceros(b->resultado(fila), b->clave().J)};
}

std::string cifras(int n) { return n == 1 ? "1 cifra" : num(n) + " cifras"; }

// The character a group's value decodes to when deciphering, as the window
// reads it (the low byte; 26 or less gives a letter, anything else "@").
std::string letra(std::int64_t v) {
    // The unsigned cast makes the mask well defined for negative values too. A value of 264 keeps
    // 8 and names the letter at position 8; 27 or more in the low byte gives "@". Position 0 is
    // put into words, since a quoted blank could not be seen.
    const auto b = static_cast<std::uint64_t>(v) & 0xFFu;
    return b < P11_RSA::alfabeto.size() ? (b == 0 ? std::string("el espacio") : "la " + std::string(1, P11_RSA::alfabeto[b]))
                                        : std::string("«@»");
}

// The sentence of a block enciphered (or deciphered) with the key.
std::string frase_de(const std::optional<Bloque>& b, const std::optional<Clave>& k, bool cifra) {
    if (!b || !k || b->N != k->N) return {};
    const std::string kJ = k->k == k->J ? "k = J = " + num(k->k) : "k = J - 1 = " + num(k->k);
    const std::string potencia = b->texto + "^" + num(b->x) + " mod " + num(k->N) + " = " + b->R;
    const int leidas = static_cast<int>(b->texto.size());

    std::string frase = "Bloque " + num(b->i) + ": ";
    if (cifra) {
        frase += "B = " + b->texto + " (" + cifras(leidas) + " del texto en decimal) se cifra con C = B^E mod N = " +
                 potencia + ", escrito con J = " + cifras(k->J) + ".";
        // With k = J - 1 digits a block stays below N: for N = 731, J = 3, the largest is 99. With
        // k = J it can reach 999; 800 would be reduced to 69 and come back as 69, so the two other
        // branches compare this block with N.
        if (k->k != k->J)
            frase += " Los bloques se leen de " + kJ + " cifras, así que todos son menores que N.";
        else if (b->B >= k->N)
            frase += " Con " + kJ + " cifras este bloque no es menor que N = " + num(k->N) +
                     ": se reduce módulo N y al descifrar no vuelve.";
        else
            frase += " Con " + kJ + " cifras un bloque puede no ser menor que N = " + num(k->N) + "; este sí lo es.";
        return a_1252(frase);
    }
    // The wording below names D, so a row computed with another exponent gets no sentence.
    if (b->x != k->D) return {};
    frase += "C = " + b->texto + " (" + cifras(leidas) + " de la entrada) se descifra con M = C^D mod N = " + potencia +
             ", escrito con J = " + cifras(k->J) + ".";
    if (leidas < k->k) frase += " Es el último bloque y tiene menos de k = " + num(k->k) + " cifras.";
    // An example with J = 3 and k = 2: the results 008 and 015 are written as 008015 and then read
    // as 00, 80, 15, which are not the blocks' values.
    if (k->k != k->J)
        frase += " Se leen bloques de " + kJ + " cifras pero cada resultado se escribe con J = " + num(k->J) +
                 ", y las letras se leen luego de k en k cifras: no coinciden con los bloques.";
    else
        frase += " Con " + kJ + " cifras cada resultado es el grupo de una letra: " + b->R + " da " + letra(b->r) + ".";
    return a_1252(frase);
}

} // namespace

std::string explicar(const traza::Traza& traza, std::size_t fila) {
    const auto* t = tabla(traza);
    // Without a table the flag is false, but it does not matter: block and key are then empty and
    // the sentence is "".
    return frase_de(bloque(traza, fila), clave(traza), t && t->cifrando());
}

namespace {

// D for the window (fila -1), or the power of block `b`.
std::vector<pasos::CalculoOfrecido> calculos_de(const std::optional<Clave>& k, int fila, const std::optional<Bloque>& b,
                                                InversoSeguido inverso_seguido) {
    if (!k) return {};
    std::vector<pasos::CalculoOfrecido> r;
    try {
        if (fila == -1) {
            const auto E = static_cast<std::int32_t>(k->E), phi = static_cast<std::int32_t>(k->phi);
            pasos::Calculo c = inverso(
                "D = E^(-1) mod Ø(N) = " + num(E) + "^(-1) mod " + num(phi), {"E", "Ø(N)"}, E, phi,
                [=](const aritmetica::SeguirEuclides& s) { return inverso_seguido(E, phi, s); });
            // The table is offered only if it ends in the key's own D. For E = 23 and Ø(N) = 672
            // that is 263, as 23·263 = 6049 = 9·672 + 1.
            if (resultado(c) == num(k->D)) r.push_back(ofrecer("D = E^(-1) mod Ø(N)", std::move(c)));
            return r;
        }
        // The power routine takes 32-bit arguments, so a block or exponent beyond that range gets
        // no table; a cast would show the power of another number.
        if (!b || b->N != k->N || b->x < 0 || b->x > INT32_MAX || b->B > INT32_MAX) return {};
        const auto B = static_cast<std::int32_t>(b->B), x = static_cast<std::int32_t>(b->x),
                   N = static_cast<std::int32_t>(b->N);
        const std::string nombre = "Bloque " + num(b->i) + ": " + b->texto + "^" + num(x) + " mod " + num(N);
        pasos::Calculo c = potencia(nombre, {"r", "b", "e", "N"}, B, x, N,
                                    [=](const aritmetica::SeguirPotencia& s) { return P11_RSA::potencia_modular(B, x, N, s); });
        // The table ends in the plain number and the row shows J digits, so a closing step joins
        // them when they differ, as with 8 and "008".
        if (resultado(c) != b->R)
            anadir_final(c, b->R, "El resultado se escribe con J = " + cifras(k->J) + ": " + b->R + ".");
        r.push_back(ofrecer(nombre, std::move(c)));
    } catch (const std::exception&) {
        // A failure while the table is built means no offer.
        return {};
    }
    return r;
}

} // namespace

std::vector<pasos::CalculoOfrecido> calculos_con(const traza::Traza& traza, int fila, InversoSeguido inverso) {
    // Negative rows have no block: -1 asks for D, and the other negatives end up with an empty
    // list.
    return calculos_de(clave(traza), fila, fila < 0 ? std::nullopt : bloque(traza, static_cast<std::size_t>(fila)), inverso);
}

std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int fila) {
    return calculos_con(traza, fila, P11_RSA::inverso_modular);
}

std::vector<pasos::Ejemplo> ejemplos() {
    const auto ejemplo = [](const char* nombre, const char* texto, const char* P, const char* Q, const char* E,
                            const char* j1) {
        return pasos::Ejemplo{a_1252(nombre), {{"Txt_cifr_descifr", texto}, {"P", P}, {"Q", Q}, {"E", E}, {"JMenos1", j1}}};
    };
    // The second example deciphers without J - 1 because enciphering wrote J = 3 digits per block,
    // which are read back three at a time: 8^23 mod 731 = 151, and 151^263 mod 731 = 8.
    return {ejemplo("Ejemplo de la ayuda: cifrar HOLA con J - 1 (P = 17, Q = 43, E = 23)", "HOLA", "17", "43", "23", "1"),
            ejemplo("Ejemplo de la ayuda: descifrar 151 569 415 001 sin J - 1", "151 569 415 001", "17", "43", "23", "0"),
            ejemplo("SEGURO QUE LLUEVE con bloques de J cifras", "SEGURO QUE LLUEVE", "17", "43", "23", "0"),
            ejemplo("N de cuatro cifras: P = 47, Q = 71, E = 79", "SEGURO QUE LLUEVE", "47", "71", "79", "1")};
}

} // namespace Pasos11_RSA
