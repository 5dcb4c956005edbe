// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Berlekamp-Massey algorithm over a binary sequence: the linear complexity
// L, the connection polynomial C(D) of the shortest LFSR that generates the
// sequence, every step of the run as a row of the step table, and the
// continuation of the sequence by that register.
//
// Also the polynomial text form over GF(2) ("1+D1+D3": the constant "1", then
// "+D" and the decimal exponent of every other term, in increasing order) and
// xor_bits, owned here and read by the Geffe generator (P08_Geffe). The text
// is written by BitsEmpaquetados, from a list's exponents as from packed
// coefficients.
#include "sequences/TablaMassey.h"

#include <cstdint>
#include <forward_list>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace P07_Massey {

// ---------------------------------------------------------------------------
// Polynomials over GF(2) as lists of terms, highest exponent first, each
// exponent at most once; the empty list is the zero polynomial.
// ---------------------------------------------------------------------------
struct termino {
    std::int32_t exponente;
    std::int32_t coeficiente;  // 1 in every stored term
};
using polinomio = std::forward_list<termino>;

// P + D^e over GF(2): a term D^e already present is removed instead.
void insertar_termino(polinomio& p, std::int32_t e);
polinomio sumar_polinomios(const polinomio& a, const polinomio& b);
// Throws std::domain_error when an exponent of the product leaves 32 bits.
polinomio multiplicar_polinomios(const polinomio& a, const polinomio& b);
std::string escribir_polinomio(const polinomio& p);

// Reads the next exponent of a polynomial text from position p (1-based, in
// and out): characters are skipped up to a "D" or a "1"; "1" is the constant
// term (0). After "D" the exponent is its run of digits; a single character
// followed by anything other than "+" is taken together with that character,
// so "D1x" and "D+" fail (std::invalid_argument, from the conversion).
// Returns nothing, with p past the end, when no "D" or "1" is left.
std::optional<std::int32_t> leer_exponente(std::string_view texto, std::size_t& p);
polinomio leer_polinomio(std::string_view texto);
// Every exponent of a polynomial text, in text order (repeats included).
std::vector<std::int32_t> exponentes_de(std::string_view texto);

// "1" when exactly one of the two characters is "1", otherwise "0".
char xor_bits(char a, char b);

// The longest sequence the algorithm takes.
inline constexpr std::int64_t kMaxSecuencia = 100'000;

// The discrepancy of step n: s_n plus s_(n-k) for every term D^k of C other
// than the constant. Throws std::out_of_range when a term reaches outside the
// sequence.
char discrepancia(std::string_view sec, std::string_view C, std::int32_t n);
// The same, handing each term it adds to `termino`: its exponent k (0 for the
// constant, which brings s_n itself), the bit s_(n-k) and the sum so far.
char discrepancia(std::string_view sec, std::string_view C, std::int32_t n,
                  const std::function<void(std::int32_t k, char bit, char suma)>& termino);

// The text of C(D) + D^x * C*(D).
std::string nueva_conexion(std::string_view C, std::string_view Cs, std::int32_t x);

// The step table, held compactly (TablaMassey): row 1 holds the initial
// state, row n + 2 step n.
using Tabla = TablaMassey::Tabla;

// Runs the algorithm; the sequence must be a non-empty text of "0" and "1" of
// at most kMaxSecuencia bits (std::invalid_argument otherwise).
Tabla algoritmo_massey(std::string_view sec);

// The next k bits the register of connection polynomial C and length L
// produces from the last L bits of the sequence; empty when k <= 0.
// Throws for k beyond Recurrencias::kMaxBits (comprobar_cuenta), and
// std::invalid_argument when C has a term beyond L or L exceeds the sequence.
std::string continuar_secuencia(std::string_view sec, std::string_view C, std::int32_t L, std::int32_t k);

} // namespace P07_Massey
