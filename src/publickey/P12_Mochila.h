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

} // namespace P12_Mochila
