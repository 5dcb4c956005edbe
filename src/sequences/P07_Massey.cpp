// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/P07_Massey.h"

#include "platform/Conversion.h"
#include "platform/Errores.h"
#include "platform/Limites.h"
#include "sequences/BitsEmpaquetados.h"
#include "sequences/Recurrencias.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

namespace P07_Massey {

// The window refuses a longer sequence before it gets here.
static_assert(kMaxSecuencia == limites::kMassey);

namespace {

// Plain range comparison, so the result depends on no locale and a char with a negative value is
// simply not a digit.
bool es_digito(char c) { return c >= '0' && c <= '9'; }

} // namespace

// ---------------------------------------------------------------------------
// Polynomial lists and their text form
// ---------------------------------------------------------------------------

void insertar_termino(polinomio& p, std::int32_t e) {
    // Adds D^e modulo 2 while keeping the exponents strictly decreasing. A new highest exponent
    // goes to the front without a walk, and the same branch starts an empty list.
    if (p.empty() || e > p.front().exponente) {
        p.push_front({e, 1});
        return;
    }
    // A forward list can only insert or erase after a node, so `antes` trails `it` by one place.
    auto antes = p.before_begin();
    for (auto it = p.begin(); it != p.end(); antes = it, ++it) {
        if (it->exponente == e) {
            // The term was already there and 1 + 1 = 0 modulo 2, so it disappears: adding D^1 to
            // D^3 + D^1 leaves D^3.
            p.erase_after(antes);
            return;
        }
        if (it->exponente < e) break;
    }
    // Here `antes` is the last term with an exponent above e, either because the loop met a
    // smaller one or because it ran to the end, so the order holds.
    p.insert_after(antes, {e, 1});
}

// Merges the two lists in one pass, which relies on both being in decreasing order. D^3 + D^1 plus
// D^3 + 1 gives D^1 + 1: the equal heads cancel, then the larger exponent goes first.
polinomio sumar_polinomios(const polinomio& a, const polinomio& b) {
    // Terms come in decreasing order of exponent, so each one goes at the tail.
    polinomio r;
    auto cola = r.before_begin();
    auto poner = [&](std::int32_t e, std::int32_t coeficiente) {
        // Even coefficients are dropped and odd ones stored as 1, so the result holds no zero
        // terms.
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

// Every pair of terms goes through insertar_termino, which both sorts and cancels. (D + 1)(D + 1)
// yields D^2, D, D and 1; the second D erases the first, leaving D^2 + 1.
polinomio multiplicar_polinomios(const polinomio& a, const polinomio& b) {
    polinomio r;
    for (const termino& ta : a)
        for (const termino& tb : b) {
            if ((ta.coeficiente % 2) * (tb.coeficiente % 2) == 0) continue;
            // Summed in 64 bits so that the range test sees the true exponent before it is
            // narrowed.
            const std::int64_t e = std::int64_t{ta.exponente} + tb.exponente;
            if (e > std::numeric_limits<std::int32_t>::max() || e < std::numeric_limits<std::int32_t>::min())
                throw std::domain_error(errores::mensaje("El exponente D") + std::to_string(e) + " del producto es demasiado grande.");
            insertar_termino(r, static_cast<std::int32_t>(e));
        }
    return r;
}

// Coefficients are not looked at: each term in the list is written, so the list must hold only odd
// ones, as the functions above leave it.
std::string escribir_polinomio(const polinomio& p) {
    // The list runs from the highest exponent down; the text from the lowest up.
    std::vector<std::int32_t> exponentes;
    for (const termino& t : p) exponentes.push_back(t.exponente);
    std::reverse(exponentes.begin(), exponentes.end());
    return BitsEmpaquetados::texto_polinomio(exponentes);
}

// Reads the next term from position p and leaves p just past it, so repeated calls walk the text.
// In "1+D12+D3" from p = 1 they return 0, 12 and 3, leaving p at 2, 6 and 9. Characters before a
// "D" or "1" are skipped; nullopt means that no term is left.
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
        // Two digits are certain here; the loop takes in the rest of a longer exponent.
        largo = 2;
        while (primero + largo <= n && es_digito(en(primero + largo))) ++largo;
    } else largo = 2;
    p = primero + largo;
    // With the "D" at the end of the text, primero - 1 equals n, a start that substr accepts and
    // answers with an empty text.
    return conversion::texto_a_entero(texto.substr(std::min(primero - 1, n), largo));
}

// The loop ends because each call either finds no term or moves p forward. Repeated exponents are
// kept, in the order of the text.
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

// Unlike exponentes_de, this sorts the terms and cancels repeated ones in pairs, so "D3+D3" gives
// the empty list.
polinomio leer_polinomio(std::string_view texto) {
    polinomio p;
    for (std::int32_t e : exponentes_de(texto)) insertar_termino(p, e);
    return p;
}

char xor_bits(char a, char b) { return (a == '1') != (b == '1') ? '1' : '0'; }

char discrepancia(std::string_view sec, std::string_view C, std::int32_t n) { return discrepancia(sec, C, n, {}); }

char discrepancia(std::string_view sec, std::string_view C, std::int32_t n,
                  const std::function<void(std::int32_t k, char bit, char suma)>& termino) {
    if (n < 0 || static_cast<std::size_t>(n) >= sec.size())
        throw std::out_of_range(errores::mensaje("El paso ") + std::to_string(n) + " está fuera de la secuencia.");
    // s_n stands for the term 1 of C(D), which is why exponent 0 is skipped below and a C without
    // that term gives the same result.
    char r = sec[static_cast<std::size_t>(n)];
    if (termino) termino(0, r, r);
    if (C == "1") return r;
    for (std::int32_t k : exponentes_de(C)) {
        if (k == 0) continue;
        // Term D^k reads the bit k places before s_n. The 64-bit difference cannot overflow, and
        // the test that follows catches a k reaching before the first bit.
        const std::int64_t i = std::int64_t{n} - k;
        if (i < 0 || i >= static_cast<std::int64_t>(sec.size()))
            throw std::out_of_range(errores::mensaje("El término D") + std::to_string(k) + " sale de la secuencia en el paso " +
                                    std::to_string(n) + ".");
        r = xor_bits(r, sec[static_cast<std::size_t>(i)]);
        if (termino) termino(k, sec[static_cast<std::size_t>(i)], r);
    }
    return r;
}

// Computes C(D) + D^x C*(D), the correction made when a discrepancy appears. With C = 1 + D, C* =
// 1 and x = 2 the result is 1 + D + D^2.
std::string nueva_conexion(std::string_view C, std::string_view Cs, std::int32_t x) {
    const polinomio c = leer_polinomio(C);
    const polinomio cs = leer_polinomio(Cs);
    const polinomio dx{{x, 1}};
    return escribir_polinomio(sumar_polinomios(c, multiplicar_polinomios(cs, dx)));
}

// ---------------------------------------------------------------------------
// The algorithm
// ---------------------------------------------------------------------------

void comprobar_secuencia(std::string_view sec) {
    // algoritmo_massey reads sec[0] right after this check, so an empty sequence must stop here.
    if (sec.empty()) throw std::invalid_argument(errores::mensaje("La secuencia está vacía."));
    if (static_cast<std::int64_t>(sec.size()) > kMaxSecuencia)
        throw std::invalid_argument(limites::mensaje("La secuencia", static_cast<std::int64_t>(sec.size()), limites::Unidad::bits,
                                                     kMaxSecuencia));
    BitsEmpaquetados::comprobar_bits(sec, "La secuencia");
}

Tabla algoritmo_massey(std::string_view sec) {
    comprobar_secuencia(sec);

    // The sequence reversed, packed: bit i is s_(N-1-i). The bits of C(D) over
    // the window that starts at bit N-1-n line up with s_n, s_(n-1), ..., so
    // the discrepancy of step n is the parity of their AND.
    const auto N = static_cast<std::int64_t>(sec.size());
    const BitsEmpaquetados::Palabras invertida = BitsEmpaquetados::empaquetar(sec, BitsEmpaquetados::Orden::invertido);

    using TablaMassey::Paso;
    Tabla t(sec[0]);
    t.reservar(static_cast<std::size_t>(N) + 1);
    for (std::int32_t n = 0; n < N; ++n) {
        // The discrepancy uses the C(D) left by the previous step, so it comes before this step's
        // row is added. With N = 4 and n = 1 the window starts at bit 2, which is s_1, and bit 3
        // is s_0.
        const char delta = BitsEmpaquetados::paridad(t.conexion_actual(), invertida, N - 1 - n) ? '1' : '0';
        const char sn = sec[static_cast<std::size_t>(n)];
        const std::int32_t L = t.L_actual(), x = t.x_actual();
        // No discrepancy leaves C(D) and L alone, but x still grows, since it is the power of D
        // that will multiply C*(D) at the next correction.
        if (delta == '0') t.anadir(sn, delta, Paso::sin_cambio, L, x + 1);
        else if (n < 2 * std::int64_t{L}) t.anadir(sn, delta, Paso::mismo_L, L, x + 1);
        else t.anadir(sn, delta, Paso::cambio_L, n - L + 1, 1);  // C*(D) becomes the C(D) before the change
    }
    return t;
}

// ---------------------------------------------------------------------------
// The continuation
// ---------------------------------------------------------------------------

std::string continuar_secuencia(std::string_view sec, std::string_view C, std::int32_t L, std::int32_t k) {
    // The last L bits of the sequence become the register's starting state, so L can be at most
    // its length.
    if (L < 0 || static_cast<std::size_t>(L) > sec.size())
        throw std::invalid_argument(errores::mensaje("El registro de longitud ") + std::to_string(L) + " no cabe en la secuencia.");
    std::vector<std::int32_t> tomas;
    // Exponent 0 is the bit being produced; the others are the distances back to the bits that are
    // added to form it.
    for (std::int32_t e : exponentes_de(C))
        if (e != 0) tomas.push_back(e);
    // Tested after C has been read, so a C that does not convert throws even when no bits are
    // asked for.
    if (k <= 0) return {};
    Recurrencias::comprobar_cuenta(k);
    const std::string_view estado = sec.substr(sec.size() - static_cast<std::size_t>(L));
    // The extension begins with the L bits of the state, which are left out of the text: with L =
    // 3 and k = 5, eight bits are made and the five from index 3 on are returned.
    return BitsEmpaquetados::bits_a_texto(Recurrencias::extender_recurrencia(estado, tomas, std::int64_t{L} + k), L, k);
}

// ---------------------------------------------------------------------------
// "Calcular" as a trace
// ---------------------------------------------------------------------------

namespace {

std::vector<std::int64_t> exponentes(const BitsEmpaquetados::Palabras& p) {
    std::vector<std::int64_t> e;
    // `resto &= resto - 1` clears the lowest set bit, so the loop runs once per term and the
    // exponents come out increasing. Bit 2 of word 1 is exponent 66.
    for (std::size_t w = 0; w < p.size(); ++w)
        for (std::uint64_t resto = p[w]; resto != 0; resto &= resto - 1)
            e.push_back(static_cast<std::int64_t>(w * 64 + static_cast<std::size_t>(std::countr_zero(resto))));
    return e;
}

} // namespace

std::string TablaTraza::texto(std::size_t fila, int col) const { return tabla_->celda(col, fila_de(fila), final_); }

std::size_t TablaTraza::largo(std::size_t fila, int col) const { return tabla_->largo_celda(col, fila_de(fila), final_); }

traza::Celda TablaTraza::celda(std::size_t fila, int col) const {
    std::string t = texto(fila, col);
    if (t.empty()) return traza::Celda::nada();  // a blanked cell, or one outside the table
    const std::int32_t f = fila_de(fila);
    switch (col) {
    // Table rows 1 and 2 both carry the number 0, and later ones f - 2, so row 5 carries 3.
    case 0: return traza::Celda::de_entero(f == 1 ? 0 : f - 2, std::move(t));
    case 1:
    case 2: return traza::Celda::de_bits(std::move(t));
    case 5: return traza::Celda::de_entero(tabla_->L(f), std::move(t));
    case 7: return traza::Celda::de_entero(tabla_->x(f), std::move(t));
    // Columns 3, 4 and 6, the polynomials. The case numbers follow the order of cabecera(), so the
    // two must change together.
    default: return traza::Celda::de_polinomio(exponentes(tabla_->polinomio(col, f)), std::move(t));
    }
}

std::vector<std::string> cabecera() { return {"n", "Sn", "Delta", "T(D)", "C(D)", "L", "C*(D)", "x"}; }

traza::Traza traza_calculo(std::string_view sec, std::string num, std::shared_ptr<const Tabla> tabla,
                           std::optional<std::string> continuacion) {
    traza::Traza t;
    t.entradas = {{"Sec", std::string(sec)}, {"Num", std::move(num)}};
    t.cabecera = cabecera();
    const BitsEmpaquetados::Palabras& C = tabla->conexion_actual();
    const std::string texto_C = BitsEmpaquetados::texto_polinomio(C);
    t.resultados.push_back({"Val_N", traza::Celda::de_entero(static_cast<std::int64_t>(sec.size()), "N = " + std::to_string(sec.size()))});
    t.resultados.push_back({"LFSR", traza::Celda::de_polinomio(exponentes(C), "CD(D) ->  " + texto_C)});
    // Whether a continuation was given also decides how the table's cells are shown: TablaTraza
    // passes this flag with each cell it asks for.
    const bool final = continuacion.has_value();
    if (continuacion) t.resultados.push_back({"SecCD", traza::Celda::de_bits(std::move(*continuacion))});
    t.tabla = std::make_shared<const TablaTraza>(std::move(tabla), final);
    return t;
}

// Makes the checks on the fields without running the algorithm, in the order in which resolver
// meets them.
void comprobar(const pasos::Campos& campos) {
    const std::string sec = pasos::campo(campos, "Sec");
    if (sec.empty()) throw std::invalid_argument(errores::kCampoVacio);
    comprobar_secuencia(sec);
    const std::string num = pasos::campo(campos, "Num");
    // An empty Num asks for as many bits as the sequence has. Zero or a negative count passes,
    // because continuar_secuencia answers it with an empty text.
    const std::int64_t k = num.empty() ? static_cast<std::int64_t>(sec.size()) : conversion::texto_a_entero(num);
    if (k > 0) Recurrencias::comprobar_cuenta(k);
}

traza::Traza resolver(const pasos::Campos& campos) {
    const std::string sec = pasos::campo(campos, "Sec");
    if (sec.empty()) throw std::invalid_argument(errores::kCampoVacio);
    auto tabla = std::make_shared<const Tabla>(algoritmo_massey(sec));
    std::string num = pasos::campo(campos, "Num");
    // The default is written back as text so that the trace lists the count really used among its
    // inputs.
    if (num.empty()) num = std::to_string(sec.size());
    const std::int32_t k = conversion::texto_a_entero(num);
    // Must come before the return, which moves `tabla` away.
    std::string continuacion = continuar_secuencia(sec, tabla->conexion(), tabla->complejidad(), k);
    return traza_calculo(sec, std::move(num), std::move(tabla), std::move(continuacion));
}

} // namespace P07_Massey
