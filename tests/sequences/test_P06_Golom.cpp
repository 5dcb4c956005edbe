// SPDX-License-Identifier: GPL-3.0-or-later
// Golomb's postulates: the worked sequences, the run table past its 75 lengths,
// and the word-at-a-time autocorrelation against a character-by-character one.
#include "platform/Errores.h"
#include "sequences/P06_Golom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace P06_Golom;

namespace {

// (length, runs of 0, runs of 1) for every length with runs.
using Fila = std::tuple<std::size_t, std::int64_t, std::int64_t>;

std::vector<Fila> rachas(const std::string& s) {
    std::vector<Fila> filas;
    const TablaRachas tabla = contar_rachas(s);
    EXPECT_GE(tabla.size(), kLongitudesTabla);
    for (std::size_t i = 0; i < tabla.size(); ++i)
        if (tabla[i].ceros != 0 || tabla[i].unos != 0) filas.emplace_back(i + 1, tabla[i].ceros, tabla[i].unos);
    return filas;
}

// AC(k) straight from the definition, one character at a time.
double ac_directa(const std::string& s, std::size_t k) {
    const std::string r = rotar_secuencia(s, k);
    std::int64_t a = 0;
    for (std::size_t i = 0; i < s.size(); ++i) a += s[i] == r[i];
    const auto n = static_cast<std::int64_t>(s.size());
    return static_cast<double>(a - (n - a)) / static_cast<double>(n);
}

std::string aleatoria(std::mt19937& gen, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + gen() % 2);
    return s;
}

// One period of the output of the register x^k + x^t + 1 (primitive), started
// from all ones: s[i + k] = s[i + t] xor s[i].
std::string m_secuencia(int k, std::vector<int> tomas) {
    std::vector<int> s(static_cast<std::size_t>(k), 1);
    const std::size_t periodo = (std::size_t{1} << k) - 1;
    while (s.size() < periodo) {
        int b = s[s.size() - static_cast<std::size_t>(k)];
        for (int t : tomas) b ^= s[s.size() - static_cast<std::size_t>(k) + static_cast<std::size_t>(t)];
        s.push_back(b);
    }
    std::string texto;
    for (int b : s) texto += static_cast<char>('0' + b);
    return texto;
}

const std::string kPorDefecto = "1011001010000111";
const std::string kPeriodo15 = "111100010011010";  // 1+D1+D4 from four ones

} // namespace

TEST(Golom, FormatoReal) {
    const std::vector<std::pair<double, std::string>> casos = {
        {4.0, "4.000"},   {0.0625, "0.062"}, {-1.0 / 15, "-0.066"}, {-0.25, "-0.250"},
        {0.0, "0.000"},   {-1.0, "-1.000"},  {1.0, "1.000"},         {2.5, "2.500"},
        {0.999, "0.999"}, {1e20, "100000000000000000000.000"},
    };
    for (const auto& [x, texto] : casos) EXPECT_EQ(formato_real(x), texto) << x;
}

TEST(Golom, RotarYContarBits) {
    EXPECT_EQ(rotar_secuencia("10110", 2), "11010");
    EXPECT_EQ(rotar_secuencia("10110", 0), "10110");
    EXPECT_EQ(rotar_secuencia("10110", 5), "10110");
    EXPECT_EQ(rotar_secuencia("", 3), "");
    EXPECT_EQ(contar_bits(kPorDefecto).ceros, 8);
    EXPECT_EQ(contar_bits(kPorDefecto).unos, 8);
    EXPECT_EQ(contar_bits("0011000").ceros, 5);
    EXPECT_EQ(texto_g1({7, 8}), "N\xFAmero de ceros : 7      N\xFAmero de unos : 8");  // ú
}

TEST(Golom, DiferenciaMaximaUno) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    const std::vector<std::tuple<std::int64_t, std::int64_t, bool>> casos = {
        {8, 8, true}, {8, 7, true}, {7, 8, true}, {5, 2, false}, {2, 5, false}, {kMax, kMin, false}, {kMin, kMax, false},
    };
    for (const auto& [a, b, cumple] : casos) EXPECT_EQ(diferencia_maxima_uno(a, b), cumple) << a << " " << b;
}

