// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered exercises of the public-key windows, and the practice tables of
// the windows without a step grid (Diffie-Hellman, ElGamal).
#include "numtheory/Unit_FuncionesComunes.h"
#include "publickey/Ejercicios10_Diffie.h"
#include "publickey/Ejercicios10b_Elgamal.h"
#include "publickey/Ejercicios11_RSA.h"
#include "publickey/Ejercicios12_Mochila.h"
#include "publickey/P12_Mochila.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using pasos::Campos;

std::int32_t entero(const Campos& c, const char* nombre) { return std::stoi(pasos::campo(c, nombre)); }

TEST(EjerciciosClavePublica, MismasEntradasEnTodasLasMaquinas) {
    // N = 37*23 = 851 and (P-1)*(Q-1) = 36*22 = 792, which has no factor in common with E = 29.
    EXPECT_EQ(Ejercicios11_RSA::ejercicio(4711),
              (Campos{{"Txt_cifr_descifr", "DDEYU"}, {"P", "37"}, {"Q", "23"}, {"E", "29"}, {"JMenos1", "0"}}));
    // The elements add up to 137, below N = 152, and W = 9 is coprime with 152, as the next test
    // asks of each draw.
    EXPECT_EQ(Ejercicios12_Mochila::ejercicio(4711),
              (Campos{{"Txt_cifr_descifr", "RMK"}, {"Mochila", "2 4 9 18 34 70"}, {"N", "152"}, {"W", "9"}}));
}

TEST(EjerciciosClavePublica, ClavesValidasYPequenas) {
    for (std::uint64_t n = 0; n < 300; ++n) {
        const auto r = Ejercicios11_RSA::ejercicio(n);
        const auto P = entero(r, "P"), Q = entero(r, "Q"), E = entero(r, "E");
        EXPECT_NE(P, Q);
        EXPECT_LT(P, 50);
        EXPECT_LT(Q, 50);
        EXPECT_GE(P * Q, 100);
        EXPECT_LE(P * Q, 999);
        // Without this E would have no inverse and the exercise no private key.
        EXPECT_EQ(Unit_FuncionesComunes::mcd(E, (P - 1) * (Q - 1)), 1);

        const auto m = Ejercicios12_Mochila::ejercicio(n);
        std::istringstream elementos(pasos::campo(m, "Mochila"));
        // Holds the sum of the elements already read, which the next one must exceed; starting at
        // 0, it also makes the first element positive.
        std::int64_t e = 0, suma = 0, cuantos = 0;
        while (elementos >> e) {
            EXPECT_GT(e, suma) << "no es supercreciente";
            suma += e;
            ++cuantos;
        }
        EXPECT_GE(cuantos, 6);
        EXPECT_LE(cuantos, 8);
        EXPECT_GT(entero(m, "N"), suma);
        EXPECT_EQ(Unit_FuncionesComunes::mcd(entero(m, "W"), entero(m, "N")), 1);
    }
}

// Enciphering, "Secuencia binaria i" is the block "Letra i" already shows:
// given, never scored; deciphering, the bits are what the student finds.
TEST(EjerciciosClavePublica, MochilaBitsDadosSoloAlCifrar) {
    const auto campos = Ejercicios12_Mochila::ejercicio(4711);
    const traza::Traza cifrado = Ejercicios12_Mochila::resolver(campos, 4711);
    ASSERT_GT(cifrado.filas(), 0u);
    EXPECT_EQ(cifrado.celda(0, 2).texto, cifrado.celda(0, 1).texto);
    traza::Traza descifrado;
    P12_Mochila::trazar(cifrado.resultado("SalidaDecimal")->texto, pasos::campo(campos, "Mochila"), pasos::campo(campos, "N"),
                        pasos::campo(campos, "W"), false, descifrado);
    ASSERT_GT(descifrado.filas(), 0u);
    EXPECT_NE(descifrado.celda(0, 2).texto, descifrado.celda(0, 1).texto);
    for (const traza::Traza* t : {&cifrado, static_cast<const traza::Traza*>(&descifrado)}) {
        const correccion::Plantilla p = Ejercicios12_Mochila::plantilla(*t);
        EXPECT_TRUE(p.columnas[1].dada);
        EXPECT_EQ(p.columnas[2].dada, t == &cifrado);
        EXPECT_FALSE(p.columnas[3].dada || p.columnas[4].dada);
    }
}

