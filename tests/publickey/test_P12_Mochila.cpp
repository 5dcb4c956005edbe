// SPDX-License-Identifier: GPL-3.0-or-later
// The Merkle-Hellman knapsack: reading the sequence, the public vector, the
// bit routines, one block each way and whole runs (its inverse is in the table
// of powers and inverses).
#include "publickey/P12_Mochila.h"

#include "platform/Correccion.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace P12_Mochila;

namespace {

const vector_mochila kE8{2, 3, 7, 14, 30, 57, 120, 251};  // sum 484
constexpr std::int32_t kN = 491, kW = 123, kw = 4;         // 123 · 4 = 492

struct Filas {
    std::vector<Fila> filas;
    std::function<void(const Fila&)> recoger() {
        return [this](const Fila& f) { filas.push_back(f); };
    }
};

// A super-increasing sequence of n elements: 1, 2, 4, ...
vector_mochila potencias(int n) {
    vector_mochila e;
    for (int i = 0; i < n; ++i) e.push_back(1 << i);
    return e;
}

} // namespace

TEST(LeerSecuencia, NumerosSeparadosPorUnBlanco) {
    EXPECT_EQ(leer_vector("2 3 7 14"), (vector_mochila{2, 3, 7, 14}));
    EXPECT_EQ(leer_vector("2 3 7 14 "), (vector_mochila{2, 3, 7, 14}));
    EXPECT_EQ(leer_vector("$10 -4"), (vector_mochila{16, -4}));
    EXPECT_EQ(leer_vector("9"), (vector_mochila{9}));
    EXPECT_TRUE(leer_vector("").empty());
    for (const char* malo : {" 2 3", "2  3", "2 x", "2 3.5", "2 2147483648"})
        EXPECT_THROW(leer_vector(malo), std::invalid_argument) << malo;

    std::string largo;
    for (int i = 1; i <= 150; ++i) largo += std::to_string(i) + " ";
    const vector_mochila v = leer_vector(largo);
    ASSERT_EQ(v.size(), 150u);
    EXPECT_EQ(v.back(), 150);
}

TEST(VectorPublico, ProductosExactosEn64Bits) {
    const Publico p = vector_publico(kE8, kW, kN);
    EXPECT_EQ(p.A, (vector_mochila{246, 369, 370, 249, 253, 137, 30, 431}));
    EXPECT_EQ(p.texto, " 246 369 370 249 253 137 30 431");
    // 100000 · 100000 = 10^10 would wrap in 32 bits.
    EXPECT_EQ(vector_publico({100000}, 100000, 999983).A[0], static_cast<std::int32_t>(10000000000LL % 999983));
    EXPECT_EQ(vector_publico({}, kW, 0).texto, "");
    EXPECT_THROW(vector_publico(kE8, kW, 0), std::domain_error);
}

TEST(Bits, BytesYTextos) {
    EXPECT_EQ(byte_a_binario(76, 8), "01001100");
    EXPECT_EQ(byte_a_binario(0, 8), "00000000");
    EXPECT_EQ(byte_a_binario(255, 8), "11111111");
    EXPECT_EQ(byte_a_binario(5, 2), "101");

    const std::string luna = "01001100010101010100111001000001";  // 76 85 78 65
    EXPECT_EQ(texto_a_binario("LUNA", 8), luna);
    EXPECT_EQ(texto_a_binario("LUNA", 10), luna + "00000000");  // 4 blocks of 10
    EXPECT_EQ(texto_a_binario("LUNA", 12), luna + "0000");      // 3 blocks of 12
    EXPECT_EQ(texto_a_binario("\xD1", 8), "11010001");          // Ñ, its own byte
    EXPECT_EQ(texto_a_binario("", 5), "");
    EXPECT_THROW(texto_a_binario("LUNA", 0), std::domain_error);
    EXPECT_THROW(texto_a_binario("", 0), std::domain_error);

    EXPECT_EQ(binario_a_entero("01001100"), 76u);
    EXPECT_EQ(binario_a_entero("1x1"), 5u);  // anything but "1" counts as 0
    EXPECT_EQ(binario_a_entero(""), 0u);

    const Texto t = binario_a_texto(luna + "0000", 3);
    EXPECT_EQ(t.caracteres, std::string("LUNA\0", 5));  // the short last group
    EXPECT_EQ(t.decimal, "076085078065000");
}

TEST(Bloques, SumaDeLosElementosPublicosElegidos) {
    const vector_mochila A = vector_publico(kE8, kW, kN).A;
    const Suma s = sumar_bloque("01001100", A, kN, 3);
    EXPECT_EQ(s.expresion, "369 + 253 + 137");
    EXPECT_EQ(s.suma, 759);
    EXPECT_EQ(s.cifrado, "268");
    const Suma cero = sumar_bloque("00000000", A, kN, 3);
    EXPECT_EQ(cero.expresion, "");
    EXPECT_EQ(cero.suma, 0);
    EXPECT_EQ(cero.cifrado, "000");
    EXPECT_THROW(sumar_bloque("1", A, 0, 1), std::domain_error);
}

