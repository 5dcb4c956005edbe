#include "sequences/P07_Massey.h"

#include "platform/Conversion.h"
#include "platform/Errores.h"
#include "platform/Limites.h"
#include "sequences/Unit_Secuencias.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace P07_Massey {

// The window refuses a longer sequence before it gets here.
static_assert(kMaxSecuencia == limites::kMassey);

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

namespace {

// C(D) + D^x C*(D), in place.
void sumar_desplazado(std::vector<std::uint64_t>& C, const std::vector<std::uint64_t>& Cs, std::int32_t x) {
    const auto palabras = static_cast<std::size_t>(x / 64);
    const int desplazamiento = x % 64;
    if (C.size() < Cs.size() + palabras + 1) C.resize(Cs.size() + palabras + 1, 0);
    for (std::size_t w = 0; w < Cs.size(); ++w) {
        C[w + palabras] ^= Cs[w] << desplazamiento;
        if (desplazamiento != 0) C[w + palabras + 1] ^= Cs[w] >> (64 - desplazamiento);
    }
    while (C.size() > 1 && C.back() == 0) C.pop_back();
}

// The text form of a polynomial held as bits: "1" for the constant, "+D" and
// the exponent for every other term, in increasing order.
std::size_t cifras(std::size_t e) {
    std::size_t n = 1;
    for (; e >= 10; e /= 10) ++n;
    return n;
}

std::size_t largo_texto(const std::vector<std::uint64_t>& b) {
    // Within a word whose 64 exponents all have the same number of digits,
    // every term is as long as the next: the word's terms are counted at once.
    std::size_t largo = 0;
    for (std::size_t w = 0; w < b.size(); ++w) {
        if (b[w] == 0) continue;
        const std::size_t primero = w * 64, ultimo = primero + 63;
        if (primero != 0 && cifras(primero) == cifras(ultimo)) {
            largo += static_cast<std::size_t>(std::popcount(b[w])) * (2 + cifras(primero));
            continue;
        }
        for (std::uint64_t resto = b[w]; resto != 0; resto &= resto - 1) {
            const std::size_t e = primero + static_cast<std::size_t>(std::countr_zero(resto));
            largo += e == 0 ? 1 : 2 + cifras(e);
        }
    }
    return largo;
}

// "+D" and the exponent of every term the step table can hold, eight bytes a
// term (the longest, "+D100000", fills them), so that writing a term is one
// copy of eight bytes.
struct TextosTerminos {
    static constexpr std::size_t kMaximo = kMaxSecuencia;
    std::vector<std::array<char, 8>> texto;
    std::vector<std::uint8_t> largo;
    TextosTerminos() : texto(kMaximo + 1), largo(kMaximo + 1) {
        texto[0] = {'1'};
        largo[0] = 1;
        for (std::size_t e = 1; e <= kMaximo; ++e) {
            std::array<char, 8>& t = texto[e];
            t = {'+', 'D'};
            largo[e] = static_cast<std::uint8_t>(std::to_chars(t.data() + 2, t.data() + t.size(), e).ptr - t.data());
        }
    }
};

std::string texto_de(const std::vector<std::uint64_t>& b) {
    static const TextosTerminos terminos;
    const std::size_t largo = largo_texto(b);
    std::string t(largo + 8, '\0');  // room for the last term's whole eight bytes
    char* p = t.data();
    for (std::size_t w = 0; w < b.size(); ++w)
        for (std::uint64_t resto = b[w]; resto != 0; resto &= resto - 1) {
            const std::size_t e = w * 64 + static_cast<std::size_t>(std::countr_zero(resto));
            if (e <= TextosTerminos::kMaximo) {
                std::memcpy(p, terminos.texto[e].data(), 8);
                p += terminos.largo[e];
            } else {  // beyond any table the algorithm builds
                *p++ = '+';
                *p++ = 'D';
                p = std::to_chars(p, t.data() + t.size(), e).ptr;
            }
        }
    t.resize(largo);
    return t;
}

} // namespace

