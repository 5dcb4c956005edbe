// SPDX-License-Identifier: GPL-3.0-or-later
// The Golomb window's explanations of the runs table, one per way a length
// passes or fails, and its sub-computations against the check the window
// runs: the autocorrelation of every shift, and the runs one by one.
#include "platform/CodePage1252.h"
#include "sequences/P06_Golom.h"
#include "sequences/Pasos06_Golom.h"

#include <gtest/gtest.h>

#include <random>

namespace {

traza::Traza traza_de(const std::string& sec, const std::string& tolerancia = "1,0") {
    return P06_Golom::resolver({{"Sec", sec}, {"Rango_racha", tolerancia}});
}

std::string aleatoria(std::mt19937& g, std::size_t n) {
    std::string s(n, '0');
    for (char& c : s) c = static_cast<char>('0' + g() % 2);
    return s;
}

} // namespace

TEST(PasosGolom, UnaFrasePorRegla) {
    const struct {
        const char* sec;
        const char* tolerancia;
        int fila;
        const char* frase;  // UTF-8
    } casos[] = {
        {"1011001010000111", "1,0", 0, ""},
        // Close to the expected number and balanced.
        {"1011001010000111", "1,0", 1,
         "Longitud 1: 2 rachas de ceros y 2 de unos, 4 en total. Se esperan 8 / 2^1 = 4,000; la distancia 0,000 no pasa de la "
         "tolerancia 1,0 y las rachas de ceros y de unos difieren en 1 o menos: esta longitud cumple G2."},
        // Too far from the expected number.
        {"1011001010000111", "1,0", 3,
         "Longitud 4: 1 racha de ceros y 1 de unos, 2 en total. Se esperan 8 / 2^4 = 0,500; la distancia 1,500 pasa de la "
         "tolerancia 1,0 y las rachas de ceros y de unos difieren en 1 o menos: esta longitud no cumple G2."},
        // Unbalanced.
        {"001001", "1,0", 1,
         "Longitud 1: 0 rachas de ceros y 2 de unos, 2 en total. Se esperan 4 / 2^1 = 2,000; la distancia 0,000 no pasa de la "
         "tolerancia 1,0 y las rachas de ceros y de unos difieren en más de 1: esta longitud no cumple G2."},
        // Both.
        {"001001", "0,5", 2,
         "Longitud 2: 2 rachas de ceros y 0 de unos, 2 en total. Se esperan 4 / 2^2 = 1,000; la distancia 1,000 pasa de la "
         "tolerancia 0,5 y las rachas de ceros y de unos difieren en más de 1: esta longitud no cumple G2, por las dos razones."},
        {"1011001010000111", "1,0", 4, ""},  // past the table
        {"1011001010000111", "x", 1, ""},    // a tolerance the window refuses
        {"10a1", "1,0", 1, ""},
    };
    for (const auto& c : casos) {
        // Grid row fila is table row fila - 1; the header row has no sentence.
        traza::Traza t;
        try {
            t = traza_de(c.sec, c.tolerancia);
        } catch (const std::invalid_argument&) {
            EXPECT_STREQ(c.frase, "") << c.sec;  // the window refuses these inputs
            continue;
        }
        if (c.fila >= 1) {
            EXPECT_EQ(Pasos06_Golom::explicar(t, static_cast<std::size_t>(c.fila - 1)), cp1252::desde_utf8(c.frase)) << c.sec << " " << c.fila;
        }
    }
    // What stands when the tolerance fails has no runs table to explain.
    EXPECT_EQ(Pasos06_Golom::explicar(P06_Golom::traza_g1("1011001010000111", "x"), 0), "");
    EXPECT_EQ(Pasos06_Golom::explicar(traza::Traza{}, 0), "");
}

