#include "sequences/P07_Massey.h"

#include "platform/Conversion.h"
#include "platform/Errores.h"
#include "sequences/Unit_Secuencias.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

namespace P07_Massey {
using namespace Unit_Secuencias;
namespace {

bool es_digito(char c) { return c >= '0' && c <= '9'; }

} // namespace

// ---------------------------------------------------------------------------
// Polynomial lists and their text form
// ---------------------------------------------------------------------------

void insertar_termino(polinomio& p, std::int32_t e) {
    if (p.empty() || e > p.front().exponente) {
        p.push_front({e, 1});
        return;
    }
    auto antes = p.before_begin();
    for (auto it = p.begin(); it != p.end(); antes = it, ++it) {
        if (it->exponente == e) {
            p.erase_after(antes);
            return;
        }
        if (it->exponente < e) break;
    }
    p.insert_after(antes, {e, 1});
}

polinomio sumar_polinomios(const polinomio& a, const polinomio& b) {
    // Terms come in decreasing order of exponent, so each one goes at the tail.
    polinomio r;
    auto cola = r.before_begin();
    auto poner = [&](std::int32_t e, std::int32_t coeficiente) {
        if (coeficiente % 2 != 0) cola = r.insert_after(cola, {e, 1});
    };
    auto ia = a.begin(), ib = b.begin();
    while (ia != a.end() || ib != b.end()) {
        if (ia != a.end() && ib != b.end() && ia->exponente == ib->exponente) {
            poner(ia->exponente, (ia->coeficiente + ib->coeficiente) % 2);
            ++ia;
            ++ib;
        } else if (ib == b.end() || (ia != a.end() && ia->exponente > ib->exponente)) {
            poner(ia->exponente, ia->coeficiente);
            ++ia;
        } else {
            poner(ib->exponente, ib->coeficiente);
            ++ib;
        }
    }
    return r;
}

polinomio multiplicar_polinomios(const polinomio& a, const polinomio& b) {
    polinomio r;
    for (const termino& ta : a)
        for (const termino& tb : b) {
            if ((ta.coeficiente % 2) * (tb.coeficiente % 2) == 0) continue;
            const std::int64_t e = std::int64_t{ta.exponente} + tb.exponente;
            if (e > std::numeric_limits<std::int32_t>::max() || e < std::numeric_limits<std::int32_t>::min())
                throw std::domain_error(errores::mensaje("El exponente D") + std::to_string(e) + " del producto es demasiado grande.");
            insertar_termino(r, static_cast<std::int32_t>(e));
        }
    return r;
}

std::string escribir_polinomio(const polinomio& p) {
    // The list runs from the highest exponent down; the text from the lowest up.
    std::vector<std::string> piezas;
    for (const termino& t : p) piezas.push_back(t.exponente == 0 ? "1" : "+D" + std::to_string(t.exponente));
    std::string texto;
    for (auto it = piezas.rbegin(); it != piezas.rend(); ++it) texto += *it;
    return texto;
}

std::optional<std::int32_t> leer_exponente(std::string_view texto, std::size_t& p) {
    const std::size_t n = texto.size();
    auto en = [&](std::size_t pos) { return texto[pos - 1]; };  // 1-based
    while (p <= n && en(p) != 'D' && en(p) != '1') ++p;
    if (p > n) return std::nullopt;
    if (en(p) == '1') {
        ++p;
        return 0;
    }
    const std::size_t primero = ++p;
    std::size_t largo;
    if (primero > n) largo = 0;  // "D" at the end: nothing to convert
    else if (primero + 1 > n || en(primero + 1) == '+') largo = 1;
    else if (es_digito(en(primero)) && es_digito(en(primero + 1))) {
        largo = 2;
        while (primero + largo <= n && es_digito(en(primero + largo))) ++largo;
    } else largo = 2;
    p = primero + largo;
    return conversion::texto_a_entero(texto.substr(std::min(primero - 1, n), largo));
}

std::vector<std::int32_t> exponentes_de(std::string_view texto) {
    std::vector<std::int32_t> exps;
    std::size_t p = 1;
    while (p <= texto.size()) {
        const auto e = leer_exponente(texto, p);
        if (!e) break;
        exps.push_back(*e);
    }
    return exps;
}

polinomio leer_polinomio(std::string_view texto) {
    polinomio p;
    for (std::int32_t e : exponentes_de(texto)) insertar_termino(p, e);
    return p;
}

char xor_bits(char a, char b) { return (a == '1') != (b == '1') ? '1' : '0'; }

char discrepancia(std::string_view sec, std::string_view C, std::int32_t n) {
    if (n < 0 || static_cast<std::size_t>(n) >= sec.size())
        throw std::out_of_range(errores::mensaje("El paso ") + std::to_string(n) + " está fuera de la secuencia.");
    if (C == "1") return sec[static_cast<std::size_t>(n)];
    char r = sec[static_cast<std::size_t>(n)];
    for (std::int32_t k : exponentes_de(C)) {
        if (k == 0) continue;
        const std::int64_t i = std::int64_t{n} - k;
        if (i < 0 || i >= static_cast<std::int64_t>(sec.size()))
            throw std::out_of_range(errores::mensaje("El término D") + std::to_string(k) + " sale de la secuencia en el paso " +
                                    std::to_string(n) + ".");
        r = xor_bits(r, sec[static_cast<std::size_t>(i)]);
    }
    return r;
}

std::string nueva_conexion(std::string_view C, std::string_view Cs, std::int32_t x) {
    const polinomio c = leer_polinomio(C);
    const polinomio cs = leer_polinomio(Cs);
    const polinomio dx{{x, 1}};
    return escribir_polinomio(sumar_polinomios(c, multiplicar_polinomios(cs, dx)));
}

// ---------------------------------------------------------------------------
// The algorithm
// ---------------------------------------------------------------------------

std::string Tabla::texto(std::uint32_t indice) const {
    const Bits& b = polinomios_[indice];
    std::string t;
    for (std::size_t w = 0; w < b.size(); ++w)
        for (std::uint64_t resto = b[w]; resto != 0; resto &= resto - 1) {
            const std::size_t e = w * 64 + static_cast<std::size_t>(std::countr_zero(resto));
            if (e == 0) t += '1';
            else {
                t += "+D";
                t += std::to_string(e);
            }
        }
    return t;
}

std::size_t Tabla::largo_texto(std::uint32_t indice) const {
    // "1" for the constant, "+D" and the digits of the exponent for every other term.
    std::size_t largo = 0;
    const Bits& b = polinomios_[indice];
    for (std::size_t w = 0; w < b.size(); ++w)
        for (std::uint64_t resto = b[w]; resto != 0; resto &= resto - 1) {
            std::size_t e = w * 64 + static_cast<std::size_t>(std::countr_zero(resto));
            if (e == 0) ++largo;
            else
                for (largo += 2; e != 0; e /= 10) ++largo;
        }
    return largo;
}

std::string Tabla::conexion() const { return texto(filas_.back().C); }

const Tabla::Fila* Tabla::fila_visible(int col, std::int32_t fila, bool final) const {
    if (fila < 1 || fila > filas() || col < 0 || col >= kColumnas) return nullptr;
    const Fila& f = filas_[static_cast<std::size_t>(fila - 1)];
    if (final) {
        const bool estado = col >= 3 && col <= 6;  // T(D), C(D), L, C*(D)
        if (fila >= 2 && f.delta == '0' && estado) return nullptr;
        if (fila >= 3 && f.paso == Paso::mismo_L && (col == 5 || col == 6)) return nullptr;
        if (fila == 2 && col <= 3) return nullptr;
    }
    return &f;
}

std::size_t Tabla::largo_celda(int col, std::int32_t fila, bool final) const {
    const Fila* f = fila_visible(col, fila, final);
    if (!f) return 0;
    switch (col) {
    case 3: return largo_texto(f->T);
    case 4: return largo_texto(f->C);
    case 6: return largo_texto(f->Cs);
    default: return celda(col, fila, final).size();  // a number or one character
    }
}

std::string Tabla::celda(int col, std::int32_t fila, bool final) const {
    const Fila* fv = fila_visible(col, fila, final);
    if (!fv) return {};
    const Fila& f = *fv;
    switch (col) {
    case 0: return std::to_string(f.n);
    case 1: return std::string(1, f.sn);
    case 2: return std::string(1, f.delta);
    case 3: return texto(f.T);
    case 4: return texto(f.C);
    case 5: return std::to_string(f.L);
    case 6: return texto(f.Cs);
    default: return std::to_string(f.x);
    }
}

Tabla algoritmo_massey(std::string_view sec) {
    if (sec.empty()) throw std::invalid_argument(errores::mensaje("La secuencia está vacía."));
    if (static_cast<std::int64_t>(sec.size()) > kMaxSecuencia)
        throw std::invalid_argument(errores::mensaje("La secuencia tiene ") + std::to_string(sec.size()) +
                                    " bits; el algoritmo admite como máximo " + std::to_string(kMaxSecuencia) + ".");
    comprobar_bits(sec, "La secuencia");

    // The sequence reversed, packed: bit i is s_(N-1-i). The bits of C(D) over
    // the window that starts at bit N-1-n line up with s_n, s_(n-1), ..., so
    // the discrepancy of step n is the parity of their AND.
    const auto N = static_cast<std::int64_t>(sec.size());
    std::vector<std::uint64_t> invertida(static_cast<std::size_t>((N + 63) / 64) + 1, 0);
    for (std::int64_t i = 0; i < N; ++i)
        if (sec[static_cast<std::size_t>(N - 1 - i)] == '1') poner_bit(invertida, i);

    Tabla t;
    t.filas_.reserve(static_cast<std::size_t>(N) + 1);
    t.polinomios_.push_back({1});  // the polynomial 1
    t.filas_.push_back({0, 0, 1, 0, 0, 0, sec[0], sec[0], Tabla::Paso::inicial});

    for (std::int32_t n = 0; n < N; ++n) {
        const Tabla::Fila prev = t.filas_.back();
        const Tabla::Bits& c = t.polinomios_[prev.C];
        std::uint64_t paridad = 0;
        for (std::size_t w = 0; w < c.size(); ++w)
            paridad ^= c[w] & palabra_desde(invertida, N - 1 - n + static_cast<std::int64_t>(w) * 64);
        const char delta = std::popcount(paridad) % 2 ? '1' : '0';
        Tabla::Fila f{n, prev.L, prev.x + 1, prev.T, prev.C, prev.Cs, sec[static_cast<std::size_t>(n)], delta,
                      Tabla::Paso::sin_cambio};
        if (delta != '0') {
            // C(D) + D^x C*(D)
            const Tabla::Bits& cs = t.polinomios_[prev.Cs];
            const std::size_t palabras = static_cast<std::size_t>(prev.x / 64);
            const int desplazamiento = prev.x % 64;
            Tabla::Bits nueva(std::max(c.size(), cs.size() + palabras + 1), 0);
            std::copy(c.begin(), c.end(), nueva.begin());
            for (std::size_t w = 0; w < cs.size(); ++w) {
                nueva[w + palabras] ^= cs[w] << desplazamiento;
                if (desplazamiento != 0) nueva[w + palabras + 1] ^= cs[w] >> (64 - desplazamiento);
            }
            while (nueva.size() > 1 && nueva.back() == 0) nueva.pop_back();
            f.T = prev.C;
            f.C = static_cast<std::uint32_t>(t.polinomios_.size());
            t.polinomios_.push_back(std::move(nueva));
            if (n < 2 * std::int64_t{prev.L}) {
                f.paso = Tabla::Paso::mismo_L;
            } else {
                f.paso = Tabla::Paso::cambio_L;
                f.L = n - prev.L + 1;
                f.Cs = f.T;
                f.x = 1;
            }
        }
        t.filas_.push_back(f);
    }
    return t;
}

// ---------------------------------------------------------------------------
// The continuation
// ---------------------------------------------------------------------------

std::string continuar_secuencia(std::string_view sec, std::string_view C, std::int32_t L, std::int32_t k) {
    if (L < 0 || static_cast<std::size_t>(L) > sec.size())
        throw std::invalid_argument(errores::mensaje("El registro de longitud ") + std::to_string(L) + " no cabe en la secuencia.");
    std::vector<std::int32_t> tomas;
    for (std::int32_t e : exponentes_de(C))
        if (e != 0) tomas.push_back(e);
    if (k <= 0) return {};
    comprobar_cuenta(k);
    const std::string_view estado = sec.substr(sec.size() - static_cast<std::size_t>(L));
    return bits_a_texto(extender_recurrencia(estado, tomas, std::int64_t{L} + k), L, k);
}

} // namespace P07_Massey
