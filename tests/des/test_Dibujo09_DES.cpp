// SPDX-License-Identifier: GPL-3.0-or-later
// The DES round's picture: its values are those the round's sub-computation
// shows, row for row, for rounds of published vectors both ways; its key
// schedule is the subkey sub-computation's; the part each step of the round
// highlights is the part that step's row names.
#include "Hex.h"
#include "Vectores.h"
#include "des/Dibujo09_DES.h"
#include "des/P09_DES.h"
#include "des/Pasos09_DES.h"

#include <gtest/gtest.h>

using DES_Motor::Sentido;
using Dibujo09_DES::Parte;

namespace {

// Rebuilds single rounds of a DES trace as the values a picture needs and checks them against the
// text cells of that round's two sub-computations, against the grid, and against the engine's own
// operations. A published vector is traced first, and the round is then read from that trace by
// its table row. The first sub-computation covers f and the new right half, the second the key
// schedule up to the round's subkey. The last test ties each row of the first one to the part of
// the picture it highlights.
std::string con_nota(const std::string& b) { return P09_DES::agrupar_octetos(b) + P09_DES::nota_longitud(b); }
std::string en_sextetos(const std::string& b) { return P09_DES::agrupar(b, 6) + P09_DES::nota_longitud(b); }

traza::Traza traza_de(const Vector& v, Sentido s) {
    // The vectors are hexadecimal, hence the true; deciphering starts from the vector's cipher
    // text, so both directions run over published values.
    return P09_DES::trazar(s == Sentido::cifrar ? v.claro : v.cifrado, v.clave, true, s);
}

// The sub-computations of table row `fila`: the round's f, then its subkey.
pasos::Calculo calculo(const traza::Traza& t, int fila, std::size_t cual) {
    // Row 0 offers a single computation, so `fila` must be a round. The size check doesn't stop
    // the test; with too few entries, at() throws instead of reading past the end.
    const auto ofrecidos = Pasos09_DES::calculos(t, fila);
    EXPECT_EQ(ofrecidos.size(), 2u);
    return ofrecidos.at(cual).construir();
}

} // namespace

TEST(Dibujo09DES, LosValoresSonLosDelCalculoDeLaRonda) {
    // Enciphering, rows 1, 2, 9 and 16 are the four rounds whose subkeys rotate by one place.
    // Deciphering, rows 2 and 9 use K15 and K8, which rotate by two, so both shift lengths are
    // covered.
    for (const Vector& v : {kVectores[0], kVectores[1], kVectores[8], kVectores[36]})
        for (const Sentido s : {Sentido::cifrar, Sentido::descifrar})
            for (const int fila : {1, 2, 9, 16}) {
                SCOPED_TRACE(std::string(v.clave) + (s == Sentido::cifrar ? " cifrar" : " descifrar") + ", fila " + std::to_string(fila));
                const traza::Traza t = traza_de(v, s);
                const auto r = Dibujo09_DES::ronda(t, fila);
                ASSERT_TRUE(r);
                // Deciphering takes the subkeys backwards: row 1 uses K16 and row 16 uses K1.
                EXPECT_EQ(r->subclave, s == Sentido::cifrar ? fila : 17 - fila);
                EXPECT_EQ(r->descifrado, s == Sentido::descifrar);
                // The label of the row before, which when deciphering isn't `fila - 1`: row 2
                // follows the row labelled 16.
                EXPECT_EQ(r->anterior, t.celda(static_cast<std::size_t>(fila - 1), 0).texto);

                const pasos::Calculo c = calculo(t, fila, 0);
                // E and XOR K, then six rows for each of the eight boxes, then P and XOR L: 2 + 48
                // + 2. The fixed indices below depend on this layout.
                ASSERT_EQ(c.filas.size(), 52u);
                EXPECT_EQ(c.filas[0][1], con_nota(r->R_ant));
                EXPECT_EQ(c.filas[0][4], en_sextetos(r->expandido));
                EXPECT_EQ(c.filas[1][1], en_sextetos(r->K));
                EXPECT_EQ(c.filas[1][4], en_sextetos(r->sumado));
                for (std::size_t j = 0; j < 8; ++j) {
                    const auto& caja = r->cajas[j];
                    // Each box's summary row comes first, with the five rows of its table after
                    // it: S1 is at 2, S8 at 44, and P follows at 50.
                    const auto& f = c.filas[2 + 6 * j];
                    EXPECT_EQ(f[1], caja.entrada) << "S" << j + 1;
                    // The outer bits choose the row and the inner four the column: 011000 gives 00
                    // = 0 and 1100 = 12, where S1 holds 5, shown as 5 = 0101.
                    const std::string bits_fila = caja.entrada.substr(0, 1) + caja.entrada.substr(5, 1);
                    EXPECT_EQ(f[2], bits_fila + " = " + std::to_string(caja.fila));
                    EXPECT_EQ(f[3], caja.entrada.substr(1, 4) + " = " + std::to_string(caja.columna));
                    EXPECT_EQ(f[4], std::to_string(caja.valor) + " = " + caja.salida);
                    // Looked up again in the engine's table, so a wrong value can't pass just
                    // because the picture and the text agree.
                    const auto& tabla = DES_Motor::caja_s(j);
                    EXPECT_EQ(caja.valor, tabla[static_cast<std::size_t>(caja.fila)][static_cast<std::size_t>(caja.columna)]);
                }
                EXPECT_EQ(c.filas[50][1], con_nota(r->capa));
                EXPECT_EQ(c.filas[50][4], con_nota(r->f));
                EXPECT_EQ(c.filas[51][1], con_nota(r->L_ant));
                EXPECT_EQ(c.filas[51][4], con_nota(r->R));
                // The swap: the grid's new halves.
                EXPECT_EQ(r->L, r->R_ant);
                EXPECT_EQ(r->R, DES_Motor::xor_binario(r->L_ant, r->f));
                EXPECT_EQ(con_nota(r->L), t.celda(static_cast<std::size_t>(fila), 1).texto);
                EXPECT_EQ(con_nota(r->R), t.celda(static_cast<std::size_t>(fila), 2).texto);

                // The key schedule: the subkey's computation ends in C, D and
                // the rotation of this subkey, after those of the row before.
                const pasos::Calculo k = calculo(t, fila, 1);
                // One row for PC-1 and one for each rotation up to this subkey: 2 rows for K1, 17
                // for K16. There are thus at least two, and the row before the last exists.
                ASSERT_EQ(k.filas.size(), static_cast<std::size_t>(r->subclave) + 1);
                const auto& ultima = k.filas.back();
                const auto& antes = k.filas[k.filas.size() - 2];
                EXPECT_EQ(ultima[1], std::to_string(r->desplazamiento));
                EXPECT_EQ(ultima[2], con_nota(r->C));
                EXPECT_EQ(ultima[3], con_nota(r->D));
                EXPECT_EQ(ultima[4], con_nota(r->K));
                EXPECT_EQ(antes[2], con_nota(r->C_ant));
                EXPECT_EQ(antes[3], con_nota(r->D_ant));
                // Recomputed from the previous halves, since C and D carry over from one subkey to
                // the next; PC-2 then picks 48 of their 56 bits.
                EXPECT_EQ(DES_Motor::rotar_izquierda(r->C_ant, r->desplazamiento), r->C);
                EXPECT_EQ(DES_Motor::rotar_izquierda(r->D_ant, r->desplazamiento), r->D);
                EXPECT_EQ(DES_Motor::permutar(r->C + r->D, DES_Motor::PC2), r->K);
            }
}

