// SPDX-License-Identifier: GPL-3.0-or-later
#include "classical/Pasos05_Vigenere.h"

#include "classical/P05_Vigenere.h"
#include "platform/CodePage1252.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace Pasos05_Vigenere {
namespace {

using pasos::Calculo;

// The alphabet has Ñ between N and O, so N is 14, Ñ 15, O 16 and Z 27.
constexpr int kLetras = 27;
constexpr int kFuera = kLetras + 1;  // posicion_letra of a character outside the alphabet

// The sentences are written here in UTF-8 and handed out in Windows-1252.
std::string t_(std::string_view utf8) { return cp1252::desde_utf8(utf8); }

std::string n(int v) { return std::to_string(v); }

// Trace row r (0 the input, 1 the key letters, 2 the output).
std::string fila_traza(const traza::Traza& t, std::size_t r) { return t.tabla ? t.tabla->texto(r, 0) : std::string(); }

// One column of the trace with the arithmetic that gives its output letter,
// as the cipher does it: a character outside the alphabet counts as A, in the
// text and in the key.
struct Columna {
    char x, k;        // the input character and the key letter applied to it
    bool x_letra, k_letra;
    int px, pk, s;    // their positions (1-27) and the key's shift, pk - 1
    bool descifrar;
    int v;            // px + s, or px - s
    int r;            // the output letter's position
    int letra_clave;  // 1-based place of k in the key, 0 when the key field does not say
};

// Trace rows 0 and 1, as the explainers read them.
struct Filas {
    // Both rows are fetched once and passed along, so the bounds check and the reading of a column
    // see the same text.
    std::string entrada, claves;
};

Filas filas_de(const traza::Traza& t) { return {fila_traza(t, 0), fila_traza(t, 1)}; }

// Works the column out again from the input and key rows; the output row is not read. `i` must
// have passed `es_columna`, since both rows are indexed unchecked, and the callers turn spaces
// away first because a space takes no key letter.
Columna columna(const traza::Traza& t, const Filas& f, std::size_t i) {
    Columna c{};
    c.x = f.entrada[i];
    c.k = f.claves[i];
    const int x = P05_Vigenere::posicion_letra(c.x), k = P05_Vigenere::posicion_letra(c.k);
    c.x_letra = x != kFuera;
    c.k_letra = k != kFuera;
    c.px = c.x_letra ? x : 1;
    c.pk = c.k_letra ? k : 1;
    c.s = c.pk - 1;
    c.descifrar = P05_Vigenere::descifrada(t);
    c.v = c.descifrar ? c.px - c.s : c.px + c.s;
    c.r = c.v > kLetras ? c.v - kLetras : (c.v < 1 ? c.v + kLetras : c.v);
    // The key repeats over the characters that are not spaces.
    const std::string clave = t.entrada(P05_Vigenere::kClave);
    if (!clave.empty()) {
        // The spaces before `i` are taken off its index. In "LOS CIELOS" the C is at index 4 with
        // one space before it, so three letters precede it and it takes index 3 of CLAVE, the V.
        const std::size_t antes = i - static_cast<std::size_t>(std::count(f.entrada.begin(), f.entrada.begin() + static_cast<std::ptrdiff_t>(i), ' '));
        const std::size_t p = antes % clave.size();
        // The trace's key row decides which letter was applied; the key field only tells its
        // place. If the two disagree, `letra_clave` stays 0 and `clave_de` leaves the place out.
        if (clave[p] == c.k) c.letra_clave = static_cast<int>(p) + 1;
    }
    return c;
}

// `posicion` must be from 1 to 27; a 0 would wrap round to a huge index. `columna` brings r into
// that range before it gets here.
char letra(int posicion) { return P05_Vigenere::kAlfabeto[static_cast<std::size_t>(posicion - 1)]; }

std::string caracter(char c) { return std::string(1, c); }

// Checks both rows, as `columna` reads one character from each. Without a trace table the rows are
// empty strings, so no column passes.
bool es_columna(const Filas& f, int fila) {
    if (fila < 0) return false;
    const auto i = static_cast<std::size_t>(fila);
    return i < f.entrada.size() && i < f.claves.size();
}

// The text for a character outside the alphabet ends in a comma, because the callers go on with "
// con " and the key's part.
std::string texto_de(const Columna& c) {
    if (c.x_letra) return caracter(c.x) + " (" + n(c.px) + ")";
    return "'" + caracter(c.x) + t_("', que no es letra del alfabeto y cuenta como A (1),");
}

// The place in the key is added only when it is known. A key character that is not a letter
// returns early, since it has no position to subtract 1 from and simply shifts 0.
std::string clave_de(const Columna& c) {
    std::string s = (c.k_letra ? "la " + caracter(c.k) : "'" + caracter(c.k) + "'") + " de la clave";
    if (c.letra_clave > 0) s += " (su letra " + n(c.letra_clave) + ")";
    if (!c.k_letra) return s + ", que no es letra y desplaza como la A, 0";
    return s + ", que desplaza " + n(c.pk) + " - 1 = " + n(c.s);
}

// At most one of the two wraps applies, as v cannot be both above 27 and below 1. For Ñ deciphered
// under V it reads "15 - 22 = -7, que no llega a 1: -7 + 27 = 20, la S."
std::string cuenta_de(const Columna& c) {
    std::string s = n(c.px) + (c.descifrar ? " - " : " + ") + n(c.s) + " = " + n(c.v);
    if (c.v > kLetras) s += ", que pasa de 27: " + n(c.v) + " - 27 = " + n(c.r);
    if (c.v < 1) s += ", que no llega a 1: " + n(c.v) + " + 27 = " + n(c.r);
    return s + t_(", la ") + caracter(letra(c.r)) + ".";
}

Calculo calculo_columna(const Columna& c, int fila) {
    Calculo calc;
    calc.titulo = "Columna " + n(fila + 1) + ": " + caracter(c.x) + " con la clave " + caracter(c.k);
    calc.cabecera = {"Paso", "Valor", "Letra"};
    // Pushes a row and its explanation together, so that the two lists keep matching even though
    // the wrap row is not always there.
    auto paso = [&](std::string nombre, std::string valor, std::string l, std::string explicacion) {
        calc.filas.push_back({std::move(nombre), std::move(valor), std::move(l)});
        calc.explicaciones.push_back(std::move(explicacion));
    };
    paso(t_("Posición del texto"), n(c.px), caracter(c.x),
         c.x_letra ? caracter(c.x) + t_(" es la letra ") + n(c.px) + t_(" del alfabeto A, ..., N, Ñ, O, ..., Z.")
                   : "'" + caracter(c.x) + t_("' no es letra del alfabeto: cuenta como A, la 1."));
    paso(t_("Posición de la clave"), n(c.pk), caracter(c.k),
         c.k_letra ? caracter(c.k) + t_(" es la letra ") + n(c.pk) + " del alfabeto."
                   : "'" + caracter(c.k) + t_("' no es letra del alfabeto: desplaza como la A."));
    paso("Desplazamiento", n(c.pk) + " - 1 = " + n(c.s), "",
         t_("La clave desplaza su posición menos 1: la A no mueve la letra."));
    paso(c.descifrar ? "Resta" : "Suma", n(c.px) + (c.descifrar ? " - " : " + ") + n(c.s) + " = " + n(c.v), "",
         c.descifrar ? t_("Al descifrar, la letra retrocede lo que la clave desplaza.")
                     : t_("Al cifrar, la letra avanza lo que la clave desplaza."));
    // The wrap row appears only when the sum or difference leaves 1 to 27, and it must stand
    // between that row and the result, which already shows the corrected position.
    if (c.v > kLetras)
        paso("Vuelta", n(c.v) + " - 27 = " + n(c.r), "",
             t_("Pasada la Z, la cuenta sigue desde la A: se restan las 27 letras."));
    if (c.v < 1)
        paso("Vuelta", n(c.v) + " + 27 = " + n(c.r), "",
             t_("Antes de la A, la cuenta sigue desde la Z: se suman las 27 letras."));
    paso("Resultado", n(c.r), caracter(letra(c.r)), t_("La letra ") + n(c.r) + " del alfabeto: " + caracter(letra(c.r)) + ".");
    return calc;
}

Calculo calculo_clave(const std::string& clave) {
    Calculo calc;
    calc.titulo = "Desplazamientos de la clave";
    calc.cabecera = {"Letra", "Clave", t_("Posición"), "Desplazamiento"};
    for (std::size_t i = 0; i < clave.size(); ++i) {
        // A character outside the alphabet shows "-" as its position but 0 as its shift, just as
        // the cipher treats it. For CLAVE the shifts are 2, 11, 0, 22 and 4.
        const int p = P05_Vigenere::posicion_letra(clave[i]);
        const bool es_letra = p != kFuera;
        const int s = es_letra ? p - 1 : 0;
        calc.filas.push_back({n(static_cast<int>(i) + 1), caracter(clave[i]), es_letra ? n(p) : "-", n(s)});
        calc.explicaciones.push_back(es_letra ? caracter(clave[i]) + t_(" está en la posición ") + n(p) +
                                                    ": desplaza " + n(s) + "."
                                              : "'" + caracter(clave[i]) +
                                                    t_("' no es letra del alfabeto: desplaza como la A, 0."));
    }
    return calc;
}

// Where the i-th character of a memo's joined lines stands in its text, where
// each line break counts one.
std::size_t en_memo(const std::string& memo, std::size_t i) {
    // `p` runs over the memo's text while `vistos` counts only the characters that are not breaks.
    // In "AB", a line feed and "CD", character 2 is the C, found at p = 3. If the memo has too few
    // characters, the result is its length.
    std::size_t p = 0;
    for (std::size_t vistos = 0; p < memo.size(); ++p) {
        if (memo[p] == '\n' || memo[p] == '\r') continue;
        if (vistos++ == i) break;
    }
    return p;
}

} // namespace

