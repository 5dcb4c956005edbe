// SPDX-License-Identifier: GPL-3.0-or-later
// The Berlekamp-Massey computation: polynomial text form, step table and
// continuation.
#include "sequences/P07_Massey.h"
#include "sequences/BitsEmpaquetados.h"
#include "sequences/Recurrencias.h"

#include <gtest/gtest.h>

#include <array>
#include <bitset>
#include <random>
#include <stdexcept>

using namespace P07_Massey;

namespace {

std::string aleatoria(std::mt19937& g, std::size_t n) {
    std::string s(n, '0');
    for (char& c : s) c = static_cast<char>('0' + g() % 2);
    return s;
}

// The step rows built the slow way, from the texts of the previous row, with
// the text routines: the reference for the compact table.
std::vector<std::array<std::string, 8>> filas_por_textos(const std::string& s) {
    std::vector<std::array<std::string, 8>> filas;
    filas.push_back({"0", s.substr(0, 1), std::string(1, discrepancia(s, "1", 0)), "1", "1", "0", "1", "1"});
    for (std::int32_t n = 0; n < static_cast<std::int32_t>(s.size()); ++n) {
        const auto prev = filas.back();
        std::array<std::string, 8> f = prev;
        f[0] = std::to_string(n);
        f[1] = s.substr(static_cast<std::size_t>(n), 1);
        f[2] = std::string(1, discrepancia(s, prev[4], n));
        const int x = std::stoi(prev[7]), Lp = std::stoi(prev[5]);
        f[7] = std::to_string(x + 1);
        if (f[2] != "0") {
            f[3] = prev[4];
            f[4] = nueva_conexion(prev[4], prev[6], x);
            if (n >= 2 * Lp) {
                f[5] = std::to_string(n - Lp + 1);
                f[6] = f[3];
                f[7] = "1";
            }
        }
        filas.push_back(f);
    }
    return filas;
}

// Linear complexity by brute force: the least l for which the linear system
// s_j = c_1 s_(j-1) + ... + c_l s_(j-l), j = l ... N-1, has a solution over
// GF(2), decided by Gaussian elimination.
int complejidad_gauss(const std::string& s) {
    const int N = static_cast<int>(s.size());
    for (int l = 0; l <= N; ++l) {
        std::vector<std::bitset<256>> ecs;  // bits 0 ... l-1: coefficients, bit l: right-hand side
        for (int j = l; j < N; ++j) {
            std::bitset<256> e;
            for (int i = 1; i <= l; ++i) e[static_cast<std::size_t>(i - 1)] = s[static_cast<std::size_t>(j - i)] == '1';
            e[static_cast<std::size_t>(l)] = s[static_cast<std::size_t>(j)] == '1';
            ecs.push_back(e);
        }
        std::size_t fila = 0;
        for (int c = 0; c < l && fila < ecs.size(); ++c) {
            std::size_t p = fila;
            while (p < ecs.size() && !ecs[p][static_cast<std::size_t>(c)]) ++p;
            if (p == ecs.size()) continue;
            std::swap(ecs[p], ecs[fila]);
            for (std::size_t r = 0; r < ecs.size(); ++r)
                if (r != fila && ecs[r][static_cast<std::size_t>(c)]) ecs[r] ^= ecs[fila];
            ++fila;
        }
        bool consistente = true;
        for (std::size_t r = fila; r < ecs.size(); ++r) consistente = consistente && !ecs[r][static_cast<std::size_t>(l)];
        if (consistente) return l;
    }
    return N;
}

// The finished table's blanking, applied to full rows as the window's last
// step describes it: rows from 2 on with Delta "0" lose T, C, L and C*; rows
// from 3 on whose step kept L (n < 2 L, with L from the nearest row above
// showing one) lose L and C*; row 2 loses n, Sn, Delta and T.
std::vector<std::array<std::string, 8>> en_blanco(std::vector<std::array<std::string, 8>> filas) {
    for (std::size_t f = 1; f < filas.size(); ++f)
        if (filas[f][2] == "0")
            for (int c = 3; c <= 6; ++c) filas[f][static_cast<std::size_t>(c)].clear();
    for (std::size_t f = 2; f < filas.size(); ++f) {
        if (filas[f][2] == "0") continue;
        std::size_t arriba = f - 1;
        while (filas[arriba][5].empty()) --arriba;
        if (std::stoi(filas[f][0]) < 2 * std::stoi(filas[arriba][5])) filas[f][5].clear(), filas[f][6].clear();
    }
    for (int c = 0; c <= 3; ++c) filas[1][static_cast<std::size_t>(c)].clear();
    return filas;
}

} // namespace

