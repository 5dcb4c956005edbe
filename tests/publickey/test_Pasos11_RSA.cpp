// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Pasos11_RSA.h"

#include "../support/EstadoPasos.h"
#include "numtheory/Unit_FuncionesComunes.h"
#include "platform/Aleatorio.h"
#include "publickey/P11_RSA.h"
#include "publickey/P11b_RSA_Aleat.h"
#include "publickey/Pasos11b_RSA_Aleat.h"

#include <gtest/gtest.h>

namespace {

using estado_pasos::utf8;

// Takes the primes first and reorders them for derivar_clave, whose first argument is E. The
// inverse routine is left at its default here; the random-key tests pass their own.
P11_RSA::Clave clave(std::int32_t P, std::int32_t Q, std::int32_t E, bool jMenos1) {
    return P11_RSA::derivar_clave(E, P, Q, jMenos1);
}

// The trace of the same click.
traza::Traza traza_de(bool cifrar, const std::string& texto, const P11_RSA::Clave& clave) {
    traza::Traza t;
    // The trace is filled in through the last argument, so it has to exist before the call.
    P11_RSA::trazar(texto, clave, cifrar, t);
    return t;
}

// One grid row to explain: direction, input text, key, row and expected sentence. The trace is not
// stored but built in the test, so a hidden case can keep its text and key and still be given an
// empty trace.
struct Caso {
    bool cifrar;
    const char* texto;
    P11_RSA::Clave clave;
    int fila;  // in the grid: 1 is the first block
    const char* frase;
    bool oculto = false;  // the results hidden: no trace
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.texto << ", fila " << c.fila; }

class ExplicarRSA : public ::testing::TestWithParam<Caso> {};

TEST_P(ExplicarRSA, FraseDeLaFila) {
    const Caso& c = GetParam();
    const traza::Traza t = c.oculto ? traza::Traza{} : traza_de(c.cifrar, c.texto, c.clave);
    // Rows count from 1 in the table and from 0 in explicar. Row 0 therefore wraps to the largest
    // size_t, and has to be refused as out of range just like a row past the end.
    EXPECT_EQ(utf8(Pasos11_RSA::explicar(t, static_cast<std::size_t>(c.fila - 1))), c.frase);
}

INSTANTIATE_TEST_SUITE_P(
    Reglas, ExplicarRSA,
    ::testing::Values(
        // Enciphering with k = J - 1: every block is smaller than N.
        Caso{true, "HOLA", clave(17, 43, 23, true), 1,
             "Bloque 1: B = 08 (2 cifras del texto en decimal) se cifra con C = B^E mod N = 08^23 mod 731 = 151, "
             "escrito con J = 3 cifras. Los bloques se leen de k = J - 1 = 2 cifras, así que todos son menores que N."},
        Caso{true, "HOLA", clave(17, 43, 23, true), 4,
             "Bloque 4: B = 01 (2 cifras del texto en decimal) se cifra con C = B^E mod N = 01^23 mod 731 = 001, "
             "escrito con J = 3 cifras. Los bloques se leen de k = J - 1 = 2 cifras, así que todos son menores que N."},
        Caso{true, "HOLA", clave(17, 43, 23, true), 4, "", true},
        // Enciphering with k = J: a block may or may not be smaller than N.
        Caso{true, "??", clave(17, 43, 23, false), 1,
             "Bloque 1: B = 282 (3 cifras del texto en decimal) se cifra con C = B^E mod N = 282^23 mod 731 = 447, "
             "escrito con J = 3 cifras. Con k = J = 3 cifras un bloque puede no ser menor que N = 731; este sí lo es."},
        Caso{true, "??", clave(17, 43, 23, false), 2,
             "Bloque 2: B = 800 (3 cifras del texto en decimal) se cifra con C = B^E mod N = 800^23 mod 731 = 528, "
             "escrito con J = 3 cifras. Con k = J = 3 cifras este bloque no es menor que N = 731: se reduce módulo N "
             "y al descifrar no vuelve."},
        // Deciphering with k = J: each result is one letter's group.
        Caso{false, "151 569 415 001", clave(17, 43, 23, false), 2,
             "Bloque 2: C = 569 (3 cifras de la entrada) se descifra con M = C^D mod N = 569^263 mod 731 = 015, "
             "escrito con J = 3 cifras. Con k = J = 3 cifras cada resultado es el grupo de una letra: 015 da la O."},
        // Deciphering with k = J - 1: blocks of k digits, results of J digits.
        Caso{false, "15156", clave(17, 43, 23, true), 1,
             "Bloque 1: C = 15 (2 cifras de la entrada) se descifra con M = C^D mod N = 15^263 mod 731 = 246, escrito "
             "con J = 3 cifras. Se leen bloques de k = J - 1 = 2 cifras pero cada resultado se escribe con J = 3, y "
             "las letras se leen luego de k en k cifras: no coinciden con los bloques."},
        Caso{false, "15156", clave(17, 43, 23, true), 3,
             "Bloque 3: C = 6 (1 cifra de la entrada) se descifra con M = C^D mod N = 6^263 mod 731 = 337, escrito "
             "con J = 3 cifras. Es el último bloque y tiene menos de k = 2 cifras. Se leen bloques de k = J - 1 = 2 "
             "cifras pero cada resultado se escribe con J = 3, y las letras se leen luego de k en k cifras: no "
             "coinciden con los bloques."},
        Caso{true, "HOLA", clave(17, 43, 23, true), 0, ""},
        Caso{true, "HOLA", clave(17, 43, 23, true), 5, ""}));

// Every block's power and D, opened from the window, end in the values it
// shows: the row's J digits and the key line's D.
// From the trace likewise; each cell's text, length and typed result agree.
void comprobar_calculos(const traza::Traza& t, const P11_RSA::Clave& k, bool aleatoria) {
    // Both windows offer the same kind of calculations, so one set of checks serves for the two;
    // the flag only chooses which window is asked.
    const auto calculos = [&](int fila) {
        return aleatoria ? Pasos11b_RSA_Aleat::calculos(t, fila) : Pasos11_RSA::calculos(t, fila);
    };
    // Row -1 asks for what belongs to the window as a whole, which is the inverse D alone; the
    // powers are offered row by row.
    const auto d = calculos(-1);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].construir().filas.back().back(), std::to_string(k.D));
    for (std::size_t fila = 0; fila < t.filas(); ++fila) {
        for (int col = 0; col < 3; ++col) {
            const traza::Celda c = t.celda(fila, col);
            // A cell can be reached as typed parts or as plain text from the table, and its length
            // can be asked for separately. The three must agree, or the grid and the trace would
            // describe different contents.
            ASSERT_EQ(c.texto, t.tabla->texto(fila, col));
            ASSERT_EQ(c.texto.size(), t.tabla->largo(fila, col));
        }
        const auto b = calculos(static_cast<int>(fila));
        ASSERT_EQ(b.size(), 1u) << fila;
        // The third column holds a whole expression, and its last part has to be the result. Only
        // that part is compared with the calculation, as text, so leading zeros count: 001 does
        // not match 1.
        const traza::Parte r = t.celda(fila, 2).partes.back();
        ASSERT_EQ(r.rol, traza::Rol::Resultado);
        EXPECT_EQ(b[0].construir().filas.back().back(), r.texto);
    }
}

