// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/P11_RSA.h"

#include "numtheory/Aritmetica.h"
#include "numtheory/Unit_FuncionesComunes.h"
#include "platform/Conversion.h"
#include "platform/Errores.h"

#include <limits>
#include <stdexcept>

namespace P11_RSA {
namespace {

// Windows-1252 bytes of the Spanish lower-case letters and their capitals.
constexpr std::array<std::pair<unsigned char, unsigned char>, 7> kAcentuadas{{
    {0xE1, 0xC1},  // á Á
    {0xE9, 0xC9},  // é É
    {0xED, 0xCD},  // í Í
    {0xF3, 0xD3},  // ó Ó
    {0xFA, 0xDA},  // ú Ú
    {0xF1, 0xD1},  // ñ Ñ
    {0xFC, 0xDC},  // ü Ü
}};

// Kept as one Windows-1252 byte because the output lines are byte strings in that code page.
constexpr char kPhi = '\xD8';  // Ø

// A group size of 0 would leave the position in por_grupos where it is and loop forever, and it
// would be a zero divisor in texto_a_decimal and agrupar.
void exigir_grupo(int g) {
    if (g < 1) throw std::domain_error(errores::mensaje("El tamaño de bloque debe ser al menos 1."));
}

// Walks the text in groups of g characters, handing each group's integer
// value to f.
template <class F>
void por_grupos(std::string_view digitos, int g, F f) {
    exigir_grupo(g);
    // The loop has no increment of its own because siguiente_bloque moves pos on by g. "0812" with
    // g = 2 hands 8 and then 12 to f.
    for (std::size_t pos = 1; pos <= digitos.size();) f(conversion::texto_a_entero(siguiente_bloque(digitos, pos, g)));
}

std::string con_cuenta(const Grupos& g) { return g.texto + "   (" + std::to_string(g.grupos) + ")"; }

} // namespace

std::string pasar_a_mayusculas(std::string_view texto) {
    std::string r(texto);
    for (char& c : r) {
        // Compared as unsigned because the accented letters lie above 0x7F and would be negative
        // in a signed char, so they would never match the table.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 'a' && u <= 'z') {
            c = static_cast<char>(u - 'a' + 'A');
            continue;
        }
        for (const auto& [minuscula, mayuscula] : kAcentuadas)
            if (u == minuscula) c = static_cast<char>(mayuscula);
    }
    return r;
}

// Lower-case letters are not in the table either, so text has to go through pasar_a_mayusculas
// first or its letters all become 28.
int codigo_letra(char c) {
    const auto i = alfabeto.find(c);
    return i == std::string_view::npos ? kCodigoAusente : static_cast<int>(i);
}

// With k = 3, "HOLA" gives "08151201", which is padded to "081512010" and counts 3 blocks. The
// padding goes at the end, so the pairs of digits before it keep their places.
Decimal texto_a_decimal(std::string_view texto, int k) {
    exigir_grupo(k);
    Decimal d{};
    d.digitos.reserve(texto.size() * 2 + static_cast<std::size_t>(k));
    for (char c : texto) d.digitos += rellenar_ceros(codigo_letra(c), 2);
    const auto bloque = static_cast<std::size_t>(k);
    while (d.digitos.size() % bloque != 0) d.digitos += '0';
    d.bloques = static_cast<int>(d.digitos.size() / bloque);
    return d;
}

// The position advances by the full k even when fewer characters remain. That pushes it past the
// end and finishes the callers' loops, so they must pass a k of at least 1. A position of 0 or
// beyond the text gives an empty block.
std::string siguiente_bloque(std::string_view texto, std::size_t& posicion, int k) {
    std::string bloque;
    if (posicion >= 1 && posicion <= texto.size()) bloque = std::string(texto.substr(posicion - 1, k < 0 ? 0 : static_cast<std::size_t>(k)));
    posicion += static_cast<std::size_t>(k < 0 ? 0 : k);
    return bloque;
}

namespace {

// The power with or without an observer: the plain call keeps the loop
// without one.
template <class... Seguir>
std::int32_t potencia_n(std::int32_t b, std::int32_t e, std::int32_t n, const Seguir&... seguir) {
    // Checked here, before the shared routine is entered, so that the message can carry the
    // exponent's value.
    if (e < 0) throw std::domain_error(errores::mensaje("El exponente no puede ser negativo (") + std::to_string(e) + ").");
    // A remainder modulo n (or 1): it fits in 32 bits.
    return static_cast<std::int32_t>(aritmetica::potencia(b, e, n, "N", seguir...));
}

} // namespace