TEST(Golom, ContarRachas) {
    const std::vector<std::pair<std::string, std::vector<Fila>>> casos = {
        // rotated once: 0 11 00 1 0 1 0000 1111
        {kPorDefecto, {{1, 2, 2}, {2, 1, 1}, {4, 1, 1}}},
        {kPeriodo15, {{1, 2, 2}, {2, 1, 1}, {3, 1, 0}, {4, 0, 1}}},
        // rotated twice: the run of zeros that wraps round is one run of 5
        {"0011000", {{2, 0, 1}, {5, 1, 0}}},
        {"0101", {{1, 2, 2}}},
        {"1", {{1, 0, 1}}},
        {"0000", {{4, 1, 0}}},
        {"00", {{2, 1, 0}}},
        {"10", {{1, 1, 1}}},
        // longer than the table's 75 lengths: the table grows
        {std::string(100, '1') + "0", {{1, 1, 0}, {100, 0, 1}}},
        {"1" + std::string(80, '0') + std::string(19, '1'), {{20, 0, 1}, {80, 1, 0}}},
        {std::string(300, '0'), {{300, 1, 0}}},
    };
    for (const auto& [s, filas] : casos) EXPECT_EQ(rachas(s), filas) << s;
}

TEST(Golom, PostuladoG2) {
    struct Caso {
        std::string s;
        double tolerancia;
        bool cumple;
        std::vector<FilaRachas> filas;
    };
    const std::vector<Caso> casos = {
        {kPorDefecto, 1.0, false, {{"1", "2", "2", "4", "4.000"}, {"2", "1", "1", "2", "2.000"}, {"4", "1", "1", "2", "0.500"}}},
        {kPeriodo15, 1.0, true,
         {{"1", "2", "2", "4", "4.000"}, {"2", "1", "1", "2", "2.000"}, {"3", "1", "0", "1", "1.000"},
          {"4", "0", "1", "1", "0.500"}}},
        {kPeriodo15, 0.5, true, {}},  // length 4 exactly at the tolerance passes
        {kPeriodo15, 0.49, false, {}},
        {"0011000", 1.0, true, {{"2", "0", "1", "1", "0.500"}, {"5", "1", "0", "1", "0.062"}}},
        {"0101", 1.0, false, {{"1", "2", "2", "4", "2.000"}}},
        {"1", 1.0, true, {{"1", "0", "1", "1", "0.500"}}},
        {"0000", 1.0, true, {{"4", "1", "0", "1", "0.062"}}},
        {std::string(2000, '1'), 1.0, true, {{"2000", "0", "1", "1", "0.000"}}},
    };
    for (const auto& c : casos) {
        const ResultadoG2 r = postulado_g2(contar_rachas(c.s), c.tolerancia);
        EXPECT_EQ(r.cumple, c.cumple) << c.s << " " << c.tolerancia;
        if (!c.filas.empty()) {
            EXPECT_EQ(r.filas, c.filas) << c.s;
        }
    }
}

TEST(Golom, G2FallaPorDesequilibrioAunqueElTotalSeaElEsperado) {
    TablaRachas tabla(kLongitudesTabla);
    tabla[0] = {2, 0};  // 2 runs against 2 expected, but no run of ones
    tabla[1] = {0, 1};
    tabla[2] = {0, 1};
    EXPECT_FALSE(postulado_g2(tabla, 1.0).cumple);
    tabla[0] = {1, 1};
    tabla[1] = {1, 0};
    EXPECT_TRUE(postulado_g2(tabla, 1.0).cumple);
}

TEST(Golom, PostuladoG3) {
    struct Caso {
        std::string s;
        bool cumple;
        std::size_t k;
        double anterior, actual;
        std::string texto;
    };
    const std::vector<Caso> casos = {
        {kPorDefecto, false, 4, 0.0, -0.25, "AC(3) = 0.000    AC(4) =-0.250"},
        {"0101", false, 2, -1.0, 1.0, "AC(1) = -1.000    AC(2) =1.000"},
        {"0011000", false, 2, 3.0 / 7, -1.0 / 7, "AC(1) = 0.428    AC(2) =-0.142"},
        {kPeriodo15, true, 0, 0, 0, ""},
        {"1", true, 0, 0, 0, ""},
        {"10", true, 0, 0, 0, ""},
        {"0000", true, 0, 0, 0, ""},
    };
    for (const auto& c : casos) {
        const ResultadoG3 r = postulado_g3(c.s);
        EXPECT_EQ(r.cumple, c.cumple) << c.s;
        if (c.cumple) continue;
        EXPECT_EQ(r.k, c.k) << c.s;
        EXPECT_DOUBLE_EQ(r.ac_anterior, c.anterior) << c.s;
        EXPECT_DOUBLE_EQ(r.ac, c.actual) << c.s;
        EXPECT_EQ(texto_g3(r), c.texto) << c.s;
    }
    EXPECT_EQ(autocorrelacion(kPeriodo15, 7), -1.0 / 15);
    EXPECT_EQ(autocorrelacion("0000", 2), 1.0);
}