pasos::Marcas marcas(const traza::Traza& t, int paso) {
    const Filas f = filas_de(t);
    if (!es_columna(f, paso)) return {};
    const auto i = static_cast<std::size_t>(paso);
    pasos::Marcas m;
    // The three rows lie one under another in the grid's only column, so the same character range
    // is marked in each. A space is marked as well, as it takes up a column of the trace.
    for (int r = 0; r < 3; ++r) m.push_back({"rejilla", 0, r, i, i + 1});
    const char* entrada = P05_Vigenere::memo_leido(t);
    // The input memo may be split into lines that the trace row joins, so the index has to be
    // converted; the output needs no such step.
    const std::size_t p = en_memo(t.entrada(entrada), i);
    m.push_back({entrada, -1, -1, p, p + 1});
    m.push_back({P05_Vigenere::memo_escrito(t), -1, -1, i, i + 1});  // written as one line
    return m;
}

std::string explicar(const traza::Traza& t, int fila) {
    const Filas f = filas_de(t);
    if (!es_columna(f, fila)) return {};
    const std::string columna_n = "Columna " + n(fila + 1) + ": ";
    // Spaces are answered before `columna` is called, which would otherwise count one as a
    // character outside the alphabet and give it a key letter.
    if (f.entrada[static_cast<std::size_t>(fila)] == ' ')
        return columna_n + t_("un espacio del texto se copia tal cual y no gasta letra de la clave.");
    const Columna c = columna(t, f, static_cast<std::size_t>(fila));
    return columna_n + texto_de(c) + " con " + clave_de(c) + ": " + cuenta_de(c);
}

