// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Ejercicios10b_Elgamal.h"

#include "platform/CodePage1252.h"
#include "platform/Conversion.h"
#include "platform/Sorteo.h"
#include "publickey/Ejercicios10_Diffie.h"
#include "publickey/P10_Diffie.h"
#include "publickey/P10b_Elgamal.h"


namespace Ejercicios10b_Elgamal {
namespace {

// The sentences are written here in UTF-8 and handed out in Windows-1252.
std::string t(std::string_view utf8) { return cp1252::desde_utf8(utf8); }

std::string n(std::int64_t v) { return std::to_string(v); }

// M is filled from the field M_o_C, which practice reads as the message and not as a cryptogram.
struct Datos {
    std::int32_t M, A, P, ka, kb;
};

// The fields in the window's order of conversion.
Datos leer(const pasos::Campos& campos) {
    Datos d{};
    d.M = conversion::texto_a_entero(pasos::campo(campos, "M_o_C"));
    d.A = conversion::texto_a_entero(pasos::campo(campos, "A"));
    d.P = conversion::texto_a_entero(pasos::campo(campos, "P"));
    d.ka = conversion::texto_a_entero(pasos::campo(campos, "ka"));
    d.kb = conversion::texto_a_entero(pasos::campo(campos, "kb"));
    return d;
}

// Every value of the round trip, by the window's own routines.
struct Valores {
    // The mask is kept twice, as the sender finds it (Q) and as the receiver does (Q_descifrado),
    // because each has its own row in the table.
    std::int32_t Kb, Q, C, Ka, Q_descifrado, inversa, M;
};

// Follows the whole round trip. With M = 30, A = 7, P = 71, ka = 4 and kb = 7, Kb = 14, Q = 14^4
// mod 71 = 5 and C = 5·30 mod 71 = 8. Back again, Ka = 58 and 58^7 mod 71 is 5 once more; 5·57 =
// 285 leaves 1, so 57 undoes the mask and 57·8 = 456 leaves 30. The deciphering check needs C, so
// it can only run halfway through.
Valores valores(const Datos& d) {
    using P10_Diffie::potencia_modulo_32;
    using P10_Diffie::producto_modulo_32;
    // The window's checks first, with its messages.
    (void)P10b_Elgamal::cifrar(d.M, d.A, d.P, d.ka, d.kb);
    Valores v{};
    v.Kb = potencia_modulo_32(d.A, d.kb, d.P);
    v.Q = potencia_modulo_32(v.Kb, d.ka, d.P);
    v.C = producto_modulo_32(v.Q, d.M, d.P);
    (void)P10b_Elgamal::descifrar(v.C, d.A, d.P, d.ka, d.kb);
    v.Ka = potencia_modulo_32(d.A, d.ka, d.P);
    // Equals Q because both are A raised to ka·kb, reached in one case through Kb and in the other
    // through Ka.
    v.Q_descifrado = potencia_modulo_32(v.Ka, d.kb, d.P);
    // Must stay after the call to descifrar above, which refuses a mask that has no inverse with
    // the window's own message.
    v.inversa = P10b_Elgamal::inverso_modular(v.Q_descifrado, d.P);
    v.M = producto_modulo_32(v.inversa, v.C, d.P);
    return v;
}

} // namespace

// Range checks precede the round trip, so valores gets a prime modulus and positive exponents and
// its checks are not set off by an unsuitable candidate.
bool apto(std::int32_t A, std::int32_t P, std::int32_t ka, std::int32_t kb, std::int32_t M) {
    if (P >= 100 || !Ejercicios10_Diffie::es_generador(A, P) || ka == kb || M < 2 || M > P - 1) return false;
    for (const std::int32_t k : {ka, kb})
        if (k < 2 || k > P - 2) return false;
    // The initialiser follows the member order of Datos, with M first, while this function takes M
    // last. All five are 32-bit integers, so the compiler would not notice a swap.
    const Valores v = valores({M, A, P, ka, kb});
    // For P = 11 and A = 2, ka = 2 and kb = 5 give Q = 2^10 mod 11 = 1, which leaves the message
    // unchanged; ka = 3 and kb = 5 give Q = 10, whose inverse is 10 itself. Both are rejected.
    return v.Q != 1 && v.Q != P - 1 && v.C != M;
}

// Draws the group, ka, kb and M in that order until apto accepts them. The group must come first
// because P bounds the rest, and the order is part of what ties an exercise to its number.
pasos::Campos ejercicio(std::uint64_t numero) {
    sorteo::Sorteo s(kVentana, numero);
    for (;;) {
        const Ejercicios10_Diffie::Grupo g = Ejercicios10_Diffie::primo_y_generador(s);
        const auto ka = static_cast<std::int32_t>(s.entre(2, g.P - 2));
        const auto kb = static_cast<std::int32_t>(s.entre(2, g.P - 2));
        // The message may reach P - 1, one more than the exponents: it only has to be a non-zero
        // residue, whereas an exponent of P - 1 would turn any power of A into 1.
        const auto M = static_cast<std::int32_t>(s.entre(2, g.P - 1));
        if (apto(g.A, g.P, ka, kb, M)) return {{"A", n(g.A)}, {"P", n(g.P)}, {"ka", n(ka)}, {"kb", n(kb)}, {"M_o_C", n(M)}};
    }
}

std::string enunciado(const pasos::Campos& c) {
    const auto v = [&](const char* nombre) { return pasos::campo(c, nombre); };
    return "Cifra M = " + v("M_o_C") + " con A = " + v("A") + ", P = " + v("P") + ", ka = " + v("ka") + " y kb = " + v("kb") +
           ", y descifra el criptograma obtenido, rellenando la tabla.";
}

// Runs the full round trip and drops the values, so failures of both enciphering and deciphering
// surface here.
void comprobar(const pasos::Campos& campos) { (void)valores(leer(campos)); }

traza::Traza resolver(const pasos::Campos& campos) {
    const Datos d = leer(campos);
    const Valores v = valores(d);
    traza::Traza tr = P10b_Elgamal::trazar(true, d.M, d.A, d.P, d.ka, d.kb);
    // The deciphering trace, which takes C where the first took M, lends only its result lines;
    // they are appended after those of enciphering. The temporary trace lives until the loop ends,
    // so moving out of it is valid.
    for (traza::Valor& r : P10b_Elgamal::trazar(false, v.C, d.A, d.P, d.ka, d.kb).resultados) tr.resultados.push_back(std::move(r));
    tr.entradas = campos;
    const std::string mod = " (mod " + n(d.P) + ")";
    // Later rows name Kb, Q or Ka by symbol instead of by number, since the number would give away
    // the answer to an earlier row. The prefixes tell apart the two Q rows, and pista relies on
    // this order.
    Ejercicios10_Diffie::poner_tabla(tr, {{"Cifrar: Kb", "A^kb (mod P) = " + n(d.A) + "^" + n(d.kb) + mod, v.Kb},
                                          {"Cifrar: Q", "Kb^ka (mod P) = Kb^" + n(d.ka) + mod, v.Q},
                                          {"Cifrar: C", "Q·M (mod P) = Q·" + n(d.M) + mod, v.C},
                                          {"Descifrar: Ka", "A^ka (mod P) = " + n(d.A) + "^" + n(d.ka) + mod, v.Ka},
                                          {"Descifrar: Q", "Ka^kb (mod P) = Ka^" + n(d.kb) + mod, v.Q_descifrado},
                                          {"Descifrar: Q^(-1)", "Q^(-1) (mod P)", v.inversa},
                                          {"Descifrar: M", "Q^(-1)·C (mod P)", v.M}});
    return tr;
}

// Handles rows 0 to 6 in the order of resolver's table, recomputing the values from the trace's
// inputs. A hint may show the answers of earlier rows, as row 1 does with Kb, since its own
// computation starts from them. Other rows get an empty hint.
correccion::Pista pista(const traza::Traza& traza, int fila, int, const std::string&) {
    const Datos d = leer(traza.entradas);
    const Valores v = valores(d);
    const std::string P = n(d.P), mod = " mod " + P;
    // Shared ending for the four rows that are modular powers: 0, 1, 3 and 4.
    const std::string cuadrados = "; por el método rápido, elevando al cuadrado y multiplicando.";
    switch (fila) {
    case 0:
        return {t("Kb es la clave pública del receptor b: la base A = " + n(d.A) + " elevada a su exponente secreto kb = " + n(d.kb) +
                  ", módulo P = " + P + cuadrados),
                t("Kb = A^kb mod P = " + n(d.A) + "^" + n(d.kb) + mod + " = " + n(v.Kb) + ".")};
    case 1:
        return {t("Q es la máscara que calcula el emisor a: la clave pública del receptor, Kb = " + n(v.Kb) +
                  ", elevada a su exponente secreto ka = " + n(d.ka) + ", módulo P = " + P + cuadrados),
                t("Q = Kb^ka mod P = " + n(v.Kb) + "^" + n(d.ka) + mod + " = " + n(v.Q) + ".")};
    case 2:
        return {t("C es el criptograma: el producto de la máscara Q = " + n(v.Q) + " por el mensaje M = " + n(d.M) +
                  ", reducido módulo P = " + P + "."),
                t("C = Q·M mod P = " + n(v.Q) + "·" + n(d.M) + mod + " = " + n(v.C) + ".")};
    case 3:
        return {t("Ka es el valor público del emisor a, que viaja con el criptograma: la base A = " + n(d.A) +
                  " elevada a su exponente secreto ka = " + n(d.ka) + ", módulo P = " + P + cuadrados),
                t("Ka = A^ka mod P = " + n(d.A) + "^" + n(d.ka) + mod + " = " + n(v.Ka) + ".")};
    case 4:
        return {t("Q es la misma máscara, ahora calculada por el receptor b: el valor público del emisor, Ka = " + n(v.Ka) +
                  ", elevado a su exponente secreto kb = " + n(d.kb) + ", módulo P = " + P + cuadrados),
                t("Q = Ka^kb mod P = " + n(v.Ka) + "^" + n(d.kb) + mod + " = " + n(v.Q_descifrado) +
                  ", la misma que la del cifrado.")};
    case 5:
        return {t("Q^(-1) es el inverso de la máscara Q = " + n(v.Q_descifrado) + " módulo P = " + P +
                  ": el número que multiplicado por Q da 1 módulo P; por el algoritmo de Euclides extendido."),
                t("Q^(-1) = " + n(v.Q_descifrado) + "^(-1)" + mod + " = " + n(v.inversa) + ", pues " + n(v.Q_descifrado) + "·" +
                  n(v.inversa) + mod + " = 1.")};
    // Multiplying by the inverse cancels the mask: Q^(-1)·C = Q^(-1)·Q·M, which is M modulo P.
    case 6:
        return {t("M es el mensaje descifrado: el producto del inverso Q^(-1) = " + n(v.inversa) + " por el criptograma C = " +
                  n(v.C) + ", reducido módulo P = " + P + "."),
                t("M = Q^(-1)·C mod P = " + n(v.inversa) + "·" + n(v.C) + mod + " = " + n(v.M) + ".")};
    default:
        return {};
    }
}

} // namespace Ejercicios10b_Elgamal
