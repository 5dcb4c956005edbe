// SPDX-License-Identifier: GPL-3.0-or-later
#include "des/Pasos09_DES.h"

#include "des/DES_Hex.h"
#include "des/DES_Motor.h"
#include "des/P09_DES.h"
#include "platform/CodePage1252.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Pasos09_DES {
namespace {

using DES_Motor::Sentido;
using pasos::Calculo;

constexpr std::size_t kFilaBloque = 0;  // "0": L0 and R0
constexpr std::size_t kUltimaRonda = 16;

// The sentences are written here in UTF-8 and handed out in Windows-1252.
std::string t(std::string_view utf8) { return cp1252::desde_utf8(utf8); }

// A bit string as the grid writes it: grouped, with its length note.
std::string con_nota(const std::string& bits) { return P09_DES::agrupar_octetos(bits) + P09_DES::nota_longitud(bits); }

// The label of table row `fila` ("0", or the round's subkey index).
std::string etiqueta(const traza::Traza& tr, std::size_t fila) { return tr.celda(fila, 0).texto; }

// The bits of cell (fila, col), which the trace holds as a bit string.
std::string bits(const traza::Traza& tr, std::size_t fila, int col) { return traza::bits_de(tr.celda(fila, col)); }

// A field the trace read, as the engine took it; a block of at least 8
// bytes, or nothing.
std::optional<std::string> bytes_de(const traza::Traza& tr, const char* nombre) {
    auto bytes = P09_DES::bytes_de(tr.entrada(nombre), tr.entrada(P09_DES::kHexadecimal) == "1");
    if (!bytes || bytes->size() < 8) return std::nullopt;
    return bytes;
}

bool es_bloque(const traza::Traza& tr, int fila) {
    return fila == static_cast<int>(kFilaBloque) && tr.filas() > kFilaBloque && tr.celda(kFilaBloque, 0).tipo == traza::Tipo::Entero &&
           tr.celda(kFilaBloque, 0).entero == 0;
}

bool es_ronda(const traza::Traza& tr, int fila) {
    return fila > static_cast<int>(kFilaBloque) && fila <= static_cast<int>(kUltimaRonda) &&
           static_cast<std::size_t>(fila) < tr.filas() && !tr.celda(static_cast<std::size_t>(fila), 0).vacia();
}

// 48 bits in the groups of 6 the S-boxes read, with the length note.
std::string en_sextetos(const std::string& bits) { return P09_DES::agrupar(bits, 6) + P09_DES::nota_longitud(bits); }

// The 16 entries of an S-box row (or the column numbers 0-15), 4 characters
// each so that they line up in a fixed-width font: entry `marcada` in
// brackets, "[ 5]", the others in spaces, "  5 ".
std::string dieciseis(const std::array<std::uint8_t, 16>& valores, int marcada) {
    std::string s;
    for (int c = 0; c < 16; ++c) {
        const std::string v = std::to_string(valores[static_cast<std::size_t>(c)]);
        const std::string hueco = v.size() < 2 ? " " : "";
        s += c == marcada ? "[" + hueco + v + "]" : " " + hueco + v + " ";
    }
    return s;
}

// The table of S-box `j` as five rows under its step: the column numbers,
// with the chosen column in brackets, then its four rows; the chosen row is
// marked "»" and gives the chosen column and the value in it, which is in
// brackets too.
template <class Fila>
void filas_de_caja(std::size_t j, const DES_Motor::CajaS& caja, Fila&& fila) {
    const std::string S = "S" + std::to_string(j + 1), col = std::to_string(caja.columna);
    std::array<std::uint8_t, 16> columnas{};
    for (std::size_t c = 0; c < columnas.size(); ++c) columnas[c] = static_cast<std::uint8_t>(c);
    fila(S + " columnas", dieciseis(columnas, caja.columna), "", col, "",
         "La tabla de " + S + t(": 4 filas (0 a 3) de 16 columnas (0 a 15); la columna elegida es la ") + col +
             ", entre corchetes.");
    const DES_Motor::TablaCaja& tabla = DES_Motor::caja_s(j);
    for (int r = 0; r < 4; ++r) {
        const std::string n = std::to_string(r);
        const auto& valores = tabla[static_cast<std::size_t>(r)];
        if (r != caja.fila) {
            fila(S + " fila " + n, dieciseis(valores, -1), n, "", "",
                 S + ", fila " + n + t(": no es la elegida (la elegida es la ") + std::to_string(caja.fila) + ").");
            continue;
        }
        const std::string valor = std::to_string(valores[static_cast<std::size_t>(caja.columna)]);
        fila(t("» ") + S + " fila " + n, dieciseis(valores, caja.columna), n, col, valor,
             S + ", fila " + n + ": la elegida; en su columna " + col + " (entre corchetes) " + S + " tiene " + valor +
                 ", la salida de la caja.");
    }
}

// Round row `ronda` of the table: the function f on the previous row's right
// half and the round's subkey, step by step, ending in the new right half.
Calculo calculo_ronda(const traza::Traza& tr, std::size_t ronda) {
    const std::string L_ant = bits(tr, ronda - 1, 1), R_ant = bits(tr, ronda - 1, 2), K = bits(tr, ronda, 3);
    const std::string p = etiqueta(tr, ronda - 1), k = etiqueta(tr, ronda);
    DES_Motor::TrazaF tf;
    const std::string f = DES_Motor::funcion_f(R_ant, K, tf);
    const std::string R = DES_Motor::xor_binario(L_ant, f);
    const std::string Rp = "R" + p, Lp = "L" + p, Kk = "K" + k, fk = "f(" + Rp + ", " + Kk + ")";

    Calculo c;
    c.titulo = t("Ronda ") + k + ": " + fk + " y R" + k;
    c.cabecera = {"Paso", "Entrada", "Fila", "Columna", "Salida"};
    auto fila = [&](std::string paso, std::string entrada, std::string fil, std::string col, std::string salida,
                    std::string explicacion) {
        c.filas.push_back({std::move(paso), std::move(entrada), std::move(fil), std::move(col), std::move(salida)});
        c.explicaciones.push_back(std::move(explicacion));
    };
    fila("E", con_nota(R_ant), "", "", en_sextetos(tf.expandido),
         "E(" + Rp + t("): la expansión E copia los 32 bits de ") + Rp +
             t(" y repite los dos de los bordes de cada grupo de 4: 48 bits, en los 8 grupos de 6 que leerán las ") +
             "cajas S1 a S8.");
    fila("XOR " + Kk, en_sextetos(K), "", "", en_sextetos(tf.sumado),
         "E(" + Rp + ") XOR " + Kk + t(": se suma bit a bit la subclave de la ronda; cada grupo de 6 bits del ") +
             t("resultado entra en una caja S, el primero en S1."));
    for (std::size_t j = 0; j < tf.cajas.size(); ++j) {
        const DES_Motor::CajaS& caja = tf.cajas[j];
        const std::string S = "S" + std::to_string(j + 1);
        const std::string bits_fila{caja.entrada[0], caja.entrada[5]}, bits_columna = caja.entrada.substr(1, 4);
        const std::string valor = std::to_string(DES_Motor::binario_a_entero(caja.salida));
        fila(S, caja.entrada, bits_fila + " = " + std::to_string(caja.fila),
             bits_columna + " = " + std::to_string(caja.columna), valor + " = " + caja.salida,
             S + " recibe " + caja.entrada + t(": el primer y el último bit (") + bits_fila + ") dan la fila " +
                 std::to_string(caja.fila) + " y los cuatro centrales (" + bits_columna + ") la columna " +
                 std::to_string(caja.columna) + "; en esa casilla " + S + " tiene " + valor + ", en 4 bits " +
                 caja.salida + ".");
        filas_de_caja(j, caja, fila);
    }
    fila("P", con_nota(tf.capa), "", "", con_nota(f),
         t("P: las salidas de las ocho cajas, S1 primero, forman 32 bits que la permutación P reordena; el ") +
             "resultado es " + fk + ".");
    fila("XOR " + Lp, con_nota(L_ant), "", "", con_nota(R),
         "R" + k + " = " + Lp + " XOR " + fk + ": la nueva mitad derecha; la izquierda, L" + k + ", es " + Rp + ".");
    return c;
}

// The key schedule of the 8 key bytes up to round `hasta` (1-16): PC-1, then
// each round's rotation of C and D and the subkey PC-2 takes from them.
Calculo calculo_subclaves(const std::string& clave, int hasta) {
    DES_Motor::TrazaSubclaves ts;
    // All sixteen subkeys are computed whatever `hasta` is; the limit only decides how many rows
    // are shown.
    const DES_Motor::Subclaves K = DES_Motor::generar_subclaves(DES_Motor::texto_a_binario(clave), ts);

    Calculo c;
    // The plural title also appears when the table is opened from the round that uses K16, since
    // its schedule covers every subkey.
    c.titulo = hasta == 16 ? std::string("Subclaves K1 a K16") : "Subclave K" + std::to_string(hasta);
    c.cabecera = {"Paso", "Desplazamiento", "C", "D", "Subclave"};
    c.filas.push_back({"PC-1", "", con_nota(ts.pc1.substr(0, 28)), con_nota(ts.pc1.substr(28)), ""});
    c.explicaciones.push_back(
        t("PC-1 elige 56 de los 64 bits de la clave (nunca el último bit de cada byte): C0 son los 28 primeros y D0 ") +
        t("los 28 últimos."));
    // The table starts at round 1 even for a single subkey, because each rotation acts on the
    // halves of the round before. The sixteen rotations add up to 28, a full turn, so C16 and D16
    // equal C0 and D0.
    for (int j = 1; j <= hasta; ++j) {
        const auto i = static_cast<std::size_t>(j - 1);
        const DES_Motor::PasoSubclave& paso = ts.pasos[i];
        const std::string n = std::to_string(j), antes = std::to_string(j - 1);
        c.filas.push_back({n, std::to_string(paso.desplazamiento), con_nota(paso.C), con_nota(paso.D), con_nota(K[i])});
        c.explicaciones.push_back("Ronda " + n + ": C" + antes + " y D" + antes + " rotan " +
                                  std::to_string(paso.desplazamiento) +
                                  (paso.desplazamiento == 1 ? t(" posición") : t(" posiciones")) +
                                  " a la izquierda y dan C" + n + " y D" + n + "; PC-2 elige 48 de sus 56 bits: K" +
                                  n + ".");
    }
    return c;
}

// The initial permutation of the block, and its halves L0 and R0.
Calculo calculo_bloque(const traza::Traza& tr) {
    const auto resultado = [&](const char* nombre) {
        const traza::Celda* c = tr.resultado(nombre);
        return c ? traza::bits_de(*c) : std::string();
    };
    Calculo c;
    c.titulo = t("Permutación inicial");
    c.cabecera = {"Paso", "Bits"};
    c.filas = {{"Bloque", con_nota(resultado("Label3").substr(0, 64))},
               {"IP", con_nota(resultado("Label4"))},
               {"L0", con_nota(bits(tr, kFilaBloque, 1))},
               {"R0", con_nota(bits(tr, kFilaBloque, 2))}};
    c.explicaciones = {t("Los 64 bits del bloque, 8 por carácter, el primero a la izquierda."),
                       t("La permutación inicial IP los reordena: el bit 1 del resultado es el 58 del bloque, el 2 ") +
                           "el 50, y el 64 el 7.",
                       "L0: los 32 primeros bits de IP.",
                       t("R0: los 32 últimos.")};
    return c;
}

} // namespace