TEST(PolinomioMassey, TextoYAritmetica) {
    EXPECT_EQ(exponentes_de("1+D1+D12"), (std::vector<std::int32_t>{0, 1, 12}));
    EXPECT_EQ(exponentes_de("1+D1+D123+D4567"), (std::vector<std::int32_t>{0, 1, 123, 4567}));
    EXPECT_EQ(exponentes_de("1+D12 "), (std::vector<std::int32_t>{0, 12}));  // no term after the last one
    for (const char* malo : {"1+D1x", "1+D3 ", "1+D+D1", "1+D", "D99999999999"}) EXPECT_THROW(exponentes_de(malo), std::invalid_argument) << malo;

    struct Caso {
        const char *a, *b, *suma;
    };
    for (const Caso& c : {Caso{"1+D1+D3", "1+D2", "+D1+D2+D3"}, Caso{"1+D1", "1+D1", ""}, Caso{"", "1+D7", "1+D7"},
                          Caso{"1+D100", "D1+D100+D200", "1+D1+D200"}})
        EXPECT_EQ(escribir_polinomio(sumar_polinomios(leer_polinomio(c.a), leer_polinomio(c.b))), c.suma) << c.a << " + " << c.b;

    // A repeated term cancels as it is read; the list is kept highest first.
    EXPECT_EQ(escribir_polinomio(leer_polinomio("D5+1+D2+D5+D9")), "1+D2+D9");
    EXPECT_EQ(escribir_polinomio(multiplicar_polinomios(leer_polinomio("1+D1+D3"), leer_polinomio("1+D1"))), "1+D2+D3+D4");
    EXPECT_EQ(nueva_conexion("1+D1", "1", 2), "1+D1+D2");
    EXPECT_EQ(nueva_conexion("1+D1+D2", "1+D1", 2), "1+D1+D3");
    EXPECT_THROW(multiplicar_polinomios(leer_polinomio("D2147483647"), leer_polinomio("D1")), std::domain_error);
}

TEST(PolinomioMassey, XorBits) {
    EXPECT_EQ(xor_bits('0', '0'), '0');
    EXPECT_EQ(xor_bits('0', '1'), '1');
    EXPECT_EQ(xor_bits('1', '0'), '1');
    EXPECT_EQ(xor_bits('1', '1'), '0');
    EXPECT_EQ(xor_bits('x', '1'), '1');
}

TEST(AlgoritmoMassey, EjemplosResueltos) {
    struct Caso {
        std::string sec;
        const char* C;
        std::int32_t L;
        std::int32_t k;
        const char* continuacion;
    };
    const std::string trece = std::string(10, '0') + "100";
    for (const Caso& c : {Caso{"1101001", "1+D1+D3", 3, 7, "1101001"}, Caso{"1", "1+D1", 1, 1, "1"},
                          Caso{"10", "1", 1, 5, "00000"}, Caso{trece, "1+D11", 11, 3, "000"},
                          Caso{"0000", "1", 0, 3, "000"}, Caso{"1101001", "1+D1+D3", 3, 0, ""},
                          Caso{"1101001", "1+D1+D3", 3, -4, ""}}) {
        const Tabla t = algoritmo_massey(c.sec);
        EXPECT_EQ(t.filas(), static_cast<std::int32_t>(c.sec.size()) + 1) << c.sec;
        EXPECT_EQ(t.conexion(), c.C) << c.sec;
        EXPECT_EQ(t.complejidad(), c.L) << c.sec;
        EXPECT_EQ(continuar_secuencia(c.sec, t.conexion(), t.complejidad(), c.k), c.continuacion) << c.sec;
    }
    // "10": step 1 changes C(D) back to 1 and leaves L alone.
    const Tabla diez = algoritmo_massey("10");
    EXPECT_EQ(diez.celda(4, 3, false), "1");
    EXPECT_EQ(diez.celda(5, 3, false), "1");
    EXPECT_EQ(diez.celda(5, 3, true), "");
    // 13 bits: the exponent 11 is read whole, so s11 and s12 meet s0 and s1.
    const Tabla t = algoritmo_massey(trece);
    EXPECT_EQ(t.celda(4, 12, false), "1+D11");
    EXPECT_EQ(t.celda(2, 13, false), "0");
    EXPECT_EQ(t.celda(2, 14, false), "0");
    EXPECT_EQ(t.celda(7, 14, false), "3");
}