std::int32_t potencia_modular(std::int32_t b, std::int32_t e, std::int32_t n) { return potencia_n(b, e, n); }

std::int32_t potencia_modular(std::int32_t b, std::int32_t e, std::int32_t n, const aritmetica::SeguirPotencia& seguir) {
    return potencia_n(b, e, n, seguir);
}

std::int32_t inverso_extendido(std::int32_t a, std::int32_t m, bool parar_en_cero) {
    return inverso_extendido(a, m, parar_en_cero, {});
}

std::int32_t inverso_extendido(std::int32_t a, std::int32_t m, bool parar_en_cero, const aritmetica::SeguirEuclides& seguir) {
    // With parar_en_cero a common factor still yields a coefficient, so a returned value proves an
    // inverse only when the flag is false.
    if (const auto x = aritmetica::inverso_euclides(a, m, parar_en_cero, seguir)) return *x;
    throw std::domain_error(errores::mensaje("División por cero: ") + std::to_string(a) + " no tiene inverso módulo " +
                            std::to_string(m) + ".");
}

std::int32_t inverso_modular(std::int32_t a, std::int32_t m) { return inverso_extendido(a, m, false); }

std::int32_t inverso_modular(std::int32_t a, std::int32_t m, const aritmetica::SeguirEuclides& seguir) {
    return inverso_extendido(a, m, false, seguir);
}

int num_digitos(std::int32_t N) {
    // Widened before the sign change because the negation of the lowest 32-bit value does not fit
    // in 32 bits.
    std::int64_t v = N < 0 ? -static_cast<std::int64_t>(N) : N;
    int cifras = 1;
    while (v >= 10) {
        v /= 10;
        ++cifras;
    }
    // The floor of 2 keeps J - 1 at 1 or more, so derivar_clave cannot produce an empty block
    // size.
    return cifras < 2 ? 2 : cifras;
}

std::string rellenar_ceros(std::int64_t v, int w) {
    std::string s = std::to_string(v);
    // A value already wider than w is kept whole, not cut: 5 at width 2 gives "05", 123 gives
    // "123".
    if (w > 0 && s.size() < static_cast<std::size_t>(w)) s.insert(0, static_cast<std::size_t>(w) - s.size(), '0');
    return s;
}

Grupos agrupar(std::string_view texto, int g) {
    exigir_grupo(g);
    // The count starts at 1 and grows with each space, so an empty text also counts as one group.
    // "0815120" with g = 3 gives "081 512 0" and 3.
    Grupos r{{}, 1};
    r.texto.reserve(texto.size() + texto.size() / static_cast<std::size_t>(g));
    for (std::size_t i = 1; i <= texto.size(); ++i) {
        r.texto += texto[i - 1];
        // The second condition avoids a trailing space, and a group too many, when the length is
        // an exact multiple of g.
        if (i % static_cast<std::size_t>(g) == 0 && i < texto.size()) {
            r.texto += ' ';
            ++r.grupos;
        }
    }
    return r;
}

std::string decimal_a_ascii(std::string_view digitos, int g) {
    std::string r;
    // Going through unsigned makes the low byte well defined for negative values too. A group of
    // "321" gives 321 - 256 = 65, the letter A.
    por_grupos(digitos, g, [&r](std::int32_t v) { r += static_cast<char>(static_cast<std::uint32_t>(v) & 0xFFu); });
    return r;
}

std::string decimal_a_letras(std::string_view digitos, int g) {
    std::string r;
    por_grupos(digitos, g, [&r](std::int32_t v) {
        const auto b = static_cast<std::uint32_t>(v) & 0xFFu;
        // The codes 27 and above have no letter. The 28 that codigo_letra gives for an absent
        // character therefore reads back as "@".
        r += b < alfabeto.size() ? alfabeto[b] : '@';
    });
    return r;
}

