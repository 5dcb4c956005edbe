// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/P12_Mochila.h"

#include "numtheory/Aritmetica.h"
#include "platform/Conversion.h"
#include "platform/Errores.h"
#include "publickey/P11_RSA.h"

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

std::int64_t modulo(std::int64_t v, std::int32_t N) { return aritmetica::resto(v, N, "N"); }

} // namespace

// Each space closes a number, so two spaces in a row pass an empty token to the conversion. A
// single space at the end adds no extra element.
vector_mochila leer_vector(std::string_view texto) {
    vector_mochila v;
    std::string token;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == ' ') {
            v.push_back(conversion::texto_a_entero(token));
            token.clear();
        } else {
            token += texto[i];
            // The last number has no space after it, so reaching the final character closes it.
            if (i + 1 == texto.size()) v.push_back(conversion::texto_a_entero(token));
        }
    }
    return v;
}

Publico vector_publico(const vector_mochila& E, std::int32_t W, std::int32_t N) {
    Publico p;
    p.A.reserve(E.size());
    for (const std::int32_t e : E) {
        // Widened before multiplying so that W * e cannot overflow; the remainder is smaller in
        // size than N and fits in 32 bits again. With W = 41 and N = 491, the elements 2, 3 and
        // 251 become 82, 123 and 471.
        p.A.push_back(static_cast<std::int32_t>(modulo(static_cast<std::int64_t>(W) * e, N)));
        p.texto += ' ' + std::to_string(p.A.back());
    }
    return p;
}

std::string byte_a_binario(unsigned char codigo, int ancho) {
    std::string bits;
    // Digits come out lowest first, so each is put in front. A code of 0 yields no digits and
    // relies on the padding below.
    for (unsigned v = codigo; v != 0; v /= 2) bits.insert(bits.begin(), static_cast<char>('0' + v % 2));
    if (ancho > 0 && bits.size() < static_cast<std::size_t>(ancho)) bits.insert(0, static_cast<std::size_t>(ancho) - bits.size(), '0');
    return bits;
}

std::string texto_a_binario(std::string_view texto, int n) {
    // An empty sequence gives n = 0, which would be a zero divisor in the padding loop.
    if (n < 1) throw std::domain_error(errores::mensaje("División por cero (la mochila no tiene elementos)."));
    std::string bits;
    bits.reserve(texto.size() * 8 + static_cast<std::size_t>(n));
    // The fixed width of 8 is what lets binario_a_texto cut the bits back into characters. One
    // character with n = 5 gives 8 bits, padded to 10.
    for (const char c : texto) bits += byte_a_binario(static_cast<unsigned char>(c), 8);
    while (bits.size() % static_cast<std::size_t>(n) != 0) bits += '0';
    return bits;
}

Suma sumar_bloque(std::string_view bloque, const vector_mochila& A, std::int32_t N, int d) {
    Suma s{{}, 0, {}};
    // Stops at the shorter of the two, so a short block simply leaves the last elements unused.
    // With 123 and 471 selected and N = 491, the sum is 594 and the cipher value "103".
    for (std::size_t i = 0; i < bloque.size() && i < A.size(); ++i) {
        if (bloque[i] != '1') continue;
        s.suma += A[i];
        if (!s.expresion.empty()) s.expresion += " + ";
        s.expresion += std::to_string(A[i]);
    }
    s.cifrado = P11_RSA::rellenar_ceros(modulo(s.suma, N), d);
    return s;
}

namespace {

template <class Seguir>
Descomposicion descomponer(std::int32_t C, std::int32_t w, std::int32_t N, const vector_mochila& E, Seguir&& seguir) {
    // Multiplying by w undoes the factor W when w is its inverse modulo N. For W = 41, N = 491 and
    // w = 12, a block of 103 gives 1236 mod 491 = 254.
    const std::int64_t Cp = modulo(static_cast<std::int64_t>(C) * w, N);
    Descomposicion r{std::to_string(Cp), std::string(E.size(), '0'), {}};
    std::int64_t acumulado = 0;
    // Goes from the last element to the first and takes each one that still fits. This finds the
    // original bits only if every element exceeds the sum of those before it. For 2 3 7 14 30 57
    // 120 251 and 254 it takes 251, then 3, giving "01000001".
    for (std::size_t i = E.size(); i-- > 0;) {
        const bool tomado = Cp >= acumulado + E[i];
        // The observer gets the total from before this element is added, and a position counted
        // from 1.
        seguir(Eleccion{i + 1, E[i], acumulado, tomado});
        if (!tomado) continue;
        acumulado += E[i];
        r.bits[i] = '1';
        // The expression is closed with the target only when the sum reaches it exactly. A target
        // of 0 with positive elements takes nothing and leaves it empty.
        r.expresion += std::to_string(E[i]) + (acumulado == Cp ? " = " + r.Cprima : std::string(" + "));
    }
    return r;
}

} // namespace

Descomposicion descomponer_bloque(std::int32_t C, std::int32_t w, std::int32_t N, const vector_mochila& E) {
    return descomponer(C, w, N, E, [](const Eleccion&) {});
}

