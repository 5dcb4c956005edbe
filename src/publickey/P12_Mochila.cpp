// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/P12_Mochila.h"

#include "numtheory/Aritmetica.h"
#include "platform/Conversion.h"
#include "platform/Errores.h"
#include "publickey/NotasClave.h"
#include "publickey/P11_RSA.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace P12_Mochila {
namespace {

// Every deciphered block gives one bit per element of the sequence, so a long
// sequence together with a long text would fill the memory (and the grid)
// with blocks times elements bits: that product is bounded.
constexpr std::uint64_t kMaxBitsDescifrados = std::uint64_t{1} << 24;
// Every enciphered block is a grid row: a text of a million characters gives a
// million rows with 8 elements, but eight million with one, which would take
// seconds and over a gigabyte. The count of rows is bounded.
constexpr std::uint64_t kMaxBloquesCifrados = std::uint64_t{1} << 20;

// Widening v to 64 bits lets callers pass whole products and sums. A zero N throws
// std::domain_error here, so the callers below make no check of their own. The remainder keeps the
// sign of v.
std::int64_t modulo(std::int64_t v, std::int32_t N) { return aritmetica::resto(v, N, "N"); }

} // namespace

// A number is closed by the space after it or by the end of the text. An empty text gives an empty
// vector without an error.
vector_mochila leer_vector(std::string_view texto) {
    vector_mochila v;
    std::string token;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == ' ') {
            // A second space in a row reaches this point with an empty token, which the conversion
            // rejects. In "2 7 " the last space closes the 7 and nothing remains to be read.
            v.push_back(conversion::texto_a_entero(token));
            token.clear();
        } else {
            token += texto[i];
            // The last number has no space after it, so it must be stored when its final character
            // is added.
            if (i + 1 == texto.size()) v.push_back(conversion::texto_a_entero(token));
        }
    }
    return v;
}

// With W = 31, N = 105 and E = {2, 7} the products are 62 and 217, so A = {62, 7} and the text is
// " 62 7".
Publico vector_publico(const vector_mochila& E, std::int32_t W, std::int32_t N) {
    Publico p;
    p.A.reserve(E.size());
    for (const std::int32_t e : E) {
        // W is widened before multiplying because a 32-bit product could overflow. The remainder
        // is smaller in magnitude than N, so it fits in 32 bits again.
        p.A.push_back(static_cast<std::int32_t>(modulo(static_cast<std::int64_t>(W) * e, N)));
        p.texto += ' ' + std::to_string(p.A.back());
    }
    return p;
}

std::string byte_a_binario(unsigned char codigo, int ancho) {
    std::string bits;
    // Division by 2 yields the lowest bit first, so bits are inserted at the front. Code 0 yields
    // no digit at all here.
    for (unsigned v = codigo; v != 0; v /= 2) bits.insert(bits.begin(), static_cast<char>('0' + v % 2));
    // The width only pads and does not cut: code 5 with width 8 gives "00000101", code 200 with
    // width 4 keeps its 8 digits.
    if (ancho > 0 && bits.size() < static_cast<std::size_t>(ancho)) bits.insert(0, static_cast<std::size_t>(ancho) - bits.size(), '0');
    return bits;
}

std::string texto_a_binario(std::string_view texto, int n) {
    // This must come before the loop below, which takes a remainder by n.
    if (n < 1) throw std::domain_error(errores::mensaje("División por cero (la mochila no tiene elementos)."));
    std::string bits;
    bits.reserve(texto.size() * 8 + static_cast<std::size_t>(n));
    // Eight bits per character, leading zeros included, let binario_a_texto cut the text back by
    // position. For "A" (01000001) and n = 6, four zeros are then added, giving the blocks 010000
    // and 010000.
    for (const char c : texto) bits += byte_a_binario(static_cast<unsigned char>(c), 8);
    while (bits.size() % static_cast<std::size_t>(n) != 0) bits += '0';
    return bits;
}

