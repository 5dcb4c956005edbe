// SPDX-License-Identifier: GPL-3.0-or-later
#include "des/Pasos09_DES.h"

#include "des/DES_Hex.h"
#include "des/DES_Motor.h"
#include "des/P09_DES.h"
#include "platform/CodePage1252.h"

#include <optional>
#include <string_view>

namespace Pasos09_DES {
namespace {

using DES_Motor::Sentido;
using pasos::Calculo;
using pasos::Estado;

// Grid row 0 holds the headings, so the n-th round to run stands in row n + 1: the first in row 2,
// the sixteenth in row 17.
constexpr int kFilaBloque = 1;  // "0": L0 and R0
constexpr int kPrimeraRonda = 2;
constexpr int kUltimaRonda = 17;
constexpr std::size_t kMitad = 32;

// The sentences are written here in UTF-8 and handed out in Windows-1252.
std::string t(std::string_view utf8) { return cp1252::desde_utf8(utf8); }

// A bit string as the grid writes it: grouped, with its length note.
std::string con_nota(const std::string& bits) { return P09_DES::agrupar_octetos(bits) + P09_DES::nota_longitud(bits); }

// A cell outside the grid reads as empty, so callers can ask for a row that is not filled yet
// without checking first. A negative column also ends up empty, because the cast makes it larger
// than the row's size.
std::string celda(const Estado& e, int fila, int col) {
    if (fila < 0 || static_cast<std::size_t>(fila) >= e.rejilla.size()) return {};
    const auto& f = e.rejilla[static_cast<std::size_t>(fila)];
    return static_cast<std::size_t>(col) < f.size() ? f[static_cast<std::size_t>(col)] : std::string{};
}

// The bits of a grid cell: its groups without the length note.
std::optional<std::string> bits_de(const std::string& texto, std::size_t largo) {
    std::string bits;
    // Groups are separated by one space and the note begins with two, so the search cannot stop
    // between groups. Without a note, find gives npos and substr keeps the whole text.
    for (char c : texto.substr(0, texto.find("  ("))) {
        if (c == '0' || c == '1')
            bits += c;
        else if (c != ' ')
            return std::nullopt;
    }
    // An empty or incomplete cell is refused here, so a caller that gets a value can count on
    // exactly `largo` bits.
    if (bits.size() != largo) return std::nullopt;
    return bits;
}

// A field as the window hands it to the engine: the characters typed, or the
// bytes of its 16 hexadecimal digits when the box is checked.
std::optional<std::string> bytes_de(const Estado& e, std::string_view nombre) {
    std::string texto = pasos::campo(e.campos, nombre);
    if (pasos::campo(e.campos, "EntradaHexadecimal") == "1") return DES_Hex::bloque_hexadecimal(texto);
    // A shorter text gives nothing, which spares des_bloque the exception it throws below 8
    // characters. A longer one is cut to the 8 that the engine uses.
    if (texto.size() < 8) return std::nullopt;
    texto.resize(8);
    return texto;
}

// The rounds of a deciphering are labelled 16 down to 1.
Sentido sentido_de(const Estado& e) {
    // Only the first round's label is compared, so a grid with no rounds counts as enciphering.
    return celda(e, kPrimeraRonda, 0) == "16" ? Sentido::descifrar : Sentido::cifrar;
}

// The row range alone is not enough: before a run the round rows are missing or empty, and then
// there is nothing to explain.
bool es_ronda(const Estado& e, int fila) {
    return fila >= kPrimeraRonda && fila <= kUltimaRonda && !celda(e, fila, 0).empty();
}

// Round `indice` (0-15, in the order the rounds ran) of the block: the
// function f on the previous right half and the round's subkey, step by step,
// ending in the new right half. `p` and `k` are the labels of the previous row
// and of the round's row.
Calculo calculo_ronda(const DES_Motor::Traza& traza, std::size_t indice, const std::string& p, const std::string& k) {
    // The first round starts from L0 and R0, which are not in `rondas`; a later one starts from
    // the halves its predecessor left there.
    const std::string& L_ant = indice == 0 ? traza.L0 : traza.rondas[indice - 1].L;
    const std::string& R_ant = indice == 0 ? traza.R0 : traza.rondas[indice - 1].R;
    const std::string& K = traza.rondas[indice].K;
    DES_Motor::TrazaF tf;
    // The block's trace keeps only the halves and the subkey of a round, so f is run again here to
    // obtain its inner steps.
    const std::string f = DES_Motor::funcion_f(R_ant, K, tf);
    const std::string R = DES_Motor::xor_binario(L_ant, f);
    // The labels come from the grid, so the names match the screen: the second round of a
    // deciphering has p = 16 and k = 15 and reads f(R16, K15).
    const std::string Rp = "R" + p, Lp = "L" + p, Kk = "K" + k, fk = "f(" + Rp + ", " + Kk + ")";

    Calculo c;
    c.titulo = t("Ronda ") + k + ": " + fk + " y R" + k;
    c.cabecera = {"Paso", "Entrada", "Fila", "Columna", "Salida"};
    // Rows and explanations are added together, one for one, so that the explanation at an index
    // belongs to the table row at that index.
    auto fila = [&](std::string paso, std::string entrada, std::string fil, std::string col, std::string salida,
                    std::string explicacion) {
        c.filas.push_back({std::move(paso), std::move(entrada), std::move(fil), std::move(col), std::move(salida)});
        c.explicaciones.push_back(std::move(explicacion));
    };
    // Only the pieces with accented letters have to go through t: labels and bit strings are
    // ASCII, which has the same bytes in UTF-8 and Windows-1252.
    fila("E", con_nota(R_ant), "", "", con_nota(tf.expandido),
         "E(" + Rp + t("): la expansión E copia los 32 bits de ") + Rp +
             t(" y repite los dos de los bordes de cada grupo de 4: 48 bits."));
    fila("XOR " + Kk, con_nota(K), "", "", con_nota(tf.sumado),
         "E(" + Rp + ") XOR " + Kk + t(": se suma bit a bit la subclave de la ronda; cada grupo de 6 bits del ") +
             t("resultado entra en una caja S."));
    for (std::size_t j = 0; j < tf.cajas.size(); ++j) {
        const DES_Motor::CajaS& caja = tf.cajas[j];
        const std::string S = "S" + std::to_string(j + 1);
        // For 011011 the outer bits 01 give row 1 and the middle 1101 column 13; in S1 that entry
        // is 5, written 0101. The braces matter: with parentheses the two characters would be
        // taken as a count and a fill character.
        const std::string bits_fila{caja.entrada[0], caja.entrada[5]}, bits_columna = caja.entrada.substr(1, 4);
        const std::string valor = std::to_string(DES_Motor::binario_a_entero(caja.salida));
        fila(S, caja.entrada, bits_fila + " = " + std::to_string(caja.fila),
             bits_columna + " = " + std::to_string(caja.columna), valor + " = " + caja.salida,
             S + " recibe " + caja.entrada + t(": el primer y el último bit (") + bits_fila + ") dan la fila " +
                 std::to_string(caja.fila) + " y los cuatro centrales (" + bits_columna + ") la columna " +
                 std::to_string(caja.columna) + "; en esa casilla " + S + " tiene " + valor + ", en 4 bits " +
                 caja.salida + ".");
    }
    fila("P", con_nota(tf.capa), "", "", con_nota(f),
         t("P: las salidas de las ocho cajas, S1 primero, forman 32 bits que la permutación P reordena; el ") +
             "resultado es " + fk + ".");
    // This repeats the exclusive or that ends the round, so the value is the one in the round's Ri
    // cell.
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
Calculo calculo_bloque(const DES_Motor::Traza& traza) {
    Calculo c;
    c.titulo = t("Permutación inicial");
    c.cabecera = {"Paso", "Bits"};
    // The trace holds the bits of the whole text, but only the first 64 enter the permutation.
    c.filas = {{"Bloque", con_nota(traza.bits_texto.substr(0, 64))},
               {"IP", con_nota(traza.ip)},
               {"L0", con_nota(traza.L0)},
               {"R0", con_nota(traza.R0)}};
    c.explicaciones = {t("Los 64 bits del bloque, 8 por carácter, el primero a la izquierda."),
                       t("La permutación inicial IP los reordena: el bit 1 del resultado es el 58 del bloque, el 2 ") +
                           "el 50, y el 64 el 7.",
                       "L0: los 32 primeros bits de IP.",
                       t("R0: los 32 últimos.")};
    return c;
}

} // namespace

// The sentence is built from the grid cells alone, without running the cipher or reading the
// fields. A row that holds no complete round gives an empty string.
std::string explicar(const Estado& e, int fila) {
    if (fila == kFilaBloque && celda(e, fila, 0) == "0")
        return t("Ronda 0: el bloque pasa por la permutación inicial IP; L0 son los 32 primeros bits del resultado ") +
               t("y R0 los 32 últimos. Esta fila no usa subclave.");
    if (!es_ronda(e, fila)) return {};
    const std::string k = celda(e, fila, 0), p = celda(e, fila - 1, 0);
    // Both halves are checked for 32 bits before the exclusive or, which throws when its second
    // operand is the shorter one.
    const auto L_ant = bits_de(celda(e, fila - 1, 1), kMitad);
    const auto R = bits_de(celda(e, fila, 2), kMitad);
    if (!L_ant || !R) return {};
    // R = L_ant XOR f, so f is what the two halves on screen differ by.
    const std::string f = DES_Motor::xor_binario(*R, *L_ant);
    // This counts the rounds as they ran, while k names the subkey: in row 2 of a deciphering n is
    // 1 and k is 16.
    const int n = fila - kFilaBloque;
    const std::string fk = "f(R" + p + ", K" + k + ")";
    std::string s = "Ronda " + std::to_string(n);
    if (sentido_de(e) == Sentido::descifrar) s += " del descifrado, con la subclave K" + k;
    s += ": L" + k + " = R" + p + "; R" + k + " = L" + p + " XOR " + fk + ", y " + fk + " = " +
         P09_DES::agrupar_octetos(f) + ".";
    // The rounds leave the halves as L and R, but the output takes R first; without this sentence
    // the last row would not seem to lead to the output.
    if (fila == kUltimaRonda)
        s += t(" Tras la última ronda se intercambian las mitades: la salida es IP^(-1) de R") + k + " L" + k + ".";
    return s;
}

// Each offer pairs a title with a function that computes the table only when called. The order of
// the checks matters: the key is needed by every offer, the text only by those that follow row -1.
std::vector<pasos::CalculoOfrecido> calculos(const Estado& e, int fila) {
    const auto clave = bytes_de(e, "Clave");
    if (!clave) return {};
    // The key is copied into the function, as are the values captured below, because the function
    // can run after this call has returned and its locals are gone.
    if (fila == -1) return {{"Subclaves K1 a K16", [c = *clave] { return calculo_subclaves(c, 16); }}};

    const auto texto = bytes_de(e, "Txt_cifr_descifr");
    if (!texto) return {};
    const Sentido sentido = sentido_de(e);
    if (fila == kFilaBloque && celda(e, fila, 0) == "0")
        return {{t("L0 y R0: permutación inicial IP"),
                 [=, c = *clave] { return calculo_bloque(DES_Motor::des_bloque(*texto, c, sentido)); }}};
    if (!es_ronda(e, fila)) return {};

    const std::string k = celda(e, fila, 0), p = celda(e, fila - 1, 0);
    // Row 2 gives index 0 and row 17 index 15, the order in which the trace stores the rounds in
    // either direction.
    const auto indice = static_cast<std::size_t>(fila - kPrimeraRonda);
    const auto ronda = [=, c = *clave] {
        return calculo_ronda(DES_Motor::des_bloque(*texto, c, sentido), indice, p, k);
    };
    // The subkey index follows from the row: row 2 uses K1 when enciphering and K16 when
    // deciphering (18 - 2), row 17 uses K16 and K1.
    const int etiqueta = sentido == Sentido::cifrar ? fila - kFilaBloque : kUltimaRonda + 1 - fila;
    const auto subclave = [=, c = *clave] { return calculo_subclaves(c, etiqueta); };
    return {{"R" + k + " = L" + p + " XOR f(R" + p + ", K" + k + ")", ronda},
            {"K" + k + ": desplazamientos y PC-2", subclave}};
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