// Gives 0 to 11 characters out of the 28 in the literal, so the bound of the index has to follow
// the literal's length. An empty text is a useful draw too: the trace may have no rows and D is
// still checked.
std::string texto_al_azar() {
    std::string t;
    for (auto n = aleatorio::uniforme(12); n > 0; --n) t += " ABCDEFGHIJKLMNOPQRSTUVWXYZ?"[aleatorio::uniforme(28)];
    return t;
}

TEST(CalculosRSA, LaUltimaFilaEsElValorDeLaVentana) {
    aleatorio::sembrar(17);
    // The largest prime is bounded by the 32-bit product: 46337·46337 = 2147117569 still fits
    // below 2147483647. A larger one could overflow N or the product on the phi line.
    const std::int32_t primos[] = {3, 5, 7, 11, 13, 17, 43, 101, 211, 977, 1009, 7919, 46337};
    for (int vez = 0; vez < 200; ++vez) {
        const auto P = primos[aleatorio::uniforme(13)], Q = primos[aleatorio::uniforme(13)];
        const std::int32_t phi = (P - 1) * (Q - 1);
        std::int32_t E = 0;
        // Draws from 1 to phi until E shares no factor with phi, so that D exists. The loop can
        // always end, because 1 qualifies for any phi.
        do E = static_cast<std::int32_t>(aleatorio::uniforme(phi)) + 1;
        while (Unit_FuncionesComunes::mcd(E, phi) != 1);
        const auto k = clave(P, Q, E, vez % 2 == 0);
        const traza::Traza cifrado = traza_de(true, texto_al_azar(), k);
        comprobar_calculos(cifrado, k, false);
        std::string salida = cifrado.resultado("SalidaDecimal")->texto;
        // The decimal output may carry a note that starts with three spaces and a parenthesis; it
        // is cut off before the digits are fed back. Without a note, find gives npos and the whole
        // text is kept. The same key is used both ways, so the letters need not come back: only
        // the calculations are compared with their rows.
        comprobar_calculos(traza_de(false, salida.substr(0, salida.find("   (")), k), k, false);
    }
}