// Every numbered RSA exercise from 1 to 10,000 deciphers back: each block
// below N ("J - 1" where the full blocks would reach it), each power's base
// its block, and enciphering the text gives the powers an independent
// computation gives.
TEST(EjerciciosClavePublica, RSABloquesBajoN) {
    for (std::uint64_t n = 1; n <= 10000; ++n) {
        const auto r = Ejercicios11_RSA::ejercicio(n);
        const auto t = Ejercicios11_RSA::resolver(r, n);
        ASSERT_GT(t.filas(), 0u) << n;
        ASSERT_TRUE(Ejercicios11_RSA::bloques_bajo_N(t)) << n;
        const std::int64_t N = entero(r, "P") * entero(r, "Q");
        for (std::size_t f = 0; f < t.filas(); ++f) {
            const auto& partes = t.celda(f, 2).partes;
            ASSERT_EQ(partes.size(), 7u) << n;
            std::int64_t x = 1;
            for (std::int64_t k = 0; k < partes[2].valor; ++k) x = x * partes[0].valor % N;
            ASSERT_EQ(partes[4].valor, N) << n;
            ASSERT_EQ(partes[6].valor, x) << n;
        }
    }
    // Exercise 1 of the earlier draw had the block 140 with N = 123: now with "J - 1".
    EXPECT_EQ(pasos::campo(Ejercicios11_RSA::ejercicio(1), "JMenos1"), "1");
}

// The powers by repeated multiplication, apart from the window's routine.
std::int64_t potencia(std::int64_t b, std::int64_t e, std::int64_t m) {
    std::int64_t r = 1;
    for (std::int64_t k = 0; k < e; ++k) r = r * b % m;
    return r;
}

bool primo(std::int64_t p) {
    if (p < 2) return false;
    for (std::int64_t d = 2; d * d <= p; ++d)
        if (p % d == 0) return false;
    return true;
}

// The order of a modulo p, by repeated multiplication.
std::int64_t orden(std::int64_t a, std::int64_t p) {
    std::int64_t x = a % p, k = 1;
    while (x != 1) {
        x = x * a % p;
        ++k;
    }
    return k;
}

TEST(EjerciciosClavePublica, GeneradoresDeUnPrimo) {
    struct Caso {
        std::int64_t A, P;
        bool genera;
    };
    for (const Caso& c : {Caso{2, 11, true}, Caso{3, 11, false}, Caso{10, 11, false}, Caso{5, 23, true}, Caso{2, 23, false},
                          Caso{4, 13, false}, Caso{2, 13, true}, Caso{-11, 13, true}, Caso{0, 13, false}, Caso{2, 15, false},
                          Caso{3, 97, false}, Caso{5, 97, true}})
        EXPECT_EQ(Ejercicios10_Diffie::es_generador(c.A, c.P), c.genera) << c.A << " mod " << c.P;
}

