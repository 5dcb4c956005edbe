// SPDX-License-Identifier: GPL-3.0-or-later
// Playfair pair by pair: one sentence for each rule a pair can follow, the
// pairs found from what the memos show, each pair's computation against the
// output, and the worked examples.
#include "classical/P04_Playfair.h"
#include "classical/Pasos04_Playfair.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

using Pasos04_Playfair::Regla;

namespace {

// The trace of "Cifrar" on `texto`, and of "Descifrar" on `cifrado`.
traza::Traza cifrado(const std::string& clave, const std::string& texto) {
    return P04_Playfair::trazar(P04_Playfair::construir_matriz(clave), clave, texto, false);
}
traza::Traza descifrado(const std::string& clave, const std::string& cifrado) {
    return P04_Playfair::trazar(P04_Playfair::construir_matriz(clave), clave, cifrado, true);
}

// The memo the operation wrote.
std::string salida(const traza::Traza& t) { return t.resultado(P04_Playfair::memo_escrito(t))->texto; }

std::vector<std::string> parejas(const std::string& salida) {
    std::istringstream in(salida);
    std::vector<std::string> r;
    for (std::string p; in >> p;) r.push_back(p);
    return r;
}

} // namespace

// The matrix of CIFRAS:  C I F R A / S B D E G / H K L M N / O P Q T U / V W X Y Z
TEST(Pasos04Playfair, UnaFrasePorRegla) {
    struct Caso {
        traza::Traza e;
        int pareja;
        std::string frase;
    };
    const Caso casos[] = {
        {cifrado("CIFRAS", "LA"), 0,
         "Pareja 1, LA: L (fila 3, columna 3) y A (fila 1, columna 5) no comparten fila ni columna: cada una se "
         "cambia por la letra de su fila en la columna de la otra, las otras dos esquinas del rect\xE1ngulo: NF."},
        {cifrado("CIFRAS", "CI"), 0,
         "Pareja 1, CI: C e I est\xE1n en la misma fila, la 1: cada una pasa a la letra de su derecha: IF."},
        {cifrado("CIFRAS", "RA"), 0,
         "Pareja 1, RA: R y A est\xE1n en la misma fila, la 1: cada una pasa a la letra de su derecha (tras la "
         "\xFAltima columna se vuelve a la primera): AC."},
        {cifrado("CIFRAS", "CS"), 0,
         "Pareja 1, CS: C y S est\xE1n en la misma columna, la 1: cada una pasa a la letra de debajo: SH."},
        {cifrado("CIFRAS", "OV"), 0,
         "Pareja 1, OV: O y V est\xE1n en la misma columna, la 1: cada una pasa a la letra de debajo (tras la "
         "\xFAltima fila se vuelve a la primera): VC."},
        {cifrado("CIFRAS", "LL"), 0,
         "Pareja 1, LL: la misma letra dos veces no se separa: las dos pasan a la letra de su derecha en su fila, "
         "la 3: MM."},
        {cifrado("CIFRAS", "NN"), 0,
         "Pareja 1, NN: la misma letra dos veces no se separa: las dos pasan a la letra de su derecha en su fila, "
         "la 3 (tras la \xFAltima columna se vuelve a la primera): HH."},
        {cifrado("CIFRAS", "J A"), 0,
         "Pareja 1, IA (la J se lee como I): I y A est\xE1n en la misma fila, la 1: cada una pasa a la letra de su "
         "derecha (tras la \xFAltima columna se vuelve a la primera): FC."},
        {cifrado("CIFRAS", "LAX"), 1,
         "Pareja 2, XQ: la \xFAltima letra, X, queda sola y se completa con Q; X y Q est\xE1n en la misma columna, "
         "la 3: cada una pasa a la letra de debajo (tras la \xFAltima fila se vuelve a la primera): FX."},
        // Deciphering steps the other way.
        {descifrado("CIFRAS", "NF"), 0,
         "Pareja 1, NF: N (fila 3, columna 5) y F (fila 1, columna 3) no comparten fila ni columna: cada una se "
         "cambia por la letra de su fila en la columna de la otra, las otras dos esquinas del rect\xE1ngulo: LA."},
        {descifrado("CIFRAS", "AC"), 0,
         "Pareja 1, AC: A y C est\xE1n en la misma fila, la 1: cada una pasa a la letra de su izquierda (antes de "
         "la primera columna se vuelve a la \xFAltima): RA."},
        {descifrado("CIFRAS", "SH"), 0,
         "Pareja 1, SH: S y H est\xE1n en la misma columna, la 1: cada una pasa a la letra de encima: CS."},
        {descifrado("CIFRAS", "FX"), 0,
         "Pareja 1, FX: F y X est\xE1n en la misma columna, la 3: cada una pasa a la letra de encima (antes de la "
         "primera fila se vuelve a la \xFAltima): XQ. Es la \xFAltima pareja y acaba en Q: la Q se quita y queda X."},
        {cifrado("CIFRAS", "LA"), 1, ""},
        {cifrado("CIFRAS", "LA"), -1, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Pasos04_Playfair::explicar(c.e, c.pareja), c.frase) << c.e.entrada(P04_Playfair::memo_leido(c.e));
}

// The pairs are those of the trace's operation: "Cifrar" on a text over two
// lines, "Descifrar" on a cipher text typed without spaces; the matrix alone
// has none.
TEST(Pasos04Playfair, LasParejasSonLasDeLaUltimaOperacion) {
    const auto ida = Pasos04_Playfair::pares(cifrado("CIFRAS", "LA FU\nENTE"));
    EXPECT_FALSE(ida.descifrar);
    ASSERT_EQ(ida.pasos.size(), 4u);
    const auto& la = ida.pasos[0];
    EXPECT_EQ(la.regla, Regla::rectangulo);
    EXPECT_EQ((std::vector<int>{la.antes.fila1, la.antes.col1, la.antes.fila2, la.antes.col2}),
              (std::vector<int>{2, 2, 0, 4}));  // the cells to highlight: L, A ...
    EXPECT_EQ((std::vector<int>{la.despues.fila1, la.despues.col1, la.despues.fila2, la.despues.col2}),
              (std::vector<int>{2, 4, 0, 2}));  // ... and N, F

    const auto vuelta = Pasos04_Playfair::pares(descifrado("CIFRAS", "NFAQGMYM"));
    EXPECT_TRUE(vuelta.descifrar);
    EXPECT_EQ(vuelta.pasos.size(), 4u);
    EXPECT_EQ(Pasos04_Playfair::explicar(descifrado("CIFRAS", "NF AQ GM YM "), 0).substr(0, 15), "Pareja 1, NF: N");
    EXPECT_EQ(Pasos04_Playfair::explicar(cifrado("CIFRAS", "LA FU EN TE "), 0).substr(0, 15), "Pareja 1, LA: L");

    // Up to one pair: the pairs before it as they are, and a last "Q" dropped
    // only on the last pair of the text.
    const auto t = descifrado("CIFRAS", "FX FX");
    EXPECT_FALSE(Pasos04_Playfair::pares(t, 0).pasos.back().q_quitada);
    EXPECT_TRUE(Pasos04_Playfair::pares(t, 1).pasos.back().q_quitada);
    EXPECT_EQ(Pasos04_Playfair::pares(t, 0).pasos.size(), 1u);

    const auto matriz = P04_Playfair::trazar_matriz(P04_Playfair::construir_matriz("CIFRAS"), "CIFRAS");
    EXPECT_TRUE(Pasos04_Playfair::pares(matriz).pasos.empty());
    EXPECT_EQ(Pasos04_Playfair::explicar(matriz, 0), "");
    EXPECT_TRUE(Pasos04_Playfair::calculos(matriz, 0).empty());
    EXPECT_TRUE(Pasos04_Playfair::marcas(matriz, 0).empty());
    EXPECT_EQ(Pasos04_Playfair::calculos(matriz, -1).size(), 1u);
}

// Over random keys and texts, both ways: the sentence of every pair ends in
// the pair the output shows, and so does the last row of its computation.
TEST(Pasos04Playfair, CadaParejaAcabaEnLaDeLaSalida) {
    std::mt19937 azar(4);
    const std::string letras = "ABCDEFGHIJKLMNOPQRSTUVWXYZ \xD1";
    std::uniform_int_distribution<std::size_t> letra(0, letras.size() - 1), largo(1, 30);
    auto texto = [&](std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += letras[letra(azar)];
        return s;
    };
    for (int prueba = 0; prueba < 200; ++prueba) {
        const std::string clave = texto(largo(azar) % 10 + 1), entrada = texto(largo(azar));
        if (entrada.find_first_not_of(' ') == std::string::npos) continue;
        const bool descifrar = prueba % 2 == 1;
        const auto m = P04_Playfair::construir_matriz(clave);
        const std::string plano = P04_Playfair::cifrar_playfair(m, entrada);  // even, for deciphering
        const auto e = descifrar ? descifrado(clave, plano) : cifrado(clave, entrada);
        const auto salida = parejas(::salida(e));
        SCOPED_TRACE(clave + " / " + entrada);
        ASSERT_EQ(Pasos04_Playfair::pares(e).pasos.size(), salida.size());
        for (std::size_t i = 0; i < salida.size(); ++i) {
            const int fila = static_cast<int>(i);
            const std::string frase = Pasos04_Playfair::explicar(e, fila);
            const bool q = frase.find("la Q se quita") != std::string::npos;
            EXPECT_EQ(q, descifrar && i + 1 == salida.size() && salida[i].size() == 1) << frase;
            if (!q) {
                EXPECT_EQ(frase.substr(frase.size() - 3, 2), salida[i]) << frase;
            }
            const auto ofrecidos = Pasos04_Playfair::calculos(e, fila);
            ASSERT_EQ(ofrecidos.size(), 1u);
            const pasos::Calculo c = ofrecidos[0].construir();
            EXPECT_EQ(c.filas.back().back(), salida[i]);
            EXPECT_EQ(c.explicaciones.size(), c.filas.size());
        }
    }
}

TEST(Pasos04Playfair, DeDondeSaleCadaCeldaDeLaMatriz) {
    const auto ofrecidos =
        Pasos04_Playfair::calculos(P04_Playfair::trazar_matriz(P04_Playfair::construir_matriz("JAVA"), "JAVA"), -1);
    ASSERT_EQ(ofrecidos.size(), 1u);
    const pasos::Calculo c = ofrecidos[0].construir();
    ASSERT_EQ(c.filas.size(), 25u);
    EXPECT_EQ(c.filas[0], (std::vector<std::string>{"1", "1", "1", "I"}));
    EXPECT_EQ(c.explicaciones[0], "I: el s\xEDmbolo 1 de la clave (la J se lee como I), la primera vez que sale.");
    EXPECT_EQ(c.explicaciones[2], "V: el s\xEDmbolo 3 de la clave, la primera vez que sale.");
    EXPECT_EQ(c.filas[3], (std::vector<std::string>{"4", "1", "4", "B"}));
    EXPECT_EQ(c.explicaciones[3], "B: la siguiente letra del alfabeto (sin J) que a\xFAn no est\xE1.");
    EXPECT_EQ(c.filas[24], (std::vector<std::string>{"25", "5", "5", "Z"}));
}

TEST(Pasos04Playfair, EjemplosDeLaAyuda) {
    const auto ejemplos = Pasos04_Playfair::ejemplos();
    ASSERT_EQ(ejemplos.size(), 3u);
    for (const auto& ej : ejemplos) {
        ASSERT_EQ(ej.campos.size(), 3u);  // in tab order
        EXPECT_EQ(ej.campos[0].first, "clave");
        EXPECT_EQ(ej.campos[1].first, "text_ini");
        EXPECT_EQ(ej.campos[2].first, "text_cifrad");
    }
    auto campo = [&](std::size_t i, const char* nombre) { return pasos::campo(ejemplos[i].campos, nombre); };
    const auto m = P04_Playfair::construir_matriz("CIFRAS");
    EXPECT_EQ(P04_Playfair::cifrar_playfair(m, campo(0, "text_ini")), "NF AQ GM YM EG MQ DY UP ");
    EXPECT_EQ(P04_Playfair::descifrar_playfair(m, campo(2, "text_cifrad")), "LA FU EN TE DE LT EX TO ");
    // The second shows the doubled letter, the J and the lone last letter.
    const auto p = Pasos04_Playfair::pares(cifrado(campo(1, "clave"), campo(1, "text_ini"))).pasos;
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p.front().regla, Regla::misma_letra);
    EXPECT_TRUE(p.back().completada);
    EXPECT_TRUE(std::any_of(p.begin(), p.end(), [](const auto& x) { return x.escrita1 == 'J' || x.escrita2 == 'J'; }));
}