namespace {

// Hands every Ai a block's 1-bits choose to f, in element order.
template <class F>
void elegidos(std::string_view bloque, const vector_mochila& A, F f) {
    // The shorter of block and vector ends the loop, so a short block simply chooses nothing from
    // the remaining elements.
    for (std::size_t i = 0; i < bloque.size() && i < A.size(); ++i)
        if (bloque[i] == '1') f(A[i]);
}

// The sum stays unreduced in 64 bits, since the step rows show it before its remainder. A block
// without 1-bits gives 0.
std::int64_t suma_de(std::string_view bloque, const vector_mochila& A) {
    std::int64_t suma = 0;
    elegidos(bloque, A, [&suma](std::int32_t a) { suma += a; });
    return suma;
}

// It walks the same elements as suma_de, so the text and the sum agree. A block without 1-bits
// gives an empty text.
std::string expresion_de(std::string_view bloque, const vector_mochila& A) {
    std::string e;
    elegidos(bloque, A, [&e](std::int32_t a) { e += (e.empty() ? "" : " + ") + std::to_string(a); });
    return e;
}

// A minus sign counts as a character, as the lengths of the cells require.
std::size_t cifras(std::int64_t v) { return std::to_string(v).size(); }

} // namespace

Suma sumar_bloque(std::string_view bloque, const vector_mochila& A, std::int32_t N, int d) {
    Suma s{expresion_de(bloque, A), suma_de(bloque, A), {}};
    // For A = {62, 7}, N = 105, d = 3 and the block "11", the sum 69 becomes "069".
    s.cifrado = P11_RSA::rellenar_ceros(modulo(s.suma, N), d);
    return s;
}

namespace {

// The greedy decomposition of C' over E.
template <class Seguir>
Descomposicion descomponer_Cp(std::int64_t Cp, const vector_mochila& E, Seguir&& seguir) {
    // This recovers the bits when E is super-increasing: an element that fits must be taken,
    // because all the smaller ones together cannot replace it. With E = {2, 3, 7, 14} and C' = 16
    // it takes 14, passes over 7 and 3 and takes 2, giving bits "1001" and "14 + 2 = 16".
    Descomposicion r{std::to_string(Cp), std::string(E.size(), '0'), {}};
    std::int64_t acumulado = 0;
    // The index is tested before it is decremented, so the unsigned i covers the last element down
    // to 0 and an empty E skips the loop.
    for (std::size_t i = E.size(); i-- > 0;) {
        const bool tomado = Cp >= acumulado + E[i];
        // The call comes before the sum is updated, so the callback receives the total without
        // this element.
        seguir(Eleccion{i + 1, E[i], acumulado, tomado});
        if (!tomado) continue;
        acumulado += E[i];
        r.bits[i] = '1';
        // The closing " = C'" appears when this element completes the sum; otherwise a " + " is
        // left for the next one.
        r.expresion += std::to_string(E[i]) + (acumulado == Cp ? " = " + r.Cprima : std::string(" + "));
    }
    return r;
}

// It undoes the multiplication by W, then decomposes. With C = 69, w = 61 and N = 105, 4209 mod
// 105 = 9, which is 7 + 2 in the private sequence {2, 7}.
template <class Seguir>
Descomposicion descomponer(std::int32_t C, std::int32_t w, std::int32_t N, const vector_mochila& E, Seguir&& seguir) {
    return descomponer_Cp(modulo(static_cast<std::int64_t>(C) * w, N), E, seguir);
}

} // namespace

Descomposicion descomponer_bloque(std::int32_t C, std::int32_t w, std::int32_t N, const vector_mochila& E) {
    return descomponer(C, w, N, E, [](const Eleccion&) {});
}

Descomposicion descomponer_bloque(std::int32_t C, std::int32_t w, std::int32_t N, const vector_mochila& E,
                                  const std::function<void(const Eleccion&)>& seguir) {
    // Calling an empty std::function would throw, so that case goes to the overload without a
    // callback.
    if (!seguir) return descomponer_bloque(C, w, N, E);
    return descomponer(C, w, N, E, seguir);
}

std::uint64_t binario_a_entero(std::string_view bits) {
    std::uint64_t v = 0;
    // A character other than '1' counts as a 0 bit. "101" runs through 1, 2 and 5.
    for (const char c : bits) v = v * 2 + (c == '1' ? 1u : 0u);
    return v;
}

Texto binario_a_texto(std::string_view bits, int d) {
    Texto t;
    // Positions count from 1 and siguiente_bloque advances pos by 8, which is what ends the loop.
    for (std::size_t pos = 1; pos <= bits.size();) {
        // A last group of fewer than 8 bits is read as a number of its own. The 12 bits
        // 010000010000 give 65 and then 0 from "0000", so with d = 3 the decimal text is "065000"
        // and a zero character follows the "A".
        const std::uint64_t v = binario_a_entero(P11_RSA::siguiente_bloque(bits, pos, 8));
        t.caracteres += static_cast<char>(v & 0xFFu);
        t.decimal += P11_RSA::rellenar_ceros(static_cast<std::int64_t>(v), d);
    }
    return t;
}

