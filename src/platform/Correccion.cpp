// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Correccion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace correccion {

namespace {

// Decides whether a student's answer matches the expected text. For numbers, polynomials, bits and
// Lehman lines, correcta reads both texts into a canonical form and compares those; if either
// cannot be read, the texts with folded blanks are compared instead. Letters and phrases are
// normalised and compared directly. Separately, Plantilla::dada tells which cells count as given,
// and donde_difiere words the position of the first difference.
bool blanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The result is a view into the caller's text and must not outlive it.
std::string_view recortar(std::string_view t) {
    while (!t.empty() && blanco(t.front())) t.remove_prefix(1);
    while (!t.empty() && blanco(t.back())) t.remove_suffix(1);
    return t;
}

// Runs of blanks folded into one space, none at either end.
std::string plegar(std::string_view t) {
    std::string s;
    bool pendiente = false;
    for (const char c : recortar(t)) {
        if (blanco(c)) {
            pendiente = true;
            continue;
        }
        // A run of blanks is written only once another character follows it, as a single space.
        if (pendiente) s += ' ';
        pendiente = false;
        s += c;
    }
    return s;
}

// Upper case of the code page's letters: a-z and the accented lower-case
// letters 0xE0-0xFE (not the division sign 0xF7) move down by 0x20.
char mayuscula(char c) {
    // Compared as unsigned, because a plain char may be signed and accented letters would then be
    // negative. Byte 0xFF stays as it is: its capital is not 0x20 below it.
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) return static_cast<char>(u - 0x20);
    return c;
}

// The canonical digits of an integer text ("-12" for " -012", "12" for
// "+12 " or "1 2"), or nothing when it is not one. "-0" is "0".
std::optional<std::string> entero(std::string_view t) {
    t = recortar(t);
    bool negativo = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negativo = t.front() == '-';
        t.remove_prefix(1);
        // A second trim, so that blanks between sign and digits are accepted: "- 12" reads as
        // "-12".
        t = recortar(t);
    }
    if (t.empty()) return std::nullopt;
    std::string cifras;
    for (const char c : t) {
        if (c == ' ') continue;  // "1 000"
        if (c < '0' || c > '9') return std::nullopt;
        // Leading zeros are dropped, so "007" and "7" give the same digits. Working on text leaves
        // the length of the number unlimited.
        if (cifras.empty() && c == '0') continue;
        cifras += c;
    }
    // Only zeros were read; returning here also drops the sign.
    if (cifras.empty()) return std::string("0");
    return negativo ? "-" + cifras : cifras;
}

// The exponents of a GF(2) polynomial text, sorted, or nothing when it does
// not read as one. "0" and "" are the zero polynomial.
std::optional<std::vector<long>> polinomio(std::string_view t) {
    std::string s;
    for (const char c : t)
        if (!blanco(c)) s += c;
    std::vector<long> exponentes;
    if (s.empty() || s == "0") return exponentes;
    std::size_t i = 0;
    // The bound includes s.size() so that a final "+" yields one more, empty term, which is
    // refused below: "D+" is no polynomial.
    while (i <= s.size()) {
        const auto fin = std::min(s.find('+', i), s.size());
        std::string_view termino(s.data() + i, fin - i);
        if (termino == "1") {
            exponentes.push_back(0);
        } else if (!termino.empty() && (termino.front() == 'D' || termino.front() == 'd')) {
            termino.remove_prefix(1);
            // The "^" is optional, so "D3" and "D^3" are the same term.
            if (!termino.empty() && termino.front() == '^') termino.remove_prefix(1);
            if (termino.empty()) {
                exponentes.push_back(1);
            } else {
                // Nine digits at most keep the exponent within a 32-bit long.
                if (termino.size() > 9) return std::nullopt;
                long e = 0;
                for (const char c : termino) {
                    if (c < '0' || c > '9') return std::nullopt;
                    e = e * 10 + (c - '0');
                }
                exponentes.push_back(e);
            }
        } else {
            return std::nullopt;
        }
        i = fin + 1;
    }
    // Makes the order of the terms irrelevant: "D^3+D+1" and "1+D+D^3" both become 0, 1, 3.
    std::sort(exponentes.begin(), exponentes.end());
    return exponentes;
}

// The bits of a text with its blanks and any parenthesised note left out, or
// nothing when another character is left.
std::optional<std::string> bits(std::string_view t) {
    std::string b;
    // Depth of open parentheses, so nested notes are skipped whole: "101 (a (b))" gives "101". A
    // closing one without its opening is ignored.
    int parentesis = 0;
    for (const char c : t) {
        if (c == '(') ++parentesis;
        else if (c == ')') parentesis = std::max(0, parentesis - 1);
        else if (parentesis > 0 || blanco(c)) continue;
        else if (c == '0' || c == '1') b += c;
        else return std::nullopt;
    }
    return b;
}

std::optional<double> real(std::string_view t) {
    std::string s(recortar(t));
    for (char& c : s)
        if (c == ',') c = '.';
    // from_chars takes no leading "+".
    if (!s.empty() && s.front() == '+') s.erase(0, 1);
    double x = 0;
    // The fixed format takes no exponent: in "1e3" reading stops at the "e", and the unread rest
    // makes the text no number.
    const auto [fin, error] = std::from_chars(s.data(), s.data() + s.size(), x, std::chars_format::fixed);
    if (error != std::errc{} || fin != s.data() + s.size()) return std::nullopt;
    return x;
}

