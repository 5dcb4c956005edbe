// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Traza.h"

#include <gtest/gtest.h>

using namespace traza;

TEST(Traza, CeldasGuardanSuValorYSuTexto) {
    // Over GF(2) a repeated term cancels; the exponents come out sorted.
    const Celda p = Celda::de_polinomio({3, 0, 1, 3, 3, 1}, "1+D3");
    EXPECT_EQ(p.exponentes, (std::vector<std::int64_t>{0, 3}));
    EXPECT_EQ(p.texto, "1+D3");
    // A note in parentheses is not part of a bit string.
    EXPECT_EQ(bits_de(Celda::de_bits("0110 1001 (8)")), "01101001");
    // A sentence's text is its parts', leading zeros and sign kept.
    const Celda f = Celda::de_frase({Parte::numero(Rol::Base, 1905), Parte::palabras("^"), Parte::numero(Rol::Exponente, 17),
                                     Parte::palabras(" = "), Parte::numero(Rol::Resultado, 363, 4),
                                     Parte::palabras(", "), Parte::numero(Rol::Valor, -7, 3)});
    EXPECT_EQ(f.texto, "1905^17 = 0363, -007");
    EXPECT_EQ(f.partes[4].valor, 363);
    EXPECT_THROW(Celda::de_real(1, 0, "?"), std::invalid_argument);
}

TEST(Traza, TablaYTrazaFueraDeRangoDanCeldasVacias) {
    auto tabla = std::make_shared<TablaCeldas>(2);
    tabla->anadir({Celda::de_entero(5)});  // padded to two cells
    tabla->anadir({Celda::de_entero(1), Celda::de_entero(2), Celda::de_entero(3)});  // cut to two
    EXPECT_EQ(tabla->fila(0).size(), 2u);
    EXPECT_TRUE(tabla->celda(0, 1).vacia());
    EXPECT_TRUE(tabla->celda(1, 2).vacia());
    EXPECT_TRUE(tabla->celda(2, 0).vacia());
    EXPECT_EQ(tabla->largo(1, 1), 1u);

    Traza t;
    EXPECT_TRUE(t.celda(0, 0).vacia());  // no table at all
    t.tabla = tabla;
    t.marcadas = {1};
    t.entradas = {{"n", "7"}};
    t.resultados = {{"Label3", Celda::de_texto("3^5 (mod 7)  =  5")}};
    EXPECT_EQ(t.filas(), 2u);
    EXPECT_TRUE(t.marcada(1));
    EXPECT_FALSE(t.marcada(0));
    EXPECT_EQ(t.entrada("n"), "7");
    EXPECT_EQ(t.entrada("m"), "");
    ASSERT_NE(t.resultado("Label3"), nullptr);
    EXPECT_EQ(t.sorteado("Label3"), nullptr);
}