TEST(CalculosRSA, ClaveAlAzarYSuInversoSinErrores) {
    for (int vez = 0; vez < 40; ++vez) {
        const auto k = P11b_RSA_Aleat::clave_aleatoria(vez % 2 == 0);
        comprobar_calculos(traza_de(true, texto_al_azar(), k), k, true);
    }
    // An E that shares a factor with Ø(N): the variant's D, which is no inverse.
    const auto k = P11_RSA::derivar_clave(6, 17, 43, false, P11b_RSA_Aleat::inverso_modular);
    // 6 divides 672, so 6·D mod 672 is always even and can never be 1. The random-key window must
    // still show how its D was reached, while the RSA window, given the same key, has to offer
    // nothing.
    comprobar_calculos(traza_de(false, "123456", k), k, true);
    EXPECT_TRUE(Pasos11_RSA::calculos(traza_de(false, "123456", k), -1).empty());  // the RSA window's inverse has none
}

TEST(CalculosRSA, NadaMientrasLosResultadosEstanOcultos) {
    // An empty trace has neither key nor rows, so both the window-wide request and a row request
    // must return an empty list rather than read a missing result.
    EXPECT_TRUE(Pasos11_RSA::calculos(traza::Traza{}, -1).empty());
    EXPECT_TRUE(Pasos11_RSA::calculos(traza::Traza{}, 0).empty());
}

TEST(EjemplosRSA, SeCalculanYEstaElDeLaAyuda) {
    for (const bool aleatoria : {false, true}) {
        const auto ejemplos = aleatoria ? Pasos11b_RSA_Aleat::ejemplos() : Pasos11_RSA::ejemplos();
        ASSERT_GE(ejemplos.size(), 2u);
        ASSERT_LE(ejemplos.size(), 4u);
        bool ayuda = false;
        for (const auto& e : ejemplos) {
            const std::string texto = pasos::campo(e.campos, "Txt_cifr_descifr");
            const bool j1 = pasos::campo(e.campos, "JMenos1") == "1";
            ayuda |= texto == "HOLA" && j1;
            // An example with no P leaves the key to be drawn, so there is nothing fixed to
            // compute, and stoi would throw on the empty field. It is skipped only after the line
            // above has counted it as a possible help example.
            if (pasos::campo(e.campos, "P").empty()) continue;  // the key is drawn
            const auto v = [&](const char* n) { return std::stoi(pasos::campo(e.campos, n)); };
            // The examples do not state a direction: a text without digits is enciphered, and one
            // with any digit is taken as a cryptogram and deciphered.
            EXPECT_NO_THROW(traza_de(texto.find_first_of("0123456789") == std::string::npos, texto,
                                     clave(v("P"), v("Q"), v("E"), j1)))
                << e.nombre;
        }
        EXPECT_TRUE(ayuda);
    }
}

} // namespace
