// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/P11_RSA.h"

#include "numtheory/Aritmetica.h"
#include "numtheory/Unit_FuncionesComunes.h"
#include "platform/Conversion.h"
#include "platform/Errores.h"
#include "publickey/NotasClave.h"

#include <algorithm>
#include <limits>
#include <memory>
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

// Held as a single escaped byte, so the key line does not depend on the encoding of the source
// file, where this letter could take two bytes.
constexpr char kPhi = '\xD8';  // Ø

void exigir_grupo(int g) {
    // A size of 0 would keep por_grupos from ever advancing, and would make agrupar and
    // texto_a_decimal divide by zero.
    if (g < 1) throw std::domain_error(errores::mensaje("El tamaño de bloque debe ser al menos 1."));
}

// Walks the text in groups of g characters, handing each group's integer
// value to f.
template <class F>
void por_grupos(std::string_view digitos, int g, F f) {
    exigir_grupo(g);
    // The loop has no increment because siguiente_bloque moves pos itself. Positions count from 1:
    // "12345" with g = 2 gives 12, 34 and a short last group 5, and ends with pos = 7.
    for (std::size_t pos = 1; pos <= digitos.size();) f(conversion::texto_a_entero(siguiente_bloque(digitos, pos, g)));
}

// Three spaces and the count in parentheses, as in "04 26   (2)"; IdaVuelta::sin_recuento takes
// this suffix off again, so the two have to agree.
std::string con_cuenta(const Grupos& g) { return g.texto + "   (" + std::to_string(g.grupos) + ")"; }

} // namespace

std::string pasar_a_mayusculas(std::string_view texto) {
    std::string r(texto);
    for (char& c : r) {
        // Plain char may be signed, and then 0xE1 would be negative and match no entry of the
        // table.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 'a' && u <= 'z') {
            c = static_cast<char>(u - 'a' + 'A');
            continue;
        }
        // The comparison uses u, the byte as it was read, so a letter already converted is not
        // converted twice. Bytes found in neither range stay as they are.
        for (const auto& [minuscula, mayuscula] : kAcentuadas)
            if (u == minuscula) c = static_cast<char>(mayuscula);
    }
    return r;
}

// The code is the position in alfabeto, counted from 0. A character that is not there gets
// kCodigoAusente instead of an error, so the text keeps one code per character.
int codigo_letra(char c) {
    const auto i = alfabeto.find(c);
    return i == std::string_view::npos ? kCodigoAusente : static_cast<int>(i);
}

Decimal texto_a_decimal(std::string_view texto, int k) {
    exigir_grupo(k);
    Decimal d{};
    d.digitos.reserve(texto.size() * 2 + static_cast<std::size_t>(k));
    // A one-digit code gets a leading zero (4 becomes "04"); without it the limits between letters
    // would be lost once the digits run together.
    for (char c : texto) d.digitos += rellenar_ceros(codigo_letra(c), 2);
    // Zeros on the right complete the last block: three letters coded in two digits each give 6
    // digits, and k = 4 extends them to 8, which is 2 blocks. An empty text needs no zeros and
    // gives 0 blocks.
    const auto bloque = static_cast<std::size_t>(k);
    while (d.digitos.size() % bloque != 0) d.digitos += '0';
    d.bloques = static_cast<int>(d.digitos.size() / bloque);
    return d;
}

// The position counts from 1 and moves on by k even when the text has run out, where the block is
// empty; the last block may be shorter than k. A negative k counts as 0 and leaves the position
// where it was, so a caller that loops must make sure k is positive.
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
    // Checked before the loop, so an observer receives no step of a power that cannot be computed.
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
    // An empty optional means that a has no inverse modulo m, and the exception carries both
    // numbers. parar_en_cero is handed on unchanged; the inverso_modular overloads fix it to
    // false.
    if (const auto x = aritmetica::inverso_euclides(a, m, parar_en_cero, seguir)) return *x;
    throw std::domain_error(errores::mensaje("División por cero: ") + std::to_string(a) + " no tiene inverso módulo " +
                            std::to_string(m) + ".");
}

std::int32_t inverso_modular(std::int32_t a, std::int32_t m) { return inverso_extendido(a, m, false); }

std::int32_t inverso_modular(std::int32_t a, std::int32_t m, const aritmetica::SeguirEuclides& seguir) {
    return inverso_extendido(a, m, false, seguir);
}

int num_digitos(std::int32_t N) {
    // Widened before the sign is changed, because the smallest 32-bit value has no positive
    // counterpart in 32 bits.
    std::int64_t v = N < 0 ? -static_cast<std::int64_t>(N) : N;
    int cifras = 1;
    while (v >= 10) {
        v /= 10;
        ++cifras;
    }
    // The minimum of 2 keeps the block size usable: with "J - 1" chosen, derivar_clave takes one
    // digit less, which is then still at least 1.
    return cifras < 2 ? 2 : cifras;
}

