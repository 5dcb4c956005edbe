// SPDX-License-Identifier: GPL-3.0-or-later
#include "des/DES_Motor.h"

#include "platform/Errores.h"

#include <algorithm>
#include <stdexcept>

namespace DES_Motor {

// clang-format off
constexpr std::array<std::uint8_t, 64> IP = {
    58, 50, 42, 34, 26, 18, 10,  2,
    60, 52, 44, 36, 28, 20, 12,  4,
    62, 54, 46, 38, 30, 22, 14,  6,
    64, 56, 48, 40, 32, 24, 16,  8,
    57, 49, 41, 33, 25, 17,  9,  1,
    59, 51, 43, 35, 27, 19, 11,  3,
    61, 53, 45, 37, 29, 21, 13,  5,
    63, 55, 47, 39, 31, 23, 15,  7};

// Undoes IP, which a check below proves entry by entry. IP[0] is 58, so output bit 1 came from
// input bit 58; entry 58 here is 1, which sends it back.
constexpr std::array<std::uint8_t, 64> IP_inversa = {
    40,  8, 48, 16, 56, 24, 64, 32,
    39,  7, 47, 15, 55, 23, 63, 31,
    38,  6, 46, 14, 54, 22, 62, 30,
    37,  5, 45, 13, 53, 21, 61, 29,
    36,  4, 44, 12, 52, 20, 60, 28,
    35,  3, 43, 11, 51, 19, 59, 27,
    34,  2, 42, 10, 50, 18, 58, 26,
    33,  1, 41,  9, 49, 17, 57, 25};

// Widens 32 bits to 48. Each row of six takes four bits of its own plus one neighbour at either
// end, so row 1 is 32, 1-5 and row 2 starts again at 4. Positions repeat by design, so
// distintos_entre does not fit this table.
constexpr std::array<std::uint8_t, 48> E = {
    32,  1,  2,  3,  4,  5,
     4,  5,  6,  7,  8,  9,
     8,  9, 10, 11, 12, 13,
    12, 13, 14, 15, 16, 17,
    16, 17, 18, 19, 20, 21,
    20, 21, 22, 23, 24, 25,
    24, 25, 26, 27, 28, 29,
    28, 29, 30, 31, 32,  1};

constexpr std::array<std::uint8_t, 32> P = {
    16,  7, 20, 21,
    29, 12, 28, 17,
     1, 15, 23, 26,
     5, 18, 31, 10,
     2,  8, 24, 14,
    32, 27,  3,  9,
    19, 13, 30,  6,
    22, 11,  4, 25};

// The first four rows fill C and the last four fill D; subclaves cuts the result at 28 to separate
// them.
constexpr std::array<std::uint8_t, 56> PC1 = {
    57, 49, 41, 33, 25, 17,  9,
     1, 58, 50, 42, 34, 26, 18,
    10,  2, 59, 51, 43, 35, 27,
    19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,
     7, 62, 54, 46, 38, 30, 22,
    14,  6, 61, 53, 45, 37, 29,
    21, 13,  5, 28, 20, 12,  4};

// Positions count through C followed by D: the first four rows name only 1-28, from C, and the
// last four only 29-56, from D. Eight of the 56 bits are left out of each subkey.
constexpr std::array<std::uint8_t, 48> PC2 = {
    14, 17, 11, 24,  1,  5,
     3, 28, 15,  6, 21, 10,
    23, 19, 12,  4, 26,  8,
    16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55,
    30, 40, 51, 45, 33, 48,
    44, 49, 39, 56, 34, 53,
    46, 42, 50, 36, 29, 32};

// The total of 28 is the length of a half, so after round 16 C and D are back at C0 and D0.
constexpr std::array<std::uint8_t, 16> desplazamientos = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// The indices run box, row, column, in the order f looks them up. For example S[0][1][13] is 5:
// first box, second row, fourteenth entry.
constexpr std::array<std::array<std::array<std::uint8_t, 16>, 4>, 8> S = {{
    {{{14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7},
      { 0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8},
      { 4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0},
      {15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13}}},
    {{{15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10},
      { 3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5},
      { 0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15},
      {13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9}}},
    {{{10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8},
      {13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1},
      {13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7},
      { 1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12}}},
    {{{ 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15},
      {13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9},
      {10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4},
      { 3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14}}},
    {{{ 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9},
      {14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6},
      { 4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14},
      {11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3}}},
    {{{12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11},
      {10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8},
      { 9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6},
      { 4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13}}},
    {{{ 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1},
      {13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6},
      { 1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2},
      { 6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12}}},
    {{{13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7},
      { 1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2},
      { 7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8},
      { 2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}}},
}};
// clang-format on

namespace {

// Compile-time checks against a mistyped entry: what must be a permutation is
// one, IP and IP-1 undo each other, every S-box row holds 0-15 once, PC-1
// skips the lowest bit of every key byte and the shifts total 28.

// Every value lies in minimo ... maximo and none comes twice.
template <class Tabla>
constexpr bool distintos_entre(const Tabla& valores, int minimo, int maximo) {
    // 65 slots let the values 1-64 index the array directly, with slot 0 for the S-box rows. A
    // maximo above 64 would not fit.
    std::array<bool, 65> visto{};
    for (int v : valores) {
        // The range tests come first, so short-circuiting keeps a value outside the range from
        // being used as an index.
        if (v < minimo || v > maximo || visto[static_cast<std::size_t>(v)]) return false;
        visto[static_cast<std::size_t>(v)] = true;
    }
    return true;
}
// As many distinct values as the range holds means that none is missing, so each of the three is a
// full permutation.
static_assert(distintos_entre(IP, 1, 64) && distintos_entre(IP_inversa, 1, 64) && distintos_entre(P, 1, 32));
static_assert([] {
    for (std::size_t i = 0; i < 64; ++i)
        if (IP_inversa[IP[i] - 1] != i + 1) return false;
    return true;
}());
static_assert([] {
    for (const auto& caja : S)
        for (const auto& fila : caja)
            if (!distintos_entre(fila, 0, 15)) return false;
    return true;
}());
// Of the 64 positions, 8 are multiples of 8; 56 distinct values that avoid those must be exactly
// the other 56.
static_assert(distintos_entre(PC1, 1, 64) && std::none_of(PC1.begin(), PC1.end(), [](int v) { return v % 8 == 0; }));
static_assert(distintos_entre(PC2, 1, 56));
static_assert([] {
    int total = 0;
    for (int d : desplazamientos) total += d;
    return total == 28;
}());

// Anything other than '1' counts as a zero, so the callers do not reject stray characters.
bool es_uno(char c) { return c == '1'; }

void exigir_ocho_caracteres(const std::string& s, const std::string& mensaje) {
    if (s.size() < 8) throw std::invalid_argument(mensaje);
}

} // namespace

// The mask starts at 0x80 and moves right, so index 0 gets the most significant bit: 'A', code 65,
// gives "01000001".
std::string byte_a_binario(char c) {
    const auto codigo = static_cast<unsigned char>(c);
    std::string bits(8, '0');
    for (int i = 0; i < 8; ++i)
        if (codigo & (0x80u >> i)) bits[i] = '1';
    return bits;
}

std::string texto_a_binario(const std::string& texto) {
    std::string bits;
    bits.reserve(8 * texto.size());
    for (char c : texto) bits += byte_a_binario(c);
    return bits;
}

std::int32_t binario_a_entero(const std::string& bits) {
    // Beyond 32 characters the shifts below would push the leading bits out of v and lose them. An
    // empty string passes and gives 0.
    if (bits.size() > 32) throw std::domain_error(errores::mensaje("Una cadena de más de 32 bits no cabe en un entero."));
    std::uint32_t v = 0;
    // Doubles what has been read and adds the next bit: "1011" goes through 1, 2, 5 and 11.
    for (char c : bits) v = (v << 1) | (es_uno(c) ? 1u : 0u);
    return static_cast<std::int32_t>(v);  // 32 bits: the pattern read as signed
}

// Digits are put in front as they come off the low end, so 5 grows as "1", "01", "101" and is then
// padded to "0101" for a width of 4. Zero yields no digits and consists of padding alone. A value
// wider than ancho keeps all its digits.
std::string entero_a_binario(std::int32_t v, int ancho) {
    if (v < 0) throw std::domain_error(errores::mensaje("No se puede pasar a binario un entero negativo."));
    std::string bits;
    for (auto u = static_cast<std::uint32_t>(v); u != 0; u >>= 1) bits.insert(bits.begin(), (u & 1u) ? '1' : '0');
    // The size is compared as an int so that a negative ancho means no padding instead of turning
    // into a huge unsigned number.
    if (static_cast<int>(bits.size()) < ancho) bits.insert(0, static_cast<std::size_t>(ancho) - bits.size(), '0');
    return bits;
}

// The result is as long as the table, not the input, so this one routine expands with E (32 to
// 48), selects with PC1 (64 to 56) and reorders with IP or P.
std::string permutar(const std::string& s, std::span<const std::uint8_t> t) {
    std::string resultado(t.size(), '0');
    for (std::size_t i = 0; i < t.size(); ++i) {
        // Characters of s beyond the positions the table names are ignored; des_bloque relies on
        // this when the text is longer than 8 characters.
        if (t[i] < 1 || t[i] > s.size())
            throw std::invalid_argument(errores::mensaje("La cadena de bits es más corta que la tabla de permutación."));
        resultado[i] = s[t[i] - 1];
    }
    return resultado;
}

std::string xor_binario(const std::string& a, const std::string& b) {
    // Only a shorter b is refused; the surplus of a longer one is ignored.
    if (b.size() < a.size()) throw std::invalid_argument(errores::mensaje("Las cadenas de bits del o exclusivo no tienen la misma longitud."));
    std::string resultado(a.size(), '0');
    for (std::size_t i = 0; i < a.size(); ++i)
        if (es_uno(a[i]) != es_uno(b[i])) resultado[i] = '1';
    return resultado;
}

std::string rotar_izquierda(const std::string& s, int n) {
    // Without this return the modulo below would divide by zero.
    if (s.empty()) return s;
    const auto largo = static_cast<long long>(s.size());
    // The remainder of a negative n is negative, so the length is added and reduced again: n = -1
    // on 28 characters gives k = 27, one step to the right. Signed arithmetic is needed, as an
    // unsigned length would convert n first.
    const auto k = static_cast<std::size_t>(((n % largo) + largo) % largo);
    return s.substr(k) + s.substr(0, k);
}

namespace {

// One body for the plain routines and the traced ones: with a null trace the
// only extra work is a test per round, so the plain routines keep their speed.
Subclaves subclaves(const std::string& bits_clave, TrazaSubclaves* traza) {
    // PC1 names no position past 63, so whatever follows in a longer key string is not read.
    const std::string p56 = permutar(bits_clave, PC1);
    std::string C = p56.substr(0, 28);
    std::string D = p56.substr(28, 28);
    if (traza) traza->pc1 = p56;
    Subclaves K;
    for (std::size_t i = 0; i < 16; ++i) {
        // The rotations accumulate, since C and D carry over from one round to the next: K3 comes
        // from halves turned 1 + 1 + 2 = 4 places. The halves rotate separately, so no bit crosses
        // between them.
        C = rotar_izquierda(C, desplazamientos[i]);
        D = rotar_izquierda(D, desplazamientos[i]);
        K[i] = permutar(C + D, PC2);
        // Stored after the rotation, so a step shows the halves its subkey was taken from; the
        // halves before it are in the previous step, or in pc1 for the first.
        if (traza) traza->pasos[i] = {desplazamientos[i], C, D};
    }
    return K;
}

// Expands R, adds the subkey, replaces each group of six bits by four through its S-box and
// permutes the 32 bits obtained. An R under 32 bits is refused by permutar and a K under 48 by
// xor_binario.
std::string f(const std::string& R, const std::string& K, TrazaF* traza) {
    std::string expandido = permutar(R, E);
    const std::string X = xor_binario(expandido, K);
    std::string capa;
    for (std::size_t j = 0; j < 8; ++j) {
        const std::string grupo = X.substr(6 * j, 6);
        // The outer bits choose the row and the inner four the column. In box 1, "011011" gives
        // row "01" = 1 and column "1101" = 13, whose entry 5 leaves as "0101".
        const auto fila = binario_a_entero(std::string{grupo[0], grupo[5]});
        const auto columna = binario_a_entero(grupo.substr(1, 4));
        // The fixed width of 4 matters: an entry 2 written as "10" would shift the output of the
        // boxes after it and leave the layer short of 32 bits.
        std::string salida = entero_a_binario(S[j][static_cast<std::size_t>(fila)][static_cast<std::size_t>(columna)], 4);
        if (traza) traza->cajas[j] = {grupo, fila, columna, salida};
        capa += salida;
    }
    std::string resultado = permutar(capa, P);
    if (traza) {
        // Moving is possible here because X has already been computed from it and nothing below
        // reads it.
        traza->expandido = std::move(expandido);
        traza->sumado = X;
        traza->capa = capa;
        traza->f = resultado;
    }
    return resultado;
}

} // namespace

// at() throws std::out_of_range for an index above 7. The reference points into the constant
// table, so it stays valid for the whole run.
const TablaCaja& caja_s(std::size_t caja) { return S.at(caja); }

Subclaves generar_subclaves(const std::string& bits_clave) { return subclaves(bits_clave, nullptr); }

Subclaves generar_subclaves(const std::string& bits_clave, TrazaSubclaves& traza) { return subclaves(bits_clave, &traza); }

std::string funcion_f(const std::string& R, const std::string& K) { return f(R, K, nullptr); }

std::string funcion_f(const std::string& R, const std::string& K, TrazaF& traza) { return f(R, K, &traza); }

Traza des_bloque(const std::string& texto, const std::string& clave, Sentido sentido) {
    // Both lengths are checked before any work; when both fall short, the message about the text
    // is the one thrown.
    exigir_ocho_caracteres(texto, errores::mensaje("El texto a cifrar/descifrar debe tener al menos 8 caracteres."));
    exigir_ocho_caracteres(clave, errores::mensaje("La clave debe tener al menos 8 caracteres."));

    Traza traza{};
    traza.bits_texto = texto_a_binario(texto);
    const Subclaves K = generar_subclaves(texto_a_binario(clave));

    traza.ip = permutar(traza.bits_texto, IP);
    traza.L0 = traza.ip.substr(0, 32);
    traza.R0 = traza.ip.substr(32, 32);

    std::string L = traza.L0;
    std::string R = traza.R0;
    traza.rondas.reserve(16);
    for (int ronda = 1; ronda <= 16; ++ronda) {
        // Deciphering runs the same rounds with the subkeys reversed: round 1 takes K16 and round
        // 16 takes K1. The label stored with each round is this k, not the round number.
        const int k = sentido == Sentido::cifrar ? ronda : 17 - ronda;
        const std::string& Kk = K[static_cast<std::size_t>(k - 1)];
        // Must be computed before the moves below, because it needs both old halves and R is
        // emptied into L.
        std::string nueva_R = xor_binario(L, funcion_f(R, Kk));
        L = std::move(R);
        R = std::move(nueva_R);
        traza.rondas.push_back({k, L, R, Kk});
    }

    // The halves go in as R then L, undoing the swap of the last round. That is what lets the same
    // loop decipher once the subkeys are reversed.
    traza.bits_salida = permutar(R + L, IP_inversa);
    for (std::size_t j = 0; j < 8; ++j) {
        traza.bytes_salida[j] = static_cast<std::uint8_t>(binario_a_entero(traza.bits_salida.substr(8 * j, 8)));
        traza.texto_salida += static_cast<char>(traza.bytes_salida[j]);
    }
    return traza;
}

} // namespace DES_Motor
