// SPDX-License-Identifier: GPL-3.0-or-later
#include "classical/P04_Playfair.h"

#include "platform/CodePage1252.h"
#include "platform/Errores.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace P04_Playfair {
namespace {

// Builds the 5 by 5 key matrix and passes a text through it two letters at a time, in either
// direction. transformar_texto() drives the work: siguiente_letra() reads each letter,
// localizar_par() finds the pair and transformar_par() replaces it. The Par carries the positions
// between the last two, so locating must come first. The matrix is passed in on each call and no
// state is kept between calls. The trace functions wrap the same operations and can read the
// matrix back.
constexpr char kEnie = '\xD1';  // "Ñ"

[[noreturn]] void fuera_de_matriz(char simbolo) {
    throw std::domain_error(errores::mensaje("El símbolo '") + cp1252::a_utf8(std::string(1, simbolo)) +
                            "' no está en la matriz: el texto solo puede tener sus letras y espacios.");
}

// Column or row one step on in the given direction, wrapping round.
std::uint16_t paso(std::uint16_t valor, int cuenta, int direccion) {
    // With cuenta = 5, enciphering takes 3 to 4 and 4 to 0, and deciphering takes 0 to 4.
    if (direccion == kCifrar) return static_cast<std::uint16_t>(valor + 1 == cuenta ? 0 : valor + 1);
    return static_cast<std::uint16_t>(valor == 0 ? cuenta - 1 : valor - 1);
}

// Needed for 'Q', which a key with enough other symbols can push out of the matrix.
bool esta_en(const Matriz& matriz, char c) {
    for (const auto& fila : matriz)
        for (char celda : fila)
            if (celda == c) return true;
    return false;
}

// 1-based; for an empty or all-space text it gives size() + 1, so the caller's loop never starts.
std::size_t primera_no_blanco(std::string_view texto) {
    std::size_t p = 1;
    while (p <= texto.size() && texto[p - 1] == ' ') ++p;
    return p;
}

} // namespace

char plegar(char c) {
    if (c == 'J') return 'I';
    if (c == kEnie) return 'N';
    return c;
}

bool clave_correcta(std::string_view clave) { return clave.find_first_of(".;") == std::string_view::npos; }

Matriz construir_matriz(std::string_view clave) {
    Matriz matriz{};
    bool usado[256] = {};
    int celda = 0;
    auto colocar = [&](char c) {
        // Bytes above 127, such as a Windows-1252 accented letter, may be negative as char; the
        // cast keeps the index within 0 to 255.
        auto& u = usado[static_cast<unsigned char>(c)];
        if (u) return;
        u = true;
        // Filled row by row: celda 7 is row 1, column 2.
        matriz[celda / kColumnas][celda % kColumnas] = c;
        ++celda;
    };
    for (char c : clave) {
        // Tested before placing, because a key can hold more than 25 different symbols and the
        // next one would fall outside the matrix.
        if (celda == kFilas * kColumnas) break;
        if (c != ' ') colocar(plegar(c));
    }
    // The alphabet has 25 different letters, enough to fill what the key left, even when the key
    // is empty. "JOTA" gives I, O, T, A and then B, C, D.
    for (char c : kAlfabeto) {
        if (celda == kFilas * kColumnas) break;
        colocar(c);
    }
    return matriz;
}

std::optional<char> siguiente_letra(std::string_view texto, std::size_t& p) {
    while (p <= texto.size() && texto[p - 1] == ' ') ++p;
    if (p > texto.size()) return std::nullopt;
    const char c = plegar(texto[p - 1]);
    ++p;
    while (p <= texto.size() && texto[p - 1] == ' ') ++p;
    // p now stands on a letter or past the end, which lets transformar_texto() recognise the last
    // pair even when spaces follow it.
    return c;
}

void localizar_par(const Matriz& matriz, Par& par) {
    bool visto1 = false, visto2 = false;
    // The two searches are independent, so a doubled letter finds the same cell twice. The early
    // stop is tested once per row.
    for (std::uint16_t f = 0; f < kFilas && !(visto1 && visto2); ++f) {
        for (std::uint16_t c = 0; c < kColumnas; ++c) {
            if (!visto1 && matriz[f][c] == par.letra1) {
                par.fila1 = f;
                par.col1 = c;
                visto1 = true;
            }
            if (!visto2 && matriz[f][c] == par.letra2) {
                par.fila2 = f;
                par.col2 = c;
                visto2 = true;
            }
        }
    }
    // When both letters are missing, the message names the first.
    if (!visto1) fuera_de_matriz(par.letra1);
    if (!visto2) fuera_de_matriz(par.letra2);
}

void transformar_par(const Matriz& matriz, Par& par, int direccion) {
    // A doubled letter shares both row and column, so the tests below would move it both ways;
    // here it moves only along its row.
    if (par.letra1 == par.letra2) {
        par.col1 = paso(par.col1, kColumnas, direccion);
        par.col2 = paso(par.col2, kColumnas, direccion);
    } else {
        if (par.fila1 == par.fila2) {
            par.col1 = paso(par.col1, kColumnas, direccion);
            par.col2 = paso(par.col2, kColumnas, direccion);
        }
        // After a same-row step the columns still differ, as both moved one place round, so a pair
        // takes only one of these steps.
        if (par.col1 == par.col2) {
            par.fila1 = paso(par.fila1, kFilas, direccion);
            par.fila2 = paso(par.fila2, kFilas, direccion);
        }
        // Only a pair that differed in both row and column gets here with both still different. In
        // the matrix of an empty key, A (0,0) and I (1,3) become D (0,3) and F (1,0); the same
        // swap turns them back.
        if (par.col1 != par.col2 && par.fila1 != par.fila2) std::swap(par.col1, par.col2);
    }
    par.letra1 = matriz[par.fila1][par.col1];
    par.letra2 = matriz[par.fila2][par.col2];
}