// The word-at-a-time count against the definition, at lengths on either side
// of the 64-bit word boundaries and for every shift.
TEST(Golom, AutocorrelacionComoLaDefinicion) {
    std::mt19937 gen(6);
    for (std::size_t n : {1, 2, 3, 31, 63, 64, 65, 127, 128, 129, 191, 200}) {
        for (int vez = 0; vez < 3; ++vez) {
            const std::string s = aleatoria(gen, n);
            const ResultadoG3 g3 = postulado_g3(s);
            std::size_t primera = 0;
            for (std::size_t k = 0; k < n; ++k) {
                ASSERT_EQ(autocorrelacion(s, k), ac_directa(s, k)) << s << " k=" << k;
                if (primera == 0 && k >= 2 && ac_directa(s, k) != ac_directa(s, k - 1)) primera = k;
            }
            EXPECT_EQ(g3.cumple, primera == 0) << s;
            EXPECT_EQ(g3.k, primera) << s;
        }
    }
}

// All the shifts at once (by transform) against the word-at-a-time count.
TEST(Golom, AutocorrelacionesJuntasComoUnaAUna) {
    std::mt19937 gen(7);
    for (std::size_t n : {1, 2, 3, 64, 65, 1000, 1023, 1024, 1025}) {
        const std::string s = aleatoria(gen, n);
        const std::vector<double> todas = autocorrelaciones(s);
        ASSERT_EQ(todas.size(), n);
        for (std::size_t k = 0; k < n; ++k) ASSERT_EQ(todas[k], autocorrelacion(s, k)) << n << " k=" << k;
    }
    EXPECT_TRUE(autocorrelaciones("").empty());
}

// The transform's portable stages and its 256-bit ones give the same values
// (a machine without those instructions runs only the portable ones), at
// lengths that reach the stages of half-length 8 and more, inside and across
// the cache blocks.
TEST(Golom, AutocorrelacionesIgualesSinInstruccionesAnchas) {
    std::mt19937 gen(23);
    for (std::size_t n : {17, 100, 4097, 40'000, 70'001}) {
        const std::string s = aleatoria(gen, n);
        const std::vector<double> anchas = autocorrelaciones(s);
        TransformadaNumerica::usar_avx2(false);
        const std::vector<double> portables = autocorrelaciones(s);
        TransformadaNumerica::usar_avx2(true);
        ASSERT_EQ(anchas, portables) << n;
        for (std::size_t k : {std::size_t{1}, n / 3, n - 1}) ASSERT_EQ(portables[k], ac_directa(s, k)) << n << " k=" << k;
    }
}

// Two ones d places apart in N = 5000: every shift gives (N - 8) / N except
// d and N - d, where the ones meet, so G3 fails first at the pair (d - 1, d),
// however many shifts agreed before it.
TEST(Golom, G3FallaTarde) {
    constexpr std::size_t n = 5000;
    for (std::size_t d : {3, 255, 256, 257, 258, 2000, 2500}) {
        std::string s(n, '0');
        s[0] = s[d] = '1';
        const ResultadoG3 g3 = postulado_g3(s);
        EXPECT_FALSE(g3.cumple) << d;
        EXPECT_EQ(g3.k, d);
        EXPECT_EQ(g3.ac_anterior, (n - 8.0) / n) << d;
        EXPECT_EQ(g3.ac, d == n / 2 ? 1.0 : (n - 4.0) / n) << d;
    }
}

// One period of a maximal-length register sequence satisfies all three
// postulates: G2 with every count at its expected value or half a run off,
// and every out-of-phase autocorrelation equal to -1/N.
TEST(Golom, MSecuenciasCumplenLosTresPostulados) {
    const std::vector<std::pair<int, std::vector<int>>> registros = {
        {2, {1}}, {3, {1}}, {4, {1}}, {5, {2}}, {6, {1}}, {7, {1}}, {9, {4}}, {10, {3}}, {11, {2}}, {12, {1, 4, 6}}, {15, {1}},
    };
    for (const auto& [k, tomas] : registros) {
        const std::string s = m_secuencia(k, tomas);
        ASSERT_EQ(s.size(), (std::size_t{1} << k) - 1);
        const Bits bits = contar_bits(s);
        EXPECT_EQ(bits.unos, bits.ceros + 1) << k;
        const TablaRachas tabla = contar_rachas(s);
        EXPECT_EQ(tabla[static_cast<std::size_t>(k) - 1].unos, 1) << k;  // the one run of k ones
        EXPECT_TRUE(postulado_g2(tabla, 0.5).cumple) << k;
        EXPECT_TRUE(postulado_g3(s).cumple) << k;
        EXPECT_DOUBLE_EQ(autocorrelacion(s, 1), -1.0 / static_cast<double>(s.size())) << k;
    }
}