TEST(AlgoritmoMassey, LaTablaCompactaCoincideConLasRutinasDeTexto) {
    std::mt19937 g(7);
    std::vector<std::string> secuencias{"1101001", "0", "1", "01", "0001", std::string(10, '0') + "100"};
    for (int i = 0; i < 120; ++i) secuencias.push_back(aleatoria(g, 1 + g() % 70));
    for (const std::string& s : secuencias) {
        const Tabla t = algoritmo_massey(s);
        const auto ref = filas_por_textos(s);
        ASSERT_EQ(t.filas(), static_cast<std::int32_t>(ref.size()));
        for (std::int32_t f = 1; f <= t.filas(); ++f)
            for (int c = 0; c < 8; ++c) ASSERT_EQ(t.celda(c, f, false), ref[static_cast<std::size_t>(f - 1)][static_cast<std::size_t>(c)]) << s << " fila " << f << " col " << c;
    }
}

// Rows far apart from the copies the table keeps, read in any order: each
// cell as the full computation from texts gives it, finished or not.
TEST(AlgoritmoMassey, LaTablaCompactaLeidaEnCualquierOrden) {
    std::mt19937 g(9);
    // Long runs of zeros before a one: L jumps, and the terms that follow
    // have exponents of three and four digits, some in words that straddle
    // 100 or 1000.
    std::vector<std::string> secuencias{std::string(200, '0') + "1" + std::string(60, '0'), aleatoria(g, 700),
                                        std::string(999, '0') + "1" + aleatoria(g, 80)};
    std::string baja = aleatoria(g, 20);  // low complexity: long runs of steps that change nothing
    for (std::size_t j = 20; j < 500; ++j) baja += xor_bits(baja[j - 20], baja[j - 3]);
    secuencias.push_back(baja);
    for (int i = 0; i < 4; ++i) secuencias.push_back(aleatoria(g, 100 + g() % 400));
    for (const std::string& s : secuencias) {
        const Tabla t = algoritmo_massey(s);
        for (bool final : {false, true}) {
            const auto ref = final ? en_blanco(filas_por_textos(s)) : filas_por_textos(s);
            ASSERT_EQ(t.filas(), static_cast<std::int32_t>(ref.size()));
            std::vector<std::pair<std::int32_t, int>> celdas;
            for (std::int32_t f = 1; f <= t.filas(); ++f)
                for (int c = 0; c < 8; ++c) celdas.emplace_back(f, c);
            if (final) std::shuffle(celdas.begin(), celdas.end(), g);
            else std::reverse(celdas.begin(), celdas.end());
            for (const auto& [f, c] : celdas)
                ASSERT_EQ(t.celda(c, f, final), ref[static_cast<std::size_t>(f - 1)][static_cast<std::size_t>(c)])
                    << s.size() << " bits, fila " << f << " col " << c << (final ? " final" : "");
        }
    }
}

// The lengths the window adds up before a copy are those of the texts.
TEST(AlgoritmoMassey, LargoDeCadaCelda) {
    std::mt19937 g(8);
    for (const std::string& s : {std::string("1101001"), std::string(10, '0') + "100", aleatoria(g, 300)}) {
        const Tabla t = algoritmo_massey(s);
        for (bool final : {false, true})
            for (std::int32_t f = 0; f <= t.filas() + 1; ++f)
                for (int c = 0; c < 8; ++c) ASSERT_EQ(t.largo_celda(c, f, final), t.celda(c, f, final).size()) << s << " " << f << " " << c;
    }
    // Past a thousand terms the exponents take four digits: rows from all over a longer table.
    const Tabla t = algoritmo_massey(aleatoria(g, 2100));
    for (std::int32_t f = 1; f <= t.filas(); f += f < 1900 ? 97 : 1)
        for (int c = 0; c < 8; ++c) ASSERT_EQ(t.largo_celda(c, f, true), t.celda(c, f, true).size()) << f << " " << c;
}

