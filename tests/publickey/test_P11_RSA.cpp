// SPDX-License-Identifier: GPL-3.0-or-later
// RSA over text: the letter code, the text routines, the key and the
// block-by-block runs (its power and inverse are in the table of powers and
// inverses).
#include "publickey/P11_RSA.h"

#include "platform/Correccion.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

using namespace P11_RSA;

namespace {

// The 34 digits of the two-digit codes of "SEGURO QUE LLUEVE".
const std::string kSeguroDigitos = "1905072118150017210500121221052205";

// Records what a run reports through its two callbacks. They capture this object by pointer, so it
// must stay alive and in place while the run lasts. Rows are appended, so a second run on the same
// object would add to those of the first.
struct Ejecucion {
    std::string linea_clave, linea_decimal;
    std::vector<Fila> filas;
    Pasos pasos() {
        return {[this](const std::string& c, const std::string& d) {
                    linea_clave = c;
                    linea_decimal = d;
                },
                [this](const Fila& f) { filas.push_back(f); }};
    }
};

} // namespace

TEST(CodigoDeLetra, CodigosDeLaTablaYDelResto) {
    EXPECT_EQ(codigo_letra(' '), 0);
    EXPECT_EQ(codigo_letra('A'), 1);
    EXPECT_EQ(codigo_letra('Z'), 26);
    // Lower case is not converted here: 'a' gets 28 like any other character outside the blank and
    // A-Z.
    for (char c : {'a', '1', '@', '\xD1' /* Ñ */, '\xC1' /* Á */, '\0'}) EXPECT_EQ(codigo_letra(c), 28) << int(c);
}

TEST(CodigoDeLetra, MayusculasSoloDeLetrasYAcentosEspanoles) {
    EXPECT_EQ(pasar_a_mayusculas("seguro que llueve 123,.z"), "SEGURO QUE LLUEVE 123,.Z");
    // á é í ó ú ñ ü -> Á É Í Ó Ú Ñ Ü
    EXPECT_EQ(pasar_a_mayusculas("\xE1\xE9\xED\xF3\xFA\xF1\xFC"), "\xC1\xC9\xCD\xD3\xDA\xD1\xDC");
    // à è ç and the capitals stay as they are
    EXPECT_EQ(pasar_a_mayusculas("\xE0\xE8\xE7\xC1\xD1"), "\xE0\xE8\xE7\xC1\xD1");
}

TEST(TextoADecimal, RellenaConCerosHastaUnMultiploDelBloque) {
    struct Caso {
        int k;
        std::string digitos;
        int bloques;
    };
    // The padding counts digits, not letters. The 34 digits grow to 36 for k = 3 (12 blocks) and
    // to 35 for k = 5 (7 blocks), while k = 2 and k = 1 divide them exactly. With an odd k a block
    // may hold half of a letter's code.
    for (const Caso& c : {Caso{2, kSeguroDigitos, 17}, Caso{3, kSeguroDigitos + "00", 12}, Caso{5, kSeguroDigitos + "0", 7},
                          Caso{1, kSeguroDigitos, 34}}) {
        const Decimal d = texto_a_decimal("SEGURO QUE LLUEVE", c.k);
        EXPECT_EQ(d.digitos, c.digitos) << c.k;
        EXPECT_EQ(d.bloques, c.bloques) << c.k;
    }
    // Codes 28, 28 and 26 make six digits, so two zeros complete the second block of four.
    EXPECT_EQ(texto_a_decimal("a\xD1Z", 4).digitos, "28282600");  // lower case and Ñ have code 28
    EXPECT_EQ(texto_a_decimal("", 3).bloques, 0);
    EXPECT_THROW(texto_a_decimal("A", 0), std::domain_error);
}

TEST(RutinasDeTexto, SiguienteBloqueCortoAlFinalYVacioDespues) {
    // The position counts from 1 and moves on by the whole block size, even past the end of the
    // text: 1, 4, 7, 10, 13. An empty block is thus the sign that the text is used up.
    std::size_t pos = 1;
    EXPECT_EQ(siguiente_bloque("1234567", pos, 3), "123");
    EXPECT_EQ(pos, 4u);
    EXPECT_EQ(siguiente_bloque("1234567", pos, 3), "456");
    EXPECT_EQ(siguiente_bloque("1234567", pos, 3), "7");
    EXPECT_EQ(pos, 10u);
    EXPECT_EQ(siguiente_bloque("1234567", pos, 3), "");
    EXPECT_EQ(pos, 13u);
}