Descomposicion descomponer_bloque(std::int32_t C, std::int32_t w, std::int32_t N, const vector_mochila& E,
                                  const std::function<void(const Eleccion&)>& seguir) {
    // An empty observer is diverted to the plain overload, since calling it would throw.
    if (!seguir) return descomponer_bloque(C, w, N, E);
    return descomponer(C, w, N, E, seguir);
}

std::uint64_t binario_a_entero(std::string_view bits) {
    std::uint64_t v = 0;
    // Anything but '1' counts as 0. More than 64 digits would push the highest ones out;
    // binario_a_texto passes at most 8.
    for (const char c : bits) v = v * 2 + (c == '1' ? 1u : 0u);
    return v;
}

Texto binario_a_texto(std::string_view bits, int d) {
    Texto t;
    for (std::size_t pos = 1; pos <= bits.size();) {
        // The last piece may have fewer than 8 bits and still gives a character: a leftover "00"
        // becomes the byte 0.
        const std::uint64_t v = binario_a_entero(P11_RSA::siguiente_bloque(bits, pos, 8));
        t.caracteres += static_cast<char>(v & 0xFFu);
        t.decimal += P11_RSA::rellenar_ceros(static_cast<std::int64_t>(v), d);
    }
    return t;
}

// Stops at a zero remainder, so when a and m share a factor the result is a coefficient and not an
// inverse.
std::int32_t inverso_modular(std::int32_t a, std::int32_t m) { return P11_RSA::inverso_extendido(a, m, true); }

std::int32_t inverso_modular(std::int32_t a, std::int32_t m, const aritmetica::SeguirEuclides& seguir) {
    return P11_RSA::inverso_extendido(a, m, true, seguir);
}

// A non-negative remainder modulo a positive N never has more digits than N, so this width holds
// every cipher value. Unlike num_digitos it has no minimum of 2: N = 7 gives 1.
int ancho(std::int32_t N) { return static_cast<int>(std::to_string(N).size()); }

Salida cifrar(std::string_view T, const vector_mochila& A, std::int32_t N, const std::function<void(const Fila&)>& fila) {
    const int n = static_cast<int>(A.size());
    const int d = ancho(N);
    if (n > 0) {
        // Rounded up, as the padding will do: 3 characters are 24 bits, and with 5 elements (24 +
        // 4) / 5 = 5 blocks. It is tested before any bits are built. An empty sequence skips this
        // and is rejected by texto_a_binario.
        const std::uint64_t bloques = (8 * std::uint64_t{T.size()} + A.size() - 1) / A.size();
        if (bloques > kMaxBloquesCifrados)
            throw std::domain_error(errores::mensaje("Demasiados bloques para cifrar: ") + std::to_string(bloques) +
                                    " bloques de " + std::to_string(n) + " bits superan " +
                                    std::to_string(kMaxBloquesCifrados) + ".");
    }
    const std::string bits = texto_a_binario(T, n);
    const std::string sufijo = " mod " + std::to_string(N) + " = ";
    std::string out;
    std::size_t posicion = 1;
    for (int i = 1; posicion <= bits.size(); ++i) {
        const std::string B = P11_RSA::siguiente_bloque(bits, posicion, n);
        const Suma s = sumar_bloque(B, A, N, d);
        out += s.cifrado;
        fila({std::to_string(i), B, B, s.expresion, std::to_string(s.suma) + sufijo + s.cifrado});
    }
    return {P11_RSA::decimal_a_ascii(out, d), P11_RSA::agrupar(out, d).texto};
}

Salida descifrar(std::string_view T, std::int32_t w, std::int32_t N, const vector_mochila& E,
                 const std::function<void(const Fila&)>& fila) {
    const int d = ancho(N);
    // An upper limit on the real count, because blanks between blocks are counted as characters:
    // "103 082" with d = 3 gives 3, although only 2 blocks are read.
    const std::uint64_t bloques = (T.size() + static_cast<std::size_t>(d) - 1) / static_cast<std::size_t>(d);
    if (bloques * E.size() > kMaxBitsDescifrados)
        throw std::domain_error(errores::mensaje("Demasiados bits para descifrar: ") + std::to_string(bloques) + " bloques de " +
                                std::to_string(E.size()) + " bits superan " + std::to_string(kMaxBitsDescifrados) + ".");
    const std::string producto = " * " + std::to_string(w) + ") mod " + std::to_string(N) + " = ";
    std::string bits;
    std::size_t posicion = 1;
    for (int i = 1; posicion <= T.size(); ++i) {
        // After d digits posicion may rest on the space that agrupar inserts between groups. The
        // skip below moves past it so that the next block starts on a digit.
        const std::string B = P11_RSA::siguiente_bloque(T, posicion, d);
        const std::int32_t C = conversion::texto_a_entero(B);
        while (posicion <= T.size() && T[posicion - 1] == ' ') ++posicion;
        const Descomposicion r = descomponer_bloque(C, w, N, E);
        bits += r.bits;
        fila({std::to_string(i), B, r.bits, r.expresion, "(" + B + producto + r.Cprima});
    }
    // Converted only once all blocks are joined, because the number of elements need not be a
    // multiple of 8 and a character's bits can span two blocks.
    const Texto t = binario_a_texto(bits, d);
    return {t.caracteres, P11_RSA::agrupar(t.decimal, d).texto};
}

} // namespace P12_Mochila