TEST(Golom, SoloCerosYUnos) {
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"0120", "'2' en la posición 3"},
        {"01 1", "' ' en la posición 3"},
        {"x", "'x' en la posición 1"},
        {"0001\xD1", "'Ñ' en la posición 5"},  // Ñ in Windows-1252, named in UTF-8
    };
    for (const auto& [s, nombra] : casos) {
        try {
            postulado_g3(s);
            ADD_FAILURE() << s;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(nombra), std::string::npos) << e.what();
        }
    }
    EXPECT_NO_THROW(validar_secuencia("0110"));
    EXPECT_NO_THROW(validar_secuencia(""));
}

TEST(Golom, Veredictos) {
    EXPECT_EQ(veredicto(1, true), "Se cumple el postulado G1.");
    EXPECT_EQ(veredicto(3, false), "No se cumple el postulado G3.");
}

// The lengths where the transform works at its largest sizes: one period of
// the 23-stage register (2^23 - 1 bits, G3 holds), and two ones far apart in
// 2^23 + 1 and 10^7 bits (G3 fails late, at the ones' distance). Each result
// against the definition, character by character, on the shifts it reports
// and on a sample of those before. One case per test, so they run side by side.
struct Larga {
    std::size_t n;
    std::size_t d;  // the distance between the two ones; 0 for the register's period
};

void PrintTo(const Larga& l, std::ostream* os) { *os << l.n << " bits, unos a " << l.d; }

class SecuenciaLarga : public ::testing::TestWithParam<Larga> {};

