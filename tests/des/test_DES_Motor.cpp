// SPDX-License-Identifier: GPL-3.0-or-later
// The DES engine: published vectors, the trace of the textbook example, the
// bit-string routines and the input lengths.
#include "Hex.h"
#include "Vectores.h"
#include "des/DES_Motor.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace DES_Motor;

namespace {

// Takes its argument by value, so std::erase strips a copy. Expected strings can then keep the
// groups of 4, 6 or 7 bits that make them readable and still equal the engine's strings, which
// hold no spaces.
std::string sin_blancos(std::string s) {
    std::erase(s, ' ');
    return s;
}

} // namespace

TEST(DesBloque, VectoresPublicadosEnAmbosSentidos) {
    for (const auto& v : kVectores) {
        SCOPED_TRACE(std::string(v.clave) + " " + v.claro);
        const std::string clave = hex::bytes(v.clave), claro = hex::bytes(v.claro), cifrado = hex::bytes(v.cifrado);

        // The same 8 output bytes are checked in three forms of the trace: as text, as 64 bits and
        // as numbers. Deciphering needs only the text, since it must give back the clear block.
        const Traza c = des_bloque(claro, clave, Sentido::cifrar);
        EXPECT_EQ(hex::de(c.texto_salida), v.cifrado);
        EXPECT_EQ(c.bits_salida, texto_a_binario(cifrado));
        // bytes_salida holds values from 0 to 255. Where char is signed, the byte 0x85 would read
        // as -123 without the cast and not match 133.
        for (std::size_t j = 0; j < 8; ++j) EXPECT_EQ(c.bytes_salida[j], static_cast<unsigned char>(cifrado[j]));

        EXPECT_EQ(hex::de(des_bloque(cifrado, clave, Sentido::descifrar).texto_salida), v.claro);
    }
}

// The textbook example (key 133457799BBCDFF1, block 0123456789ABCDEF), value by value.
TEST(DesBloque, TrazaDelEjemploResuelto) {
    const std::string clave = hex::bytes("133457799BBCDFF1");
    const char* K[16] = {
        "000110 110000 001011 101111 111111 000111 000001 110010",
        "011110 011010 111011 011001 110110 111100 100111 100101",
        "010101 011111 110010 001010 010000 101100 111110 011001",
        "011100 101010 110111 010110 110110 110011 010100 011101",
        "011111 001110 110000 000111 111010 110101 001110 101000",
        "011000 111010 010100 111110 010100 000111 101100 101111",
        "111011 001000 010010 110111 111101 100001 100010 111100",
        "111101 111000 101000 111010 110000 010011 101111 111011",
        "111000 001101 101111 101011 111011 011110 011110 000001",
        "101100 011111 001101 000111 101110 100100 011001 001111",
        "001000 010101 111111 010011 110111 101101 001110 000110",
        "011101 010111 000111 110101 100101 000110 011111 101001",
        "100101 111100 010111 010001 111110 101011 101001 000001",
        "010111 110100 001110 110111 111100 101110 011100 111010",
        "101111 111001 000110 001101 001111 010011 111100 001010",
        "110010 110011 110110 001011 000011 100001 011111 110101",
    };
    const Subclaves sub = generar_subclaves(texto_a_binario(clave));
    // Index 0 holds K1, so a failure prints i + 1 to name the subkey as the books do.
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(sub[i], sin_blancos(K[i])) << "K" << i + 1;

    const std::string R0 = sin_blancos("1111 0000 1010 1010 1111 0000 1010 1010");
    EXPECT_EQ(funcion_f(R0, sub[0]), sin_blancos("0010 0011 0100 1010 1010 1001 1011 1011"));

    const Traza t = des_bloque(hex::bytes("0123456789ABCDEF"), clave, Sentido::cifrar);
    EXPECT_EQ(t.bits_texto, texto_a_binario(hex::bytes("0123456789ABCDEF")));
    EXPECT_EQ(t.ip, sin_blancos("1100 1100 0000 0000 1100 1100 1111 1111 1111 0000 1010 1010 1111 0000 1010 1010"));
    EXPECT_EQ(t.L0, sin_blancos("1100 1100 0000 0000 1100 1100 1111 1111"));
    EXPECT_EQ(t.R0, R0);
    // ASSERT stops the test here if the count is wrong, because the lines below index rounds up to
    // 15.
    ASSERT_EQ(t.rondas.size(), 16u);
    // The fields are label, L, R and K. L1 is R0, and R1 is L0 XOR the f value checked above: the
    // first nibbles 1100 and 0010 give 1110.
    EXPECT_EQ(t.rondas[0], (Ronda{1, R0, sin_blancos("1110 1111 0100 1010 0110 0101 0100 0100"), sub[0]}));
    EXPECT_EQ(t.rondas[15].L, sin_blancos("0100 0011 0100 0010 0011 0010 0011 0100"));
    EXPECT_EQ(t.rondas[15].R, sin_blancos("0000 1010 0100 1100 1101 1001 1001 0101"));
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(t.rondas[i].etiqueta, i + 1);
        EXPECT_EQ(t.rondas[i].K, sub[i]);
        if (i > 0) {
            EXPECT_EQ(t.rondas[i].L, t.rondas[i - 1].R);  // new L = previous R
        }
    }
    EXPECT_EQ(t.bits_salida, texto_a_binario(hex::bytes("85E813540F0AB405")));
}