TEST(RutinasDeTexto, RellenoDeCerosYAgrupacion) {
    EXPECT_EQ(rellenar_ceros(5, 3), "005");
    EXPECT_EQ(rellenar_ceros(0, 2), "00");
    // The width is a minimum: a longer number keeps all its digits.
    EXPECT_EQ(rellenar_ceros(12345, 3), "12345");

    struct Caso {
        std::string texto;
        int g;
        std::string agrupado;
        int grupos;
    };
    // An empty text still counts as one group, which is why enciphering an empty text shows "(1)"
    // further down.
    for (const Caso& c : {Caso{"", 2, "", 1}, Caso{"12", 2, "12", 1}, Caso{"123456", 3, "123 456", 2},
                          Caso{"1234567", 3, "123 456 7", 3}, Caso{"123", 1, "1 2 3", 3}}) {
        const Grupos r = agrupar(c.texto, c.g);
        EXPECT_EQ(r.texto, c.agrupado) << c.texto;
        EXPECT_EQ(r.grupos, c.grupos) << c.texto;
    }
    EXPECT_THROW(agrupar("12", 0), std::domain_error);
}

TEST(RutinasDeTexto, DecimalACaracteresConElByteBajoDeCadaGrupo) {
    EXPECT_EQ(decimal_a_ascii("076085078065", 3), "LUNA");
    EXPECT_EQ(decimal_a_ascii("321", 3), "A");     // 321 = 256 + 65
    // The expected string is given its length because a plain literal would end at the zero byte.
    EXPECT_EQ(decimal_a_ascii("0650", 3), std::string("A\0", 2));  // the short last group "0"
    EXPECT_EQ(decimal_a_letras("000001026", 3), " AZ");
    EXPECT_EQ(decimal_a_letras("282", 3), "Z");  // 282 = 256 + 26
    // The low byte is taken before looking up the letter: 27, 28 and 255 have none and give "@",
    // while 256 becomes 0, the blank.
    EXPECT_EQ(decimal_a_letras("027028255256", 3), "@@@ ");
    EXPECT_EQ(decimal_a_letras("", 3), "");
    // A group must be a number as a whole; leading digits followed by something else are refused.
    EXPECT_THROW(decimal_a_letras("1(", 2), std::invalid_argument);
}

TEST(Clave, NumeroDeDigitosAlMenosDos) {
    struct Caso {
        std::int32_t N;
        int J;
    };
    // The sign is not counted, so -12345 has 5 digits. The smallest 32-bit value is included
    // because its magnitude, 2147483648, does not fit in 32 bits.
    for (const Caso& c : {Caso{0, 2}, Caso{1, 2}, Caso{10, 2}, Caso{11, 2}, Caso{99, 2}, Caso{100, 3}, Caso{101, 3},
                          Caso{999, 3}, Caso{1000, 4}, Caso{1000000000, 10}, Caso{1000000001, 10},
                          Caso{std::numeric_limits<std::int32_t>::max(), 10}, Caso{-5, 2}, Caso{-12345, 5},
                          Caso{std::numeric_limits<std::int32_t>::min(), 10}}) {
        EXPECT_EQ(num_digitos(c.N), c.J) << c.N;
    }
}

TEST(Clave, DerivacionYLineaDeClave) {
    // N = 17*43 = 731 and phi = 16*42 = 672. D is 263 because 23*263 = 6049 = 9*672 + 1. The last
    // argument chooses the block size k: J when false, J - 1 when true.
    const Clave c = derivar_clave(23, 17, 43, false);
    EXPECT_EQ(c.N, 731);
    EXPECT_EQ(c.phi, 672);
    EXPECT_EQ(c.D, 263);
    EXPECT_EQ(c.J, 3);
    EXPECT_EQ(c.k, 3);
    EXPECT_EQ(linea_clave(c), "N = 731   D = 263    \xD8(731) = 672    Clave = (23,731)    J = 3");
    const Clave c1 = derivar_clave(23, 17, 43, true);
    EXPECT_EQ(c1.k, 2);
    EXPECT_EQ(linea_clave(c1), "N = 731   D = 263    \xD8(731) = 672    Clave = (23,731)    J-1 = 2");
    EXPECT_EQ(derivar_clave(1, 17, 43, false).D, 1);
}

