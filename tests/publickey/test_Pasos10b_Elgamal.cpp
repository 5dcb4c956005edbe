// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Pasos10b_Elgamal.h"

#include "../support/EstadoPasos.h"
#include "platform/Aleatorio.h"
#include "publickey/P10b_Elgamal.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using estado_pasos::utf8;

// One table row: the line clicked, the exact sentence expected for it, and the trace that sentence
// is built from. An empty optional stands for a window with no results, and the test turns it into
// an empty trace.
struct Caso {
    int linea;
    const char* frase;
    // The trace of the click (none: nothing the window shows now).
    std::optional<traza::Traza> traza;
};

// GoogleTest picks this overload up to label a parameter; without it the struct would be dumped as
// raw bytes. Cases on the same line share a label, so the failure text tells them apart.
void PrintTo(const Caso& c, std::ostream* os) { *os << "línea " << c.linea; }

class ExplicarElgamal : public ::testing::TestWithParam<Caso> {};

TEST_P(ExplicarElgamal, FraseDeLaLinea) {
    const Caso& c = GetParam();
    EXPECT_EQ(utf8(Pasos10b_Elgamal::explicar(c.traza.value_or(traza::Traza{}), c.linea)), c.frase);
}

INSTANTIATE_TEST_SUITE_P(
    Lineas, ExplicarElgamal,
    ::testing::Values(
        Caso{0, "Kb = A^kb mod P = 7^7 mod 71 = 14: la clave pública del receptor b.", P10b_Elgamal::trazar(true, 30, 7, 71, 4, 7)},
        Caso{1, "Q = Kb^ka mod P = 14^4 mod 71 = 5: la máscara A^(ka·kb) mod P, que b obtendrá como Ka^kb.", P10b_Elgamal::trazar(true, 30, 7, 71, 4, 7)},
        Caso{2, "C = Q·M mod P = 5·30 mod 71 = 8: el criptograma.", P10b_Elgamal::trazar(true, 30, 7, 71, 4, 7)},
        // A message not smaller than P does not come back whole.
        Caso{2, "C = Q·M mod P = 5·100 mod 71 = 3: el criptograma. M no está entre 0 y P - 1, así que al descifrar se "
             "obtendrá M mod P, no M.", P10b_Elgamal::trazar(true, 100, 7, 71, 4, 7)},
        Caso{0, "Ka = A^ka mod P = 7^4 mod 71 = 58: el valor público del emisor a.", P10b_Elgamal::trazar(false, 8, 7, 71, 4, 7)},
        Caso{1, "Q = Ka^kb mod P = 58^7 mod 71 = 5, la máscara que usó a; su inverso (Euclides extendido) es Q^(-1) = "
             "57, pues Q·Q^(-1) mod P = 5·57 mod 71 = 1.", P10b_Elgamal::trazar(false, 8, 7, 71, 4, 7)},
        Caso{2, "M = Q^(-1)·C mod P = 57·8 mod 71 = 30: el mensaje.", P10b_Elgamal::trazar(false, 8, 7, 71, 4, 7)},
        Caso{0, "", std::nullopt},  // the inputs edited since: no trace
        Caso{3, "", P10b_Elgamal::trazar(true, 30, 7, 71, 4, 7)}));

// The number after the last " = " of a line, or after the first ") = ".
std::string tras(const std::string& linea, bool ultimo) {
    // The marker has to be present in the line, since the position is used without a check. A
    // number that ends the line also works: find gives npos and substr stops at the end.
    const auto p = ultimo ? linea.rfind(" = ") + 3 : linea.find(") = ") + 4;
    return linea.substr(p, linea.find(' ', p) - p);
}

// Kb or Ka, Q and Q^(-1) opened from the window end in the values its lines show.
TEST(CalculosElgamal, LaUltimaFilaEsElValorDeLaLinea) {
    // A fixed seed repeats the same keys on every run, so a failure can be reproduced.
    aleatorio::sembrar(7);
    int descifrados = 0;
    for (int vez = 0; vez < 400; ++vez) {
        const bool cifrar = vez % 2 == 0;
        // Two turns in three draw P from the whole positive 32-bit range, the third keeps it to at
        // most 1000. P need not be prime, which is why some masks have no inverse.
        const auto P = static_cast<std::int32_t>(aleatorio::uniforme(vez % 3 ? 2147483647 : 1000)) + 1;
        const auto A = static_cast<std::int32_t>(aleatorio::uniforme(P));
        const auto ka = static_cast<std::int32_t>(aleatorio::uniforme(2147483647));
        const auto kb = static_cast<std::int32_t>(aleatorio::uniforme(2147483647));
        const auto MC = static_cast<std::int32_t>(aleatorio::uniforme(P));
        traza::Traza t;
        try {
            t = P10b_Elgamal::trazar(cifrar, MC, A, P, ka, kb);
        } catch (const std::domain_error&) {
            continue;  // a mask without inverse: the window shows no lines
        }
        const std::string K_txt = t.resultado("K_txt")->texto, Q_txt = t.resultado("Q_txt")->texto;
        const auto todos = Pasos10b_Elgamal::calculos(t, -1);
        ASSERT_EQ(todos.size(), cifrar ? 2u : 3u);
        EXPECT_EQ(todos[0].construir().filas.back().back(), tras(K_txt, true));
        // A deciphering line shows two values: the one after the first ") = " is checked against
        // the mask, the last one against its inverse.
        EXPECT_EQ(todos[1].construir().filas.back().back(), cifrar ? tras(Q_txt, true) : tras(Q_txt, false));
        if (!cifrar) {
            EXPECT_EQ(todos[2].construir().filas.back().back(), tras(Q_txt, true));
        }
        descifrados += !cifrar;
    }
    // Half of the 400 turns decipher, 200 at most; this bound keeps the skipped draws from leaving
    // the test nearly empty.
    EXPECT_GT(descifrados, 100);
}

TEST(EjemplosElgamal, SeCalculanYEstaElDeLaAyuda) {
    const auto ejemplos = Pasos10b_Elgamal::ejemplos();
    ASSERT_GE(ejemplos.size(), 2u);
    ASSERT_LE(ejemplos.size(), 4u);
    bool ayuda = false;
    for (const auto& e : ejemplos) {
        // stoi throws on an empty or non-numeric field, so every example has to fill in all five
        // numbers.
        const auto v = [&](const char* n) { return std::stoi(pasos::campo(e.campos, n)); };
        EXPECT_NO_THROW(P10b_Elgamal::cifrar(v("M_o_C"), v("A"), v("P"), v("ka"), v("kb"))) << e.nombre;
        // The same number serves as M and then as C, so an example has to work in both directions,
        // including a mask that can be inverted.
        EXPECT_NO_THROW(P10b_Elgamal::descifrar(v("M_o_C"), v("A"), v("P"), v("ka"), v("kb"))) << e.nombre;
        ayuda |= v("A") == 7 && v("P") == 71 && v("ka") == 4 && v("kb") == 7 && v("M_o_C") == 30;
    }
    EXPECT_TRUE(ayuda);
}

} // namespace