std::string explicar(const traza::Traza& tr, int fila) {
    if (es_bloque(tr, fila))
        return t("Ronda 0: el bloque pasa por la permutación inicial IP; L0 son los 32 primeros bits del resultado ") +
               t("y R0 los 32 últimos. Esta fila no usa subclave.");
    if (!es_ronda(tr, fila)) return {};
    const auto i = static_cast<std::size_t>(fila);
    const std::string k = etiqueta(tr, i), p = etiqueta(tr, i - 1);
    // R = L_ant XOR f, so f is what the two halves differ by.
    const std::string f = DES_Motor::xor_binario(bits(tr, i, 2), bits(tr, i - 1, 1));
    const std::string fk = "f(R" + p + ", K" + k + ")";
    std::string s = "Ronda " + std::to_string(fila);
    if (P09_DES::descifrada(tr)) s += " del descifrado, con la subclave K" + k;
    s += ": L" + k + " = R" + p + "; R" + k + " = L" + p + " XOR " + fk + ", y " + fk + " = " +
         P09_DES::agrupar_octetos(f) + ".";
    if (i == kUltimaRonda)
        s += t(" Tras la última ronda se intercambian las mitades: la salida es IP^(-1) de R") + k + " L" + k + ".";
    return s;
}

std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& tr, int fila) {
    const auto clave = bytes_de(tr, P09_DES::kClave);
    if (!clave) return {};
    if (fila == -1) return {{"Subclaves K1 a K16", [c = *clave] { return calculo_subclaves(c, 16); }}};
    if (!bytes_de(tr, P09_DES::kTexto)) return {};
    if (es_bloque(tr, fila)) return {{t("L0 y R0: permutación inicial IP"), [tr] { return calculo_bloque(tr); }}};
    if (!es_ronda(tr, fila)) return {};

    const auto i = static_cast<std::size_t>(fila);
    const std::string k = etiqueta(tr, i), p = etiqueta(tr, i - 1);
    const int subclave = static_cast<int>(tr.celda(i, 0).entero);
    return {{"R" + k + " = L" + p + " XOR f(R" + p + ", K" + k + ")", [tr, i] { return calculo_ronda(tr, i); }},
            {"K" + k + ": desplazamientos y PC-2", [c = *clave, subclave] { return calculo_subclaves(c, subclave); }}};
}