TEST(Clave, RechazadaAntesDeBuscarElInverso) {
    struct Caso {
        std::int32_t E, P, Q;
    };
    for (const Caso& c : {Caso{-23, 17, 43},        // negative exponent
                          Caso{23, 46341, 46341},   // N = 2147488281
                          Caso{23, 2, -2147483647},  // N below the range
                          Caso{23, -1, -2147483647}}) {  // N fits, Ø(N) = 2^32 does not
        EXPECT_THROW(derivar_clave(c.E, c.P, c.Q, false), std::domain_error) << c.E << " " << c.P << " " << c.Q;
    }
    // no inverse: a common factor, Ø(N) = 0, E = 0
    for (const Caso& c : {Caso{22, 17, 43}, Caso{23, 1, 43}, Caso{0, 17, 43}})
        EXPECT_THROW(derivar_clave(c.E, c.P, c.Q, false), std::domain_error);
    // the largest N that fits is accepted
    EXPECT_EQ(derivar_clave(1, 1, 2147483647, false).N, 2147483647);
}

TEST(Cifrar, FilasEtiquetasYSalidas) {
    // Here k = 2, so each block is one letter's code and 17 letters give 17 rows. Blocks keep
    // their leading zero as text, and results are padded to the J = 3 digits of N.
    Ejecucion run;
    const Salida s = cifrar("SEGURO QUE LLUEVE", derivar_clave(23, 17, 43, true), run.pasos());
    EXPECT_EQ(run.linea_decimal,
              "Texto en decimal : 19 05 07 21 18 15 00 17 21 05 00 12 12 21 05 22 05   (17)");
    ASSERT_EQ(run.filas.size(), 17u);
    EXPECT_EQ(run.filas[0], (Fila{"1", "19", "19^23 (mod 731) = 026"}));
    EXPECT_EQ(run.filas[1], (Fila{"2", "05", "05^23 (mod 731) = 061"}));
    EXPECT_EQ(run.filas[16][0], "17");
    EXPECT_EQ(s.decimal, "026 061 080 183 579 569 000 289 183 061 000 415 415 183 061 333 061   (17)");
    ASSERT_EQ(s.ascii.size(), 17u);
    EXPECT_EQ(s.ascii.substr(0, 3), "\x1A=P");  // 26, 61, 80
    // Results above 255 keep only their low byte: 579 - 512 = 67. The text output therefore loses
    // information, and only the decimal one can be deciphered.
    EXPECT_EQ(s.ascii[4], static_cast<char>(579 % 256));
}

TEST(Cifrar, ElTextoVacioNoDaBloques) {
    Ejecucion run;
    const Salida s = cifrar("", derivar_clave(23, 17, 43, false), run.pasos());
    EXPECT_EQ(run.linea_decimal, "Texto en decimal :    (1)");
    EXPECT_TRUE(run.filas.empty());
    EXPECT_EQ(s.ascii, "");
    EXPECT_EQ(s.decimal, "   (1)");
}

TEST(Cifrar, UnBloqueQueFallaParaTrasLasFilasAnteriores) {
    // N = 0 with an invertible key: the first reduction divides by zero.
    Ejecucion run;
    // Phi is (-1)*1 = -1 and E = 1, so the key itself is derived and the failure belongs to the
    // first block.
    EXPECT_THROW(cifrar("AB", derivar_clave(1, 0, 2, false), run.pasos()), std::domain_error);
    // The key line is reported before the blocks are worked, and a row only once its power is
    // known.
    EXPECT_FALSE(run.linea_clave.empty());
    EXPECT_TRUE(run.filas.empty());
}

TEST(Descifrar, IdaYVueltaConUnModuloDeTresCifras) {
    // Enciphered with k = J - 1 (one letter per block), deciphered with k = J:
    // every three-digit result holds one letter code.
    for (const char* texto : {"SEGURO QUE LLUEVE", "Z", "A B"}) {
        Ejecucion cif;
        const Salida s = cifrar(texto, derivar_clave(23, 17, 43, true), cif.pasos());
        Ejecucion des;
        // The count at the end, such as "   (17)", is cut off because it would be read as one more
        // block.
        const Salida d = descifrar(s.decimal.substr(0, s.decimal.find("   (")), derivar_clave(23, 17, 43, false), des.pasos());
        EXPECT_EQ(d.ascii, texto);
        EXPECT_EQ(des.filas.size(), cif.filas.size());
    }
}