TEST(AlgoritmoMassey, ComplejidadLinealYRegistroQueGeneraLaSecuencia) {
    std::mt19937 g(2024);
    for (int i = 0; i < 150; ++i) {
        std::string s = aleatoria(g, 1 + g() % 200);
        if (i % 3 == 0) {  // a sequence of low complexity, from a random register
            const std::size_t l = 1 + g() % 12;
            const bool dos_tomas = g() % 2;
            for (std::size_t j = l; j < s.size(); ++j) s[j] = xor_bits(s[j - l], dos_tomas ? s[j - 1] : '0');
        }
        const Tabla t = algoritmo_massey(s);
        ASSERT_EQ(t.complejidad(), complejidad_gauss(s)) << s;
        // The register found, started from the first L bits, gives back the rest.
        const auto L = static_cast<std::size_t>(t.complejidad());
        EXPECT_EQ(continuar_secuencia(s.substr(0, L), t.conexion(), t.complejidad(), static_cast<std::int32_t>(s.size() - L)),
                  s.substr(L))
            << s;
    }
}

TEST(AlgoritmoMassey, ErroresYLimites) {
    EXPECT_THROW(algoritmo_massey(""), std::invalid_argument);
    EXPECT_THROW(algoritmo_massey("1021"), std::invalid_argument);
    EXPECT_THROW(algoritmo_massey(std::string(static_cast<std::size_t>(kMaxSecuencia) + 1, '1')), std::invalid_argument);
    EXPECT_THROW(continuar_secuencia("1101001", "1+D1+D3", 3, static_cast<std::int32_t>(Recurrencias::kMaxBits) + 1), std::domain_error);
    EXPECT_THROW(continuar_secuencia("1101001", "1+D1+D9", 3, 5), std::invalid_argument);  // a term beyond L
    EXPECT_THROW(continuar_secuencia("11", "1+D1", 3, 5), std::invalid_argument);           // L beyond the sequence
    EXPECT_THROW(discrepancia("101", "1+D3", 2), std::out_of_range);
}

