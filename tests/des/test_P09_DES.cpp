// SPDX-License-Identifier: GPL-3.0-or-later
// The DES window's trace: typed cells for the grid's rows and the window's
// lines, read from the engine's values.
#include "Hex.h"
#include "des/P09_DES.h"

#include <gtest/gtest.h>

#include <stdexcept>

using DES_Motor::Sentido;

// Traces one block in both directions and compares each typed cell with the engine's result for
// the same bytes, then checks that unusable fields are refused. The trace is built from the fields
// as typed, the engine's result from decoded bytes, so the decoding is tested too.
TEST(P09DesTraza, CeldasTipadasDelBloque) {
    for (const Sentido sentido : {Sentido::cifrar, Sentido::descifrar}) {
        const traza::Traza t = P09_DES::trazar("0123456789abcdef", "133457799BBCDFF1", true, sentido);
        const auto des = DES_Motor::des_bloque(hex::bytes("0123456789ABCDEF"), hex::bytes("133457799BBCDFF1"), sentido);
        // The fields are kept as typed, lower case included, and the hexadecimal flag is stored as
        // "1".
        EXPECT_EQ(t.entradas, (traza::Entradas{{"Txt_cifr_descifr", "0123456789abcdef"}, {"Clave", "133457799BBCDFF1"},
                                               {"EntradaHexadecimal", "1"}}));
        EXPECT_EQ(t.cabecera, (std::vector<std::string>{"i", "Li", "Ri", "Ki"}));
        // The halves after IP and the sixteen rounds.
        ASSERT_EQ(t.filas(), 17u);
        EXPECT_EQ(t.celda(0, 0).tipo, traza::Tipo::Entero);
        EXPECT_EQ(traza::bits_de(t.celda(0, 1)), des.L0);
        EXPECT_EQ(traza::bits_de(t.celda(0, 2)), des.R0);
        // Row 0 uses no subkey, so its last cell is plain text, not bits.
        EXPECT_EQ(t.celda(0, 3).tipo, traza::Tipo::Texto);
        for (std::size_t i = 0; i < 16; ++i) {
            // Rounds are indexed from 0 but sit one row lower in the grid; when deciphering, their
            // labels run from 16 down to 1.
            EXPECT_EQ(t.celda(i + 1, 0).entero, des.rondas[i].etiqueta);
            EXPECT_EQ(traza::bits_de(t.celda(i + 1, 1)), des.rondas[i].L);
            EXPECT_EQ(traza::bits_de(t.celda(i + 1, 2)), des.rondas[i].R);
            EXPECT_EQ(traza::bits_de(t.celda(i + 1, 3)), des.rondas[i].K);
            EXPECT_EQ(t.celda(i + 1, 3).texto, P09_DES::presentar(des).filas[i + 1][3]);
        }
        // The direction is recovered from the trace alone.
        EXPECT_EQ(P09_DES::descifrada(t), sentido == Sentido::descifrar);
        EXPECT_EQ(traza::bits_de(*t.resultado("SalidaBinario")), des.bits_salida);
        EXPECT_EQ(traza::bits_de(*t.resultado("Label4")), des.ip);
        const traza::Celda* decimal = t.resultado("SalidaDecimal");
        ASSERT_TRUE(decimal);
        std::vector<std::int64_t> valores;
        // The decimal line is stored in parts; those with another role aren't output bytes and are
        // skipped.
        for (const auto& p : decimal->partes)
            if (p.rol == traza::Rol::Valor) valores.push_back(p.valor);
        EXPECT_EQ(valores, std::vector<std::int64_t>(des.bytes_salida.begin(), des.bytes_salida.end()));
        EXPECT_EQ(t.resultados.size(), 8u);
    }
    // Four digits instead of sixteen, then seven characters instead of eight: both throw, and no
    // partial trace is returned.
    EXPECT_THROW(P09_DES::trazar("0123", "133457799BBCDFF1", true, Sentido::cifrar), std::invalid_argument);
    EXPECT_THROW(P09_DES::trazar("DIABOLO", "MARIPOSA", false, Sentido::cifrar), std::invalid_argument);
}