TEST(Bloques, DescomposicionVoraz) {
    const Descomposicion r = descomponer_bloque(268, kw, kN, kE8);  // 268 · 4 mod 491 = 90 = 3 + 30 + 57
    EXPECT_EQ(r.Cprima, "90");
    EXPECT_EQ(r.bits, "01001100");
    EXPECT_EQ(r.expresion, "57 + 30 + 3 = 90");

    // 1 · 4 = 4 = 3 + ... leaves 1: no decomposition, the expression ends in " + ".
    const Descomposicion sin = descomponer_bloque(1, kw, kN, kE8);
    EXPECT_EQ(sin.bits, "01000000");
    EXPECT_EQ(sin.expresion, "3 + ");
    // 0 · 4 = 0: no element fits.
    const Descomposicion nada = descomponer_bloque(0, kw, kN, kE8);
    EXPECT_EQ(nada.bits, "00000000");
    EXPECT_EQ(nada.expresion, "");
    // 1 · 4 with E = {5, 9}: nothing fits at all.
    EXPECT_EQ(descomponer_bloque(1, kw, kN, {5, 9}).expresion, "");
    EXPECT_THROW(descomponer_bloque(1, kw, 0, kE8), std::domain_error);
}

TEST(Ejecuciones, LunaConSecuenciasDe8_10Y12Elementos) {
    struct Caso {
        int n;
        std::size_t bloques;
        std::string ultimo;  // the last block, zeros appended
        std::string codigos;  // SalidaDecimal after deciphering
    };
    for (const Caso& c : {Caso{8, 4, "01000001", "076 085 078 065"},
                          Caso{10, 4, "0100000000", "0076 0085 0078 0065 0000"},
                          Caso{12, 3, "010000010000", "0076 0085 0078 0065 0000"}}) {
        const vector_mochila E = potencias(c.n);
        const std::int32_t N = (1 << c.n) + 1;  // above the sum 2^n - 1, prime to 3
        Filas cif;
        const Salida s = cifrar("LUNA", vector_publico(E, 3, N).A, N, cif.recoger());
        ASSERT_EQ(cif.filas.size(), c.bloques) << c.n;
        EXPECT_EQ(cif.filas.back()[1], c.ultimo) << c.n;
        EXPECT_EQ(cif.filas.back()[2], c.ultimo) << c.n;

        Filas des;
        const Salida d = descifrar(s.decimal, inverso_modular(3, N), N, E, des.recoger());
        EXPECT_EQ(des.filas.size(), c.bloques) << c.n;
        // The zeros appended to fill the last block come back as code-0 characters.
        const std::size_t ceros = c.n == 8 ? 0 : 1;
        EXPECT_EQ(d.ascii, "LUNA" + std::string(ceros, '\0')) << c.n;
        EXPECT_EQ(d.decimal, c.codigos) << c.n;
    }
}

TEST(Ejecuciones, FilasYSalidasAlCifrar) {
    Filas f;
    const Salida s = cifrar("LUNA", vector_publico(kE8, kW, kN).A, kN, f.recoger());
    ASSERT_EQ(f.filas.size(), 4u);
    EXPECT_EQ(f.filas[0], (Fila{"1", "01001100", "01001100", "369 + 253 + 137", "759 mod 491 = 268"}));
    EXPECT_EQ(s.decimal, "268 204 298 309");
    EXPECT_EQ(s.ascii, "\x0C\xCC\x2A\x35");  // 268, 204, 298, 309: low bytes 12, 204, 42, 53
    Filas vacio;
    const Salida e = cifrar("", vector_publico(kE8, kW, kN).A, kN, vacio.recoger());
    EXPECT_TRUE(vacio.filas.empty());
    EXPECT_EQ(e.ascii, "");
    EXPECT_EQ(e.decimal, "");
    EXPECT_THROW(cifrar("LUNA", {}, kN, vacio.recoger()), std::domain_error);
}

TEST(Ejecuciones, AlDescifrarSoloSaltaBlancosTrasUnNumero) {
    for (const char* entrada : {"268 204 298 309", "268204298309", "268  204 298309 "}) {
        Filas f;
        const Salida d = descifrar(entrada, kw, kN, kE8, f.recoger());
        ASSERT_EQ(f.filas.size(), 4u) << entrada;
        EXPECT_EQ(f.filas[0], (Fila{"1", "268", "01001100", "57 + 30 + 3 = 90", "(268 * 4) mod 491 = 90"}));
        EXPECT_EQ(d.ascii, "LUNA");
        EXPECT_EQ(d.decimal, "076 085 078 065");
    }
    // Numbers not d digits wide: a block ends in a space, its conversion fails
    // after the earlier rows were handed out.
    Filas f;
    EXPECT_THROW(descifrar("268 20 298", kw, kN, kE8, f.recoger()), std::invalid_argument);
    EXPECT_EQ(f.filas.size(), 1u);
    // An empty sequence yields no bits.
    Filas g;
    const Salida vacia = descifrar("268 204", kw, kN, {}, g.recoger());
    EXPECT_EQ(g.filas.size(), 2u);
    EXPECT_EQ(vacia.ascii, "");
    EXPECT_EQ(vacia.decimal, "");
}