// With true, a common factor of a and m yields a number instead of an exception, and deciphering
// carries on with it.
std::int32_t inverso_modular(std::int32_t a, std::int32_t m) { return P11_RSA::inverso_extendido(a, m, true); }

std::int32_t inverso_modular(std::int32_t a, std::int32_t m, const aritmetica::SeguirEuclides& seguir) {
    return P11_RSA::inverso_extendido(a, m, true, seguir);
}

// Unlike P11_RSA::num_digitos, this has no minimum of 2 and counts a minus sign. Enciphering and
// deciphering both take their block width from here, so a change must serve both.
int ancho(std::int32_t N) { return static_cast<int>(std::to_string(N).size()); }

namespace {

// The bounds on the work of one click.
void acotar_cifrado(std::string_view T, std::size_t n) {
    // An empty sequence is left for texto_a_binario to report, and the division below is avoided.
    if (n == 0) return;
    // Rounded up, because a partial block is filled with zeros: one character with n = 6 makes (8
    // + 5) / 6 = 2 blocks.
    const std::uint64_t bloques = (8 * std::uint64_t{T.size()} + n - 1) / n;
    if (bloques > kMaxBloquesCifrados)
        throw std::domain_error(errores::mensaje("Demasiados bloques para cifrar: ") + std::to_string(bloques) + " bloques de " +
                                std::to_string(n) + " bits superan " + std::to_string(kMaxBloquesCifrados) + ".");
}

void acotar_descifrado(std::string_view T, int d, std::size_t n) {
    // An upper bound, since spaces are counted as if they were digits: "007 062" with d = 3 counts
    // as 3 blocks but gives 2 rows. The divisor d comes from ancho, which is at least 1.
    const std::uint64_t bloques = (T.size() + static_cast<std::size_t>(d) - 1) / static_cast<std::size_t>(d);
    if (bloques * n > kMaxBitsDescifrados)
        throw std::domain_error(errores::mensaje("Demasiados bits para descifrar: ") + std::to_string(bloques) + " bloques de " +
                                std::to_string(n) + " bits superan " + std::to_string(kMaxBitsDescifrados) + ".");
}

using traza::Celda;
using traza::Parte;
using traza::Rol;

Celda indice(std::size_t fila) { return Celda::de_entero(static_cast<std::int64_t>(fila) + 1); }

} // namespace

// A is moved into A_, so the body must read A_ and not the parameter.
TablaCifrado::TablaCifrado(std::string_view T, vector_mochila A, std::int32_t N)
    : A_(std::move(A)), N_(N), d_(ancho(N)), bitsTexto_(8 * T.size()) {
    // The bound is checked before the bits are built, so an oversized text is refused without
    // allocating them.
    acotar_cifrado(T, A_.size());
    bits_ = texto_a_binario(T, static_cast<int>(A_.size()));
    // texto_a_binario has already thrown for an empty vector, so this division has a nonzero
    // divisor and no remainder.
    sumas_.reserve(bits_.size() / A_.size());
    sufijo_ = " mod " + std::to_string(N_) + " = ";
}

// The view points into bits_ and lasts as long as the table. A row past the end gives an empty
// view, where substr could throw.
std::string_view TablaCifrado::bloque(std::size_t fila) const {
    const std::size_t n = A_.size();
    return fila * n < bits_.size() ? std::string_view(bits_).substr(fila * n, n) : std::string_view();
}

bool TablaCifrado::siguiente() {
    // The number of rows made so far is also the index of the next block, so no separate position
    // is kept.
    const std::size_t i = sumas_.size();
    if (i * A_.size() >= bits_.size()) return false;
    const std::int64_t s = suma_de(bloque(i), A_);
    modulo(s, N_);  // N = 0 stops here, before the row
    // The unreduced sum is stored; salida and the cells take its remainder again when they need
    // it.
    sumas_.push_back(s);
    return true;
}