std::string rellenar_ceros(std::int64_t v, int w) {
    std::string s = std::to_string(v);
    // Zeros go in front, so 49 with w = 4 gives "0049". A text already as long as w, or longer, is
    // returned whole and never cut.
    if (w > 0 && s.size() < static_cast<std::size_t>(w)) s.insert(0, static_cast<std::size_t>(w) - s.size(), '0');
    return s;
}

Grupos agrupar(std::string_view texto, int g) {
    exigir_grupo(g);
    // The count starts at 1 and grows with each space written, so an empty text also reports one
    // group.
    Grupos r{{}, 1};
    r.texto.reserve(texto.size() + texto.size() / static_cast<std::size_t>(g));
    for (std::size_t i = 1; i <= texto.size(); ++i) {
        r.texto += texto[i - 1];
        // The second condition keeps a space from following the last group: "042600" with g = 2
        // gives "04 26 00" and 3 groups.
        if (i % static_cast<std::size_t>(g) == 0 && i < texto.size()) {
            r.texto += ' ';
            ++r.grupos;
        }
    }
    return r;
}

std::string decimal_a_ascii(std::string_view digitos, int g) {
    std::string r;
    // Only the low byte of the value is kept: 321 gives 321 - 256 = 65, the character A. The
    // unsigned step makes this well defined for negative values too.
    por_grupos(digitos, g, [&r](std::int32_t v) { r += static_cast<char>(static_cast<std::uint32_t>(v) & 0xFFu); });
    return r;
}

std::string decimal_a_letras(std::string_view digitos, int g) {
    std::string r;
    por_grupos(digitos, g, [&r](std::int32_t v) {
        // The value is first cut to its low byte, so 260 looks up the same letter as 4; a byte
        // beyond the alphabet shows as '@'.
        const auto b = static_cast<std::uint32_t>(v) & 0xFFu;
        r += b < alfabeto.size() ? alfabeto[b] : '@';
    });
    return r;
}

// Primality of P and Q is not required here; trazar reports it in the note. For P = 61, Q = 53, E
// = 17 the key has N = 3233, phi = 3120, J = 4, and D = 2753 is an inverse of E, since 17*2753 =
// 46801 = 15*3120 + 1.
Clave derivar_clave(std::int32_t E, std::int32_t P, std::int32_t Q, bool jMenos1, Inverso inverso) {
    if (E < 0) throw std::domain_error(errores::mensaje("El exponente E no puede ser negativo (") + std::to_string(E) + ").");
    // Both products are formed in 64 bits, so the range tests below see the exact values before
    // they are narrowed.
    const std::int64_t N = static_cast<std::int64_t>(P) * Q;
    const std::int64_t phi = (static_cast<std::int64_t>(P) - 1) * (static_cast<std::int64_t>(Q) - 1);
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min(), kMax = std::numeric_limits<std::int32_t>::max();
    if (N < kMin || N > kMax)
        throw std::domain_error(errores::mensaje("N = P·Q = ") + std::to_string(N) + " no cabe en un entero de 32 bits.");
    // N within range does not ensure it for phi when the factors are negative: P = -1 and Q =
    // -2^30 give N = 2^30 but phi = 2^31 + 2.
    if (phi < kMin || phi > kMax)
        throw std::domain_error(errores::mensaje("Ø(N) = (P-1)·(Q-1) = ") + std::to_string(phi) +
                                " no cabe en un entero de 32 bits.");
    Clave c{};
    c.P = P;
    c.Q = Q;
    c.E = E;
    c.N = static_cast<std::int32_t>(N);
    c.phi = static_cast<std::int32_t>(phi);
    // The caller chooses the routine for the inverse. Whatever it throws passes through, and no
    // key is returned.
    c.D = inverso(E, c.phi);
    c.J = num_digitos(c.N);
    // k is the length of the blocks read, while J remains the width of the results. With N = 3233
    // and "J - 1" chosen, k = 3 and no block exceeds 999, so each one is smaller than N; with k =
    // 4 a block may reach 9999.
    c.k = jMenos1 ? c.J - 1 : c.J;
    c.jMenos1 = jMenos1;
    return c;
}