// With P = 47, Q = 59 and E = 17: N = 2773, phi = 46 * 58 = 2668 and D = 157, since 17 * 157 =
// 2669 = phi + 1. J is 4, and k is 3 when jMenos1 is set.
Clave derivar_clave(std::int32_t E, std::int32_t P, std::int32_t Q, bool jMenos1, Inverso inverso) {
    if (E < 0) throw std::domain_error(errores::mensaje("El exponente E no puede ser negativo (") + std::to_string(E) + ").");
    // Both products are formed in 64 bits, where they cannot overflow, and are tested against the
    // 32-bit range before being narrowed below.
    const std::int64_t N = static_cast<std::int64_t>(P) * Q;
    const std::int64_t phi = (static_cast<std::int64_t>(P) - 1) * (static_cast<std::int64_t>(Q) - 1);
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min(), kMax = std::numeric_limits<std::int32_t>::max();
    if (N < kMin || N > kMax)
        throw std::domain_error(errores::mensaje("N = P·Q = ") + std::to_string(N) + " no cabe en un entero de 32 bits.");
    if (phi < kMin || phi > kMax)
        throw std::domain_error(errores::mensaje("Ø(N) = (P-1)·(Q-1) = ") + std::to_string(phi) +
                                " no cabe en un entero de 32 bits.");
    Clave c{};
    c.P = P;
    c.Q = Q;
    c.E = E;
    c.N = static_cast<std::int32_t>(N);
    c.phi = static_cast<std::int32_t>(phi);
    // The inverse routine is a parameter because P11b_RSA_Aleat supplies one that returns a value,
    // not an exception, for a common factor.
    c.D = inverso(E, c.phi);
    c.J = num_digitos(c.N);
    // For an N of 10 or more, a block of J - 1 digits is always below N: 999 < 2773. A block of J
    // digits can reach N or pass it, and then only its remainder modulo N survives the two powers.
    c.k = jMenos1 ? c.J - 1 : c.J;
    c.jMenos1 = jMenos1;
    return c;
}

std::string linea_clave(const Clave& c) {
    const std::string N = std::to_string(c.N);
    return "N = " + N + "   D = " + std::to_string(c.D) + "    " + kPhi + "(" + N + ") = " + std::to_string(c.phi) +
           "    Clave = (" + std::to_string(c.E) + "," + N + ")" + (c.jMenos1 ? "    J-1 = " : "    J = ") +
           std::to_string(c.k);
}

namespace {

// Raises every block of k digits (the last may be shorter) to `exponente`
// modulo N, handing out one row per block; the results, J digits each, run
// together.
std::string elevar_bloques(std::string_view digitos, const Clave& clave, std::int32_t exponente, const Pasos& pasos) {
    std::string sufijo = "^";
    sufijo += std::to_string(exponente) + " (mod " + std::to_string(clave.N) + ") = ";
    std::string out;
    std::size_t posicion = 1;
    // siguiente_bloque moves posicion, and i only numbers the rows. The loop ends because
    // derivar_clave gives a k of at least 1.
    for (int i = 1; posicion <= digitos.size(); ++i) {
        const std::string B = siguiente_bloque(digitos, posicion, clave.k);
        // The zeros in front give short results the full J digits. Without them the joined string
        // could not be cut back into one group per block.
        const std::string R = rellenar_ceros(potencia_modular(conversion::texto_a_entero(B), exponente, clave.N), clave.J);
        out += R;
        pasos.fila({std::to_string(i), B, B + sufijo + R});
    }
    return out;
}

} // namespace

// The text must be converted first because the labels show its digits. They appear in pairs, one
// per character, including the zeros added to fill the last block. The callbacks in pasos must be
// set, since calling an empty std::function throws.
Salida cifrar(std::string_view T, const Clave& clave, const Pasos& pasos) {
    const Decimal dec = texto_a_decimal(T, clave.k);
    pasos.etiquetas(linea_clave(clave), "Texto en decimal : " + con_cuenta(agrupar(dec.digitos, 2)));
    const std::string out = elevar_bloques(dec.digitos, clave, clave.E, pasos);
    return {decimal_a_ascii(out, clave.J), con_cuenta(agrupar(out, clave.J))};
}

Salida descifrar(std::string_view T, const Clave& clave, const Pasos& pasos) {
    pasos.etiquetas(linea_clave(clave), "Texto en decimal : " + std::string(T));
    // The label above shows T as given. The blanks are removed only here, because they would
    // otherwise count as digits and shift every later block.
    const std::string out = elevar_bloques(Unit_FuncionesComunes::quitar_espacios(T), clave, clave.D, pasos);
    return {decimal_a_letras(out, clave.k), con_cuenta(agrupar(out, clave.J))};
}

} // namespace P11_RSA
