// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Pasos10_Diffie.h"

#include "../support/EstadoPasos.h"
#include "platform/Aleatorio.h"
#include "publickey/P10_Diffie.h"

#include <gtest/gtest.h>

namespace {

using estado_pasos::utf8;

struct Caso {
    int linea;
    const char* frase;
    // The trace of the click (none: nothing the window shows now).
    std::optional<traza::Traza> traza;
};

// gtest calls this to describe a failing case; without it the report would show the raw bytes of
// the struct.
void PrintTo(const Caso& c, std::ostream* os) { *os << "línea " << c.linea; }

class ExplicarDiffie : public ::testing::TestWithParam<Caso> {};

TEST_P(ExplicarDiffie, FraseDeLaLinea) {
    const Caso& c = GetParam();
    EXPECT_EQ(utf8(Pasos10_Diffie::explicar(c.traza.value_or(traza::Traza{}), c.linea)), c.frase);
}

// Every step of the trace marks its line whole, then there are no more.
TEST(MarcasDiffie, CadaLineaEntera) {
    const traza::Traza t = P10_Diffie::trazar(4, 15, 3, 5);  // with the note: 15 is not prime
    for (int paso = 0; paso < 3; ++paso) {
        const pasos::Marcas m = Pasos10_Diffie::marcas(t, paso);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].control, (std::vector<std::string>{"AtoB", "BtoA", "NotaClave"}[static_cast<std::size_t>(paso)]));
        EXPECT_EQ(m[0].fila, -1);
    }
    EXPECT_TRUE(Pasos10_Diffie::marcas(t, 3).empty());
    EXPECT_TRUE(Pasos10_Diffie::marcas(t, -1).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lineas, ExplicarDiffie,
    ::testing::Values(
        Caso{0,
             "Usuario i: publica yi = A^Xi mod P = 4^3 mod 13 = 12. Su clave es K = A^(Xi·Xj) mod P = 4^15 mod 13 = "
             "12, igual a yj^Xi mod P = 10^3 mod 13.",
             P10_Diffie::trazar(4, 13, 3, 5)},
        Caso{1,
             "Usuario j: publica yj = A^Xj mod P = 4^5 mod 13 = 10. Su clave es K = A^(Xj·Xi) mod P = 4^15 mod 13 = "
             "12, igual a yi^Xj mod P = 12^5 mod 13.",
             P10_Diffie::trazar(4, 13, 3, 5)},
        Caso{0, "", std::nullopt},  // the inputs edited since: no trace
        Caso{2, "", P10_Diffie::trazar(4, 13, 3, 5)}));

// yi, yj and K opened from the window end in the values its lines show.
TEST(CalculosDiffie, LaUltimaFilaDeCadaPotenciaEsLaDeLaVentana) {
    aleatorio::sembrar(10);
    for (int vez = 0; vez < 300; ++vez) {
        const auto P = static_cast<std::int32_t>(aleatorio::uniforme(2147483647)) + 1;
        const auto A = static_cast<std::int32_t>(aleatorio::uniforme(P));
        const auto Xi = static_cast<std::int32_t>(aleatorio::uniforme(2147483647));
        const auto Xj = static_cast<std::int32_t>(aleatorio::uniforme(vez % 2 ? 2147483647 : 10));
        const auto r = P10_Diffie::intercambiar(A, P, Xi, Xj);
        const std::int32_t valores[] = {r.yi, r.yj, r.K};
        const auto todos = Pasos10_Diffie::calculos(P10_Diffie::trazar(A, P, Xi, Xj), -1);
        ASSERT_EQ(todos.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            const auto c = todos[k].construir();
            ASSERT_EQ(c.filas.size(), c.explicaciones.size());
            EXPECT_EQ(c.filas.back().back(), std::to_string(valores[k])) << utf8(todos[k].nombre);
        }
        EXPECT_TRUE(Pasos10_Diffie::calculos(P10_Diffie::trazar(A, P, Xi, Xj), 0).empty());
        EXPECT_TRUE(Pasos10_Diffie::calculos(traza::Traza{}, -1).empty());
        // A line adds nothing to what the window offers as a whole, and the
        // hidden lines (no trace) offer nothing.
        EXPECT_TRUE(Pasos10_Diffie::calculos(P10_Diffie::trazar(A, P, Xi, Xj), 0).empty());
        EXPECT_TRUE(Pasos10_Diffie::calculos(traza::Traza{}, -1).empty());
    }
}

TEST(EjemplosDiffie, SeCalculanYEstaElDeLaAyuda) {
    const auto ejemplos = Pasos10_Diffie::ejemplos();
    ASSERT_GE(ejemplos.size(), 2u);
    ASSERT_LE(ejemplos.size(), 4u);
    bool ayuda = false;
    for (const auto& e : ejemplos) {
        const auto v = [&](const char* n) { return std::stoi(pasos::campo(e.campos, n)); };
        EXPECT_NO_THROW(P10_Diffie::intercambiar(v("A"), v("P"), v("Xi"), v("Xj"))) << e.nombre;
        ayuda |= v("A") == 4 && v("P") == 13 && v("Xi") == 3 && v("Xj") == 5;
    }
    EXPECT_TRUE(ayuda);
}

} // namespace
