// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RealesC.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// libstdc++ (GCC 11 on) has the floating-point routines, also where it does
// not announce them (its Windows build); libc++ announces them when it has.
#if defined(__GLIBCXX__) || defined(__cpp_lib_to_chars)
#define PRACTICAS_REALES_DE_BIBLIOTECA 1
#endif

namespace reales_c {
namespace {

bool es_digito(char c) { return c >= '0' && c <= '9'; }

bool empieza_por(const char* p, const char* fin, const char* palabra) {
    for (; *palabra; ++p, ++palabra)
        if (p == fin || std::tolower(static_cast<unsigned char>(*p)) != *palabra) return false;
    return true;
}

// The end of the C form's longest prefix at p, or p when there is none.
const char* fin_de_forma(const char* p, const char* fin) {
    const char* q = p;
    if (q != fin && *q == '-') ++q;
    if (empieza_por(q, fin, "infinity")) return q + 8;
    if (empieza_por(q, fin, "inf") || empieza_por(q, fin, "nan")) return q + 3;
    std::size_t digitos = 0;
    while (q != fin && es_digito(*q)) ++q, ++digitos;
    if (q != fin && *q == '.') {
        ++q;
        while (q != fin && es_digito(*q)) ++q, ++digitos;
    }
    if (digitos == 0) return p;
    if (q != fin && (*q == 'e' || *q == 'E')) {
        const char* e = q + 1;
        if (e != fin && (*e == '+' || *e == '-')) ++e;
        if (e != fin && es_digito(*e)) {
            while (e != fin && es_digito(*e)) ++e;
            q = e;
        }
    }
    return q;
}

} // namespace

Lectura leer_propio(const char* inicio, const char* fin, double& valor) {
    const char* final_forma = fin_de_forma(inicio, fin);
    if (final_forma == inicio) return {inicio, std::errc::invalid_argument};
    // strtod reads the locale's decimal point: the C form's point becomes it.
    const char* punto = std::localeconv()->decimal_point;
    std::string texto;
    for (const char* p = inicio; p != final_forma; ++p)
        if (*p == '.') texto += punto; else texto += *p;
    errno = 0;
    char* leido = nullptr;
    const double v = std::strtod(texto.c_str(), &leido);
    if (leido != texto.c_str() + texto.size()) return {inicio, std::errc::invalid_argument};
    // strtod flags with ERANGE both a result that overflows and one that
    // underflows; std::from_chars refuses only the infinite result and the
    // zero one (from a non-zero text) and keeps a subnormal value.
    if (errno == ERANGE && (std::isinf(v) || v == 0)) return {final_forma, std::errc::result_out_of_range};
    valor = v;
    return {final_forma, std::errc{}};
}

std::string entero_propio(double valor) {
    // "%.0f" writes every digit of the value and no decimal point, so the
    // locale does not enter; 310 digits hold the largest double.
    char texto[400];
    const int n = std::snprintf(texto, sizeof texto, "%.0f", valor);
    return std::string(texto, n > 0 ? static_cast<std::size_t>(n) : 0);
}

#if defined(PRACTICAS_REALES_DE_BIBLIOTECA)
Lectura leer(const char* inicio, const char* fin, double& valor) {
    const auto [final_lectura, error] = std::from_chars(inicio, fin, valor);
    return {final_lectura, error};
}

std::string entero(double valor) {
    char texto[400];
    const auto final_escrito = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed, 0).ptr;
    return std::string(texto, final_escrito);
}
#else
Lectura leer(const char* inicio, const char* fin, double& valor) { return leer_propio(inicio, fin, valor); }
std::string entero(double valor) { return entero_propio(valor); }
#endif

} // namespace reales_c
