// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Merkle-Hellman knapsack: the public vector, the encipherment of 8-bit
// character codes in blocks of n bits, and the decipherment by the greedy
// decomposition over the private super-increasing sequence, with the step
// rows of both.
//
// Products and sums are formed exactly in 64 bits before every remainder, so
// no value wraps; every remainder truncates (its sign follows the dividend).
#include "numtheory/Aritmetica.h"
#include "platform/Traza.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace P12_Mochila {

// A sequence of numbers, element i at index i - 1. Any length.
using vector_mochila = std::vector<std::int32_t>;

// The numbers of a text separated by single spaces; a single space at the end
// is harmless. Each number goes through the integer conversion, which throws
// std::invalid_argument for an empty token (a leading space, two spaces in a
// row) or anything else it rejects.
vector_mochila leer_vector(std::string_view texto);

struct Publico {
    vector_mochila A;   // Ai = (W·Ei) mod N
    std::string texto;  // " A1 A2 ... An" (empty for an empty E)
};
// Throws std::domain_error for N = 0 when E is not empty.
Publico vector_publico(const vector_mochila& E, std::int32_t W, std::int32_t N);

// The code in binary, most significant bit first, with "0"s in front up to the width.
std::string byte_a_binario(unsigned char codigo, int ancho);

// byte_a_binario(code, 8) of every character, then "0"s up to a multiple of n.
// Throws std::domain_error for n < 1.
std::string texto_a_binario(std::string_view texto, int n);

struct Suma {
    std::string expresion;  // the Ai of the 1-bits joined by " + "
    std::int64_t suma;
    std::string cifrado;  // rellenar_ceros(suma mod N, d)
};
// Throws std::domain_error for N = 0.
Suma sumar_bloque(std::string_view bloque, const vector_mochila& A, std::int32_t N, int d);

struct Descomposicion {
    std::string Cprima;     // decimal text of (C·w) mod N
    std::string bits;       // n bits, bit i belonging to Ei
    std::string expresion;  // chosen Ei from the last to the first, " = C'" when they add up to it
};
// Throws std::domain_error for N = 0.
Descomposicion descomponer_bloque(std::int32_t C, std::int32_t w, std::int32_t N, const vector_mochila& E);

// One element tried by the decomposition: element i (from 1) of E, the sum
// taken so far before it, and whether it was taken (bit i is 1).
struct Eleccion {
    std::size_t i;
    std::int32_t Ei;
    std::int64_t acumulado;
    bool tomado;
};
// The same, handing every element tried, from the last to the first, to `seguir`.
Descomposicion descomponer_bloque(std::int32_t C, std::int32_t w, std::int32_t N, const vector_mochila& E,
                                  const std::function<void(const Eleccion&)>& seguir);

// Sum of 2^(L-i) over the positions i holding "1" (modulo 2^64).
std::uint64_t binario_a_entero(std::string_view bits);

struct Texto {
    std::string caracteres;  // one character per group of 8 bits (low 8 bits of its value)
    std::string decimal;     // rellenar_ceros(value, d) of every group
};
Texto binario_a_texto(std::string_view bits, int d);

// The inverse of a modulo m by extended Euclid, also stopping (without an
// error) when a remainder becomes 0, so for a and m not coprime it returns a
// number that is no inverse. Throws std::domain_error for a = 0.
std::int32_t inverso_modular(std::int32_t a, std::int32_t m);
// The same, handing every division to `seguir`.
std::int32_t inverso_modular(std::int32_t a, std::int32_t m, const aritmetica::SeguirEuclides& seguir);

// ---------------------------------------------------------------------------
// The exercise.

// One grid row: i, the block read, its bits, the sum or decomposition, the
// modular computation.
using Fila = std::array<std::string, 5>;

struct Salida {
    std::string ascii;    // SalidaASCII
    std::string decimal;  // SalidaDecimal: the groups of d digits
};

// Number of characters of the decimal text of N.
int ancho(std::int32_t N);

// Enciphers T with the public vector A (from E, W and N): one row per block
// of A.size() bits. Throws std::domain_error for an empty A or N = 0, and,
// before the first block, when T gives more than 2^20 blocks.
Salida cifrar(std::string_view T, const vector_mochila& A, std::int32_t N,
              const std::function<void(const Fila&)>& fila);

