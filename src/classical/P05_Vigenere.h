// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Vigenere cipher over the 27-letter Spanish alphabet (with the enye), with
// the three trace rows that put each text letter above the key letter applied
// to it and the letter that results.
//
// Texts and the key are Windows-1252 bytes.
#include "platform/Traza.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace P05_Vigenere {

// A to Z with the enye ("\xD1") between N and O.
inline constexpr std::string_view kAlfabeto = "ABCDEFGHIJKLMN\xD1OPQRSTUVWXYZ";

// 1-based position in kAlfabeto (A = 1, Ñ = 15, Z = 27); 28 for any other character.
std::uint16_t posicion_letra(char x);

// Text letter t shifted on by the key letter k (A shifts by 0). A character
// outside the alphabet counts as A, in the text as in the key.
char cifrar_letra(char t, char k);
char descifrar_letra(char c, char k);

struct Resultado {
    std::string salida;
    // Row 0 the input, row 1 the key letters applied, row 2 the output; a
    // space of the input is a space in all three.
    std::array<std::string, 3> filas;
};

// The key repeats over the non-space characters of the text; spaces are
// copied through without using a key letter. Throws std::domain_error for an
// empty key.
Resultado cifrar_vigenere(std::string_view texto, std::string_view clave);
Resultado descifrar_vigenere(std::string_view texto, std::string_view clave);

// The control names the trace uses: the key field and the two memos.
inline constexpr const char* kClave = "clave";
inline constexpr const char* kTextoInicial = "text_ini";
inline constexpr const char* kTextoCifrado = "text_cifrad";

// One operation as the window shows it: the memo `memo` (its lines joined, as
// the cipher reads them) under `clave`, enciphered or deciphered. Its entradas
// are the key and that memo's text as read (line breaks kept, for the places
// of its letters); its table is the three trace rows, one Letras cell each;
// its one result is the other memo's new text. Throws as the operation does.
traza::Traza trazar(std::string_view clave, std::string_view memo, bool descifrar);

// Which memo a trace read and which one it wrote.
bool descifrada(const traza::Traza& t);
inline const char* memo_leido(const traza::Traza& t) { return descifrada(t) ? kTextoCifrado : kTextoInicial; }
inline const char* memo_escrito(const traza::Traza& t) { return descifrada(t) ? kTextoInicial : kTextoCifrado; }

} // namespace P05_Vigenere