// Every Diffie-Hellman exercise from 1 to 10,000: P a prime below 100, A a
// generator (its order P - 1, counted apart), different secret exponents
// from 2 to P - 2, a key other than 0 and 1; the practice table holds the
// three powers as computed apart.
TEST(EjerciciosClavePublica, DiffieHellmanParaHacerAMano) {
    for (std::uint64_t n = 1; n <= 10000; ++n) {
        const Campos c = Ejercicios10_Diffie::ejercicio(n);
        const std::int64_t A = entero(c, "A"), P = entero(c, "P"), Xi = entero(c, "Xi"), Xj = entero(c, "Xj");
        ASSERT_TRUE(primo(P) && P < 100) << n;
        ASSERT_EQ(orden(A, P), P - 1) << n;
        ASSERT_NE(Xi, Xj) << n;
        ASSERT_TRUE(Xi >= 2 && Xi <= P - 2 && Xj >= 2 && Xj <= P - 2) << n;
        const traza::Traza t = Ejercicios10_Diffie::resolver(c);
        ASSERT_EQ(t.filas(), 3u) << n;
        const std::int64_t yi = potencia(A, Xi, P), yj = potencia(A, Xj, P), K = potencia(yj, Xi, P);
        ASSERT_EQ(t.celda(0, 2).entero, yi) << n;
        ASSERT_EQ(t.celda(1, 2).entero, yj) << n;
        ASSERT_EQ(t.celda(2, 2).entero, K) << n;
        ASSERT_EQ(potencia(yi, Xj, P), K) << n;
        ASSERT_TRUE(K != 0 && K != 1) << n;
    }
    EXPECT_EQ(Ejercicios10_Diffie::ejercicio(4711), Ejercicios10_Diffie::ejercicio(4711));
}

// The practice table and its hints for the help page's exchange: the rule
// names the power's base, exponent and modulus and leaves its value out;
// the second hint gives the power and its value.
TEST(EjerciciosClavePublica, DiffieHellmanTablaYPistas) {
    const Campos c{{"A", "4"}, {"P", "13"}, {"Xi", "3"}, {"Xj", "5"}};
    const traza::Traza t = Ejercicios10_Diffie::resolver(c);
    ASSERT_EQ(t.filas(), 3u);
    EXPECT_EQ(t.cabecera, (std::vector<std::string>{"Valor", "C\xE1lculo", "Resultado"}));
    struct Fila {
        const char* valor;
        const char* calculo;
        std::int64_t resultado;
        const char* regla;
        const char* paso;
    };
    const Fila filas[] = {
        {"yi", "A^Xi (mod P) = 4^3 (mod 13)", 12,
         "yi es el valor p\xFA" "blico del usuario i: la base A = 4 elevada a su exponente secreto Xi = 3, m\xF3" "dulo P = 13; por el m\xE9todo "
         "r\xE1pido, elevando al cuadrado y multiplicando.",
         "yi = A^Xi mod P = 4^3 mod 13 = 12."},
        {"yj", "A^Xj (mod P) = 4^5 (mod 13)", 10,
         "yj es el valor p\xFA" "blico del usuario j: la base A = 4 elevada a su exponente secreto Xj = 5, m\xF3" "dulo P = 13; por el m\xE9todo "
         "r\xE1pido, elevando al cuadrado y multiplicando.",
         "yj = A^Xj mod P = 4^5 mod 13 = 10."},
        {"K", "A^(Xi\xB7Xj) (mod P) = 4^(3\xB7" "5) (mod 13)", 12,
         "K es la clave com\xFAn: la base A = 4 elevada al producto de los dos exponentes secretos, Xi\xB7Xj = 3\xB7" "5 = 15, m\xF3" "dulo P = 13; "
         "cada usuario la halla elevando el valor p\xFA" "blico del otro a su propio exponente: yj^Xi o yi^Xj m\xF3" "dulo P.",
         "K = A^(Xi\xB7Xj) mod P = 4^15 mod 13 = 12, igual a yj^Xi mod P = 10^3 mod 13 y a yi^Xj mod P = 12^5 mod 13."},
    };
    for (std::size_t f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(t.celda(f, 0).texto, filas[f].valor);
        EXPECT_EQ(t.celda(f, 1).texto, filas[f].calculo);
        EXPECT_EQ(t.celda(f, 2).tipo, traza::Tipo::Entero);
        EXPECT_EQ(t.celda(f, 2).entero, filas[f].resultado);
        const correccion::Pista p = Ejercicios10_Diffie::pista(t, static_cast<int>(f), 2, "");
        EXPECT_EQ(p.regla, filas[f].regla);
        EXPECT_EQ(p.explicacion, filas[f].paso);
    }
    // The window's lines are the results, for the sheet's solutions.
    ASSERT_NE(t.resultado("AtoB"), nullptr);
    EXPECT_EQ(t.resultado("AtoB")->texto, "A ->   4^3(mod 13) = 12          Clave A  :  4^(3*5) (mod 13) = 12");
    const auto plantilla = Ejercicios10_Diffie::plantilla();
    EXPECT_TRUE(plantilla.dada(0, 0) && plantilla.dada(1, 2));
    EXPECT_FALSE(plantilla.dada(2, 0));
}