TEST(Ejecuciones, SecuenciaYTextoLargosSeRechazanAntesDelPrimerBloque) {
    // Every block gives one bit per element: 257 blocks of 2^16 bits go past 2^24.
    const vector_mochila largo(std::size_t{1} << 16, 1000);
    Filas f;
    try {
        descifrar(std::string(3 * 257, '1'), kw, kN, largo, f.recoger());
        FAIL() << "not refused";
    } catch (const std::domain_error& e) {
        EXPECT_STREQ(e.what(), "ERROR : Demasiados bits para descifrar: 257 bloques de 65536 bits superan 16777216.");
    }
    EXPECT_TRUE(f.filas.empty());
}

// One grid row per block: a short sequence cuts a long text into too many.
TEST(Ejecuciones, DemasiadosBloquesParaCifrarSeRechazanAntesDelPrimero) {
    const vector_mochila uno{1};
    Filas f;
    // 2^17 characters of 8 bits in blocks of 1 bit: 2^20 rows, the most taken.
    EXPECT_NO_THROW(cifrar(std::string(std::size_t{1} << 17, 'A'), uno, kN, [](const Fila&) {}));
    try {
        cifrar(std::string((std::size_t{1} << 17) + 1, 'A'), uno, kN, f.recoger());
        FAIL() << "not refused";
    } catch (const std::domain_error& e) {
        EXPECT_STREQ(e.what(), "ERROR : Demasiados bloques para cifrar: 1048584 bloques de 1 bits superan 1048576.");
    }
    // Three elements: the last block is partly zeros, and still counts.
    try {
        cifrar(std::string(393'217, 'A'), vector_mochila{1, 2, 4}, kN, f.recoger());
        FAIL() << "not refused";
    } catch (const std::domain_error& e) {
        EXPECT_STREQ(e.what(), "ERROR : Demasiados bloques para cifrar: 1048579 bloques de 3 bits superan 1048576.");
    }
    EXPECT_TRUE(f.filas.empty());
}

TEST(Ejecuciones, WUnoYUnaClaveErroneaNoFallan) {
    EXPECT_EQ(inverso_modular(1, kN), 1);
    Filas f;
    const Salida s = cifrar("LUNA", vector_publico(kE8, 1, kN).A, kN, f.recoger());
    EXPECT_EQ(descifrar(s.decimal, 1, kN, kE8, f.recoger()).ascii, "LUNA");
    // W not prime to N: no error, the bits are simply wrong.
    const std::int32_t W = 6, N = 500;
    Filas g;
    const Salida t = cifrar("LUNA", vector_publico(kE8, W, N).A, N, g.recoger());
    EXPECT_NE(descifrar(t.decimal, inverso_modular(W, N), N, kE8, g.recoger()).ascii, "LUNA");
}

// "Suma i" and "Calculo i" are sentences of typed parts: the summands of a sum
// are right in any order, a missing one or a wrong result is not.
TEST(Traza, SumasMarcadasPorSuSentido) {
    traza::Traza cifrado, descifrado;
    trazar("LUNA", "2 3 7 14 30 57 120 251", "491", "123", true, cifrado);
    trazar("268", "2 3 7 14 30 57 120 251", "491", "123", false, descifrado);
    const struct {
        const traza::Traza* t;
        int col;
        const char* alumno;
        bool correcta;
    } casos[] = {
        {&cifrado, 3, "369 + 253 + 137", true},
        {&cifrado, 3, "137 + 369 + 253", true},
        {&cifrado, 3, "369 + 253", false},
        {&cifrado, 3, "369 + 253 + 138", false},
        {&cifrado, 4, "759 mod 491 = 268", true},
        {&cifrado, 4, "759 mod 491 = 269", false},
        {&descifrado, 3, "57 + 30 + 3 = 90", true},
        {&descifrado, 3, "3 + 30 + 57 = 90", true},
        {&descifrado, 3, "57 + 30 + 3 = 91", false},
        {&descifrado, 4, "(268 * 4) mod 491 = 90", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(correccion::corregir(c.t->celda(0, c.col), c.alumno).correcta, c.correcta)
            << c.t->celda(0, c.col).texto << " / " << c.alumno;
}