traza::Celda celda_clave(const Clave& c) {
    using traza::Parte;
    using traza::Rol;
    const auto N = [&c] { return Parte::numero(Rol::Modulo, c.N); };
    // The std::string around the spaces is needed to append kPhi: a literal plus a char would be
    // pointer arithmetic.
    return traza::Celda::de_frase({Parte::palabras("N = "), N(), Parte::palabras("   D = "), Parte::numero(Rol::Exponente, c.D),
                                   Parte::palabras(std::string("    ") + kPhi + "("), N(), Parte::palabras(") = "),
                                   Parte::numero(Rol::Valor, c.phi), Parte::palabras("    Clave = ("),
                                   Parte::numero(Rol::Exponente, c.E), Parte::palabras(","), N(), Parte::palabras(")"),
                                   Parte::palabras(c.jMenos1 ? "    J-1 = " : "    J = "), Parte::numero(Rol::Valor, c.k)});
}

std::string linea_clave(const Clave& c) { return celda_clave(c).texto; }

TablaBloques::TablaBloques(const Clave& clave, bool cifrando, std::string digitos)
    : clave_(clave), cifrando_(cifrando), digitos_(std::move(digitos)) {
    // Exponent and modulus are the same in every row, so the middle of the third column is built
    // once and used by texto and largo. It relies on the key and the direction having been stored
    // already.
    sufijo_ = "^" + std::to_string(exponente()) + " (mod " + std::to_string(clave_.N) + ") = ";
    // Rounds the number of rows up: 8 digits with k = 3 need 3. The division requires k to be at
    // least 1, which derivar_clave ensures.
    resultados_.reserve((digitos_.size() + static_cast<std::size_t>(clave_.k) - 1) / static_cast<std::size_t>(clave_.k));
}

// The view points into digitos_ and is valid no longer than the table. It does not depend on the
// results, so siguiente can read a block whose row has not been computed yet; past the end it is
// empty.
std::string_view TablaBloques::bloque(std::size_t fila) const {
    const auto k = static_cast<std::size_t>(clave_.k);
    return fila * k < digitos_.size() ? std::string_view(digitos_).substr(fila * k, k) : std::string_view();
}

std::int32_t TablaBloques::valor(std::size_t fila) const { return conversion::texto_a_entero(bloque(fila)); }

// Computes one more row, its index being the number of results so far, and returns false once the
// digits run out. If the power throws, nothing has been added and the earlier rows remain.
bool TablaBloques::siguiente() {
    const std::size_t i = resultados_.size();
    if (i * static_cast<std::size_t>(clave_.k) >= digitos_.size()) return false;
    resultados_.push_back(potencia_modular(valor(i), exponente(), clave_.N));
    return true;
}

traza::Celda TablaBloques::celda(std::size_t fila, int col) const {
    using traza::Celda;
    using traza::Parte;
    using traza::Rol;
    // The check comes first because the third column indexes the results.
    if (fila >= filas()) return {};
    const std::string B(bloque(fila));
    switch (col) {
    case 0: return Celda::de_entero(static_cast<std::int64_t>(fila) + 1);
    // The digits travel with the value so that leading zeros stay visible: the block "042" has the
    // value 42.
    case 1: return Celda::de_entero(valor(fila), B);
    case 2:
        return Celda::de_frase({Parte::numero(Rol::Base, valor(fila), B), Parte::palabras("^"),
                                Parte::numero(Rol::Exponente, exponente()), Parte::palabras(" (mod "),
                                Parte::numero(Rol::Modulo, clave_.N), Parte::palabras(") = "),
                                Parte::numero(Rol::Resultado, resultados_[fila], rellenar_ceros(resultados_[fila], clave_.J))});
    default: return {};
    }
}

// Builds the same text as celda without its parts. The wording of the third column is in both
// places, here through sufijo_, so a change to one must be made to the other and to largo.
std::string TablaBloques::texto(std::size_t fila, int col) const {
    if (fila >= filas()) return {};
    switch (col) {
    case 0: return std::to_string(fila + 1);
    case 1: return std::string(bloque(fila));
    case 2: return std::string(bloque(fila)) + sufijo_ + rellenar_ceros(resultados_[fila], clave_.J);
    default: return {};
    }
}

std::size_t TablaBloques::largo(std::size_t fila, int col) const {
    if (fila >= filas()) return 0;
    const auto cifras = [](std::int64_t v) {
        // A negative number starts at 2 to count its sign: -45 gives 3.
        std::size_t n = v < 0 ? 2 : 1;
        for (v = v < 0 ? -v : v; v >= 10; v /= 10) ++n;
        return n;
    };
    switch (col) {
    case 0: return cifras(static_cast<std::int64_t>(fila) + 1);
    case 1: return bloque(fila).size();
    case 2: {
        // rellenar_ceros pads the whole text, a sign included, to J characters.
        const std::size_t R = std::max(cifras(resultados_[fila]), static_cast<std::size_t>(std::max(clave_.J, 0)));
        // For the row "123^17 (mod 3233) = 0855" this adds 3 + 17 + 4 = 24 without building the
        // string.
        return bloque(fila).size() + sufijo_.size() + R;
    }
    default: return 0;
    }
}

