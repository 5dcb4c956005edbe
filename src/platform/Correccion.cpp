// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Correccion.h"

#include <algorithm>
#include <cstdint>
#include <limits>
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
        t = recortar(t);
    }
    if (t.empty()) return std::nullopt;
    std::string cifras;
    // Digits only: a blank or a tab between them makes two numbers, not one.
    for (const char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        if (cifras.empty() && c == '0') continue;
        cifras += c;
    }
    if (cifras.empty()) return std::string("0");
    return negativo ? "-" + cifras : cifras;
}

// The exponents of a GF(2) polynomial text, sorted, or nothing when it does
// not read as one. "0" and "" are the zero polynomial. Blanks may stand
// around the terms and the signs, not inside a term ("D 3", "D1 2"); a term
// is "1", "D" (D1), "Dk" or "D^k", so "D^" alone is no term.
std::optional<std::vector<long>> polinomio(std::string_view t) {
    t = recortar(t);
    std::vector<long> exponentes;
    if (t.empty() || t == "0") return exponentes;
    std::size_t i = 0;
    while (i <= t.size()) {
        const auto fin = std::min(t.find('+', i), t.size());
        std::string_view termino = recortar(t.substr(i, fin - i));
        if (termino == "1") {
            exponentes.push_back(0);
        } else if (!termino.empty() && (termino.front() == 'D' || termino.front() == 'd')) {
            termino.remove_prefix(1);
            const bool gorro = !termino.empty() && termino.front() == '^';
            if (gorro) termino.remove_prefix(1);
            if (termino.empty()) {
                if (gorro) return std::nullopt;
                exponentes.push_back(1);
            } else {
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

// Blanks are trimmed at the ends only; those between letters still count in the comparison.
std::string mayusculas(std::string_view t) {
    std::string s(recortar(t));
    std::transform(s.begin(), s.end(), s.begin(), mayuscula);
    return s;
}

// --- Typed cells ---

// A non-negative integer of any size, in base 2^32 digits, least significant
// first: enough to compare a decimal the student typed with an exact fraction
// without rounding either.
class Natural {
public:
    explicit Natural(std::uint64_t v = 0) {
        while (v > 0) {
            d_.push_back(static_cast<std::uint32_t>(v));
            v >>= 32;
        }
    }
    Natural& operator*=(std::uint64_t m) {
        // m's two 32-bit halves, the high one shifted a digit up.
        Natural r = producto(static_cast<std::uint32_t>(m));
        if (m >> 32) r.sumarDesplazado(producto(static_cast<std::uint32_t>(m >> 32)), 1);
        *this = std::move(r);
        return *this;
    }
    Natural& operator+=(const Natural& o) {
        sumarDesplazado(o, 0);
        return *this;
    }
    // *this - o, for *this >= o.
    Natural& operator-=(const Natural& o) {
        std::int64_t prestado = 0;
        for (std::size_t i = 0; i < d_.size(); ++i) {
            std::int64_t x = static_cast<std::int64_t>(d_[i]) - prestado - (i < o.d_.size() ? static_cast<std::int64_t>(o.d_[i]) : 0);
            prestado = x < 0 ? 1 : 0;
            if (x < 0) x += std::int64_t{1} << 32;
            d_[i] = static_cast<std::uint32_t>(x);
        }
        recortar();
        return *this;
    }
    friend int comparar(const Natural& a, const Natural& b) {
        if (a.d_.size() != b.d_.size()) return a.d_.size() < b.d_.size() ? -1 : 1;
        for (std::size_t i = a.d_.size(); i-- > 0;)
            if (a.d_[i] != b.d_[i]) return a.d_[i] < b.d_[i] ? -1 : 1;
        return 0;
    }

private:
    Natural producto(std::uint32_t m) const {
        Natural r;
        std::uint64_t acarreo = 0;
        for (const std::uint32_t x : d_) {
            const std::uint64_t p = static_cast<std::uint64_t>(x) * m + acarreo;
            r.d_.push_back(static_cast<std::uint32_t>(p));
            acarreo = p >> 32;
        }
        if (acarreo) r.d_.push_back(static_cast<std::uint32_t>(acarreo));
        r.recortar();
        return r;
    }
    void sumarDesplazado(const Natural& o, std::size_t desplazamiento) {
        if (d_.size() < o.d_.size() + desplazamiento) d_.resize(o.d_.size() + desplazamiento, 0);
        std::uint64_t acarreo = 0;
        for (std::size_t i = 0; i < o.d_.size() || acarreo; ++i) {
            const std::size_t j = i + desplazamiento;
            if (j == d_.size()) d_.push_back(0);
            const std::uint64_t s = static_cast<std::uint64_t>(d_[j]) + (i < o.d_.size() ? o.d_[i] : 0) + acarreo;
            d_[j] = static_cast<std::uint32_t>(s);
            acarreo = s >> 32;
        }
        recortar();
    }
    void recortar() {
        while (!d_.empty() && d_.back() == 0) d_.pop_back();
    }
    std::vector<std::uint32_t> d_;
};

std::uint64_t magnitud(std::int64_t v) { return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v); }

// A decimal the student typed ("-0,333", "2.5", "+3"): its digits as one
// integer, how many of them are decimals, and its sign.
struct Decimal {
    Natural cifras;
    std::size_t decimales = 0;
    bool negativo = false;
};
std::optional<Decimal> decimal(std::string_view t) {
    t = recortar(t);
    Decimal d;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        d.negativo = t.front() == '-';
        t.remove_prefix(1);
    }
    const std::size_t coma = t.find_first_of(",.");
    const std::string_view entera = t.substr(0, coma);
    std::string_view fraccion = coma == std::string_view::npos ? std::string_view{} : t.substr(coma + 1);
    if (entera.empty() && fraccion.empty()) return std::nullopt;
    while (!fraccion.empty() && fraccion.back() == '0') fraccion.remove_suffix(1);
    // A typed number of more digits than any sensible answer is not one.
    if (entera.size() + fraccion.size() > 400) return std::nullopt;
    for (const std::string_view parte : {entera, fraccion})
        for (const char c : parte) {
            if (c < '0' || c > '9') return std::nullopt;
            d.cifras *= 10;
            d.cifras += Natural(static_cast<std::uint64_t>(c - '0'));
        }
    d.decimales = fraccion.size();
    return d;
}

// |x - y| <= tope for the signed values ±x and ±y.
bool a_lo_sumo(const Natural& x, bool negativoX, const Natural& y, bool negativoY, const Natural& tope) {
    Natural diferencia;
    if (negativoX == negativoY) {
        const bool mayor = comparar(x, y) >= 0;
        diferencia = mayor ? x : y;
        diferencia -= mayor ? y : x;
    } else {
        diferencia = x;
        diferencia += y;
    }
    return comparar(diferencia, tope) <= 0;
}

bool negativo(const Decimal& d) { return d.negativo && comparar(d.cifras, Natural()) != 0; }

Natural por_diez(Natural n, std::size_t veces) {
    for (std::size_t i = 0; i < veces; ++i) n *= 10;
    return n;
}

// |alumno - numerador/denominador| <= 1/200, exactly: with the typed value
// A/10^k, |200·A·den - 200·num·10^k| <= den·10^k.
bool cerca(const Decimal& a, std::int64_t numerador, std::int64_t denominador) {
    Natural x = a.cifras;
    x *= 200;
    x *= magnitud(denominador);
    Natural y(magnitud(numerador));
    y *= 200;
    return a_lo_sumo(x, negativo(a), por_diez(y, a.decimales), numerador < 0, por_diez(Natural(magnitud(denominador)), a.decimales));
}

// "la primera diferencia está en el carácter 12" for 0-based position 11.
std::string en_el_caracter(std::size_t i) {
    // "está" and "carácter" with their a-acute in Windows-1252.
    return "la primera diferencia est\xE1 en el car\xE1" "cter " + std::to_string(i + 1);
}

// The name a sentence's note gives a part.
std::string nombre(traza::Rol rol) {
    switch (rol) {
    case traza::Rol::Base: return "la base";
    case traza::Rol::Exponente: return "el exponente";
    case traza::Rol::Modulo: return "el m\xF3" "dulo";  // ó
    case traza::Rol::Resultado: return "el resultado";
    case traza::Rol::Sumando: return "un sumando";
    case traza::Rol::Valor:
    case traza::Rol::Texto: break;
    }
    return "el valor";
}

// Reads the student's sentence from left to right.
struct Lector {
    std::string_view t;
    std::size_t i = 0;

    void blancos() {
        while (i < t.size() && blanco(t[i])) ++i;
    }
    bool fin() {
        blancos();
        return i == t.size();
    }
    // The words of a Texto part, each non-blank character in turn, blanks
    // anywhere aside.
    bool palabras(std::string_view p) {
        for (const char c : p) {
            if (blanco(c)) continue;
            blancos();
            if (i == t.size() || t[i] != c) return false;
            ++i;
        }
        return true;
    }
    // A number: a sign, then its digits; nothing when there are none or it
    // is too big for the cell to hold.
    std::optional<std::int64_t> numero() {
        blancos();
        bool negativo = false;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
            negativo = t[i] == '-';
            ++i;
            blancos();
        }
        const std::size_t desde = i;
        std::uint64_t v = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            const auto cifra = static_cast<std::uint64_t>(t[i] - '0');
            if (v > (static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) - cifra) / 10) return std::nullopt;
            v = v * 10 + cifra;
            ++i;
        }
        if (i == desde) return std::nullopt;
        return negativo ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
    }
};

