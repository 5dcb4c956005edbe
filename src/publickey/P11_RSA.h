// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RSA over text: the letter code, the small text routines shared by the RSA
// and knapsack exercises, the key derivation and the block-by-block
// encipherment and decipherment with their step rows.
//
// Owned here and read by P11b_RSA_Aleat (this exercise with a random key and
// its own inverse) and P12_Mochila (the text routines and the inverse with
// its stop at a zero remainder).
//
// Texts are Windows-1252 byte strings; positions given to siguiente_bloque are
// counted from 1.
#include "numtheory/Aritmetica.h"
#include "platform/Traza.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace P11_RSA {

// The letter code: index 0 is the space, then A = 1 ... Z = 26 (no Ñ).
inline constexpr std::string_view alfabeto = " ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The code of every character that is not in the table.
inline constexpr int kCodigoAusente = 28;

// a-z become A-Z and the Spanish lower-case letters á é í ó ú ñ ü their
// capitals; every other byte is left as it is.
std::string pasar_a_mayusculas(std::string_view texto);

// Index of c in alfabeto, kCodigoAusente when absent.
int codigo_letra(char c);

struct Decimal {
    std::string digitos;  // two digits per character, then "0"s up to a multiple of k
    int bloques;          // digitos.size() / k
};
// Throws std::domain_error when k < 1.
Decimal texto_a_decimal(std::string_view texto, int k);

// The characters at positions posicion ... posicion + k - 1 that exist (shorter,
// or empty, at the end of the text); posicion then advances by k.
std::string siguiente_bloque(std::string_view texto, std::size_t& posicion, int k);

// b^e mod n by square and multiply on 64-bit values; b is not reduced before its
// first use. e = 0 gives 1. Throws std::domain_error for e < 0 (the method
// would never end) and for n = 0 when a reduction is needed.
std::int32_t potencia_modular(std::int32_t b, std::int32_t e, std::int32_t n);
// The same, handing every step of the loop to `seguir`.
std::int32_t potencia_modular(std::int32_t b, std::int32_t e, std::int32_t n, const aritmetica::SeguirPotencia& seguir);

// Extended Euclid on 64-bit values from (m, a); the running coefficient is
// increased once by m when negative and returned as 32 bits. The loop ends when
// the remainder becomes 1 (or -1, reached with a negative a or m, whose
// coefficient is negated); with parar_en_cero it also ends, after the step that
// produced it, when the remainder becomes 0 (a and m share a factor) and that
// step's coefficient is returned. A step that would divide by a zero remainder
// throws std::domain_error (there is no inverse).
std::int32_t inverso_extendido(std::int32_t a, std::int32_t m, bool parar_en_cero);
// The same, handing every division to `seguir`.
std::int32_t inverso_extendido(std::int32_t a, std::int32_t m, bool parar_en_cero, const aritmetica::SeguirEuclides& seguir);

// The inverse of a modulo m; throws std::domain_error when there is none
// (a common factor, m = 0 or a = 0).
std::int32_t inverso_modular(std::int32_t a, std::int32_t m);
std::int32_t inverso_modular(std::int32_t a, std::int32_t m, const aritmetica::SeguirEuclides& seguir);

// Number of decimal digits of N (of |N| when negative), at least 2.
int num_digitos(std::int32_t N);

// Decimal text of v with "0"s in front up to w characters.
std::string rellenar_ceros(std::int64_t v, int w);

struct Grupos {
    std::string texto;  // a space after every g-th character except the last
    int grupos;         // spaces inserted + 1
};
// Throws std::domain_error when g < 1.
Grupos agrupar(std::string_view texto, int g);

// The text cut into groups of g digits (the last may be shorter); each group,
// read by the integer conversion, gives the character of its low 8 bits.
// decimal_a_letras gives alfabeto[b] for a low byte b <= 26 and "@" otherwise.
// Both throw std::domain_error when g < 1 and std::invalid_argument for a
// group the conversion rejects.
std::string decimal_a_ascii(std::string_view digitos, int g);
std::string decimal_a_letras(std::string_view digitos, int g);

// ---------------------------------------------------------------------------
// The exercise: key, encipherment and decipherment.

