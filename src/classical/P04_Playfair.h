// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playfair cipher, in the variant of the course: doubled letters are not split
// by a filler, a lone last letter is completed with "Q", J is read as I and the
// enye as N, and a final "Q" is dropped again on deciphering.
//
// Texts and the key are Windows-1252 bytes.
#include "platform/Traza.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace P04_Playfair {

inline constexpr int kFilas = 5;
inline constexpr int kColumnas = 5;

// The 25 letters that fill the matrix after the key: A to Z without J.
inline constexpr std::string_view kAlfabeto = "ABCDEFGHIKLMNOPQRSTUVWXYZ";

// matriz[fila][columna]; row 0 is the top row, column 0 the leftmost one.
using Matriz = std::array<std::array<char, kColumnas>, kFilas>;

// One pair of letters with their positions in the matrix.
struct Par {
    char letra1 = 0;
    std::uint16_t fila1 = 0, col1 = 0;
    char letra2 = 0;
    std::uint16_t fila2 = 0, col2 = 0;
};

enum Direccion { kCifrar = 1, kDescifrar = 2 };

// The symbol as the matrix holds it: J is I and the enye is N.
char plegar(char c);

// True when the key holds neither "." nor ";".
bool clave_correcta(std::string_view clave);

// The matrix of an (upper-cased, accepted) key: the key's symbols first, each
// once, spaces skipped, J read as I and the enye as N; then the letters of
// kAlfabeto not yet placed. A key symbol that is no letter of kAlfabeto takes a
// cell like a letter and pushes the last alphabet letters out.
Matriz construir_matriz(std::string_view clave);

// Reads the symbol at the 1-based position p (after any spaces), with J read
// as I and the enye as N, and leaves p past it and past the spaces that follow.
// Nothing when only spaces remain from p on.
std::optional<char> siguiente_letra(std::string_view texto, std::size_t& p);

// Fills in the row and column of both letters of the pair.
// Throws std::domain_error (naming the symbol) when a letter is not in the matrix.
void localizar_par(const Matriz& matriz, Par& par);

// Replaces the two (located) letters by their enciphered (kCifrar) or
// deciphered (kDescifrar) counterparts.
void transformar_par(const Matriz& matriz, Par& par, int direccion);

// The cipher pairs, each followed by one space. A lone last letter is paired
// with "Q". Throws std::domain_error for a symbol that is not in the matrix.
std::string cifrar_playfair(const Matriz& matriz, std::string_view texto);

// The plain pairs, each followed by one space; when the last pair deciphers to
// a second letter "Q", only its first letter is kept. Throws std::domain_error
// for a symbol that is not in the matrix and for an odd number of symbols
// (such a text never comes out of cifrar_playfair).
std::string descifrar_playfair(const Matriz& matriz, std::string_view texto);

// The same operations, telling `observador` about every pair as it is done:
// the pair read (located), the pair it became, and whether its second letter
// is the "Q" that completes a lone last letter.
using Observador = std::function<void(const Par& leido, const Par& transformado, bool completada)>;
std::string cifrar_observado(const Matriz& matriz, std::string_view texto, const Observador& observador);
std::string descifrar_observado(const Matriz& matriz, std::string_view texto, const Observador& observador);

// The control names the trace uses: the key field and the two memos.
inline constexpr const char* kClave = "clave";
inline constexpr const char* kTextoInicial = "text_ini";
inline constexpr const char* kTextoCifrado = "text_cifrad";
inline constexpr const char* kEtiquetaMatriz = "Label5";

// The matrix as the window shows it: its entrada is the key it was built
// from; its table the 5 rows of the matrix, one Letras cell a letter; its
// result the caption "Matriz 5×5".
traza::Traza trazar_matriz(const Matriz& matriz, std::string_view clave);

// One operation with that matrix on memo `memo` (its lines joined, as the
// cipher reads them): the matrix's trace, the memo's text as read among the
// entradas (line breaks kept, for the places of its letters), and the other
// memo's new text among the results. Throws as the operation does.
traza::Traza trazar(const Matriz& matriz, std::string_view clave, std::string_view memo, bool descifrar);

// Whether the trace holds an operation, and which memo it read and wrote.
bool operada(const traza::Traza& t);
bool descifrada(const traza::Traza& t);
inline const char* memo_leido(const traza::Traza& t) { return descifrada(t) ? kTextoCifrado : kTextoInicial; }
inline const char* memo_escrito(const traza::Traza& t) { return descifrada(t) ? kTextoInicial : kTextoCifrado; }

// The matrix a trace shows; nothing when its table is no 5 x 5 matrix.
std::optional<Matriz> matriz_de(const traza::Traza& t);

} // namespace P04_Playfair