// "falla el exponente", "fallan la base y el resultado".
std::string fallan(const std::vector<std::string>& nombres) {
    std::string t = nombres.size() == 1 ? "falla " : "fallan ";
    for (std::size_t k = 0; k < nombres.size(); ++k) {
        if (k > 0) t += k + 1 == nombres.size() ? " y " : ", ";
        t += nombres[k];
    }
    return t;
}

Veredicto frase(const traza::Celda& esperada, std::string_view alumno) {
    const auto& partes = esperada.partes;
    // A negative number may be written as its residue modulo the sentence's modulus.
    std::optional<std::int64_t> modulo;
    for (const traza::Parte& p : partes)
        if (p.rol == traza::Rol::Modulo) modulo = p.valor;
    auto igual = [&](std::int64_t escrito, std::int64_t valor) {
        if (escrito == valor) return true;
        return valor < 0 && modulo && *modulo > 0 && valor >= -*modulo && escrito == valor + *modulo;
    };
    Lector lector{alumno};
    std::vector<std::string> mal;
    auto anotar = [&](traza::Rol rol) {
        const std::string n = nombre(rol);
        if (std::find(mal.begin(), mal.end(), n) == mal.end()) mal.push_back(n);
    };
    // Where the sentence's form is not the cell's: the position reached in the student's text.
    auto diferente = [&lector] { return Veredicto{false, en_el_caracter(lector.i)}; };
    for (std::size_t k = 0; k < partes.size();) {
        const traza::Parte& p = partes[k];
        if (p.rol == traza::Rol::Texto) {
            if (!lector.palabras(p.texto)) return diferente();
            ++k;
            continue;
        }
        if (p.rol != traza::Rol::Sumando) {
            const auto v = lector.numero();
            if (!v) return diferente();
            if (!igual(*v, p.valor)) anotar(p.rol);
            ++k;
            continue;
        }
        // A sum: its summands in any order, with the words between them as they stand.
        std::vector<std::int64_t> esperados, escritos;
        for (;;) {
            const auto v = lector.numero();
            if (!v) return diferente();
            esperados.push_back(partes[k].valor);
            escritos.push_back(*v);
            ++k;
            if (k + 1 < partes.size() && partes[k].rol == traza::Rol::Texto && partes[k + 1].rol == traza::Rol::Sumando) {
                if (!lector.palabras(partes[k].texto)) return diferente();
                ++k;
                continue;
            }
            break;
        }
        std::sort(esperados.begin(), esperados.end());
        std::sort(escritos.begin(), escritos.end());
        if (esperados != escritos) anotar(traza::Rol::Sumando);
    }
    if (!lector.fin()) return diferente();
    if (!mal.empty()) return {false, fallan(mal)};
    return {true, {}};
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
    if (i == std::string::npos) return {};
    return en_el_caracter(i);
}

} // namespace correccion