TEST(Dibujo09DES, LaRondaDeLosLibros) {
    // The textbook's first round: K1, E(R0) and f(R0, K1) as it prints them.
    const auto r = Dibujo09_DES::ronda(traza_de(kVectores[0], Sentido::cifrar), 1);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->K, "000110110000001011101111111111000111000001110010");
    EXPECT_EQ(r->expandido, "011110100001010101010101011110100001010101010101");
    EXPECT_EQ(r->f, "00100011010010101010100110111011");
    // First group of E(R0) XOR first group of K1: 011110 XOR 000110 = 011000.
    EXPECT_EQ(r->cajas[0].entrada, "011000");
    EXPECT_EQ(r->cajas[0].valor, 5);
    EXPECT_EQ(r->desplazamiento, 1);
}

TEST(Dibujo09DES, SoloLasFilasDeRonda) {
    const traza::Traza t = traza_de(kVectores[0], Sentido::cifrar);
    // Row 0 holds the halves after IP, and rounds end at row 16, so neither side of that range
    // gives a picture.
    for (const int fila : {-1, 0, 17}) EXPECT_FALSE(Dibujo09_DES::ronda(t, fila)) << fila;
    // Fields that hold no block (the trace of the idle window).
    traza::Traza reposo;
    reposo.entradas = {{P09_DES::kTexto, "DIABOLOS"}, {P09_DES::kClave, "MARI"}, {P09_DES::kHexadecimal, "0"}};
    EXPECT_FALSE(Dibujo09_DES::ronda(reposo, 1));
}

TEST(Dibujo09DES, CadaPasoResaltaLaParteQueNombraSuFila) {
    const traza::Traza t = traza_de(kVectores[1], Sentido::descifrar);
    const pasos::Calculo c = calculo(t, 5, 0);
    for (std::size_t i = 0; i < c.filas.size(); ++i) {
        std::string paso = c.filas[i][0];
        // The mark is one byte plus a space; left in place, it would hide the S that the box test
        // below looks for.
        if (paso.rfind("\xBB ", 0) == 0) paso = paso.substr(2);  // "» S3 fila 1", the chosen row
        Dibujo09_DES::Resalte esperado;
        // Box indices count from 0, so "S3 fila 1" expects index 2, as do the other rows of S3.
        if (paso == "E") esperado = {Parte::expansion};
        else if (paso == "P") esperado = {Parte::permutacion};
        else if (paso.rfind("XOR K", 0) == 0) esperado = {Parte::suma_clave};
        else if (paso.rfind("XOR L", 0) == 0) esperado = {Parte::suma_L};
        else if (paso.size() >= 2 && paso[0] == 'S') esperado = {Parte::caja, paso[1] - '1'};
        else ADD_FAILURE() << "paso sin parte: " << paso;
        EXPECT_EQ(Dibujo09_DES::parte(static_cast<int>(i)), esperado) << "fila " << i << ": " << paso;
    }
    // An index outside the computation's rows highlights nothing.
    EXPECT_EQ(Dibujo09_DES::parte(-1), Dibujo09_DES::Resalte{});
    EXPECT_EQ(Dibujo09_DES::parte(static_cast<int>(c.filas.size())), Dibujo09_DES::Resalte{});
}
