// SPDX-License-Identifier: GPL-3.0-or-later
// RSA with a random key: the drawn keys (the inverse variant is in the table
// of powers and inverses).
#include "numtheory/Unit_FuncionesComunes.h"
#include "platform/Aleatorio.h"
#include "publickey/P11b_RSA_Aleat.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

P11_RSA::Pasos sinPasos() {
    return {[](const std::string&, const std::string&) {}, [](const P11_RSA::Fila&) {}};
}

} // namespace

TEST(ClaveAleatoria, LosSorteosSiguenSusReglas) {
    std::set<std::int32_t> vistos;
    for (int vez = 0; vez < 40; ++vez) {
        const P11_RSA::Clave c = P11b_RSA_Aleat::clave_aleatoria(vez % 2 == 0);
        EXPECT_NE(c.P, c.Q);
        for (std::int32_t f : {c.P, c.Q}) {
            EXPECT_GE(f, 3);
            EXPECT_LE(f, 300);
            EXPECT_NE(f, 5);  // one trial can never show both signs
            for (std::int32_t d = 2; d * d <= f; ++d) EXPECT_NE(f % d, 0) << f << " is composite";
        }
        EXPECT_EQ(c.N, c.P * c.Q);
        EXPECT_EQ(c.phi, (c.P - 1) * (c.Q - 1));
        EXPECT_GE(c.E, 3);
        EXPECT_LE(c.E, c.phi - 1);
        EXPECT_EQ(Unit_FuncionesComunes::mcd(c.E, c.phi), 1);
        EXPECT_EQ(static_cast<std::int64_t>(c.E) * c.D % c.phi, 1);
        EXPECT_EQ(c.J, P11_RSA::num_digitos(c.N));
        EXPECT_EQ(c.k, vez % 2 == 0 ? c.J - 1 : c.J);
        vistos.insert(c.N);
    }
    EXPECT_GT(vistos.size(), 1u);  // the clock reseeds every draw differently
}

TEST(ClaveAleatoria, IdaYVueltaConLaClaveRecienSorteada) {
    // A three-digit N: enciphered with k = J - 1, deciphered with k = J.
    for (int intentos = 0; intentos < 200; ++intentos) {
        const P11_RSA::Clave c = P11b_RSA_Aleat::clave_aleatoria(true);
        if (c.J != 3) continue;
        const P11_RSA::Salida s = P11_RSA::cifrar("SEGURO QUE LLUEVE", c, sinPasos());
        const P11_RSA::Clave para_descifrar = P11_RSA::derivar_clave(c.E, c.P, c.Q, false, P11b_RSA_Aleat::inverso_modular);
        EXPECT_EQ(para_descifrar.D, c.D);
        const P11_RSA::Salida d = P11_RSA::descifrar(s.decimal.substr(0, s.decimal.find("   (")), para_descifrar, sinPasos());
        EXPECT_EQ(d.ascii, "SEGURO QUE LLUEVE") << c.P << " " << c.Q << " " << c.E;
        return;
    }
    FAIL() << "no three-digit N in 200 draws";
}

TEST(ClaveAleatoria, RepetibleConElRelojFijo) {
    // Every prime test reseeds from the clock; a fixed clock that moves on at
    // each reading makes the whole draw repeatable and still lets it finish.
    for (std::uint64_t semilla : {1u, 99u, 12345u}) {
        aleatorio::fijar_reloj(semilla);
        const P11_RSA::Clave a = P11b_RSA_Aleat::clave_aleatoria(false);
        aleatorio::fijar_reloj(semilla);
        const P11_RSA::Clave b = P11b_RSA_Aleat::clave_aleatoria(false);
        EXPECT_EQ(std::tie(a.P, a.Q, a.E), std::tie(b.P, b.Q, b.E)) << semilla;
    }
    aleatorio::fijar_reloj(std::nullopt);
}