namespace correccion {

Veredicto corregir(const traza::Celda& esperada, std::string_view alumno) {
    using traza::Tipo;
    if (esperada.vacia() || recortar(esperada.texto).empty()) return {recortar(alumno).empty(), {}};
    switch (esperada.tipo) {
    case Tipo::Vacia: break;
    case Tipo::Entero: {
        const auto a = entero(alumno);
        return {a && *a == std::to_string(esperada.entero), {}};
    }
    case Tipo::Real: {
        const auto a = decimal(alumno);
        return {a && cerca(*a, esperada.numerador, esperada.denominador), {}};
    }
    case Tipo::Polinomio: {
        const auto a = polinomio(alumno);
        return {a && std::equal(a->begin(), a->end(), esperada.exponentes.begin(), esperada.exponentes.end()), {}};
    }
    case Tipo::Bits: {
        const auto a = bits(alumno);
        return {a && *a == traza::bits_de(esperada), {}};
    }
    case Tipo::Letras: {
        const bool bien = mayusculas(alumno) == mayusculas(esperada.texto);
        return {bien, bien ? std::string() : donde_difiere(mayusculas(alumno), mayusculas(esperada.texto))};
    }
    case Tipo::Frase:
        return frase(esperada, alumno);
    case Tipo::Texto: {
        const bool bien = plegar(alumno) == plegar(esperada.texto);
        return {bien, bien ? std::string() : donde_difiere(alumno, esperada.texto)};
    }
    }
    return {recortar(alumno).empty(), {}};
}

} // namespace correccion