// The keys are the field names that bytes_de looks up, and "1" marks the hexadecimal box as
// checked. The fields carry no direction, so the title says whether to encipher or decipher.
std::vector<pasos::Ejemplo> ejemplos() {
    return {
        {t("DIABOLOS con la clave MARIPOSA (la muestra de la ventana)"),
         {{"Txt_cifr_descifr", "DIABOLOS"}, {"Clave", "MARIPOSA"}, {"EntradaHexadecimal", "0"}}},
        {t("Ejemplo de los libros: 0123456789ABCDEF con la clave 133457799BBCDFF1; cifrado da 85E813540F0AB405"),
         {{"Txt_cifr_descifr", "0123456789ABCDEF"}, {"Clave", "133457799BBCDFF1"}, {"EntradaHexadecimal", "1"}}},
        {t("El mismo al revés: descifrar 85E813540F0AB405 con la clave 133457799BBCDFF1 da 0123456789ABCDEF"),
         {{"Txt_cifr_descifr", "85E813540F0AB405"}, {"Clave", "133457799BBCDFF1"}, {"EntradaHexadecimal", "1"}}},
        {t("«Now is t» (4E6F772069732074) con la clave 0123456789ABCDEF; cifrado da 3FA40E8A984D4815"),
         {{"Txt_cifr_descifr", "4E6F772069732074"}, {"Clave", "0123456789ABCDEF"}, {"EntradaHexadecimal", "1"}}},
    };
}

} // namespace Pasos09_DES