namespace {

std::string espacio(int fila) {
    return "Columna " + n(fila + 1) + t_(": un espacio del texto se copia tal cual en las tres filas y no gasta letra de la clave.");
}

} // namespace

// Follows the same steps as `explicar` but stops before the result: it shows the operation, such
// as "15 - 22", and describes the wrap in words without saying whether it applies.
std::string regla(const traza::Traza& t, int fila) {
    const Filas f = filas_de(t);
    if (!es_columna(f, fila)) return {};
    if (f.entrada[static_cast<std::size_t>(fila)] == ' ') return espacio(fila);
    const Columna c = columna(t, f, static_cast<std::size_t>(fila));
    const std::string cuenta = c.descifrar ? t_("se restan, ") + n(c.px) + " - " + n(c.s) +
                                                 t_(", y el resultado, sumando 27 si no llega a 1, es la posición de la letra que va.")
                                           : t_("se suman, ") + n(c.px) + " + " + n(c.s) +
                                                 t_(", y el resultado, restando 27 si pasa de 27, es la posición de la letra que va.");
    return "Columna " + n(fila + 1) + ": " + texto_de(c) + " con " + clave_de(c) + ": " + cuenta;
}

// The place in the key is worked out here from the key field and the spaces alone, while the
// letter itself comes from the trace's key row.
std::string letra_de_clave(const traza::Traza& t, int fila, bool con_letra) {
    const Filas f = filas_de(t);
    if (!es_columna(f, fila)) return {};
    const auto i = static_cast<std::size_t>(fila);
    if (f.entrada[i] == ' ') return espacio(fila);
    const std::string clave = t.entrada(P05_Vigenere::kClave);
    // The letter's place among the text's characters that are not spaces.
    const auto antes = static_cast<std::size_t>(std::count(f.entrada.begin(), f.entrada.begin() + static_cast<std::ptrdiff_t>(i), ' '));
    // Counted from 1, as the sentence shows it.
    const std::size_t letra = i - antes + 1;
    // Taking 1 off before the remainder and adding it back keeps the place between 1 and the key's
    // length: with a key of five letters, letter 5 of the text takes 5 and letter 6 takes 1. An
    // empty key gives 0 and avoids a division by zero.
    const std::size_t en_clave = clave.empty() ? 0 : (letra - 1) % clave.size() + 1;
    std::string s = "Columna " + n(fila + 1) + ": la clave " + clave + " (" + n(static_cast<int>(clave.size())) +
                    (clave.size() == 1 ? " letra" : " letras") +
                    t_(") se repite bajo las letras del texto sin contar los espacios; ") + caracter(f.entrada[i]) +
                    t_(", la letra ") + n(static_cast<int>(letra)) + " del texto, lleva la letra " + n(static_cast<int>(en_clave)) +
                    " de la clave";
    return s + (con_letra ? ", " + caracter(f.claves[i]) + "." : ".");
}

