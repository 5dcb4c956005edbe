// SPDX-License-Identifier: GPL-3.0-or-later
#include "des/Dibujo09_DES.h"

#include "des/P09_DES.h"

namespace Dibujo09_DES {
namespace {

// Rebuilds from a block's trace all that the picture of one round shows, and maps the rows of the
// round's sub-computation to parts of that picture. The halves and the subkey are read from the
// table, while f and the key schedule are run again through DES_Motor to obtain their intermediate
// values. A row or key that cannot supply them yields no round.
constexpr int kRondas = 16;
// Rows of the round's sub-computation: E, XOR K, then for each S-box its
// step and its table (the column numbers and four rows), then P and XOR L.
constexpr int kFilasCaja = 6;
constexpr int kPrimeraCaja = 2;
// 2 + 8 * 6 = 50, so P is row 50 and the sum with L row 51.
constexpr int kPermutacion = kPrimeraCaja + 8 * kFilasCaja;

std::string bits(const traza::Traza& t, std::size_t fila, int col) { return traza::bits_de(t.celda(fila, col)); }

} // namespace

std::optional<Ronda> ronda(const traza::Traza& t, int fila) {
    // The sign is tested before the cast, and excluding row 0 makes row i - 1 below valid.
    if (fila < 1 || fila > kRondas || static_cast<std::size_t>(fila) >= t.filas()) return std::nullopt;
    const auto i = static_cast<std::size_t>(fila);
    if (t.celda(i, 0).tipo != traza::Tipo::Entero) return std::nullopt;
    const bool hexadecimal = t.entrada(P09_DES::kHexadecimal) == "1";
    const auto clave = P09_DES::bytes_de(t.entrada(P09_DES::kClave), hexadecimal);
    if (!clave || clave->size() < 8) return std::nullopt;

    Ronda r;
    r.fila = fila;
    r.subclave = static_cast<int>(t.celda(i, 0).entero);
    if (r.subclave < 1 || r.subclave > kRondas) return std::nullopt;
    r.anterior = t.celda(i - 1, 0).texto;
    r.descifrado = P09_DES::descifrada(t);
    r.L_ant = bits(t, i - 1, 1);
    r.R_ant = bits(t, i - 1, 2);
    r.K = bits(t, i, 3);
    r.L = bits(t, i, 1);
    r.R = bits(t, i, 2);
    if (r.L_ant.size() != 32 || r.R_ant.size() != 32 || r.K.size() != 48) return std::nullopt;

    DES_Motor::TrazaF tf;
    r.f = DES_Motor::funcion_f(r.R_ant, r.K, tf);
    r.expandido = tf.expandido;
    r.sumado = tf.sumado;
    r.capa = tf.capa;
    for (std::size_t j = 0; j < r.cajas.size(); ++j) {
        const DES_Motor::CajaS& c = tf.cajas[j];
        r.cajas[j] = {c.entrada, c.fila, c.columna, DES_Motor::binario_a_entero(c.salida), c.salida};
    }

    DES_Motor::TrazaSubclaves ts;
    DES_Motor::generar_subclaves(DES_Motor::texto_a_binario(*clave), ts);
    const auto k = static_cast<std::size_t>(r.subclave - 1);
    // The first subkey has no earlier step, so its starting halves are C0 and D0, cut from the
    // PC-1 output.
    r.C_ant = k == 0 ? ts.pc1.substr(0, 28) : ts.pasos[k - 1].C;
    r.D_ant = k == 0 ? ts.pc1.substr(28) : ts.pasos[k - 1].D;
    r.C = ts.pasos[k].C;
    r.D = ts.pasos[k].D;
    r.desplazamiento = ts.pasos[k].desplazamiento;
    return r;
}

Resalte parte(int fila) {
    if (fila == 0) return {Parte::expansion};
    if (fila == 1) return {Parte::suma_clave};
    // Integer division maps the six rows of a box to its index: row 15 gives (15 - 2) / 6 = 2, the
    // third box.
    if (fila >= kPrimeraCaja && fila < kPermutacion) return {Parte::caja, (fila - kPrimeraCaja) / kFilasCaja};
    if (fila == kPermutacion) return {Parte::permutacion};
    if (fila == kPermutacion + 1) return {Parte::suma_L};
    return {};
}

} // namespace Dibujo09_DES
