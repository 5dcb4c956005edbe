// SPDX-License-Identifier: GPL-3.0-or-later
#include "classical/Dibujo05_Vigenere.h"

#include "classical/P05_Vigenere.h"

#include <string>

namespace Dibujo05_Vigenere {
namespace {

// A character's place in the alphabet from 0; A's (0) for one outside it.
int indice(char c, bool& fuera) {
    const int p = P05_Vigenere::posicion_letra(c);
    fuera = p > kLetras;
    return fuera ? 0 : p - 1;
}

} // namespace

char letra(int fila, int columna) { return P05_Vigenere::kAlfabeto[static_cast<std::size_t>((fila + columna) % kLetras)]; }

std::optional<Paso> paso(const traza::Traza& t, int paso) {
    if (!t.tabla || paso < 0) return std::nullopt;
    const auto i = static_cast<std::size_t>(paso);
    const std::string entrada = t.tabla->texto(0, 0), claves = t.tabla->texto(1, 0), salida = t.tabla->texto(2, 0);
    if (i >= entrada.size() || i >= claves.size() || i >= salida.size()) return std::nullopt;
    Paso p;
    p.entrada = entrada[i];
    p.clave = claves[i];
    p.salida = salida[i];
    p.descifrar = P05_Vigenere::descifrada(t);
    p.blanco = p.entrada == ' ';
    if (p.blanco) return p;
    p.fila = indice(p.clave, p.clave_fuera);
    const int x = indice(p.entrada, p.entrada_fuera);
    // Deciphering, the column where the row holds the cipher letter.
    p.columna = p.descifrar ? (x - p.fila + kLetras) % kLetras : x;
    return p;
}

} // namespace Dibujo05_Vigenere
