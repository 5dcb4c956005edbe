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
#include "platform/Pasos.h"
#include "platform/Traza.h"
#include "sequences/TablaMassey.h"

#include <cstdint>
#include <forward_list>
#include <memory>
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
// at most kMaxSecuencia bits (std::invalid_argument otherwise, which
// comprobar_secuencia throws alone).
void comprobar_secuencia(std::string_view sec);
Tabla algoritmo_massey(std::string_view sec);

// The next k bits the register of connection polynomial C and length L
// produces from the last L bits of the sequence; empty when k <= 0.
// Throws for k beyond Recurrencias::kMaxBits (comprobar_cuenta), and
// std::invalid_argument when C has a term beyond L or L exceeds the sequence.
std::string continuar_secuencia(std::string_view sec, std::string_view C, std::int32_t L, std::int32_t k);

// ---------------------------------------------------------------------------
// "Calcular" as a trace
// ---------------------------------------------------------------------------

// The step table as the grid shows it, under its header: trace row i is grid
// row i + 1 (row 0 the initial state, row n + 1 step n). Cells are made when
// asked for: n, L and x integers, Sn and Delta bits, T(D), C(D) and C*(D)
// polynomials with their exponents. `final`: the cells that merely repeat the
// state before their step are empty, as the finished table shows them; the
// table shown while the continuation is still to come repeats them.
class TablaTraza : public traza::Tabla {
public:
    TablaTraza(std::shared_ptr<const TablaMassey::Tabla> tabla, bool final) : tabla_(std::move(tabla)), final_(final) {}
    int columnas() const override { return TablaMassey::Tabla::kColumnas; }
    std::size_t filas() const override { return static_cast<std::size_t>(tabla_->filas()); }
    traza::Celda celda(std::size_t fila, int col) const override;
    std::string texto(std::size_t fila, int col) const override;
    std::size_t largo(std::size_t fila, int col) const override;

    // The compact table behind it, which the explanations read.
    const TablaMassey::Tabla& massey() const { return *tabla_; }
    bool final() const { return final_; }

private:
    std::int32_t fila_de(std::size_t fila) const { return static_cast<std::int32_t>(fila) + 1; }
    std::shared_ptr<const TablaMassey::Tabla> tabla_;
    bool final_;
};

// The grid's column headers.
std::vector<std::string> cabecera();

// What the window shows of a run on `sec` with `num` in the field Num (its
// text once the window has filled it in): the step table, N in Val_N, the
// register in LFSR, and with `continuacion` that continuation in SecCD and
// the finished table; without, the table as it stands before the
// continuation is made (the window shows that much when Num fails).
traza::Traza traza_calculo(std::string_view sec, std::string num, std::shared_ptr<const Tabla> tabla,
                           std::optional<std::string> continuacion);

// The checks of "Calcular", as the window makes them: an empty Sec
// (errores::kCampoVacio), a sequence the algorithm refuses, a Num that is not
// an integer, a continuation past its largest count. Throws with the
// window's message.
void comprobar(const pasos::Campos& campos);

// The trace of "Calcular" on the fields Sec and Num (an empty Num: as many
// bits as the sequence has), after the checks.
traza::Traza resolver(const pasos::Campos& campos);

} // namespace P07_Massey