// Deciphers the numbers of d digits of T (spaces after a number are skipped)
// with w = w^(-1) and the private sequence E. A block the integer conversion
// rejects stops the run with std::invalid_argument. Throws std::domain_error,
// before the first block, when the blocks of T times the elements of E exceed
// 2^24 bits.
Salida descifrar(std::string_view T, std::int32_t w, std::int32_t N, const vector_mochila& E,
                 const std::function<void(const Fila&)>& fila);

// The step table of enciphering: row i is block i of the bits, n = A.size()
// of them: i + 1, the block twice (Bits), "Suma i" (the Ai of its 1-bits as
// typed summands joined by " + ") and "Calculo i" ("sum mod N = S", S with the
// digits of N). It holds the bits and one sum per block and makes each cell
// when asked.
class TablaCifrado : public traza::Tabla {
public:
    // Throws, before any row, what texto_a_binario and the bound on the
    // blocks throw.
    TablaCifrado(std::string_view T, vector_mochila A, std::int32_t N);

    int columnas() const override { return 5; }
    std::size_t filas() const override { return sumas_.size(); }
    traza::Celda celda(std::size_t fila, int col) const override;
    std::string texto(std::size_t fila, int col) const override;
    std::size_t largo(std::size_t fila, int col) const override;

    std::string_view bloque(std::size_t fila) const;
    std::int64_t suma(std::size_t fila) const { return sumas_[fila]; }
    const vector_mochila& publico() const { return A_; }
    std::int32_t N() const { return N_; }
    // The bits that come from the text (the rest are the zeros that fill the
    // last block).
    std::size_t bitsDelTexto() const { return bitsTexto_; }
    // Adds the next block's row; false when none is left.
    bool siguiente();
    // The blocks' results, d digits each, run together.
    std::string salida() const;

private:
    std::string bits_;
    vector_mochila A_;
    std::int32_t N_;
    int d_;
    std::size_t bitsTexto_;
    std::vector<std::int64_t> sumas_;
    std::string sufijo_;  // " mod N = "
};

// The step table of deciphering: row i is the i-th number of d digits of T:
// i + 1, the number as read, its bits, "Suma i" (the decomposition: typed
// summands from the last element to the first, then " = C'" as the result
// when they add up to it) and "Calculo i" ("(B * w) mod N = C'"). It holds T and
// where each number starts with its C', and makes each cell when asked.
class TablaDescifrado : public traza::Tabla {
public:
    // Throws, before any row, when the blocks times the elements exceed the
    // bound on the bits.
    TablaDescifrado(std::string T, std::int32_t w, std::int32_t N, vector_mochila E);

    int columnas() const override { return 5; }
    std::size_t filas() const override { return filas_.size(); }
    traza::Celda celda(std::size_t fila, int col) const override;
    std::string texto(std::size_t fila, int col) const override;
    std::size_t largo(std::size_t fila, int col) const override;

    std::string_view bloque(std::size_t fila) const;
    std::int32_t C(std::size_t fila) const;
    std::int64_t Cprima(std::size_t fila) const { return filas_[fila].Cp; }
    std::int32_t w() const { return w_; }
    std::int32_t N() const { return N_; }
    const vector_mochila& privada() const { return E_; }
    Descomposicion descomposicion(std::size_t fila) const;
    // Reads and deciphers the next number; false when none is left. A number
    // the integer conversion rejects throws, and adds no row.
    bool siguiente();
    // The bits of every row run together.
    std::string bits() const;

private:
    struct Fila {
        std::size_t inicio;  // of the number in T, from 0
        std::int64_t Cp;
    };
    std::string T_;
    std::int32_t w_, N_;
    vector_mochila E_;
    int d_;
    std::size_t posicion_ = 1;
    std::vector<Fila> filas_;
    std::string producto_;  // " * w) mod N = "
};

// The names of the step grid's columns.
std::vector<std::string> cabecera();

// "&Cifrar" (cifrando) or "&Descifrar" on the fields' texts, as a trace filled
// as the window fills its controls: the inputs; N and W read, then (when
// deciphering) w^(-1) as Label8; the sequence read; Vect_Ai emptied, then the
// public vector; the table, row by row; then SalidaASCII, SalidaDecimal and the
// key note (NotaClave, when it has lines). What fails throws and leaves `t` as
// far as it got. `t.tabla` is a TablaCifrado or a TablaDescifrado.
void trazar(std::string_view T, std::string_view mochila, std::string_view N, std::string_view W, bool cifrando,
            traza::Traza& t);

} // namespace P12_Mochila
