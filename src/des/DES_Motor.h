// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DES block cipher on one 64-bit block, with the trace of every
// intermediate value a student follows by hand.
//
// Every bit vector is a bit string: a text of the characters '0' and '1', the
// leftmost character being bit 1 (the most significant). Permutations,
// exclusive or, rotations and S-box lookups all read and write such strings,
// and the strings handed out are the ones the window shows.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace DES_Motor {

// The tables of the standard, held as printed there: permutation and
// selection tables give 1-based bit positions.
extern const std::array<std::uint8_t, 64> IP;
extern const std::array<std::uint8_t, 64> IP_inversa;
extern const std::array<std::uint8_t, 48> E;
extern const std::array<std::uint8_t, 32> P;
extern const std::array<std::uint8_t, 56> PC1;
extern const std::array<std::uint8_t, 48> PC2;
extern const std::array<std::uint8_t, 16> desplazamientos;
// S1 ... S8: box, row (0-3), column (0-15).
extern const std::array<std::array<std::array<std::uint8_t, 16>, 4>, 8> S;

// 8-bit string of the character's code (0-255), most significant bit first.
std::string byte_a_binario(char c);

// byte_a_binario of every character, in order: 8 x length characters.
std::string texto_a_binario(const std::string& texto);

// The value of a bit string, most significant bit first. A string of 32 bits
// is read as a signed 32-bit pattern; a longer one throws std::domain_error.
std::int32_t binario_a_entero(const std::string& bits);

// The base-2 digits of v, padded on the left with '0' to at least `ancho`
// characters. Throws std::domain_error for a negative v.
std::string entero_a_binario(std::int32_t v, int ancho);

// The string whose i-th character is the character of s at position t[i].
// Throws std::invalid_argument when t names a position s does not have.
std::string permutar(const std::string& s, std::span<const std::uint8_t> t);

// Bitwise exclusive or, as long as a. Throws std::invalid_argument when b is
// shorter than a.
std::string xor_binario(const std::string& a, const std::string& b);

// s rotated left by n positions (n taken modulo the length).
std::string rotar_izquierda(const std::string& s, int n);

// K1 ... K16 (48 bits each) of a key of at least 64 bits; only bits 1-64 are
// read, and PC-1 never reads the lowest bit of a key byte.
using Subclaves = std::array<std::string, 16>;
Subclaves generar_subclaves(const std::string& bits_clave);

// The key schedule as it runs, for showing it step by step.
struct PasoSubclave {
    int desplazamiento;  // the left rotation of this round, 1 or 2
    std::string C, D;    // the halves after it, 28 bits each
};
struct TrazaSubclaves {
    std::string pc1;  // the 56 bits PC-1 selects; C0 and D0 are its halves
    std::array<PasoSubclave, 16> pasos;
};
// The same subkeys, with every intermediate value written into `traza`.
Subclaves generar_subclaves(const std::string& bits_clave, TrazaSubclaves& traza);

// The cipher function f(R, K): 32-bit R, 48-bit K, 32-bit result.
std::string funcion_f(const std::string& R, const std::string& K);

// The cipher function as it runs, for showing it step by step.
struct CajaS {
    std::string entrada;  // the 6 bits that enter the box
    int fila;             // first and last of them, 0-3
    int columna;          // the middle four, 0-15
    std::string salida;   // the box's entry there, 4 bits
};
struct TrazaF {
    std::string expandido;  // E(R), 48 bits
    std::string sumado;     // E(R) xor K, 48 bits
    std::array<CajaS, 8> cajas;
    std::string capa;       // the eight outputs, box 1 first, 32 bits
    std::string f;          // P of that layer: the result
};
// The same result, with every intermediate value written into `traza`.
std::string funcion_f(const std::string& R, const std::string& K, TrazaF& traza);

// S-box `caja` (0-7, S1 first): 4 rows of 16 entries, each 0-15.
using TablaCaja = std::array<std::array<std::uint8_t, 16>, 4>;
const TablaCaja& caja_s(std::size_t caja);

enum class Sentido { cifrar, descifrar };

struct Ronda {
    int etiqueta;   // index (1-16) of the subkey the round used
    std::string L;  // the new halves, 32 bits each
    std::string R;
    std::string K;  // that subkey, 48 bits
    bool operator==(const Ronda&) const = default;
};

struct Traza {
    std::string bits_texto;  // 8 bits per character of the whole text
    std::string ip;          // the block after the initial permutation
    std::string L0, R0;
    std::vector<Ronda> rondas;  // 16, in the order they ran
    std::string bits_salida;    // 64
    std::array<std::uint8_t, 8> bytes_salida;
    std::string texto_salida;  // the 8 characters of those codes
    bool operator==(const Traza&) const = default;
};

// One block: the first 8 characters of `texto` under the first 8 of `clave`.
// Both must hold at least 8 characters (std::invalid_argument otherwise, with
// a message for the student): no bit is read that is not there.
Traza des_bloque(const std::string& texto, const std::string& clave, Sentido sentido);

} // namespace DES_Motor