std::string TablaCifrado::salida() const {
    std::string out;
    out.reserve(sumas_.size() * static_cast<std::size_t>(d_));
    // The fixed width lets the deciphering table cut the numbers apart without separators: with N
    // = 105, results 69 and 7 give "069007".
    for (const std::int64_t s : sumas_) out += P11_RSA::rellenar_ceros(modulo(s, N_), d_);
    return out;
}

traza::Celda TablaCifrado::celda(std::size_t fila, int col) const {
    if (fila >= filas()) return {};
    switch (col) {
    case 0: return indice(fila);
    case 1:
    case 2: return Celda::de_bits(std::string(bloque(fila)));
    case 3: {
        std::vector<Parte> partes;
        elegidos(bloque(fila), A_, [&partes](std::int32_t a) {
            // The separator goes before a summand unless it is the first, so none trails at the
            // end.
            if (!partes.empty()) partes.push_back(Parte::palabras(" + "));
            partes.push_back(Parte::numero(Rol::Sumando, a));
        });
        return Celda::de_frase(std::move(partes));
    }
    case 4: {
        const std::int64_t r = modulo(sumas_[fila], N_);
        // The result carries both its value and its zero-padded text, to read the same as in
        // salida.
        return Celda::de_frase({Parte::numero(Rol::Valor, sumas_[fila]), Parte::palabras(" mod "), Parte::numero(Rol::Modulo, N_),
                                Parte::palabras(" = "), Parte::numero(Rol::Resultado, r, P11_RSA::rellenar_ceros(r, d_))});
    }
    default: return {};
    }
}

// The text here, the parts in celda and the count in largo describe the same cell, so a change to
// one must be made in the others.
std::string TablaCifrado::texto(std::size_t fila, int col) const {
    if (fila >= filas()) return {};
    switch (col) {
    case 0: return std::to_string(fila + 1);
    case 1:
    case 2: return std::string(bloque(fila));
    case 3: return expresion_de(bloque(fila), A_);
    case 4: return std::to_string(sumas_[fila]) + sufijo_ + P11_RSA::rellenar_ceros(modulo(sumas_[fila], N_), d_);
    default: return {};
    }
}

// Lengths are counted without building the row's full text.
std::size_t TablaCifrado::largo(std::size_t fila, int col) const {
    if (fila >= filas()) return 0;
    switch (col) {
    case 0: return cifras(static_cast<std::int64_t>(fila) + 1);
    case 1:
    case 2: return bloque(fila).size();
    case 3: {
        std::size_t n = 0;
        // The 3 is the length of " + ", added once n is nonzero, that is, from the second summand
        // on: 62 and 7 give 2 + 3 + 1 = 6.
        elegidos(bloque(fila), A_, [&n](std::int32_t a) { n += (n ? 3 : 0) + cifras(a); });
        return n;
    }
    case 4: {
        // rellenar_ceros pads the whole text, a sign included, to d characters.
        const std::size_t r = std::max(cifras(modulo(sumas_[fila], N_)), static_cast<std::size_t>(d_));
        // "217 mod 105 = 007" is 3 + 11 + 3 = 17 characters.
        return cifras(sumas_[fila]) + sufijo_.size() + r;
    }
    default: return 0;
    }
}

TablaDescifrado::TablaDescifrado(std::string T, std::int32_t w, std::int32_t N, vector_mochila E)
    : T_(std::move(T)), w_(w), N_(N), E_(std::move(E)), d_(ancho(N)) {
    // The bound needs d_ and E_, which the initializers have already set; T and E themselves have
    // been moved from.
    acotar_descifrado(T_, d_, E_.size());
    producto_ = " * " + std::to_string(w_) + ") mod " + std::to_string(N_) + " = ";
}

// The row must exist; celda, texto and largo check that before calling. substr shortens the last
// number when T ends early.
std::string_view TablaDescifrado::bloque(std::size_t fila) const {
    return std::string_view(T_).substr(filas_[fila].inicio, static_cast<std::size_t>(d_));
}

// Converted again from T_ on demand; siguiente accepted the same characters before adding the row.
std::int32_t TablaDescifrado::C(std::size_t fila) const { return conversion::texto_a_entero(bloque(fila)); }

