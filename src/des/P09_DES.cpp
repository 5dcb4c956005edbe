// SPDX-License-Identifier: GPL-3.0-or-later
#include "des/P09_DES.h"

namespace P09_DES {
namespace {

// The two prefixes have the same length, so that in a monospaced font the bit
// groups of both lines start in the same column.
constexpr const char* kTextoEnBinario = "Texto en binario :           ";
constexpr const char* kTextoPermutado = "Texto en binario permutado : ";
constexpr const char* kSalidaDecimal = "Salida decimal :   ";
constexpr const char* kSalidaBinario = "Salida en binario :     ";
constexpr const char* kSinSubclave = "-----------------------------------------------------";

// The note counts the ungrouped bits: 32 of them take 35 characters with their spaces, yet the
// note says (32).
std::string con_nota(const std::string& bits) { return agrupar_octetos(bits) + nota_longitud(bits); }

} // namespace

std::string agrupar_octetos(const std::string& bits) {
    std::string grupos;
    grupos.reserve(bits.size() + bits.size() / 8);
    for (std::size_t i = 0; i < bits.size(); ++i) {
        // The space goes before a new group, so there is none at either end: 64 bits get seven
        // spaces.
        if (i > 0 && i % 8 == 0) grupos += ' ';
        grupos += bits[i];
    }
    return grupos;
}

std::string nota_longitud(const std::string& bits) { return "  (" + std::to_string(bits.size()) + ")"; }

Presentacion presentar(const DES_Motor::Traza& traza) {
    Presentacion p;
    p.texto_binario = kTextoEnBinario + agrupar_octetos(traza.bits_texto);
    p.texto_permutado = kTextoPermutado + agrupar_octetos(traza.ip);
    p.filas.push_back({"0", con_nota(traza.L0), con_nota(traza.R0), kSinSubclave});
    // The label is the index of the subkey, not a running number: a deciphering goes from 16 down
    // to 1, and the step explanations tell the direction from it.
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
    // Enciphering ends on label 16, so the last row, which the window takes as its sample, has a
    // two-digit label.
    m.traza = DES_Motor::des_bloque(m.texto, m.clave, DES_Motor::Sentido::cifrar);
    // Overwritten after the run, the codes no longer agree with bits_salida: this trace serves for
    // measuring only.
    m.traza.bytes_salida.fill(255);
    return m;
}

} // namespace P09_DES