const Tabla::Estado& Tabla::estado(std::int32_t fila) const {
    if (fila == fila_actual_) return actual_;
    const std::int32_t base = 1 + (fila - 1) / K * K;
    // Onwards from the state last worked out when it lies between the copy
    // and the row, otherwise from the copy.
    if (fila_actual_ < base || fila_actual_ > fila) {
        actual_ = copias_[static_cast<std::size_t>((fila - 1) / K)];
        fila_actual_ = base;
    }
    Bits anterior;
    for (std::int32_t r = fila_actual_ + 1; r <= fila; ++r) {
        const Fila& f = filas_[static_cast<std::size_t>(r - 1)];
        const std::int32_t x = filas_[static_cast<std::size_t>(r - 2)].x;
        if (f.paso == Paso::mismo_L) {
            sumar_desplazado(actual_.C, actual_.Cs, x);
        } else if (f.paso == Paso::cambio_L) {
            anterior = actual_.C;
            sumar_desplazado(actual_.C, actual_.Cs, x);
            std::swap(actual_.Cs, anterior);
        }
    }
    fila_actual_ = fila;
    return actual_;
}

const Tabla::Bits& Tabla::polinomio_de(int col, std::int32_t fila) const {
    if (col == 4) return estado(fila).C;
    if (col == 6) return estado(fila).Cs;
    // T(D) is C(D) as it stood before the last change up to this row.
    const std::int32_t cambio = filas_[static_cast<std::size_t>(fila - 1)].cambio;
    if (cambio == 0) {
        uno_.assign(1, 1);
        return uno_;
    }
    return estado(cambio - 1).C;
}

std::string Tabla::conexion() const { return texto_de(estado(filas()).C); }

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
    if (!fila_visible(col, fila, final)) return 0;
    if (col == 3 || col == 4 || col == 6) return largo_texto(polinomio_de(col, fila));
    return celda(col, fila, final).size();  // a number or one character
}

std::string Tabla::celda(int col, std::int32_t fila, bool final) const {
    const Fila* fv = fila_visible(col, fila, final);
    if (!fv) return {};
    const Fila& f = *fv;
    switch (col) {
    case 0: return std::to_string(fila == 1 ? 0 : fila - 2);
    case 1: return std::string(1, f.sn);
    case 2: return std::string(1, f.delta);
    case 5: return std::to_string(f.L);
    case 7: return std::to_string(f.x);
    default: return texto_de(polinomio_de(col, fila));
    }
}

Tabla algoritmo_massey(std::string_view sec) {
    if (sec.empty()) throw std::invalid_argument(errores::mensaje("La secuencia está vacía."));
    if (static_cast<std::int64_t>(sec.size()) > kMaxSecuencia)
        throw std::invalid_argument(limites::mensaje("La secuencia", static_cast<std::int64_t>(sec.size()), limites::Unidad::bits,
                                                     kMaxSecuencia));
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
    Tabla::Estado e{{1}, {1}};  // C(D) = C*(D) = 1
    Tabla::Bits anterior;
    t.filas_.push_back({0, 1, 0, sec[0], sec[0], Tabla::Paso::inicial});
    t.copias_.push_back(e);

    for (std::int32_t n = 0; n < N; ++n) {
        const Tabla::Fila prev = t.filas_.back();
        std::uint64_t paridad = 0;
        for (std::size_t w = 0; w < e.C.size(); ++w)
            paridad ^= e.C[w] & palabra_desde(invertida, N - 1 - n + static_cast<std::int64_t>(w) * 64);
        const char delta = std::popcount(paridad) % 2 ? '1' : '0';
        const std::int32_t fila = n + 2;
        Tabla::Fila f{prev.L, prev.x + 1, prev.cambio, sec[static_cast<std::size_t>(n)], delta, Tabla::Paso::sin_cambio};
        if (delta != '0') {
            f.cambio = fila;
            if (n < 2 * std::int64_t{prev.L}) {
                f.paso = Tabla::Paso::mismo_L;
                sumar_desplazado(e.C, e.Cs, prev.x);
            } else {
                // C*(D) becomes the C(D) before the change.
                f.paso = Tabla::Paso::cambio_L;
                f.L = n - prev.L + 1;
                f.x = 1;
                anterior = e.C;
                sumar_desplazado(e.C, e.Cs, prev.x);
                std::swap(e.Cs, anterior);
            }
        }
        t.filas_.push_back(f);
        if ((fila - 1) % Tabla::K == 0) t.copias_.push_back(e);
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