// The continuation of the longest random sequence the algorithm takes (L
// near 50,000, some 25,000 taps): the first 10^5 bits by power series as the
// register gives them, stepped one bit at a time over its packed state.
TEST(ContinuacionMassey, TrasCienMilBitsAleatorios) {
    // Not the Mersenne twister: its bits obey a recurrence of length 19,937.
    std::minstd_rand g(13);
    std::string s(static_cast<std::size_t>(kMaxSecuencia), '0');
    for (char& c : s) c = static_cast<char>('0' + ((g() >> 16) & 1));
    const Tabla t = algoritmo_massey(s);
    EXPECT_NEAR(t.complejidad(), kMaxSecuencia / 2, 100);
    const std::string continuacion = continuar_secuencia(s, t.conexion(), t.complejidad(), 100'000);

    std::vector<std::int32_t> tomas;
    for (std::int32_t e : exponentes_de(t.conexion()))
        if (e != 0) tomas.push_back(e);
    const auto L = static_cast<std::size_t>(t.complejidad());
    const auto registro = Recurrencias::extender_recurrencia(s.substr(s.size() - L), tomas,
                                                                static_cast<std::int64_t>(L) + 100'000,
                                                                Recurrencias::Metodo::palabras);
    EXPECT_EQ(continuacion, BitsEmpaquetados::bits_a_texto(registro, static_cast<std::int64_t>(L), 100'000));
    // The register found generates the sequence itself too.
    EXPECT_EQ(continuar_secuencia(s.substr(0, L), t.conexion(), t.complejidad(), static_cast<std::int32_t>(s.size() - L)),
              s.substr(L));
}

// The trace of "Calcular": each cell typed as what it holds (n, L, x integers;
// Sn, Delta bits; the polynomials with their exponents) with the text the
// grid shows, blanked cells empty, and the window's results.
TEST(TrazaMassey, CeldasTipadasYResultados) {
    std::mt19937 g(12);
    for (const std::string& s : {std::string("1101001"), std::string("10"), aleatoria(g, 200)}) {
        const traza::Traza t = resolver({{"Sec", s}, {"Num", ""}});
        const Tabla ref = algoritmo_massey(s);
        ASSERT_EQ(t.filas(), static_cast<std::size_t>(ref.filas())) << s;
        EXPECT_EQ(t.cabecera, (std::vector<std::string>{"n", "Sn", "Delta", "T(D)", "C(D)", "L", "C*(D)", "x"}));
        for (std::size_t f = 0; f < t.filas(); ++f)
            for (int c = 0; c < 8; ++c) {
                const std::string texto = ref.celda(c, static_cast<std::int32_t>(f) + 1, true);
                const traza::Celda celda = t.celda(f, c);
                ASSERT_EQ(celda.texto, texto) << s << " " << f << " " << c;
                ASSERT_EQ(t.tabla->largo(f, c), texto.size());
                if (texto.empty()) {
                    EXPECT_TRUE(celda.vacia());
                } else if (c == 1 || c == 2) {
                    EXPECT_EQ(celda.tipo, traza::Tipo::Bits);
                } else if (c == 3 || c == 4 || c == 6) {
                    ASSERT_EQ(celda.tipo, traza::Tipo::Polinomio);
                    const std::vector<std::int32_t> e = exponentes_de(texto);
                    EXPECT_EQ(celda.exponentes, std::vector<std::int64_t>(e.begin(), e.end())) << texto;
                } else {
                    ASSERT_EQ(celda.tipo, traza::Tipo::Entero);
                    EXPECT_EQ(std::to_string(celda.entero), texto);
                }
            }
        EXPECT_EQ(t.entrada("Num"), std::to_string(s.size()));  // an empty Num: as many bits as the sequence
        EXPECT_EQ(t.resultado("Val_N")->entero, static_cast<std::int64_t>(s.size()));
        EXPECT_EQ(t.resultado("Val_N")->texto, "N = " + std::to_string(s.size()));
        EXPECT_EQ(t.resultado("LFSR")->texto, "CD(D) ->  " + ref.conexion());
        EXPECT_EQ(t.resultado("SecCD")->texto,
                  continuar_secuencia(s, ref.conexion(), ref.complejidad(), static_cast<std::int32_t>(s.size())));
    }
    const traza::Traza ayuda = resolver({{"Sec", "1101001"}, {"Num", "5"}});
    EXPECT_EQ(ayuda.resultado("LFSR")->exponentes, (std::vector<std::int64_t>{0, 1, 3}));
    EXPECT_EQ(ayuda.resultado("SecCD")->texto, "11010");
    // Before the continuation the table repeats the unchanged state.
    const auto tabla = std::make_shared<const Tabla>(algoritmo_massey("1101001"));
    const traza::Traza antes = traza_calculo("1101001", "x", tabla, std::nullopt);
    EXPECT_EQ(antes.celda(2, 4).texto, "1+D1");
    EXPECT_TRUE(ayuda.celda(2, 4).vacia());
    EXPECT_EQ(antes.resultado("SecCD"), nullptr);
}

// The checks of "Calcular", with the window's messages, before any computing.
TEST(TrazaMassey, ComprobacionesConLosMensajesDeLaVentana) {
    const struct {
        const char* sec;
        const char* num;
        const char* mensaje;  // UTF-8; "" when the inputs are taken
    } casos[] = {
        {"", "", "ERROR : Alguno de los campos requeridos está vacío."},
        {"", "x", "ERROR : Alguno de los campos requeridos está vacío."},
        {"10a1", "", "ERROR : La secuencia contiene el carácter 'a' en la posición 3; solo se admiten los caracteres 0 y 1."},
        {"1101001", "x", "'x' no es un valor entero válido."},
        {"1101001", " 5", ""},
        {"1101001", "-5", ""},
        {"1101001", "100000000", ""},
        {"1", "", ""},
    };
    for (const auto& c : casos) {
        const pasos::Campos campos{{"Sec", c.sec}, {"Num", c.num}};
        std::string mensaje;
        try {
            comprobar(campos);
        } catch (const std::exception& e) {
            mensaje = e.what();
        }
        EXPECT_EQ(mensaje, c.mensaje) << c.sec << " / " << c.num;
        if (mensaje.empty()) EXPECT_NO_THROW(resolver(campos)) << c.sec << " / " << c.num;
    }
    EXPECT_THROW(comprobar({{"Sec", "1101001"}, {"Num", "100000001"}}), std::domain_error);
    EXPECT_THROW(comprobar({{"Sec", std::string(kMaxSecuencia + 1, '1')}, {"Num", ""}}), std::invalid_argument);
}