// The traced routines on the textbook example: the intermediate values of its
// first round and key schedule as the books print them, and the same results
// as the plain routines.
TEST(DesTraza, PrimeraRondaYSubclaveDelEjemploResuelto) {
    const std::string bits_clave = texto_a_binario(hex::bytes("133457799BBCDFF1"));
    TrazaSubclaves ts;
    // This overload also fills ts with PC-1's result and the sixteen C and D pairs. The next line
    // holds it to the same subkeys as the plain one, so the trace can't drift from the real
    // schedule.
    const Subclaves sub = generar_subclaves(bits_clave, ts);
    EXPECT_EQ(sub, generar_subclaves(bits_clave));
    // PC-1 keeps 56 of the 64 key bits, leaving out the last bit of each byte. The first 28 are C0
    // and the other 28 are D0.
    EXPECT_EQ(ts.pc1, sin_blancos("1111000 0110011 0010101 0101111 0101010 1011001 1001111 0001111"));
    EXPECT_EQ(ts.pasos[0].desplazamiento, 1);
    EXPECT_EQ(ts.pasos[0].C, sin_blancos("1110000 1100110 0101010 1011111"));
    EXPECT_EQ(ts.pasos[0].D, sin_blancos("1010101 0110011 0011110 0011110"));
    EXPECT_EQ(ts.pasos[15].C, ts.pc1.substr(0, 28));  // the shifts total 28: back to C0 and D0
    EXPECT_EQ(ts.pasos[15].D, ts.pc1.substr(28));
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(ts.pasos[i].desplazamiento, desplazamientos[i]);
        // Each pair is the state after that round's rotation, so joining C and D and applying PC-2
        // must give that round's subkey. Round 1 rotates C0 = 1111000... by one place into
        // 1110000...
        EXPECT_EQ(permutar(ts.pasos[i].C + ts.pasos[i].D, PC2), sub[i]);
    }

    const std::string R0 = sin_blancos("1111 0000 1010 1010 1111 0000 1010 1010");
    TrazaF tf;
    EXPECT_EQ(funcion_f(R0, sub[0], tf), funcion_f(R0, sub[0]));
    // E widens 32 bits to 48 by giving each nibble its two neighbouring bits, wrapping round the
    // ends. The first group is R0's last bit 0, then 1111, then the following 0: 011110.
    EXPECT_EQ(tf.expandido, sin_blancos("011110 100001 010101 010101 011110 100001 010101 010101"));
    // The expanded half XOR K1: the first group is 011110 XOR 000110 = 011000, which is what S1
    // receives below.
    EXPECT_EQ(tf.sumado, sin_blancos("011000 010001 011110 111010 100001 100110 010100 100111"));
    EXPECT_EQ(tf.capa, sin_blancos("0101 1100 1000 0010 1011 0101 1001 0111"));
    EXPECT_EQ(tf.f, sin_blancos("0010 0011 0100 1010 1010 1001 1011 1011"));
    // S1 gets 011000: row 00 = 0, column 1100 = 12, where S1 holds 5.
    EXPECT_EQ(tf.cajas[0].entrada, "011000");
    EXPECT_EQ(tf.cajas[0].fila, 0);
    EXPECT_EQ(tf.cajas[0].columna, 12);
    EXPECT_EQ(tf.cajas[0].salida, "0101");
    // Box j reads 6 bits from position 6j and writes 4 at position 4j, so the last box reads bits
    // 42 to 47 and fills 28 to 31. Looking the value up again in S ties the recorded row and
    // column to the recorded output.
    for (std::size_t j = 0; j < 8; ++j) {
        const CajaS& c = tf.cajas[j];
        EXPECT_EQ(c.entrada, tf.sumado.substr(6 * j, 6));
        EXPECT_EQ(c.salida, entero_a_binario(S[j][static_cast<std::size_t>(c.fila)][static_cast<std::size_t>(c.columna)], 4));
        EXPECT_EQ(c.salida, tf.capa.substr(4 * j, 4));
    }
}