// Blanks are trimmed at the ends only; those between letters still count in the comparison.
std::string mayusculas(std::string_view t) {
    std::string s(recortar(t));
    std::transform(s.begin(), s.end(), s.begin(), mayuscula);
    return s;
}

// "a^e = r (mod N)" read into its parts; nothing when the text has another form.
struct LineaLehman {
    std::string base, exponente, valor, modulo;
};
std::optional<LineaLehman> linea_lehman(std::string_view t) {
    std::string s;
    for (const char c : t)
        if (!blanco(c)) s += c;
    const auto gorro = s.find('^');
    const auto igual = s.find('=');
    const auto mod = s.find("(mod");
    const auto cierre = s.rfind(')');
    // The four marks must all be there and in this order, which also keeps every length computed
    // in parte from going negative.
    if (gorro == std::string::npos || igual == std::string::npos || mod == std::string::npos ||
        cierre == std::string::npos || !(gorro < igual && igual < mod && mod < cierre))
        return std::nullopt;
    LineaLehman l;
    const auto parte = [&](std::size_t a, std::size_t b) { return entero(std::string_view(s).substr(a, b - a)); };
    // The + 4 steps over "(mod". From "3^3 = -1 (mod 7)" the parts are 3, 3, -1 and 7.
    const auto base = parte(0, gorro), exponente = parte(gorro + 1, igual), valor = parte(igual + 1, mod),
               modulo = parte(mod + 4, cierre);
    if (!base || !exponente || !valor || !modulo) return std::nullopt;
    return LineaLehman{*base, *exponente, *valor, *modulo};
}

// N - 1 for the canonical digits of N, when N is a small positive number.
std::optional<std::string> menos_uno(const std::string& n) {
    // Up to 18 digits always fit a 64-bit integer, so stoll cannot overflow.
    if (n.empty() || n[0] == '-' || n.size() > 18) return std::nullopt;
    return std::to_string(std::stoll(n) - 1);
}

} // namespace

bool Plantilla::dada(int columna, int fila) const {
    // A given column, row or single cell is enough on its own. A column outside the template skips
    // this test but can still match by row or cell.
    if (columna >= 0 && columna < static_cast<int>(columnas.size()) && columnas[static_cast<std::size_t>(columna)].dada)
        return true;
    for (const int f : filas_dadas)
        if (f == fila) return true;
    for (const auto& [c, f] : celdas_dadas)
        if (c == columna && f == fila) return true;
    return false;
}

bool correcta(Tipo tipo, std::string_view alumno, std::string_view esperado) {
    // Handled before the types, because an empty text also reads as the zero polynomial: without
    // this, "0" would pass where nothing is expected.
    if (recortar(esperado).empty()) return recortar(alumno).empty();
    switch (tipo) {
    case Tipo::Entero: {
        const auto a = entero(alumno), e = entero(esperado);
        // The fallback also applies when just one of the two texts reads as a number.
        return a && e ? *a == *e : plegar(alumno) == plegar(esperado);
    }
    case Tipo::Real: {
        const auto a = real(alumno), e = real(esperado);
        // The tolerance accepts an answer rounded to two decimals: 3.14 passes for 3.1416 (off by
        // 0.0016), while 3.13 (off by 0.0116) does not.
        return a && e ? std::fabs(*a - *e) <= 0.005 : plegar(alumno) == plegar(esperado);
    }
    case Tipo::Polinomio: {
        const auto a = polinomio(alumno), e = polinomio(esperado);
        return a && e ? *a == *e : plegar(alumno) == plegar(esperado);
    }
    case Tipo::Bits: {
        const auto a = bits(alumno), e = bits(esperado);
        return a && e ? *a == *e : plegar(alumno) == plegar(esperado);
    }
    case Tipo::Letras:
        return mayusculas(alumno) == mayusculas(esperado);
    case Tipo::Frase:
        return plegar(alumno) == plegar(esperado);
    case Tipo::PotenciaLehman: {
        const auto a = linea_lehman(alumno), e = linea_lehman(esperado);
        if (!a || !e) return plegar(alumno) == plegar(esperado);
        if (a->base != e->base || a->exponente != e->exponente || a->modulo != e->modulo) return false;
        if (a->valor == e->valor) return true;
        // Where -1 is expected, N - 1 is accepted as well: 6 for modulus 7. The reverse does not
        // hold: -1 is refused where 6 is expected. A modulus menos_uno cannot handle gives no
        // value and so no match.
        return e->valor == "-1" && menos_uno(e->modulo) == a->valor;
    }
    }
    // A type without a case above counts as wrong.
    return false;
}

std::size_t primera_diferencia(std::string_view alumno, std::string_view esperado) {
    // Positions refer to the folded texts, so they can be lower than in what was typed when blanks
    // were repeated or led the text.
    const std::string a = plegar(alumno), e = plegar(esperado);
    const auto n = std::min(a.size(), e.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != e[i]) return i;
    // When one text is the beginning of the other, they differ where the shorter ends: "12"
    // against "123" gives 2.
    return a.size() == e.size() ? std::string::npos : n;
}

std::string donde_difiere(std::string_view alumno, std::string_view esperado) {
    const auto i = primera_diferencia(alumno, esperado);
    // Texts that differ only in their blanks' width or at the ends get no message. Otherwise the
    // position is told counting from 1.
    if (i == std::string::npos) return {};
    // "carácter" with its a-acute in Windows-1252.
    return "la primera diferencia est\xE1 en el car\xE1" "cter " + std::to_string(i + 1);
}

} // namespace correccion
