// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Ejercicios10_Diffie.h"

#include "platform/CodePage1252.h"
#include "platform/Conversion.h"
#include "publickey/NotasClave.h"
#include "publickey/P10_Diffie.h"

#include <memory>
#include <string>
#include <vector>

namespace Ejercicios10_Diffie {
namespace {

// The sentences are written here in UTF-8 and handed out in Windows-1252.
std::string t(std::string_view utf8) { return cp1252::desde_utf8(utf8); }

std::string n(std::int64_t v) { return std::to_string(v); }

struct Datos {
    std::int32_t A, P, Xi, Xj;
};

// The fields in the window's order of conversion.
Datos leer(const pasos::Campos& campos) {
    // The conversions are separate statements because the first field that fails to convert
    // decides which message is thrown. Reordering them would change the error shown when several
    // fields are wrong.
    Datos d{};
    d.A = conversion::texto_a_entero(pasos::campo(campos, "A"));
    d.P = conversion::texto_a_entero(pasos::campo(campos, "P"));
    d.Xi = conversion::texto_a_entero(pasos::campo(campos, "Xi"));
    d.Xj = conversion::texto_a_entero(pasos::campo(campos, "Xj"));
    return d;
}

} // namespace

// Tests A without listing its powers, by trying only the exponents (P-1)/q. For P = 13, P - 1 = 12
// has the prime factors 2 and 3, so the exponents are 6 and 4. A = 2 gives 12 and 3 and is a
// generator; A = 4 gives 4^6 mod 13 = 1 and is not. P must fit in 32 bits, since it is narrowed
// for the power routine.
bool es_generador(std::int64_t A, std::int64_t P) {
    // Primality comes first: it keeps a zero P away from the remainders below, and the group has
    // order P - 1 only when P is prime.
    if (!NotasClave::es_primo(P)) return false;
    // The C++ remainder takes the sign of A, so P is added and the result reduced again to land in
    // 0 ... P - 1. A = -2 with P = 13 gives 11.
    const std::int64_t a = ((A % P) + P) % P;
    if (a == 0) return false;
    // The order of a divides P - 1: A generates when no A^((P-1)/q) is 1, q
    // running over the prime factors of P - 1.
    std::int64_t resto = P - 1;
    // Each factor is divided out completely before q grows, so a composite q can no longer divide
    // what is left and only primes reach the power test. For 12, q = 2 leaves 3, q = 3 leaves 1,
    // and the loop ends.
    for (std::int64_t q = 2; q <= resto; ++q) {
        if (resto % q != 0) continue;
        while (resto % q == 0) resto /= q;
        if (P10_Diffie::potencia_modulo_32(static_cast<std::int32_t>(a), (P - 1) / q, static_cast<std::int32_t>(P)) == 1) return false;
    }
    return true;
}

// Takes two draws from `s`, the prime and then the position of a generator in that prime's list.
// Exercises are reproducible by number, so changing either list or the order of the draws changes
// the numbered exercises of both Diffie-Hellman and ElGamal.
Grupo primo_y_generador(sorteo::Sorteo& s) {
    std::vector<std::int32_t> primos;
    for (std::int32_t p = 11; p < 100; ++p)
        if (NotasClave::es_primo(p)) primos.push_back(p);
    const std::int32_t P = primos[static_cast<std::size_t>(s.entre(0, static_cast<std::int64_t>(primos.size()) - 1))];
    std::vector<std::int32_t> generadores;
    // P - 1 is left out because its square is 1, so it cannot generate the group for these primes.
    // The list is never empty, as every prime has a generator: for P = 11 it holds 2, 6, 7 and 8.
    for (std::int32_t a = 2; a <= P - 2; ++a)
        if (es_generador(a, P)) generadores.push_back(a);
    return {P, generadores[static_cast<std::size_t>(s.entre(0, static_cast<std::int64_t>(generadores.size()) - 1))]};
}

// The exchange is computed last, once P is known to be prime and the exponents positive, so it
// never sees a zero modulus or a negative exponent. The key is 1 when Xi·Xj is a multiple of P -
// 1, as with P = 13, Xi = 3, Xj = 4.
bool apto(std::int32_t A, std::int32_t P, std::int32_t Xi, std::int32_t Xj) {
    if (P >= 100 || !es_generador(A, P) || Xi == Xj) return false;
    for (const std::int32_t X : {Xi, Xj})
        if (X < 2 || X > P - 2) return false;
    const std::int32_t K = P10_Diffie::intercambiar(A, P, Xi, Xj).K;
    return K != 0 && K != 1;
}

pasos::Campos ejercicio(std::uint64_t numero) {
    // The generator is created once, outside the loop, so a rejected candidate is followed by
    // fresh draws. Creating it inside would repeat the same rejected values for ever.
    sorteo::Sorteo s(kVentana, numero);
    for (;;) {
        const Grupo g = primo_y_generador(s);
        const auto Xi = static_cast<std::int32_t>(s.entre(2, g.P - 2));
        const auto Xj = static_cast<std::int32_t>(s.entre(2, g.P - 2));
        if (apto(g.A, g.P, Xi, Xj)) return {{"A", n(g.A)}, {"P", n(g.P)}, {"Xi", n(Xi)}, {"Xj", n(Xj)}};
    }
}

std::string enunciado(const pasos::Campos& c) {
    const std::string A = pasos::campo(c, "A"), mod = " (mod " + pasos::campo(c, "P") + ")";
    return "Calcula por el método rápido yi = " + A + "^" + pasos::campo(c, "Xi") + mod + ", yj = " + A + "^" + pasos::campo(c, "Xj") +
           mod + " y la clave común K, rellenando la tabla.";
}

// The exchange is run only for the exceptions it may throw; its result is dropped.
void comprobar(const pasos::Campos& campos) {
    const Datos d = leer(campos);
    (void)P10_Diffie::intercambiar(d.A, d.P, d.Xi, d.Xj);
}

traza::Traza resolver(const pasos::Campos& campos) {
    const Datos d = leer(campos);
    const P10_Diffie::Intercambio r = P10_Diffie::intercambiar(d.A, d.P, d.Xi, d.Xj);
    traza::Traza tr = P10_Diffie::trazar(d.A, d.P, d.Xi, d.Xj);
    // The trace keeps the original fields because pista reads them back from it to work out its
    // hints.
    tr.entradas = campos;
    const std::string mod = " (mod " + n(d.P) + ")";
    poner_tabla(tr, {{"yi", "A^Xi (mod P) = " + n(d.A) + "^" + n(d.Xi) + mod, r.yi},
                     {"yj", "A^Xj (mod P) = " + n(d.A) + "^" + n(d.Xj) + mod, r.yj},
                     {"K", "A^(Xi·Xj) (mod P) = " + n(d.A) + "^(" + n(d.Xi) + "·" + n(d.Xj) + ")" + mod, r.K}});
    return tr;
}

// Converts the cell texts to Windows-1252 itself, so callers must pass the rows in UTF-8; text
// already converted would be converted twice. A table already in the trace is replaced.
void poner_tabla(traza::Traza& traza, const std::vector<Fila>& filas) {
    traza.cabecera = {"Valor", t("Cálculo"), "Resultado"};
    auto tabla = std::make_shared<traza::TablaCeldas>(3);
    for (const Fila& f : filas)
        tabla->anadir({traza::Celda::de_texto(t(f.valor)), traza::Celda::de_texto(t(f.calculo)), traza::Celda::de_entero(f.resultado)});
    traza.tabla = std::move(tabla);
}

correccion::Plantilla plantilla() {
    using correccion::Tipo;
    return {{{Tipo::Frase, true}, {Tipo::Frase, true}, {Tipo::Entero}}, {}, {}};
}

// Depends on the row order given by resolver: 0 is yi, 1 is yj, 2 is K. Everything is recomputed
// from the trace's inputs, and the column and the student's answer play no part. The first text
// explains the value and the second gives it away; another row gets an empty hint.
correccion::Pista pista(const traza::Traza& traza, int fila, int, const std::string&) {
    const Datos d = leer(traza.entradas);
    const P10_Diffie::Intercambio r = P10_Diffie::intercambiar(d.A, d.P, d.Xi, d.Xj);
    const std::string mod = " mod " + n(d.P);
    switch (fila) {
    case 0:
    case 1: {
        const bool i = fila == 0;
        const std::string quien = i ? "i" : "j";
        const std::int32_t X = i ? d.Xi : d.Xj, y = i ? r.yi : r.yj;
        return {t("y" + quien + " es el valor público del usuario " + quien + ": la base A = " + n(d.A) + " elevada a su exponente secreto X" +
                  quien + " = " + n(X) + ", módulo P = " + n(d.P) + "; por el método rápido, elevando al cuadrado y multiplicando."),
                t("y" + quien + " = A^X" + quien + " mod P = " + n(d.A) + "^" + n(X) + mod + " = " + n(y) + ".")};
    }
    case 2: {
        // Widened before multiplying, since two 32-bit exponents can overflow: 50000·50000 is
        // already beyond the 32-bit maximum.
        const std::int64_t producto = static_cast<std::int64_t>(d.Xi) * d.Xj;
        // With A = 4, P = 13, Xi = 3 and Xj = 5, yi = 12 and yj = 10. K = 4^15 mod 13 = 12, and
        // both 10^3 and 12^5 also leave 12, so the equality below is added to the hint.
        std::string paso = "K = A^(Xi·Xj) mod P = " + n(d.A) + "^" + n(producto) + mod + " = " + n(r.K);
        // What each user computes from the other's public value; with
        // truncating remainders it can be another representative, and then
        // it is not claimed.
        if (P10_Diffie::potencia_modulo_32(r.yj, d.Xi, d.P) == r.K && P10_Diffie::potencia_modulo_32(r.yi, d.Xj, d.P) == r.K)
            paso += ", igual a yj^Xi mod P = " + n(r.yj) + "^" + n(d.Xi) + mod + " y a yi^Xj mod P = " + n(r.yi) + "^" + n(d.Xj) + mod;
        return {t("K es la clave común: la base A = " + n(d.A) + " elevada al producto de los dos exponentes secretos, Xi·Xj = " +
                  n(d.Xi) + "·" + n(d.Xj) + " = " + n(producto) + ", módulo P = " + n(d.P) +
                  "; cada usuario la halla elevando el valor público del otro a su propio exponente: yj^Xi o yi^Xj módulo P."),
                t(paso + ".")};
    }
    default:
        return {};
    }
}

} // namespace Ejercicios10_Diffie