TEST(DesBloque, AlDescifrarLasRondasVanDeDieciseisAUnoConSuSubclave) {
    const std::string clave = "MARIPOSA";
    const Subclaves sub = generar_subclaves(texto_a_binario(clave));
    const Traza cifrado = des_bloque("DIABOLOS", clave, Sentido::cifrar);
    const Traza t = des_bloque(cifrado.texto_salida, clave, Sentido::descifrar);
    ASSERT_EQ(t.rondas.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        // The label follows the subkey, not the order of execution: the first round run is
        // labelled 16 and uses sub[15], the last is labelled 1 and uses sub[0].
        EXPECT_EQ(t.rondas[i].etiqueta, 16 - i);
        EXPECT_EQ(t.rondas[i].K, sub[15 - i]);
    }
    // Deciphering retraces the enciphering rounds with the halves exchanged.
    EXPECT_EQ(t.L0, cifrado.rondas[15].R);
    // Enciphering ends by applying the inverse of IP to R16 L16, so the IP that opens deciphering
    // yields R16 as L0 and L16 as R0.
    EXPECT_EQ(t.R0, cifrado.rondas[15].L);
    EXPECT_EQ(t.texto_salida, "DIABOLOS");
}

TEST(DesBloque, SoloEntranLosPrimerosOchoCaracteres) {
    const Traza base = des_bloque("DIABOLOS", "MARIPOSA", Sentido::cifrar);
    const Traza largo = des_bloque("DIABOLOS y algo m\xE1s", "MARIPOSAS", Sentido::cifrar);  // \xE1 = á
    // bits_texto covers the whole text, here 19 characters, and not just the 8 that enter the
    // block.
    EXPECT_EQ(largo.bits_texto.size(), 8u * 19);
    EXPECT_EQ(largo.bits_texto, texto_a_binario("DIABOLOS y algo m\xE1s"));
    Traza igualado = largo;
    // With the one field that depends on the extra characters made equal, comparing whole traces
    // shows that the ninth character of the key and the tail of the text change nothing else.
    igualado.bits_texto = base.bits_texto;
    EXPECT_EQ(igualado, base);
}

// Seven characters is the longest input refused, and the empty string gets the same message. The
// text and the key have separate messages, so each case leaves only one of them short.
TEST(DesBloque, TextoOClaveDeMenosDeOchoCaracteresSeRechazan) {
    struct Caso {
        const char* texto;
        const char* clave;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"", "MARIPOSA", "ERROR : El texto a cifrar/descifrar debe tener al menos 8 caracteres."},
        {"DIABOLO", "MARIPOSA", "ERROR : El texto a cifrar/descifrar debe tener al menos 8 caracteres."},
        {"DIABOLOS", "MARIPOS", "ERROR : La clave debe tener al menos 8 caracteres."},
        {"DIABOLOS", "", "ERROR : La clave debe tener al menos 8 caracteres."},
    };
    for (const auto& c : casos) {
        try {
            des_bloque(c.texto, c.clave, Sentido::cifrar);
            // Reached only if nothing was thrown. An exception of another type isn't caught here,
            // and GoogleTest reports it as a failure too.
            ADD_FAILURE() << "aceptado: '" << c.texto << "' '" << c.clave << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.mensaje);
        }
    }
}

