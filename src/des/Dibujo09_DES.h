// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DES round's picture: the Feistel round with the round's own values (L
// and R before it, the expansion E, the sum with the subkey, the eight
// S-boxes with the row and column each one reads, the permutation P, the sum
// with L and the swap into the new halves) and the key schedule's C and D
// halves with the round's rotation and the subkey PC-2 takes from them.
//
// Everything is read from the trace of the block (P09_DES::trazar): the
// halves of the round's row and of the row before it, the subkey of the
// round's row, and the key the trace read, for the key schedule.
//
// The round's sub-computation (Pasos09_DES::calculos, "R = L XOR f(R, K)")
// explains the same values one step a row; `parte` says which part of the
// picture a row of it explains.
#include "des/DES_Motor.h"
#include "platform/Traza.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Dibujo09_DES {

struct Caja {
    std::string entrada;  // the 6 bits the box reads
    int fila = 0;         // its first and last bit, 0-3
    int columna = 0;      // its middle four bits, 0-15
    int valor = 0;        // the entry there, 0-15
    std::string salida;   // that entry in 4 bits
};

struct Ronda {
    int fila = 0;              // table row of the round (1-16)
    int subclave = 0;          // the index of its subkey (16 down to 1 deciphering)
    std::string anterior;      // the label of the row before: "0", or a subkey index
    bool descifrado = false;
    std::string L_ant, R_ant;  // the halves the round takes, 32 bits each
    std::string expandido;     // E(R_ant), 48 bits
    std::string K;             // the subkey, 48 bits
    std::string sumado;        // E(R_ant) XOR K
    std::array<Caja, 8> cajas;
    std::string capa;          // the eight outputs, S1 first, 32 bits
    std::string f;             // P of that layer: f(R_ant, K)
    std::string L, R;          // the new halves: L = R_ant, R = L_ant XOR f
    // The key schedule for this subkey: C and D before the round's rotation,
    // the rotation (1 or 2 positions to the left) and C and D after it, from
    // which PC-2 takes K.
    std::string C_ant, D_ant, C, D;
    int desplazamiento = 0;
};

// The round of table row `fila` (1-16); nothing for another row, or when the
// fields the trace read hold no block.
std::optional<Ronda> ronda(const traza::Traza& t, int fila);

// The parts of the picture, as the round's steps explain them.
enum class Parte : std::uint8_t { ninguna, expansion, suma_clave, caja, permutacion, suma_L };
struct Resalte {
    Parte parte = Parte::ninguna;
    int caja = -1;  // the S-box (0-7) of Parte::caja
    bool operator==(const Resalte&) const = default;
};

// The part row `fila` (0: the first) of the round's sub-computation explains:
// E, the sum with K, each S-box (its step and the five rows of its table), P
// and the sum with L; none for another row.
Resalte parte(int fila);

} // namespace Dibujo09_DES
