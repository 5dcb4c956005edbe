// SPDX-License-Identifier: GPL-3.0-or-later
#include "classical/P05_Vigenere.h"

#include "platform/Errores.h"

#include <stdexcept>

namespace P05_Vigenere {
namespace {

// Shifts each letter by a key letter, round an alphabet of 27. recorrer() walks text and key for
// both directions and takes cifrar_letra() or descifrar_letra() as the step; trazar() turns its
// rows into a trace. Positions count from 1, so a remainder of 0 stands for 27.
constexpr int kLetras = 27;

char letra(int posicion) { return kAlfabeto[static_cast<std::size_t>(posicion - 1)]; }

template <class Letra>
Resultado recorrer(std::string_view texto, std::string_view clave, Letra transformar) {
    if (clave.empty()) throw std::domain_error(errores::mensaje("La clave de Vigenere no puede estar vacía."));
    Resultado r;
    r.salida.reserve(texto.size());
    for (auto& fila : r.filas) fila.reserve(texto.size());
    std::size_t p = 0;
    for (char x : texto) {
        if (x == ' ') {
            r.salida += ' ';
            for (auto& fila : r.filas) fila += ' ';
            continue;
        }
        const char k = clave[p];
        const char y = transformar(x, k);
        r.salida += y;
        r.filas[0] += x;
        r.filas[1] += k;
        r.filas[2] += y;
        // Reached only for non-spaces, so a space uses no key letter: "HO LA" under "AB" has the
        // key row "AB AB".
        p = p + 1 < clave.size() ? p + 1 : 0;
    }
    return r;
}

} // namespace

std::uint16_t posicion_letra(char x) {
    const auto i = kAlfabeto.find(x);
    // 28 leaves the same remainder as 1 when divided by 27, which is why an unknown character acts
    // as A.
    return static_cast<std::uint16_t>(i == std::string_view::npos ? kLetras + 1 : i + 1);
}

char cifrar_letra(char t, char k) {
    const int s = posicion_letra(k) - 1;
    // Z under B: 27 + 1 = 28, remainder 1, A. Y under B: remainder 0, read as 27, Z.
    const int r = (posicion_letra(t) + s) % kLetras;
    return letra(r == 0 ? kLetras : r);
}

char descifrar_letra(char c, char k) {
    const int s = posicion_letra(k) - 1;
    int d = posicion_letra(c) - s;
    // The lowest value is 1 - 27 = -26, so one addition is enough.
    if (d < 0) d += kLetras;
    d %= kLetras;
    return letra(d == 0 ? kLetras : d);
}

Resultado cifrar_vigenere(std::string_view texto, std::string_view clave) {
    return recorrer(texto, clave, cifrar_letra);
}

Resultado descifrar_vigenere(std::string_view texto, std::string_view clave) {
    return recorrer(texto, clave, descifrar_letra);
}

traza::Traza trazar(std::string_view clave, std::string_view memo, bool descifrar) {
    std::string texto(memo);
    // A line break left in would count as A and use up a key letter.
    std::erase(texto, '\n');
    Resultado r = descifrar ? descifrar_vigenere(texto, clave) : cifrar_vigenere(texto, clave);
    traza::Traza t;
    t.entradas = {{kClave, std::string(clave)}, {descifrar ? kTextoCifrado : kTextoInicial, std::string(memo)}};
    auto tabla = std::make_shared<traza::TablaCeldas>(1);
    for (auto& fila : r.filas) tabla->anadir({traza::Celda::de_letras(std::move(fila))});
    t.tabla = std::move(tabla);
    t.resultados = {{descifrar ? kTextoInicial : kTextoCifrado, traza::Celda::de_letras(std::move(r.salida))}};
    return t;
}

bool descifrada(const traza::Traza& t) { return t.resultado(kTextoInicial) != nullptr; }

} // namespace P05_Vigenere