bool TablaDescifrado::siguiente() {
    if (posicion_ > T_.size()) return false;
    // Work goes on in a copy, so a number that throws leaves posicion_ and the rows as they were.
    std::size_t p = posicion_;
    // posicion_ counts from 1 while inicio counts from 0. In "007 062" with d = 3 the first number
    // starts at 0, p moves to 4 and past the space to 5, and the second starts at 4.
    const std::size_t inicio = p - 1;
    const std::int32_t C = conversion::texto_a_entero(P11_RSA::siguiente_bloque(T_, p, d_));
    while (p <= T_.size() && T_[p - 1] == ' ') ++p;
    filas_.push_back({inicio, modulo(static_cast<std::int64_t>(C) * w_, N_)});
    posicion_ = p;
    return true;
}

// The decomposition is not stored but repeated from C' at each request, so a row holds just two
// numbers.
Descomposicion TablaDescifrado::descomposicion(std::size_t fila) const {
    return descomponer_Cp(filas_[fila].Cp, E_, [](const Eleccion&) {});
}

// Every row adds one bit per element of E, so the character boundaries need not coincide with the
// rows.
std::string TablaDescifrado::bits() const {
    std::string bits;
    bits.reserve(filas_.size() * E_.size());
    for (std::size_t i = 0; i < filas_.size(); ++i) bits += descomposicion(i).bits;
    return bits;
}

traza::Celda TablaDescifrado::celda(std::size_t fila, int col) const {
    if (fila >= filas()) return {};
    const std::int64_t Cp = filas_[fila].Cp;
    switch (col) {
    case 0: return indice(fila);
    case 1: return Celda::de_entero(C(fila), std::string(bloque(fila)));
    case 2: return Celda::de_bits(descomposicion(fila).bits);
    case 3: {
        std::vector<Parte> partes;
        std::int64_t acumulado = 0;
        descomponer_Cp(Cp, E_, [&](const Eleccion& e) {
            if (!e.tomado) return;
            // The running total is kept again here because the callback's own total leaves out the
            // current element, and the choice between " + " and " = " needs it included.
            acumulado += e.Ei;
            partes.push_back(Parte::numero(Rol::Sumando, e.Ei));
            if (acumulado != Cp) {
                partes.push_back(Parte::palabras(" + "));
                return;
            }
            partes.push_back(Parte::palabras(" = "));
            partes.push_back(Parte::numero(Rol::Resultado, Cp));
        });
        return Celda::de_frase(std::move(partes));
    }
    case 4:
        return Celda::de_frase({Parte::palabras("("), Parte::numero(Rol::Valor, C(fila), std::string(bloque(fila))),
                                Parte::palabras(" * "), Parte::numero(Rol::Valor, w_), Parte::palabras(") mod "),
                                Parte::numero(Rol::Modulo, N_), Parte::palabras(" = "), Parte::numero(Rol::Resultado, Cp)});
    default: return {};
    }
}

std::string TablaDescifrado::texto(std::size_t fila, int col) const {
    if (fila >= filas()) return {};
    switch (col) {
    case 0: return std::to_string(fila + 1);
    case 1: return std::string(bloque(fila));
    case 2: return descomposicion(fila).bits;
    case 3: return descomposicion(fila).expresion;
    case 4: return "(" + std::string(bloque(fila)) + producto_ + std::to_string(filas_[fila].Cp);
    default: return {};
    }
}

std::size_t TablaDescifrado::largo(std::size_t fila, int col) const {
    if (fila >= filas()) return 0;
    switch (col) {
    case 0: return cifras(static_cast<std::int64_t>(fila) + 1);
    case 1: return bloque(fila).size();
    // There is one bit character per element, so the length is known without decomposing.
    case 2: return E_.size();
    case 3: return descomposicion(fila).expresion.size();
    // The leading 1 is the opening parenthesis, which producto_ does not contain.
    case 4: return 1 + bloque(fila).size() + producto_.size() + cifras(filas_[fila].Cp);
    default: return 0;
    }
}

// The order must follow the column numbers 0 to 4 used by celda, texto and largo.
std::vector<std::string> cabecera() { return {"i", "Letra i", "Secuencia binaria i", "Suma i", "Calculo i"}; }