TEST_P(SecuenciaLarga, ComoLaDefinicion) {
    const auto [n, d] = GetParam();
    std::mt19937 gen(11);
    if (d == 0) {
        const std::string m = m_secuencia(23, {5});
        ASSERT_EQ(m.size(), n);
        EXPECT_TRUE(postulado_g3(m).cumple);
        for (std::size_t k : {std::size_t{1}, std::size_t{2}, n / 2, n - 1, 1 + gen() % (n - 1)})
            EXPECT_EQ(ac_directa(m, k), -1.0 / static_cast<double>(n)) << k;
        return;
    }
    std::string s(n, '0');
    s[0] = s[d] = '1';
    const ResultadoG3 g3 = postulado_g3(s);
    ASSERT_FALSE(g3.cumple);
    EXPECT_EQ(g3.k, d);
    EXPECT_EQ(g3.ac_anterior, ac_directa(s, d - 1));
    EXPECT_EQ(g3.ac, ac_directa(s, d));
    for (int i = 0; i < 3; ++i) {
        const std::size_t k = 1 + gen() % (d - 1);
        EXPECT_EQ(ac_directa(s, k), g3.ac_anterior) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Golom, SecuenciaLarga,
                         ::testing::Values(Larga{(1u << 23) - 1, 0}, Larga{(1u << 23) + 1, 3'000'001},
                                           Larga{10'000'000, 4'999'999}));

// Longer than the transform takes: decided when one of the first shifts
// differs or every bit is the same, otherwise refused with a message.
TEST(Golom, MasLargasQueLaTransformada) {
    const std::size_t n = kMaxTransformada + 1;
    EXPECT_TRUE(postulado_g3(std::string(n, '0')).cumple);
    EXPECT_TRUE(postulado_g3(std::string(n, '1')).cumple);

    std::mt19937 gen(12);
    const std::string s = aleatoria(gen, n);
    const ResultadoG3 g3 = postulado_g3(s);
    ASSERT_FALSE(g3.cumple);
    EXPECT_EQ(g3.ac_anterior, ac_directa(s, g3.k - 1));
    EXPECT_EQ(g3.ac, ac_directa(s, g3.k));

    // Two ones 1,000 places apart: found shift by shift. 3,000 apart: past the
    // shifts compared, so refused.
    std::string tarde(n, '0');
    tarde[0] = tarde[1000] = '1';
    const ResultadoG3 mil = postulado_g3(tarde);
    EXPECT_FALSE(mil.cumple);
    EXPECT_EQ(mil.k, 1000u);
    EXPECT_EQ(mil.ac, ac_directa(tarde, 1000));
    tarde[1000] = '0';
    tarde[3000] = '1';
    try {
        postulado_g3(tarde);
        FAIL();
    } catch (const std::domain_error& e) {
        EXPECT_STREQ(e.what(), "ERROR : La secuencia tiene 16777217 bits y sus 2047 primeros desplazamientos dan la misma "
                               "autocorrelación; el postulado G3 se comprueba en todos los desplazamientos solo hasta "
                               "16777216 bits.");
    }
}

// The expected number of runs is held exactly, in lowest terms, and shown as
// the grid rounds it; past 2^62 it is held to a denominator of 2^62.
TEST(Golom, EsperadasComoFraccionExacta) {
    const struct {
        std::int64_t total;
        std::size_t k;
        std::int64_t numerador, denominador;
        const char* texto;
    } casos[] = {
        {8, 1, 4, 1, "4.000"},   {8, 4, 1, 2, "0.500"},       {3, 2, 3, 4, "0.750"},
        {0, 5, 0, 1, "0.000"},   {5, 62, 5, std::int64_t{1} << 62, "0.000"},
        {6, 64, 1, std::int64_t{1} << 62, "0.000"},  // 3 / 2^63 held as 1 / 2^62
        {4193290, 1, 2096645, 1, "2096645.000"},
        {1, 1 << 24, 0, std::int64_t{1} << 62, "0.000"},  // one run as long as the longest sequence
    };
    for (const auto& c : casos) {
        const traza::Celda e = esperadas(c.total, c.k);
        EXPECT_EQ(e.tipo, traza::Tipo::Real) << c.total << " / 2^" << c.k;
        EXPECT_EQ(e.numerador, c.numerador) << c.total << " / 2^" << c.k;
        EXPECT_EQ(e.denominador, c.denominador) << c.total << " / 2^" << c.k;
        EXPECT_EQ(e.texto, c.texto) << c.total << " / 2^" << c.k;
    }
}

// The trace of "Comprobar postulados" holds the rows postulado_g2 writes, typed,
// and the verdicts the window shows; its checks are the window's, in its order.
TEST(Golom, TrazaDeComprobar) {
    std::mt19937 g(21);
    for (int i = 0; i < 20; ++i) {
        std::string s(2 + g() % 200, '0');
        for (char& c : s) c = static_cast<char>('0' + g() % 2);
        const traza::Traza t = resolver({{"Sec", s}, {"Rango_racha", "0,75"}});
        const ResultadoG2 g2 = postulado_g2(contar_rachas(s), 0.75);
        ASSERT_EQ(t.filas(), g2.filas.size()) << s;
        for (std::size_t f = 0; f < t.filas(); ++f)
            for (int c = 0; c < 5; ++c) {
                const traza::Celda celda = t.celda(f, c);
                ASSERT_EQ(celda.texto, g2.filas[f][static_cast<std::size_t>(c)]) << s;
                ASSERT_EQ(celda.tipo, c == 4 ? traza::Tipo::Real : traza::Tipo::Entero);
                if (c < 4) {
                    ASSERT_EQ(std::to_string(celda.entero), celda.texto);
                }
            }
        const ResultadoG3 g3 = postulado_g3(s);
        const Bits bits = contar_bits(s);
        EXPECT_EQ(t.resultado("Label_G1")->texto, texto_g1(bits));
        EXPECT_EQ(t.resultado("G1")->texto, veredicto(1, diferencia_maxima_uno(bits.ceros, bits.unos)));
        EXPECT_EQ(t.resultado("G2")->texto, veredicto(2, g2.cumple));
        EXPECT_EQ(t.resultado("G3")->texto, veredicto(3, g3.cumple));
        EXPECT_EQ(t.resultado("Label_G3") != nullptr, !g3.cumple);
        EXPECT_EQ(t.entrada("Sec"), s);
    }
    const struct {
        const char* sec;
        const char* tolerancia;
        std::string mensaje;  // UTF-8
    } fallos[] = {
        {"", "x", errores::kCampoVacio},
        {"0120", "x", "ERROR : La secuencia contiene el carácter '2' en la posición 3; solo se admiten los caracteres 0 y 1."},
        {"0110", "uno", "'uno' no es un valor real válido."},
        {"0110", "", "'' no es un valor real válido."},
    };
    for (const auto& f : fallos) {
        const pasos::Campos campos{{"Sec", f.sec}, {"Rango_racha", f.tolerancia}};
        for (const auto& accion : {std::function<void()>([&] { comprobar(campos); }), std::function<void()>([&] { resolver(campos); })}) {
            try {
                accion();
                ADD_FAILURE() << f.sec << " / " << f.tolerancia;
            } catch (const std::exception& e) {
                EXPECT_EQ(e.what(), f.mensaje);
            }
        }
    }
    EXPECT_NO_THROW(comprobar({{"Sec", "0110"}, {"Rango_racha", "1,0"}}));
}