namespace {

// The whole text, pair by pair: the output pairs, each followed by one space.
std::string transformar_texto(const Matriz& matriz, std::string_view texto, int direccion, const Observador* observador) {
    std::string salida;
    // Three characters a pair, a lone last letter included: 5 letters give 5 / 2 * 3 + 3 = 9.
    salida.reserve(texto.size() / 2 * 3 + 3);
    Par par;
    std::size_t p = primera_no_blanco(texto);
    while (p <= texto.size()) {
        // Never empty: p is on a non-space here, since both primera_no_blanco() and
        // siguiente_letra() skip spaces.
        par.letra1 = *siguiente_letra(texto, p);
        const auto segunda = siguiente_letra(texto, p);
        // Found only at the end of the text, when an observer has already been told of the earlier
        // pairs.
        if (!segunda && direccion == kDescifrar)
            throw std::domain_error(
                errores::mensaje("El texto cifrado tiene un número impar de letras: su última letra no forma pareja."));
        par.letra2 = segunda.value_or('Q');  // a lone last letter is completed with "Q"
        if (!segunda && !esta_en(matriz, 'Q'))
            throw std::domain_error(
                errores::mensaje("La última letra queda sola y la 'Q' que debe completarla no está en la matriz."));
        localizar_par(matriz, par);
        // Copied now, because transformar_par() overwrites both letters and positions.
        const Par leido = par;
        transformar_par(matriz, par, direccion);
        if (observador) (*observador)(leido, par, !segunda);
        const bool ultimo = p > texto.size();
        salida += par.letra1;
        // With an empty key "ABC" is enciphered as "BC AS ", the second pair being C with the
        // added Q, and deciphers to "AB C ".
        if (!(direccion == kDescifrar && ultimo && par.letra2 == 'Q')) salida += par.letra2;
        salida += ' ';
    }
    return salida;
}

} // namespace

std::string cifrar_playfair(const Matriz& matriz, std::string_view texto) {
    return transformar_texto(matriz, texto, kCifrar, nullptr);
}

std::string descifrar_playfair(const Matriz& matriz, std::string_view texto) {
    return transformar_texto(matriz, texto, kDescifrar, nullptr);
}

std::string cifrar_observado(const Matriz& matriz, std::string_view texto, const Observador& observador) {
    return transformar_texto(matriz, texto, kCifrar, &observador);
}

std::string descifrar_observado(const Matriz& matriz, std::string_view texto, const Observador& observador) {
    return transformar_texto(matriz, texto, kDescifrar, &observador);
}

traza::Traza trazar_matriz(const Matriz& matriz, std::string_view clave) {
    traza::Traza t;
    t.entradas = {{kClave, std::string(clave)}};
    auto tabla = std::make_shared<traza::TablaCeldas>(kColumnas);
    for (const auto& fila : matriz) {
        std::vector<traza::Celda> celdas;
        for (char c : fila) celdas.push_back(traza::Celda::de_letras(std::string(1, c)));
        tabla->anadir(std::move(celdas));
    }
    t.tabla = std::move(tabla);
    const std::string lado = std::to_string(kFilas) + "\xD7" + std::to_string(kColumnas);  // "×"
    t.resultados = {{kEtiquetaMatriz, traza::Celda::de_texto("Matriz " + lado)}};
    return t;
}

traza::Traza trazar(const Matriz& matriz, std::string_view clave, std::string_view memo, bool descifrar) {
    std::string texto(memo);
    // Lines are joined first, so a pair can span a line break; the trace below keeps the memo with
    // its breaks.
    std::erase(texto, '\n');
    std::string salida = descifrar ? descifrar_playfair(matriz, texto) : cifrar_playfair(matriz, texto);
    traza::Traza t = trazar_matriz(matriz, clave);
    t.entradas.emplace_back(descifrar ? kTextoCifrado : kTextoInicial, std::string(memo));
    t.resultados.push_back({descifrar ? kTextoInicial : kTextoCifrado, traza::Celda::de_letras(std::move(salida))});
    return t;
}

// A trace from trazar_matriz() alone has only the caption as result, so neither memo is found.
bool operada(const traza::Traza& t) { return t.resultado(kTextoInicial) || t.resultado(kTextoCifrado); }

bool descifrada(const traza::Traza& t) { return t.resultado(kTextoInicial) != nullptr; }

std::optional<Matriz> matriz_de(const traza::Traza& t) {
    // Checks the shape only, five rows whose first five cells hold one character each, and not
    // that the letters differ.
    if (t.filas() != kFilas) return std::nullopt;
    Matriz m{};
    for (std::size_t f = 0; f < kFilas; ++f)
        for (std::size_t c = 0; c < kColumnas; ++c) {
            const traza::Celda celda = t.celda(f, static_cast<int>(c));
            if (celda.texto.size() != 1) return std::nullopt;
            m[f][c] = celda.texto[0];
        }
    return m;
}

} // namespace P04_Playfair
