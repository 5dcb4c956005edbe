// SPDX-License-Identifier: GPL-3.0-or-later
// The Geffe window's explanations of its output bits, and its table of the
// first steps against the generator's output and the registers stepped one
// bit at a time.
#include "platform/CodePage1252.h"
#include "sequences/P08_Geffe.h"
#include "sequences/Pasos08_Geffe.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The names and their order matter: the examples' test compares a whole list of fields with this
// one.
pasos::Campos campos(const std::array<std::string, 3>& pol, const std::array<std::string, 3>& sem, const std::string& bits) {
    return {{"Pol1", pol[0]}, {"semilla1", sem[0]}, {"Pol2", pol[1]}, {"semilla2", sem[1]},
            {"Pol3", pol[2]}, {"semilla3", sem[2]}, {"NumBits", bits}};
}

const pasos::Campos campos_ayuda = campos({"1+D1+D3+D6", "1+D1+D5", "1+D1+D3+D6+D9+D10"}, {"101100", "11010", "1001101011"}, "20");
const traza::Traza ayuda = P08_Geffe::traza_calculo(campos_ayuda, "11010100110010001011");

} // namespace

TEST(PasosGeffe, UnaFrasePorRegla) {
    const struct {
        int paso;
        const char* frase;  // UTF-8
    } casos[] = {
        // Register 1 gives 1: register 3's bit goes out.
        {0, "Paso 0: los registros 101100, 11010 y 1001101011 dan x1 = 1, x2 = 1, x3 = 1; como x1 = 1 sale el bit del "
            "registro 3: z = x2 + x1·x2 + x1·x3 = 1 + 1 + 1 = 1 (módulo 2)."},
        // Register 1 gives 0: register 2's bit goes out.
        {1, "Paso 1: los registros 011000, 10101 y 0011010111 dan x1 = 0, x2 = 1, x3 = 0; como x1 = 0 sale el bit del "
            "registro 2: z = x2 + x1·x2 + x1·x3 = 1 + 0 + 0 = 1 (módulo 2)."},
        {20, ""},
        {-1, ""},
    };
    for (const auto& c : casos) EXPECT_EQ(Pasos08_Geffe::explicar(ayuda, c.paso), cp1252::desde_utf8(c.frase)) << c.paso;
    const traza::Traza nada;  // nothing computed
    EXPECT_EQ(Pasos08_Geffe::explicar(nada, 0), "");
    EXPECT_TRUE(Pasos08_Geffe::calculos(nada, -1).empty());
    EXPECT_TRUE(Pasos08_Geffe::marcas(nada, 0).empty());
}

// The mark is a range counted from 0 whose end is excluded: step 3 covers 3 to 4, a single
// character. A step past the output marks nothing.
TEST(PasosGeffe, CadaPasoMarcaSuBit) {
    const pasos::Marcas m = Pasos08_Geffe::marcas(ayuda, 3);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].control, "SecGenerada");
    EXPECT_EQ(m[0].desde, 3u);
    EXPECT_EQ(m[0].hasta, 4u);
    EXPECT_TRUE(Pasos08_Geffe::marcas(ayuda, 20).empty());
}

// Random registers: every row's z is the window's output bit, every row's
// states those of the registers stepped one bit at a time, and the table
// stops at 1,000 rows.
TEST(PasosGeffe, LosPrimerosPasosDanLaSalida) {
    std::mt19937 g(8);
    for (int i = 0; i < 20; ++i) {
        std::array<std::string, 3> pol, sem;
        for (int r = 0; r < 3; ++r) {
            const int L = 1 + static_cast<int>(g() % 12);
            pol[r] = "1";
            for (int e = 1; e < L; ++e)
                if (g() % 3 == 0) pol[r] += "+D" + std::to_string(e);
            pol[r] += "+D" + std::to_string(L);
            sem[r].assign(static_cast<std::size_t>(L + static_cast<int>(g() % 3)), '0');
            for (char& c : sem[r]) c = static_cast<char>('0' + g() % 2);
        }
        const std::int64_t k = i == 0 ? 1200 : 1 + static_cast<std::int64_t>(g() % 300);
        std::array<P08_Geffe::registro_lfsr, 3> R;
        std::array<std::string, 3> estados;
        for (int r = 0; r < 3; ++r) {
            R[r] = P08_Geffe::preparar_registro(pol[r]);
            estados[r] = P08_Geffe::estado_inicial(sem[r], R[r]);
        }
        const std::string salida = P08_Geffe::generar_geffe(estados, R, k);
        const traza::Traza e = P08_Geffe::traza_calculo(campos(pol, sem, std::to_string(k)), salida);
        const auto ofrecidos = Pasos08_Geffe::calculos(e, -1);
        ASSERT_EQ(ofrecidos.size(), 1u);
        const pasos::Calculo c = ofrecidos[0].construir();
        ASSERT_EQ(c.filas.size(), static_cast<std::size_t>(std::min<std::int64_t>(k, 1000)));
        ASSERT_EQ(c.explicaciones.size(), c.filas.size());
        std::array<std::string, 3> paso = estados;
        for (std::size_t j = 0; j < c.filas.size(); ++j) {
            for (int r = 0; r < 3; ++r) ASSERT_EQ(c.filas[j][1 + 2 * r], paso[r]) << i << " paso " << j;
            for (int r = 0; r < 3; ++r) P08_Geffe::paso_registro(paso[r], R[r]);
            ASSERT_EQ(c.filas[j][7], std::string(1, salida[j])) << i << " paso " << j;
        }
    }
}

TEST(PasosGeffe, Ejemplos) {
    const auto ejemplos = Pasos08_Geffe::ejemplos();
    ASSERT_GE(ejemplos.size(), 2u);
    ASSERT_LE(ejemplos.size(), 4u);
    EXPECT_EQ(ejemplos[0].campos, campos_ayuda);  // the help page's
    for (const auto& e : ejemplos) {
        ASSERT_EQ(e.campos.size(), 7u) << e.nombre;
        std::array<P08_Geffe::registro_lfsr, 3> R;
        for (int r = 0; r < 3; ++r) {
            const std::string n = std::to_string(r + 1);
            EXPECT_EQ(e.campos[2 * r].first, "Pol" + n);
            R[r] = P08_Geffe::preparar_registro(pasos::campo(e.campos, "Pol" + n));
            EXPECT_NO_THROW(P08_Geffe::estado_inicial(pasos::campo(e.campos, "semilla" + n), R[r])) << e.nombre;
        }
        if (pasos::campo(e.campos, "NumBits") == "0") {
            EXPECT_NO_THROW(P08_Geffe::periodo_geffe(R[0].L, R[1].L, R[2].L));
        }
    }
    EXPECT_EQ(P08_Geffe::periodo_geffe(4, 3, 5), 3255);
}