// Practice refuses what "&Calcular" refuses, with its message.
TEST(EjerciciosClavePublica, DiffieHellmanComprobarComoLaVentana) {
    const Campos bien{{"A", "4"}, {"P", "13"}, {"Xi", "3"}, {"Xj", "5"}};
    EXPECT_NO_THROW(Ejercicios10_Diffie::comprobar(bien));
    struct Caso {
        const char* campo;
        const char* texto;
    };
    for (const Caso& c : {Caso{"A", "x"}, Caso{"P", "0"}, Caso{"Xi", "-1"}, Caso{"Xj", ""}}) {
        Campos malos = bien;
        for (auto& [nombre, texto] : malos)
            if (nombre == c.campo) texto = c.texto;
        EXPECT_ANY_THROW(Ejercicios10_Diffie::comprobar(malos)) << c.campo;
    }
}

// The inverse by trying every residue, apart from the window's Euclid.
std::int64_t inverso(std::int64_t a, std::int64_t p) {
    for (std::int64_t x = 1; x < p; ++x)
        if (a * x % p == 1) return x;
    return 0;
}

// Every ElGamal exercise from 1 to 10,000: P a prime below 100, A a
// generator, different secret exponents from 2 to P - 2, M from 2 to P - 1,
// a mask other than 1 and P - 1 and a cryptogram other than M; the practice
// table enciphers M and deciphers its cryptogram back to M, every value as
// computed apart.
TEST(EjerciciosClavePublica, ElGamalParaHacerAMano) {
    for (std::uint64_t n = 1; n <= 10000; ++n) {
        const Campos c = Ejercicios10b_Elgamal::ejercicio(n);
        const std::int64_t A = entero(c, "A"), P = entero(c, "P"), ka = entero(c, "ka"), kb = entero(c, "kb"), M = entero(c, "M_o_C");
        ASSERT_TRUE(primo(P) && P < 100) << n;
        ASSERT_EQ(orden(A, P), P - 1) << n;
        ASSERT_NE(ka, kb) << n;
        ASSERT_TRUE(ka >= 2 && ka <= P - 2 && kb >= 2 && kb <= P - 2 && M >= 2 && M < P) << n;
        const std::int64_t Kb = potencia(A, kb, P), Q = potencia(Kb, ka, P), C = Q * M % P, Ka = potencia(A, ka, P);
        ASSERT_TRUE(Q != 1 && Q != P - 1 && C != M) << n;
        const traza::Traza t = Ejercicios10b_Elgamal::resolver(c);
        ASSERT_EQ(t.filas(), 7u) << n;
        const std::int64_t esperados[] = {Kb, Q, C, Ka, potencia(Ka, kb, P), inverso(Q, P), M};
        for (std::size_t f = 0; f < 7; ++f) ASSERT_EQ(t.celda(f, 2).entero, esperados[f]) << n << " fila " << f;
    }
}