// Every row's AC(k) is the autocorrelation of that shift, and the last row is
// the pair the window shows when G3 fails (also past 1,000 shifts), or the
// last shift checked when it holds.
TEST(PasosGolom, LaUltimaAutocorrelacionEsLaDeLaVentana) {
    std::mt19937 g(9);
    std::vector<std::string> secuencias{"111100010011010", "1011001010000111", "0000", "10", "0101"};
    for (int i = 0; i < 20; ++i) secuencias.push_back(aleatoria(g, 3 + g() % 200));
    std::string dos_unos(5000, '0');
    dos_unos[0] = dos_unos[2000] = '1';  // G3 fails at shift 2,000
    secuencias.push_back(dos_unos);
    for (const std::string& s : secuencias) {
        const auto ofrecidos = Pasos06_Golom::calculos(traza_de(s), -1);
        ASSERT_EQ(ofrecidos.size(), 2u);
        const pasos::Calculo c = ofrecidos[0].construir();
        ASSERT_EQ(c.explicaciones.size(), c.filas.size());
        ASSERT_LE(c.filas.size(), Pasos06_Golom::kMaxFilas + 1);
        for (const auto& f : c.filas) {
            if (f[0] == "-") continue;  // a sequence too short to have two shifts
            ASSERT_EQ(f[3], P06_Golom::formato_real(P06_Golom::autocorrelacion(s, std::stoul(f[0])))) << s;
        }
        const P06_Golom::ResultadoG3 g3 = P06_Golom::postulado_g3(s);
        if (!g3.cumple) {
            EXPECT_EQ(c.filas.back()[0], std::to_string(g3.k)) << s;
            EXPECT_EQ(c.filas.back()[3], P06_Golom::formato_real(g3.ac)) << s;
            EXPECT_EQ(c.filas.back()[4], "distinta") << s;
        } else if (s.size() >= 3) {
            EXPECT_EQ(c.filas.back()[4], "igual") << s;
        }
    }
}

// The runs one by one add up to the runs table, length by length; the runs
// of one length are those the table's row counts.
TEST(PasosGolom, LasRachasSumanLaTabla) {
    std::mt19937 g(10);
    for (int i = 0; i < 20; ++i) {
        const std::string s = i == 0 ? "0011000" : aleatoria(g, 2 + g() % 300);
        const P06_Golom::TablaRachas tabla = P06_Golom::contar_rachas(s);
        const pasos::Calculo todas = Pasos06_Golom::calculos(traza_de(s), -1)[1].construir();
        P06_Golom::TablaRachas suma(tabla.size());
        std::size_t numero = 0;
        for (const auto& f : todas.filas) {
            ASSERT_EQ(f[0], std::to_string(++numero));
            const std::size_t k = std::stoul(f[3]);
            ASSERT_EQ(s.substr(std::stoul(f[1]) - 1, 1)[0], f[2][0]) << s;  // the run starts with its bit
            ++(f[2][0] == '0' ? suma[k - 1].ceros : suma[k - 1].unos);
        }
        for (std::size_t k = 0; k < tabla.size(); ++k) {
            ASSERT_EQ(suma[k].ceros, tabla[k].ceros) << s << " longitud " << k + 1;
            ASSERT_EQ(suma[k].unos, tabla[k].unos) << s << " longitud " << k + 1;
        }
    }
    // Table row 1 of 0011000 is length 5, after length 2.
    const pasos::Calculo de5 = Pasos06_Golom::calculos(traza_de("0011000"), 1)[0].construir();
    ASSERT_EQ(de5.filas.size(), 1u);
    EXPECT_EQ(de5.filas[0][1], "5");  // the wrapped run of zeros starts at position 5
    EXPECT_EQ(de5.filas[0][3], "5");
}

TEST(PasosGolom, Ejemplos) {
    const auto ejemplos = Pasos06_Golom::ejemplos();
    ASSERT_GE(ejemplos.size(), 2u);
    ASSERT_LE(ejemplos.size(), 4u);
    EXPECT_EQ(pasos::campo(ejemplos[0].campos, "Sec"), "1011001010000111");  // the help page's
    for (const auto& e : ejemplos) {
        ASSERT_EQ(e.campos.size(), 2u);
        EXPECT_EQ(e.campos[0].first, "Sec");
        EXPECT_EQ(e.campos[1].first, "Rango_racha");
        EXPECT_FALSE(Pasos06_Golom::explicar(P06_Golom::resolver(e.campos), 0).empty()) << e.nombre;
    }
}