// A byte gives exactly 8 digits, highest bit first and with leading zeros kept, so the bits of a
// text are those of its bytes end to end.
TEST(Binario, BytesYTextos) {
    EXPECT_EQ(byte_a_binario('\xD1'), "11010001");  // Ñ, code 209
    EXPECT_EQ(byte_a_binario('\0'), "00000000");
    EXPECT_EQ(byte_a_binario('\xFF'), "11111111");
    EXPECT_EQ(byte_a_binario('A'), "01000001");
    EXPECT_EQ(texto_a_binario(""), "");
    EXPECT_EQ(texto_a_binario("A\xD1"), "0100000111010001");
}

TEST(Binario, EnterosEnAmbosSentidos) {
    EXPECT_EQ(binario_a_entero("11"), 3);
    EXPECT_EQ(binario_a_entero("0110"), 6);
    EXPECT_EQ(binario_a_entero("11111111"), 255);
    EXPECT_EQ(binario_a_entero(""), 0);
    EXPECT_EQ(binario_a_entero("0" + std::string(31, '1')), 2147483647);
    EXPECT_EQ(binario_a_entero(std::string(32, '1')), -1);  // the 32-bit pattern, read as signed
    // The limit is on the number of digits, not the value: 33 zeros are refused although they
    // amount to 0.
    EXPECT_THROW(binario_a_entero(std::string(33, '0')), std::domain_error);

    EXPECT_EQ(entero_a_binario(0, 4), "0000");
    EXPECT_EQ(entero_a_binario(5, 4), "0101");
    EXPECT_EQ(entero_a_binario(15, 4), "1111");
    EXPECT_EQ(entero_a_binario(16, 4), "10000");  // at least the width
    // The width only pads, so 0 asks for no padding and the 31 significant digits come out whole.
    EXPECT_EQ(entero_a_binario(2147483647, 0), std::string(31, '1'));
    EXPECT_THROW(entero_a_binario(-1, 4), std::domain_error);
}

TEST(Binario, PermutacionOExclusivoYRotacion) {
    // Table entries count bits from 1 and may repeat, and the result is as long as the table. Here
    // bits 3, 1 and 3 of "100" give 0, 1 and 0.
    const std::uint8_t t[] = {3, 1, 3};
    EXPECT_EQ(permutar("100", t), "010");
    EXPECT_THROW(permutar("10", t), std::invalid_argument);  // no bit 3 to read
    // IP reads all 64 positions, so one bit less must be refused.
    EXPECT_THROW(permutar(std::string(63, '0'), IP), std::invalid_argument);

    EXPECT_EQ(xor_binario("0011", "0101"), "0110");
    // The surplus of the second operand is ignored: 01 XOR 01 gives 00. A second operand shorter
    // than the first throws.
    EXPECT_EQ(xor_binario("01", "0111"), "00");  // as long as a
    EXPECT_THROW(xor_binario("0011", "01"), std::invalid_argument);

    struct Caso {
        const char* s;
        int n;
        const char* rotada;
    };
    // The count is taken modulo the length: 5 places on 4 bits are 1, and -1 is one place to the
    // right. An empty string has no length to reduce by and must come back empty.
    const Caso casos[] = {{"1000", 1, "0001"}, {"1100", 2, "0011"}, {"1011", 0, "1011"},
                          {"1011", 4, "1011"}, {"1000", 5, "0001"}, {"1000", -1, "0100"}, {"", 3, ""}};
    for (const auto& c : casos) EXPECT_EQ(rotar_izquierda(c.s, c.n), c.rotada) << c.s << " " << c.n;
}
