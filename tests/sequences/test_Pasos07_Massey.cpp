// SPDX-License-Identifier: GPL-3.0-or-later
// The Berlekamp-Massey window's explanations, one per rule of the algorithm,
// and its discrepancy sub-computation against the table the window shows.
#include "platform/CodePage1252.h"
#include "sequences/P07_Massey.h"
#include "sequences/Pasos07_Massey.h"

#include <gtest/gtest.h>

#include <random>

namespace {

traza::Traza traza_de(const std::string& sec) { return P07_Massey::resolver({{"Sec", sec}, {"Num", ""}}); }

} // namespace

TEST(PasosMassey, UnaFrasePorRegla) {
    const struct {
        const char* sec;
        int fila;
        const char* frase;  // UTF-8
    } casos[] = {
        {"1101001", 0, ""},
        {"1101001", 1,
         "Paso 0, estado inicial: C(D) = 1, L = 0, C*(D) = 1 y x = 1. Con C(D) = 1 la discrepancia es el propio bit s0 = 1, y "
         "T(D) copia C(D). El paso 0 ocupa dos filas: esta, con el estado inicial, y la siguiente, con el estado tras el paso."},
        // Step 0 with a discrepancy of 1: L changes.
        {"1101001", 2,
         "Paso 0, estado tras el paso: la discrepancia es 1 y n = 0 no es menor que 2L = 0, así que L cambia: "
         "L = n + 1 - L = 0 + 1 - 0 = 1. C(D) = C(D) + D^x·C*(D) = (1) + D1·(1) = 1+D1; C*(D) pasa a ser la C(D) anterior, 1, "
         "y x vuelve a 1."},
        // Step 0 with a discrepancy of 0: only x moves.
        {"0", 2,
         "Paso 0, estado tras el paso: la discrepancia es 0 (el registro ya predice s0), así que C(D), L y "
         "C*(D) no cambian y x pasa de 1 a 2."},
        {"1101001", 3,
         "Paso 1: s1 = 1; la discrepancia es 0 (el registro ya predice s1), así que C(D), L y C*(D) no cambian y x pasa de 1 a 2."},
        // A discrepancy with n >= 2L: L changes, C*(D) takes the old C(D).
        {"1101001", 6,
         "Paso 4: s4 = 0; la discrepancia es 1 y n = 4 no es menor que 2L = 4, así que L cambia: L = n + 1 - L = 4 + 1 - 2 = 3. "
         "C(D) = C(D) + D^x·C*(D) = (1+D1+D2) + D2·(1+D1) = 1+D1+D3; C*(D) pasa a ser la C(D) anterior, 1+D1+D2, y x vuelve a 1."},
        // A discrepancy with n < 2L: C(D) changes, L does not.
        {"10", 3,
         "Paso 1: s1 = 0; la discrepancia es 1 y n = 1 < 2L = 2, así que L no cambia (L = 1): C(D) = C(D) + D^x·C*(D) = (1+D1) + "
         "D1·(1) = 1; C*(D) no cambia y x pasa a 2."},
        {"1101001", 9, ""},  // past the table
        {"1201", 1, ""},     // a sequence the window refuses
        {"", 1, ""},
    };
    for (const auto& c : casos) {
        // Grid row fila is trace row fila - 1; the header row has no sentence.
        traza::Traza t;
        try {
            t = traza_de(c.sec);
        } catch (const std::invalid_argument&) {
            EXPECT_STREQ(c.frase, "") << c.sec;
            continue;  // no trace: the window refuses the sequence
        }
        if (c.fila >= 1) {
            EXPECT_EQ(Pasos07_Massey::explicar(t, static_cast<std::size_t>(c.fila - 1)), cp1252::desde_utf8(c.frase)) << c.sec << " fila " << c.fila;
        }
    }
    EXPECT_EQ(Pasos07_Massey::explicar(traza::Traza{}, 0), "");  // nothing computed
}

TEST(PasosMassey, PolinomiosLargosAbreviados) {
    std::mt19937 g(3);
    std::string sec(400, '0');
    for (char& c : sec) c = static_cast<char>('0' + g() % 2);
    const P07_Massey::Tabla t = P07_Massey::algoritmo_massey(sec);
    int fila = t.filas();
    while (t.paso(fila) == TablaMassey::Paso::sin_cambio) --fila;  // a row whose sentence holds polynomials
    const std::string frase = Pasos07_Massey::explicar(traza_de(sec), static_cast<std::size_t>(fila - 1));
    EXPECT_LT(frase.size(), 500u);
    EXPECT_NE(frase.find(cp1252::desde_utf8("…")), std::string::npos);
    EXPECT_NE(frase.find(cp1252::desde_utf8(" términos)")), std::string::npos);
}

// Every step's sub-computation sums, term by term of the C(D) the step read,
// to the Delta of its row; it has one row per term.
TEST(PasosMassey, LaDiscrepanciaDelCalculoEsLaDeLaTabla) {
    std::mt19937 g(4);
    for (int i = 0; i < 30; ++i) {
        std::string sec(1 + g() % 150, '0');
        for (char& c : sec) c = static_cast<char>('0' + g() % 2);
        const P07_Massey::Tabla t = P07_Massey::algoritmo_massey(sec);
        const traza::Traza traza = traza_de(sec);
        for (int fila = 1; fila <= t.filas(); ++fila) {
            // Trace row 0 is grid row 1.
            {
                const auto ofrecidos = Pasos07_Massey::calculos(traza, fila - 1);
                ASSERT_EQ(ofrecidos.size(), 1u);
                const pasos::Calculo c = ofrecidos[0].construir();
                ASSERT_EQ(c.filas.size(), c.explicaciones.size());
                const std::string C = t.celda(4, fila == 1 ? 1 : fila - 1, false);
                ASSERT_EQ(c.filas.size(), P07_Massey::exponentes_de(C).size()) << sec << " fila " << fila;
                ASSERT_EQ(c.filas.back()[2], t.celda(2, fila, false)) << sec << " fila " << fila;
            }
        }
        EXPECT_TRUE(Pasos07_Massey::calculos(traza, -1).empty());
        EXPECT_TRUE(Pasos07_Massey::calculos(traza, t.filas()).empty());
    }
}

TEST(PasosMassey, Ejemplos) {
    const auto ejemplos = Pasos07_Massey::ejemplos();
    ASSERT_GE(ejemplos.size(), 2u);
    ASSERT_LE(ejemplos.size(), 4u);
    EXPECT_EQ(pasos::campo(ejemplos[0].campos, "Sec"), "1101001");  // the help page's
    for (const auto& e : ejemplos) {
        ASSERT_EQ(e.campos.size(), 2u);
        EXPECT_EQ(e.campos[0].first, "Sec");
        EXPECT_EQ(e.campos[1].first, "Num");
        EXPECT_NO_THROW(P07_Massey::algoritmo_massey(pasos::campo(e.campos, "Sec"))) << e.nombre;
    }
    EXPECT_EQ(P07_Massey::algoritmo_massey("0000000000100").conexion(), "1+D11");
}