// The help page's exchange (A = 7, P = 71, ka = 4, kb = 7, M = 30): the
// table's rows, a rule leaving its value out and its explanation giving it,
// and the window's lines of both directions as results.
TEST(EjerciciosClavePublica, ElGamalTablaYPistas) {
    const Campos c{{"A", "7"}, {"P", "71"}, {"ka", "4"}, {"kb", "7"}, {"M_o_C", "30"}};
    const traza::Traza t = Ejercicios10b_Elgamal::resolver(c);
    struct Fila {
        const char* valor;
        const char* calculo;
        std::int64_t resultado;
    };
    const Fila filas[] = {{"Cifrar: Kb", "A^kb (mod P) = 7^7 (mod 71)", 14}, {"Cifrar: Q", "Kb^ka (mod P) = Kb^4 (mod 71)", 5},
                          {"Cifrar: C", "Q\xB7M (mod P) = Q\xB7" "30 (mod 71)", 8},  {"Descifrar: Ka", "A^ka (mod P) = 7^4 (mod 71)", 58},
                          {"Descifrar: Q", "Ka^kb (mod P) = Ka^7 (mod 71)", 5},     {"Descifrar: Q^(-1)", "Q^(-1) (mod P)", 57},
                          {"Descifrar: M", "Q^(-1)\xB7" "C (mod P)", 30}};
    ASSERT_EQ(t.filas(), 7u);
    for (std::size_t f = 0; f < 7; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(t.celda(f, 0).texto, filas[f].valor);
        EXPECT_EQ(t.celda(f, 1).texto, filas[f].calculo);
        EXPECT_EQ(t.celda(f, 2).entero, filas[f].resultado);
        const correccion::Pista p = Ejercicios10b_Elgamal::pista(t, static_cast<int>(f), 2, "");
        const std::string valor = std::to_string(filas[f].resultado);
        EXPECT_EQ(p.regla.find("= " + valor + "."), std::string::npos) << p.regla;
        EXPECT_NE(p.explicacion.find(" = " + valor), std::string::npos) << p.explicacion;
    }
    EXPECT_EQ(Ejercicios10b_Elgamal::pista(t, 5, 2, "").regla,
              "Q^(-1) es el inverso de la m\xE1scara Q = 5 m\xF3" "dulo P = 71: el n\xFAmero que multiplicado por Q da 1 m\xF3" "dulo P; por "
              "el algoritmo de Euclides extendido.");
    EXPECT_EQ(Ejercicios10b_Elgamal::pista(t, 5, 2, "").explicacion, "Q^(-1) = 5^(-1) mod 71 = 57, pues 5\xB7" "57 mod 71 = 1.");
    std::vector<std::string> lineas;
    for (const traza::Valor& v : t.resultados) lineas.push_back(v.nombre + ": " + v.celda.texto);
    EXPECT_EQ(lineas, (std::vector<std::string>{"K_txt: Kb = 7^7 (mod 71) = 14", "Q_txt: Q = 14^4 (mod 71) = 5",
                                                "CM_txt: C = (5*30) mod 71 = 8", "K_txt: Ka = 7^4 (mod 71) = 58",
                                                "Q_txt: Q = 58^7 (mod 71) = 5        Q^(-1) = 5^(-1) (mod 71) = 57",
                                                "CM_txt: M = (57*8) mod 71 = 30"}));
}

// Practice refuses what the window refuses, with its message: a field that
// does not convert, a negative exponent, P = 0, and a mask without inverse
// (P not prime) when deciphering.
TEST(EjerciciosClavePublica, ElGamalComprobarComoLaVentana) {
    const Campos bien{{"A", "7"}, {"P", "71"}, {"ka", "4"}, {"kb", "7"}, {"M_o_C", "30"}};
    EXPECT_NO_THROW(Ejercicios10b_Elgamal::comprobar(bien));
    struct Caso {
        const char* campo;
        const char* texto;
    };
    for (const Caso& c : {Caso{"M_o_C", "x"}, Caso{"P", "0"}, Caso{"ka", "-1"}, Caso{"kb", ""}, Caso{"P", "14"}, Caso{"A", "142"}}) {
        Campos malos = bien;
        for (auto& [nombre, texto] : malos)
            if (nombre == c.campo) texto = c.texto;
        EXPECT_ANY_THROW(Ejercicios10b_Elgamal::comprobar(malos)) << c.campo << " " << c.texto;
    }
}

} // namespace
