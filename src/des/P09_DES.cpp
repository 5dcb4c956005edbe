// SPDX-License-Identifier: GPL-3.0-or-later
#include "des/P09_DES.h"

#include "des/DES_Hex.h"

#include <memory>
#include <stdexcept>

namespace P09_DES {
namespace {

// The two prefixes have the same length, so that in a monospaced font the bit
// groups of both lines start in the same column.
constexpr const char* kTextoEnBinario = "Texto en binario :           ";
constexpr const char* kTextoPermutado = "Texto en binario permutado : ";
constexpr const char* kSalidaDecimal = "Salida decimal :   ";
constexpr const char* kSalidaBinario = "Salida en binario :     ";
constexpr const char* kSinSubclave = "-----------------------------------------------------";

std::string con_nota(const std::string& bits) { return agrupar_octetos(bits) + nota_longitud(bits); }

} // namespace

// Writes a space before each bit whose index is a multiple of `ancho`, so a last group may be
// shorter and there is no space at either end: 48 bits in sixes give 8 groups and 7 spaces.
// `ancho` must not be zero, since it divides; empty input gives an empty string.
std::string agrupar(const std::string& bits, std::size_t ancho) {
    std::string grupos;
    grupos.reserve(bits.size() + bits.size() / ancho);
    for (std::size_t i = 0; i < bits.size(); ++i) {
        if (i > 0 && i % ancho == 0) grupos += ' ';
        grupos += bits[i];
    }
    return grupos;
}

std::string agrupar_octetos(const std::string& bits) { return agrupar(bits, 8); }

// Counts the characters of the ungrouped string, so callers pass the bits before spaces are added:
// 32 bits give "  (32)".
std::string nota_longitud(const std::string& bits) { return "  (" + std::to_string(bits.size()) + ")"; }

// Row 0 holds the halves before the first round and the rounds follow in the engine's order, so
// `rondas[i]` is at `filas[i + 1]`; `trazar` relies on that offset.
Presentacion presentar(const DES_Motor::Traza& traza) {
    Presentacion p;
    p.texto_binario = kTextoEnBinario + agrupar_octetos(traza.bits_texto);
    p.texto_permutado = kTextoPermutado + agrupar_octetos(traza.ip);
    p.filas.push_back({"0", con_nota(traza.L0), con_nota(traza.R0), kSinSubclave});
    for (const auto& ronda : traza.rondas)
        p.filas.push_back({std::to_string(ronda.etiqueta), con_nota(ronda.L), con_nota(ronda.R), con_nota(ronda.K)});
    p.salida_decimal = kSalidaDecimal;
    for (auto byte : traza.bytes_salida) p.salida_decimal += std::to_string(byte) + "  ";
    p.salida_binario = kSalidaBinario + agrupar_octetos(traza.bits_salida);
    p.salida_ascii = traza.texto_salida;
    return p;
}

Muestra muestra_mas_ancha() {
    Muestra m{std::string(8, '\xFF'), std::string(8, '\xFF'), {}};
    m.traza = DES_Motor::des_bloque(m.texto, m.clave, DES_Motor::Sentido::cifrar);
    // Overwrites just the decimal codes, so that each takes three digits; the bits and the text of
    // the output stay those the engine computed.
    m.traza.bytes_salida.fill(255);
    return m;
}

// Empty only in hexadecimal mode, when the field can't be read as a block; typed characters pass
// through with no length check here.
std::optional<std::string> bytes_de(std::string_view campo, bool hexadecimal) {
    if (hexadecimal) return DES_Hex::bloque_hexadecimal(campo);
    return std::string(campo);
}

traza::Traza trazar(std::string_view texto, std::string_view clave, bool hexadecimal, DES_Motor::Sentido sentido) {
    using traza::Celda;
    // Turns an unreadable field into an exception carrying its explanation, before the engine
    // runs. The text is read first, so its problem is the one reported when both fields are bad.
    auto leer = [hexadecimal](std::string_view campo) {
        auto bytes = bytes_de(campo, hexadecimal);
        if (!bytes) throw std::invalid_argument(DES_Hex::problema_hexadecimal(campo));
        return *bytes;
    };
    const std::string bytes_texto = leer(texto), bytes_clave = leer(clave);
    const DES_Motor::Traza des = DES_Motor::des_bloque(bytes_texto, bytes_clave, sentido);
    const Presentacion p = presentar(des);

    traza::Traza t;
    // The inputs are kept as typed, not as decoded bytes, so the hexadecimal flag has to go with
    // them to tell how to read them.
    t.entradas = {{kTexto, std::string(texto)}, {kClave, std::string(clave)}, {kHexadecimal, hexadecimal ? "1" : "0"}};
    t.cabecera = {"i", "Li", "Ri", "Ki"};
    auto tabla = std::make_shared<traza::TablaCeldas>(4);
    // The subkey cell is text here because row 0 holds a line of dashes instead of bits.
    tabla->anadir({Celda::de_entero(0), Celda::de_bits(p.filas[0][1]), Celda::de_bits(p.filas[0][2]),
                   Celda::de_texto(p.filas[0][3])});
    for (std::size_t i = 0; i < des.rondas.size(); ++i) {
        const Fila& f = p.filas[i + 1];
        tabla->anadir({Celda::de_entero(des.rondas[i].etiqueta), Celda::de_bits(f[1]), Celda::de_bits(f[2]), Celda::de_bits(f[3])});
    }
    t.tabla = std::move(tabla);

    // "Salida decimal :   240  140  ...": each code a value.
    std::vector<traza::Parte> decimal{traza::Parte::palabras(kSalidaDecimal)};
    // Builds the same line as `presentar`'s `salida_decimal`, two spaces after each code included,
    // but in parts; a change of format has to be made in both.
    for (auto byte : des.bytes_salida) {
        decimal.push_back(traza::Parte::numero(traza::Rol::Valor, byte));
        decimal.push_back(traza::Parte::palabras("  "));
    }
    const DES_Hex::Lineas hex = DES_Hex::lineas(bytes_texto, bytes_clave, des);
    t.resultados = {{"Label3", Celda::de_bits(p.texto_binario)},
                    {"Label4", Celda::de_bits(p.texto_permutado)},
                    {"TextoHexadecimal", Celda::de_texto(hex.texto)},
                    {"ClaveHexadecimal", Celda::de_texto(hex.clave)},
                    {"SalidaBinario", Celda::de_bits(p.salida_binario)},
                    {"SalidaDecimal", Celda::de_frase(std::move(decimal))},
                    {"SalidaHexadecimal", Celda::de_texto(hex.salida)},
                    {"SalidaASCII", Celda::de_texto(p.salida_ascii)}};
    return t;
}

// The direction is read back from the table: row 1 is the first round, and decryption starts with
// the label 16. The row count is tested first so that a trace without rounds gives false and row 1
// isn't read.
bool descifrada(const traza::Traza& t) { return t.filas() > 1 && t.celda(1, 0).entero == 16; }

} // namespace P09_DES