struct Clave {
    std::int32_t P, Q, E;
    std::int32_t N, phi, D;
    int J;  // num_digitos(N)
    int k;  // block size: J, or J - 1
    bool jMenos1;
};

using Inverso = std::int32_t (*)(std::int32_t, std::int32_t);

// N = P·Q, Ø(N) = (P-1)·(Q-1), D = inverso(E, Ø(N)), J and k.
// Throws std::domain_error, before anything else is computed, for E < 0 and
// for an N or Ø(N) outside the signed 32-bit range; and whatever `inverso`
// throws.
Clave derivar_clave(std::int32_t E, std::int32_t P, std::int32_t Q, bool jMenos1, Inverso inverso = inverso_modular);

// The key line: "N = .. D = ..  Ø(N) = ..  Clave = (E,N)  J = k" (Ø as the
// Windows-1252 byte), as a sentence whose numbers are typed (N the modulus, E
// and D exponents, Ø(N) and k values), and as its text.
traza::Celda celda_clave(const Clave& clave);
std::string linea_clave(const Clave& clave);

// The step table of enciphering (exponent E) or deciphering (exponent D):
// row i is block i of the digits, k of them (the last block may be shorter):
// i + 1, the block, and "B^x (mod N) = R" with R written with J digits, a
// sentence whose base, exponent, modulus and result are typed. It holds the
// digits and one result per block, and makes each cell when asked.
class TablaBloques : public traza::Tabla {
public:
    TablaBloques(const Clave& clave, bool cifrando, std::string digitos);

    int columnas() const override { return 3; }
    std::size_t filas() const override { return resultados_.size(); }
    traza::Celda celda(std::size_t fila, int col) const override;
    std::string texto(std::size_t fila, int col) const override;
    std::size_t largo(std::size_t fila, int col) const override;

    const Clave& clave() const { return clave_; }
    bool cifrando() const { return cifrando_; }
    std::int32_t exponente() const { return cifrando_ ? clave_.E : clave_.D; }
    // The digits of block `fila`, and their value.
    std::string_view bloque(std::size_t fila) const;
    std::int32_t valor(std::size_t fila) const;
    std::int32_t resultado(std::size_t fila) const { return resultados_[fila]; }

    // Raises the next block and adds its row; false when no block is left. A
    // block the integer conversion or the power rejects throws, and adds no row.
    bool siguiente();

private:
    Clave clave_;
    bool cifrando_;
    std::string digitos_;
    std::vector<std::int32_t> resultados_;
    std::string sufijo_;  // "^x (mod N) = "
};

// The names of the step grid's columns.
std::vector<std::string> cabecera();

// "&Cifrar" (cifrando) or "&Descifrar" on T (already upper-cased) with this
// key, as a trace filled as the window fills its controls: first the key line
// (Label3) and the text in decimal (Label4) in `resultados`, then one table row
// per block, then the outputs (SalidaASCII, SalidaDecimal) and the rows whose
// block is not smaller than N (`marcadas`). A failing block throws and leaves
// `t` with the rows before it and no outputs. `t.tabla` is a TablaBloques.
void trazar(std::string_view T, const Clave& clave, bool cifrando, traza::Traza& t);

// One grid row: i, the block read, the modular power written out.
using Fila = std::array<std::string, 3>;

struct Pasos {
    // Called once, after the key and the text in decimal are known and before
    // the first block: the key line and the "Texto en decimal : " line.
    std::function<void(const std::string& linea_clave, const std::string& linea_decimal)> etiquetas;
    // Called for every block as soon as it is computed.
    std::function<void(const Fila&)> fila;
};

struct Salida {
    std::string ascii;    // SalidaASCII
    std::string decimal;  // SalidaDecimal: the groups and "   (count)"
};

// Enciphers T (already upper-cased) block by block. A failing block stops the
// run with the exception of potencia_modular or of the integer conversion,
// after the rows before it were handed out.
Salida cifrar(std::string_view T, const Clave& clave, const Pasos& pasos);

// Deciphers the digit sequence T (its blanks are dropped first).
Salida descifrar(std::string_view T, const Clave& clave, const Pasos& pasos);

} // namespace P11_RSA