std::vector<std::string> cabecera() { return {"i", "Bloque i", "Calculo i"}; }

// The trace is filled in place, not returned, so that when a step throws the caller still has the
// labels and rows reached until then.
void trazar(std::string_view T, const Clave& clave, bool cifrando, traza::Traza& t) {
    using traza::Celda;
    std::string digitos;
    if (cifrando) {
        // The conversion comes before the first label: a block size it refuses leaves the trace
        // without labels.
        Decimal dec = texto_a_decimal(T, clave.k);
        t.resultados.push_back({"Label3", celda_clave(clave)});
        t.resultados.push_back({"Label4", Celda::de_texto("Texto en decimal : " + con_cuenta(agrupar(dec.digitos, 2)))});
        digitos = std::move(dec.digitos);
    } else {
        t.resultados.push_back({"Label3", celda_clave(clave)});
        t.resultados.push_back({"Label4", Celda::de_texto("Texto en decimal : " + std::string(T))});
        // The label keeps the text as typed, but the blocks are cut by position, so the spaces
        // between groups have to go first.
        digitos = Unit_FuncionesComunes::quitar_espacios(T);
    }
    t.cabecera = cabecera();
    auto tabla = std::make_shared<TablaBloques>(clave, cifrando, std::move(digitos));
    // Handed to the trace before any row is computed; the loop below goes on filling the same
    // shared table, and an exception in it leaves the finished rows within reach.
    t.tabla = tabla;
    while (tabla->siguiente()) {
    }
    // The results, J digits each, run together.
    std::string out;
    out.reserve(tabla->filas() * static_cast<std::size_t>(clave.J));
    // The fixed width lets the digits be cut again: 855 and 49 with J = 4 become "08550049".
    for (std::size_t i = 0; i < tabla->filas(); ++i) out += rellenar_ceros(tabla->resultado(i), clave.J);
    t.resultados.push_back({"SalidaASCII", Celda::de_texto(cifrando ? decimal_a_ascii(out, clave.J) : decimal_a_letras(out, clave.k))});
    t.resultados.push_back({"SalidaDecimal", Celda::de_texto(con_cuenta(agrupar(out, clave.J)))});
    // A marked block does not come back as it was: with N = 3233 and k = 4, "4000" would return as
    // 4000 - 3233 = 767. Marking changes nothing in the results.
    for (std::size_t i = 0; i < tabla->filas(); ++i)
        if (NotasClave::bloque_no_menor(tabla->bloque(i), clave.N)) t.marcadas.push_back(i);
    NotasClave::Lineas nota = NotasClave::no_primos({{"P", clave.P}, {"Q", clave.Q}});
    // One line serves for all marked blocks, after those for P and Q.
    if (!t.marcadas.empty()) nota.push_back(NotasClave::nota_bloques(clave.N));
    if (!nota.empty()) {
        std::string texto;
        for (const std::string& l : nota) texto += (texto.empty() ? "" : "\n") + l;
        t.resultados.push_back({"NotaClave", Celda::de_texto(texto)});
    }
}

namespace {

// The old interface over the trace: the labels, then every row as text.
Salida correr(std::string_view T, const Clave& clave, bool cifrando, const Pasos& pasos) {
    traza::Traza t;
    std::size_t entregadas = 0;
    // Runs once, after trazar has ended or failed, so the caller receives the rows together and
    // not while they are being computed. The labels are sent only when both exist.
    const auto entregar = [&] {
        if (entregadas == 0 && t.resultados.size() >= 2) pasos.etiquetas(t.resultados[0].celda.texto, t.resultados[1].celda.texto);
        for (; entregadas < t.filas(); ++entregadas)
            pasos.fila({t.tabla->texto(entregadas, 0), t.tabla->texto(entregadas, 1), t.tabla->texto(entregadas, 2)});
    };
    try {
        trazar(T, clave, cifrando, t);
    } catch (...) {
        // What was reached is delivered first, and then the same exception goes on to the caller.
        entregar();
        throw;
    }
    entregar();
    // Both results exist here, because trazar adds them whenever it returns normally.
    return {t.resultado("SalidaASCII")->texto, t.resultado("SalidaDecimal")->texto};
}

} // namespace

Salida cifrar(std::string_view T, const Clave& clave, const Pasos& pasos) { return correr(T, clave, true, pasos); }

Salida descifrar(std::string_view T, const Clave& clave, const Pasos& pasos) { return correr(T, clave, false, pasos); }

} // namespace P11_RSA