TEST(Descifrar, FilasEtiquetasYSalidas) {
    Ejecucion run;
    // Blanks do not affect the blocks, so the double one is harmless, but the line shown keeps it.
    const Salida d = descifrar("026 061  080", derivar_clave(23, 17, 43, false), run.pasos());
    EXPECT_EQ(run.linea_decimal, "Texto en decimal : 026 061  080");  // as typed
    ASSERT_EQ(run.filas.size(), 3u);
    EXPECT_EQ(run.filas[0], (Fila{"1", "026", "026^263 (mod 731) = 019"}));
    EXPECT_EQ(d.decimal, "019 005 007   (3)");
    EXPECT_EQ(d.ascii, "SEG");
    // A last block shorter than k is deciphered like the others.
    Ejecucion corto;
    const Salida c = descifrar("02606", derivar_clave(23, 17, 43, false), corto.pasos());
    ASSERT_EQ(corto.filas.size(), 2u);
    // The short block stays "06" in its row, without padding; only the result is filled to three
    // digits.
    EXPECT_EQ(corto.filas[1][1], "06");
    EXPECT_EQ(c.decimal.substr(0, 7), "019 " + rellenar_ceros(potencia_modular(6, 263, 731), 3));
}

TEST(Descifrar, ExponenteUnoDevuelveLosBloquesRellenos) {
    // With E = 1 the inverse D is also 1, so each two-digit block comes back unchanged except for
    // the padding to J = 3 digits. Both directions must then give the same line.
    const Clave uno = derivar_clave(1, 17, 43, true);
    Ejecucion cif;
    const Salida s = cifrar("HOLA", uno, cif.pasos());
    EXPECT_EQ(s.decimal, "008 015 012 001   (4)");
    Ejecucion des;
    EXPECT_EQ(descifrar("08151201", uno, des.pasos()).decimal, "008 015 012 001   (4)");
}

TEST(Descifrar, ElCodigoVeintiochoYOtrosGruposDanArroba) {
    // "Ñ" (code 28) comes back as "@"; so does any group above 26.
    Ejecucion cif;
    // The first seven characters of the result are two three-digit numbers and the blank between
    // them, without the count.
    const Salida s = cifrar("A\xD1", derivar_clave(23, 17, 43, true), cif.pasos());
    Ejecucion des;
    EXPECT_EQ(descifrar(s.decimal.substr(0, 7), derivar_clave(23, 17, 43, false), des.pasos()).ascii, "A@");
}

TEST(Descifrar, LaCuentaDeGruposFallaEnSuBloque) {
    Ejecucion cif;
    const Salida s = cifrar("SEG", derivar_clave(23, 17, 43, true), cif.pasos());
    ASSERT_EQ(s.decimal, "026 061 080   (3)");
    Ejecucion des;
    // Rows are handed over as each block is finished, so those before the failure have already
    // reached the caller when the exception arrives.
    EXPECT_THROW(descifrar(s.decimal, derivar_clave(23, 17, 43, false), des.pasos()), std::invalid_argument);
    EXPECT_EQ(des.filas.size(), 3u);  // "026", "061", "080", then "(3)" fails
    // A block of ten digits above the 32-bit range fails the same way.
    Ejecucion grande;
    // N = 46337*46337 = 2147117569 has ten digits, so k = 10 and the whole input is a single
    // block.
    EXPECT_THROW(descifrar("9999999999", derivar_clave(1, 46337, 46337, false), grande.pasos()), std::invalid_argument);
}

// "Calculo i" is a sentence of typed parts: an answer is marked by what each
// number stands for, so the result may drop the zeros that pad it to J
// digits, and a wrong part is named.
TEST(Traza, CalculoMarcadoPorSuSentido) {
    traza::Traza t;
    trazar("SE", derivar_clave(17, 47, 59, false), true, t);
    const traza::Celda calculo = t.celda(0, 2);
    ASSERT_EQ(calculo.texto, "1905^17 (mod 2773) = 0363");
    const struct {
        const char* alumno;
        bool correcta;
        const char* falla;  // a word of the note
    } casos[] = {
        {"1905^17 (mod 2773) = 0363", true, ""},
        {"1905^17 (mod 2773) = 363", true, ""},
        {"1905^17  (mod 2773) =  363", true, ""},
        {"1905^19 (mod 2773) = 0363", false, "exponente"},
        {"1905^17 (mod 2773) = 0364", false, "resultado"},
        {"1905^17 (mod 2777) = 0363", false, "dulo"},
    };
    for (const auto& c : casos) {
        const correccion::Veredicto v = correccion::corregir(calculo, c.alumno);
        EXPECT_EQ(v.correcta, c.correcta) << c.alumno;
        EXPECT_NE(v.nota.find(c.falla), std::string::npos) << c.alumno << ": " << v.nota;
    }
}