namespace correccion {

namespace {

bool de_palabra(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0xC0;
}

// The texts a cell's value is written as in a sentence.
void valores(const traza::Celda& c, std::vector<std::string>& v) {
    auto poner = [&v](std::string t) {
        t = std::string(recortar(t));
        if (!t.empty() && std::find(v.begin(), v.end(), t) == v.end()) v.push_back(std::move(t));
    };
    switch (c.tipo) {
    case traza::Tipo::Vacia: return;
    case traza::Tipo::Frase:
        for (const traza::Parte& p : c.partes)
            if (p.rol == traza::Rol::Resultado) {
                poner(p.texto);
                poner(std::to_string(p.valor));
            }
        return;
    case traza::Tipo::Entero:
        poner(c.texto);
        poner(std::to_string(c.entero));
        return;
    case traza::Tipo::Bits:
        poner(c.texto);
        poner(traza::bits_de(c));
        return;
    default:
        poner(c.texto);
    }
}

} // namespace

std::string sin_valores(std::string_view frase, const std::vector<traza::Celda>& ocultas) {
    std::vector<std::string> v;
    for (const traza::Celda& c : ocultas) valores(c, v);
    // The longest first, so that a value inside a longer one goes with it.
    std::sort(v.begin(), v.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    std::string t(frase);
    const std::string hueco = "\x85";  // … (horizontal ellipsis)
    for (const std::string& valor : v) {
        std::size_t i = 0;
        while ((i = t.find(valor, i)) != std::string::npos) {
            const std::size_t fin = i + valor.size();
            // A whole number or word: a sign is part of a value that has one.
            const bool antes = i > 0 && de_palabra(t[i - 1]) && de_palabra(valor.front());
            const bool despues = fin < t.size() && de_palabra(t[fin]) && de_palabra(valor.back());
            if (antes || despues) {
                ++i;
                continue;
            }
            t.replace(i, valor.size(), hueco);
            i += hueco.size();
        }
    }
    return t;
}

} // namespace correccion