std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& t, int fila) {
    // Handled before the rows are read, because the shifts depend on the key alone.
    if (fila == -1) {
        const std::string clave = t.entrada(P05_Vigenere::kClave);
        if (clave.empty()) return {};
        return {{"Desplazamientos de la clave", [clave] { return calculo_clave(clave); }}};
    }
    const Filas f = filas_de(t);
    // A space has no arithmetic to show, so nothing is offered for it.
    if (!es_columna(f, fila) || f.entrada[static_cast<std::size_t>(fila)] == ' ') return {};
    // `Columna` holds plain values, so the lambda can keep its own copy and run after the trace
    // has gone.
    const Columna c = columna(t, f, static_cast<std::size_t>(fila));
    return {{"Columna " + n(fila + 1) + ": " + caracter(c.x) + (c.descifrar ? " - " : " + ") + caracter(c.k),
             [c, fila] { return calculo_columna(c, fila); }}};
}

std::vector<pasos::Ejemplo> ejemplos() {
    // In the second example Z under B gives 27 + 1 = 28, then 1, A. The texts with Ñ go through
    // `t_` so that it is one character; as two UTF-8 bytes it would take two columns and two key
    // letters. The third example undoes the first.
    return {
        {t_("Clave CLAVE, «LOS CIELOS» (el ejemplo de la ayuda)"),
         {{"clave", "CLAVE"}, {"text_ini", "LOS CIELOS"}, {"text_cifrad", ""}}},
        {t_("Clave BZ, «NIÑO ZORRO»: la Ñ es una letra más y tras la Z se vuelve a la A"),
         {{"clave", "BZ"}, {"text_ini", t_("NIÑO ZORRO")}, {"text_cifrad", ""}}},
        {t_("Para descifrar: «NZS XMGVOÑ» con la clave CLAVE"),
         {{"clave", "CLAVE"}, {"text_ini", ""}, {"text_cifrad", t_("NZS XMGVOÑ")}}, "Descifrar"},
    };
}

} // namespace Pasos05_Vigenere