// A pair marks its letters and their substitutes in the matrix, its symbols
// in the input memo (across spaces and line breaks) and its output pair.
TEST(Pasos04Playfair, CadaParejaMarcaSusLetras) {
    const auto e = cifrado("CIFRAS", "LA FU\nENTE");
    const auto m = Pasos04_Playfair::marcas(e, 1);  // FU -> AQ
    ASSERT_EQ(m.size(), 7u);
    auto celda = [&](std::size_t i) { return e.celda(static_cast<std::size_t>(m[i].fila), m[i].columna).texto; };
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(m[i].control, "rejilla");
    EXPECT_EQ(celda(0) + celda(1) + celda(2) + celda(3), "FUAQ");
    EXPECT_EQ(m[4].control, "text_ini");
    EXPECT_EQ(m[4].desde, 3u);
    EXPECT_EQ(m[5].desde, 4u);
    EXPECT_EQ(m[6].control, "text_cifrad");
    EXPECT_EQ(salida(e).substr(m[6].desde, m[6].hasta - m[6].desde), "AQ");
    // The pair that spans the line break: E, N.
    const auto m2 = Pasos04_Playfair::marcas(e, 2);
    EXPECT_EQ(m2[4].desde, 6u);
    EXPECT_EQ(m2[5].desde, 7u);

    // Deciphering: the input is the cipher memo, and a dropped "Q" leaves one letter to mark.
    const auto q = Pasos04_Playfair::marcas(descifrado("CIFRAS", "FX"), 0);
    ASSERT_EQ(q.size(), 7u);
    EXPECT_EQ(q[4].control, "text_cifrad");
    EXPECT_EQ(q[6].control, "text_ini");
    EXPECT_EQ(q[6].hasta - q[6].desde, 1u);
    EXPECT_TRUE(Pasos04_Playfair::marcas(e, 4).empty());
}