namespace {

// Hands every row of the table to `fila` as text.
void entregar(const traza::Tabla& t, const std::function<void(const Fila&)>& fila) {
    for (std::size_t i = 0; i < t.filas(); ++i) fila({t.texto(i, 0), t.texto(i, 1), t.texto(i, 2), t.texto(i, 3), t.texto(i, 4)});
}

// Runs the table to its end; the rows made before a failure are handed out too.
template <class Tabla>
void recorrer(Tabla& tabla, const std::function<void(const Fila&)>& fila) {
    try {
        // The body is empty because siguiente itself adds the row.
        while (tabla.siguiente()) {
        }
    } catch (...) {
        // Rows reach the callback after the run has ended, even when it failed; the same exception
        // then continues to the caller.
        if (fila) entregar(tabla, fila);
        throw;
    }
    if (fila) entregar(tabla, fila);
}

} // namespace

Salida cifrar(std::string_view T, const vector_mochila& A, std::int32_t N, const std::function<void(const Fila&)>& fila) {
    TablaCifrado tabla(T, A, N);
    recorrer(tabla, fila);
    const int d = ancho(N);
    const std::string out = tabla.salida();
    // The character form keeps the low 8 bits of each number, so 321 appears as code 65. The
    // decimal form keeps the whole number and is the one that can be deciphered.
    return {P11_RSA::decimal_a_ascii(out, d), P11_RSA::agrupar(out, d).texto};
}

Salida descifrar(std::string_view T, std::int32_t w, std::int32_t N, const vector_mochila& E,
                 const std::function<void(const Fila&)>& fila) {
    TablaDescifrado tabla(std::string(T), w, N, E);
    recorrer(tabla, fila);
    const int d = ancho(N);
    // The bits of all rows are joined before being cut by eights, since a character may span two
    // blocks.
    const Texto t = binario_a_texto(tabla.bits(), d);
    return {t.caracteres, P11_RSA::agrupar(t.decimal, d).texto};
}

void trazar(std::string_view T, std::string_view mochila, std::string_view N_texto, std::string_view W_texto, bool cifrando,
            traza::Traza& t) {
    // Inputs and column names are stored before anything is converted, so they remain in the trace
    // when a field is rejected.
    t.entradas = {{"Txt_cifr_descifr", std::string(T)}, {"Mochila", std::string(mochila)}, {"N", std::string(N_texto)},
                  {"W", std::string(W_texto)}};
    t.cabecera = cabecera();
    const std::int32_t N = conversion::texto_a_entero(N_texto);
    const std::int32_t W = conversion::texto_a_entero(W_texto);
    std::int32_t w = 0;
    if (!cifrando) {
        w = inverso_modular(W, N);
        t.resultados.push_back({"Label8", Celda::de_frase({Parte::palabras("w^(-1) = "), Parte::numero(Rol::Valor, w)})});
    }
    const vector_mochila E = leer_vector(mochila);
    // The entry is added empty first, so a failure in vector_publico leaves it present and blank.
    // The back() below relies on no other result being added in between.
    t.resultados.push_back({"Vect_Ai", Celda::de_texto("")});
    Publico publico = vector_publico(E, W, N);
    t.resultados.back().celda = Celda::de_texto(std::move(publico.texto));
    const int d = ancho(N);
    std::string out, ascii;
    if (cifrando) {
        // publico.A is given away here and must not be read afterwards.
        auto tabla = std::make_shared<TablaCifrado>(T, std::move(publico.A), N);
        // The trace shares the table before any row exists, so the rows made before a failure stay
        // visible.
        t.tabla = tabla;
        while (tabla->siguiente()) {
        }
        out = tabla->salida();
        ascii = P11_RSA::decimal_a_ascii(out, d);
    } else {
        // E is copied, not moved, because the key notes below still read it.
        auto tabla = std::make_shared<TablaDescifrado>(std::string(T), w, N, E);
        t.tabla = tabla;
        while (tabla->siguiente()) {
        }
        Texto texto = binario_a_texto(tabla->bits(), d);
        out = std::move(texto.decimal);
        ascii = std::move(texto.caracteres);
    }
    t.resultados.push_back({"SalidaASCII", Celda::de_texto(std::move(ascii))});
    t.resultados.push_back({"SalidaDecimal", Celda::de_texto(P11_RSA::agrupar(out, d).texto)});
    std::string nota;
    // The lines are joined with line breaks between them, and an empty note adds no entry.
    for (const std::string& l : NotasClave::notas_mochila(E, N, W)) nota += (nota.empty() ? "" : "\n") + l;
    if (!nota.empty()) t.resultados.push_back({"NotaClave", Celda::de_texto(std::move(nota))});
}

} // namespace P12_Mochila
