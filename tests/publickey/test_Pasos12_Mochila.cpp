// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Pasos12_Mochila.h"

#include "../support/EstadoPasos.h"
#include "numtheory/Unit_FuncionesComunes.h"
#include "platform/Aleatorio.h"
#include "publickey/P12_Mochila.h"

#include <gtest/gtest.h>

namespace {

using estado_pasos::utf8;

// Super-increasing: each element exceeds the sum of those before it (2 + 3 = 5 < 7, up to 233 <
// 251). The total is 484, so N = 491 lies above it, and 123·4 = 492 = 1 mod 491 makes 4 the
// inverse of W = 123. With eight elements, one block holds exactly one character.
const char* const kMochila = "2 3 7 14 30 57 120 251";

// The trace of the same click.
traza::Traza traza_de(bool cifrar, const std::string& texto, const std::string& mochila, std::int32_t N, std::int32_t W) {
    // N and W go in as text because trazar takes the fields as the window holds them; it fills t
    // through its last argument.
    traza::Traza t;
    P12_Mochila::trazar(texto, mochila, std::to_string(N), std::to_string(W), cifrar, t);
    return t;
}

struct Caso {
    bool cifrar;
    const char* texto;
    const char* mochila;
    std::int32_t N, W;
    // The value is turned into a zero-based index by subtracting 1, so 0 stands for the header
    // row.
    int fila;  // in the grid: 1 is the first block
    const char* frase;
};

// GoogleTest finds this overload through the namespace of Caso and uses it to name the parameter
// in a failure, instead of dumping the raw bytes of the struct.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.texto << ", fila " << c.fila; }

class ExplicarMochila : public ::testing::TestWithParam<Caso> {};

TEST_P(ExplicarMochila, FraseDeLaFila) {
    const Caso& c = GetParam();
    const traza::Traza t = traza_de(c.cifrar, c.texto, c.mochila, c.N, c.W);
    // For fila = 0 the cast turns -1 into the largest size_t, so the header row and a row past the
    // end are the same test: explicar has to answer an index out of range with an empty text.
    EXPECT_EQ(utf8(Pasos12_Mochila::explicar(t, static_cast<std::size_t>(c.fila - 1))), c.frase);
}

// Block 4 of the second case shows the padding: LUNA has 32 bits, ten elements take 10 per block,
// so the last block gets the final two bits of A, 01, and eight zeros. In the third case A =
// 01000001 is cut into pairs, and block 2 is 00; its sum 0 is still written with three digits
// because N = 491 has three. The last two cases ask for the row before the first block and the one
// after the fourth.
INSTANTIATE_TEST_SUITE_P(
    Reglas, ExplicarMochila,
    ::testing::Values(
        Caso{true, "LUNA", kMochila, 491, 123, 1,
             "Bloque 1: los bits 01001100 eligen A2, A5 y A6 del vector público; su suma, 369 + 253 + 137 = 759, da "
             "759 mod 491 = 268, escrito con las cifras de N."},
        // The zeros that fill the last block.
        Caso{true, "LUNA", "1 2 4 9 20 38 75 150 300 601", 1201, 500, 4,
             "Bloque 4: los bits 0100000000 eligen solo A2 del vector público, 1000, que da 1000 mod 1201 = 1000, "
             "escrito con las cifras de N. Sus últimos 8 bits son ceros añadidos para completar el bloque."},
        Caso{true, "A", "1 3", 491, 123, 2,
             "Bloque 2: los bits 00 no eligen ningún elemento: la suma es 0 y el bloque cifrado es 000."},
        Caso{false, "268 204 298 309", kMochila, 491, 123, 1,
             "Bloque 1: C' = C·w^(-1) mod N = 268·4 mod 491 = 90. Del último elemento al primero se toma cada Ei que "
             "cabe en lo que falta: 57 + 30 + 3 = 90, que da los bits 01001100."},
        Caso{false, "000", kMochila, 491, 123, 1,
             "Bloque 1: C' = C·w^(-1) mod N = 0·4 mod 491 = 0. C' = 0: no se toma ningún elemento y los bits son "
             "00000000."},
        // A C' that no choice of elements adds up to.
        Caso{false, "001", kMochila, 491, 123, 1,
             "Bloque 1: C' = C·w^(-1) mod N = 1·4 mod 491 = 4. Tomando del último al primero cada Ei que cabe, la suma "
             "se queda en 3 y no llega a C': C' no es suma de elementos de la mochila, así que el bloque no viene de "
             "cifrar con esta clave, o la clave no cumple las condiciones (mochila supercreciente, N mayor que su "
             "suma, W primo con N)."},
        Caso{true, "LUNA", kMochila, 491, 123, 0, ""}, Caso{true, "LUNA", kMochila, 491, 123, 5, ""}));

// Deciphers block 268: 268·4 mod 491 = 90. Row 0 is the header and the elements follow from last
// to first, so row k holds element 9 - k. The third column is the running sum and the last one the
// bits settled so far, filled in from the right.
TEST(CalculosMochila, DescomposicionDeUnBloque) {
    const auto ofrecidos = Pasos12_Mochila::calculos(traza_de(false, "268 204 298 309", kMochila, 491, 123), 0);
    ASSERT_EQ(ofrecidos.size(), 1u);
    const auto c = ofrecidos[0].construir();
    ASSERT_EQ(c.filas.size(), 9u);
    EXPECT_EQ(c.filas[1], (std::vector<std::string>{"8", "251", "0", "no", "_______0"}));
    EXPECT_EQ(c.filas[3], (std::vector<std::string>{"6", "57", "57", "s\xED", "_____100"}));  // \xED: í
    EXPECT_EQ(c.filas[8], (std::vector<std::string>{"1", "2", "90", "no", "01001100"}));
    EXPECT_EQ(utf8(c.explicaciones[3]), "E6 = 57: 0 + 57 = 57 no pasa de C' = 90, así que se toma; el bit 6 es 1.");
    EXPECT_EQ(utf8(c.explicaciones[8]),
              "E1 = 2: 90 + 2 = 92 pasa de C' = 90, así que no se toma; el bit 1 es 0. La suma llega a C': los bits son "
              "01001100.");
    // Nothing to open after enciphering.
    const auto t = traza_de(true, "LUNA", kMochila, 491, 123);
    EXPECT_TRUE(Pasos12_Mochila::calculos(t, 0).empty());
    EXPECT_TRUE(Pasos12_Mochila::calculos(t, -1).empty());
}

// The typed cells: each text, its length and the cell agree, and the summands
// of "Suma i" add up to the sum of "Calculo i" (enciphering) or, when the
// decomposition reaches it, to its result C' (deciphering).
void comprobar_celdas(const traza::Traza& t) {
    // The ASSERT macros return from this function alone, which is why it must be void; the caller
    // goes on with its next check after a failure here.
    for (std::size_t fila = 0; fila < t.filas(); ++fila) {
        for (int col = 0; col < 5; ++col) {
            const traza::Celda c = t.celda(fila, col);
            ASSERT_EQ(c.texto, t.tabla->texto(fila, col));
            ASSERT_EQ(c.texto.size(), t.tabla->largo(fila, col));
        }
        std::int64_t suma = 0;
        // Stays unset when a deciphered row has no Resultado part, that is, when the greedy choice
        // does not reach C'; such a row has no total to compare.
        std::optional<std::int64_t> total;
        for (const traza::Parte& p : t.celda(fila, 3).partes) {
            if (p.rol == traza::Rol::Sumando) suma += p.valor;
            if (p.rol == traza::Rol::Resultado) total = p.valor;
        }
        // A trace without Label8 is taken as enciphering. The total is then the first part of
        // column 4, the sum before the reduction: 759 for the first block of LUNA, not 268.
        if (!t.resultado("Label8")) total = t.celda(fila, 4).partes.front().valor;
        if (total) EXPECT_EQ(suma, *total) << t.celda(fila, 3).texto;
    }
}

// Each deciphered block's decomposition ends in the row's bits, and w^(-1)
// in the value the window used, over random keys (good and bad); the cells
// agree with their texts.
TEST(CalculosMochila, LaUltimaFilaEsElValorDeLaVentana) {
    // A fixed seed makes the 150 keys the same on every run, so a failure can be repeated.
    aleatorio::sembrar(12);
    for (int vez = 0; vez < 150; ++vez) {
        std::string mochila;
        std::int64_t suma = 0;
        // The + 1 keeps a draw of 0 from leaving the knapsack empty.
        for (auto n = aleatorio::uniforme(12) + 1; n > 0; --n) {
            // Starting from suma + 1 makes each e larger than all earlier ones together. Every
            // fifth round draws from a small range, which keeps the elements close to that limit.
            const std::int64_t e = suma + 1 + aleatorio::uniforme(vez % 5 == 0 ? 3 : 1000);
            // Every seventh round writes about half of e, which can break the super-increasing
            // order: 1, 2, 4 is written 1, 2, 3, and 3 does not exceed 1 + 2. suma still adds the
            // full e, so N stays above the written total too.
            mochila += (mochila.empty() ? "" : " ") + std::to_string(vez % 7 == 0 ? e / 2 + 1 : e);
            suma += e;
        }
        const auto N = static_cast<std::int32_t>(suma + 1 + aleatorio::uniforme(1000));
        std::int32_t W = 0;
        // Three rounds in four redraw W until it is prime to N; every fourth keeps its first draw,
        // so keys without a true inverse are covered as well. N is at least 2 here, which keeps
        // the argument N - 1 positive.
        do W = static_cast<std::int32_t>(aleatorio::uniforme(N - 1)) + 1;
        while (vez % 4 != 0 && Unit_FuncionesComunes::mcd(W, N) != 1);
        std::string texto;
        // Any byte value may appear, and a draw of 0 gives an empty text.
        for (auto n = aleatorio::uniforme(6); n > 0; --n) texto += static_cast<char>(aleatorio::uniforme(256));
        const traza::Traza cifrado = traza_de(true, texto, mochila, N, W);
        comprobar_celdas(cifrado);
        // The deciphering input is the enciphered output itself, so the blocks are cut as the
        // window would cut them.
        const traza::Traza t = traza_de(false, cifrado.resultado("SalidaDecimal")->texto, mochila, N, W);
        comprobar_celdas(t);
        // The index -1 asks for the calculation of w^(-1); indices from 0 ask for that block's
        // decomposition.
        const auto w = Pasos12_Mochila::calculos(t, -1);
        ASSERT_EQ(w.size(), 1u);
        EXPECT_EQ(w[0].construir().filas.back().back(), std::to_string(P12_Mochila::inverso_modular(W, N)));
        for (std::size_t fila = 0; fila < t.filas(); ++fila) {
            const auto b = Pasos12_Mochila::calculos(t, static_cast<int>(fila));
            ASSERT_EQ(b.size(), 1u) << fila;
            const auto c = b[0].construir();
            ASSERT_EQ(c.filas.size(), c.explicaciones.size());
            // Compared with the bits in column 2 of the same trace, not with the original text,
            // because a bad key does not give the text back.
            EXPECT_EQ(c.filas.back().back(), t.celda(fila, 2).texto) << mochila << " N = " << N << " W = " << W;
        }
    }
}

TEST(EjemplosMochila, SeCalculanYEstaElDeLaAyuda) {
    const auto ejemplos = Pasos12_Mochila::ejemplos();
    ASSERT_GE(ejemplos.size(), 2u);
    ASSERT_LE(ejemplos.size(), 4u);
    bool ayuda = false;
    for (const auto& e : ejemplos) {
        const std::string texto = pasos::campo(e.campos, "Txt_cifr_descifr"), mochila = pasos::campo(e.campos, "Mochila");
        const auto N = std::stoi(pasos::campo(e.campos, "N")), W = std::stoi(pasos::campo(e.campos, "W"));
        // The examples carry no direction, so it is read from the text: LUNA has no digit and is
        // enciphered, while a text with digits is taken as blocks to decipher.
        const bool cifrar = texto.find_first_of("0123456789") == std::string::npos;
        EXPECT_NO_THROW(traza_de(cifrar, texto, mochila, N, W)) << e.nombre;
        // The example from the help may stand at any position in the list, so the loop only
        // remembers having met it.
        ayuda |= texto == "LUNA" && mochila == kMochila && N == 491 && W == 123;
    }
    EXPECT_TRUE(ayuda);
}

} // namespace
