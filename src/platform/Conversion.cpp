// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Conversion.h"

#include "platform/CodePage1252.h"
#include "platform/RealesC.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace conversion {
namespace {

// Longest text quoted whole in a conversion message; a longer one (a pasted
// sequence, say) is quoted by its beginning, so the message stays readable.
constexpr std::size_t kCitaMaxima = 40;

[[noreturn]] void fallo(std::string_view texto, const char* tipo) {
    const std::string cita = texto.size() <= kCitaMaxima
                                 ? cp1252::a_utf8(texto)
                                 : cp1252::a_utf8(texto.substr(0, kCitaMaxima)) + "…";
    throw std::invalid_argument("'" + cita + "' no es un valor " + tipo + " válido.");
}

bool es_digito(char c) { return c >= '0' && c <= '9'; }

int valor_hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Whether a real text in C form (digits, optional ".", optional "e" and a
// signed exponent) that does not fit a double is too small rather than too
// large: its decimal order, the position of its first non-zero digit
// relative to the point plus the exponent, is negative.
bool demasiado_pequeno(std::string_view c) {
    const std::size_t e = c.find('e');
    const std::string_view mantisa = c.substr(0, e);
    const std::size_t punto = std::min(mantisa.find('.'), mantisa.size());
    const std::size_t primera = mantisa.find_first_of("123456789");
    if (primera == std::string_view::npos) return true;  // zero
    std::int64_t orden = primera < punto ? static_cast<std::int64_t>(punto - primera)
                                         : -static_cast<std::int64_t>(primera - punto) + 1;
    if (e != std::string_view::npos) {
        std::size_t i = e + 1;
        const bool negativo = i < c.size() && c[i] == '-';
        if (i < c.size() && (c[i] == '-' || c[i] == '+')) ++i;
        std::int64_t exponente = 0;
        for (; i < c.size(); ++i) exponente = std::min<std::int64_t>(exponente * 10 + (c[i] - '0'), 1'000'000'000);
        orden += negativo ? -exponente : exponente;
    }
    return orden <= 0;
}

} // namespace

std::int32_t texto_a_entero(std::string_view texto) {
    std::size_t i = 0;
    while (i < texto.size() && texto[i] == ' ') ++i;
    const std::string_view resto = texto.substr(i);

    std::size_t prefijo = 0;
    if (resto.starts_with("0x") || resto.starts_with("0X")) prefijo = 2;
    else if (!resto.empty() && (resto[0] == '$' || resto[0] == 'x' || resto[0] == 'X')) prefijo = 1;

    if (prefijo > 0) {
        const std::string_view digitos = resto.substr(prefijo);
        if (digitos.empty()) fallo(texto, "entero");
        std::uint64_t valor = 0;
        for (char c : digitos) {
            const int d = valor_hex(c);
            if (d < 0) fallo(texto, "entero");
            valor = valor * 16 + static_cast<std::uint64_t>(d);
            if (valor > 0xFFFFFFFFull) fallo(texto, "entero");
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(valor));
    }

    std::size_t j = 0;
    bool negativo = false;
    if (j < resto.size() && (resto[j] == '+' || resto[j] == '-')) {
        negativo = resto[j] == '-';
        ++j;
    }
    if (j == resto.size()) fallo(texto, "entero");
    std::int64_t valor = 0;
    for (; j < resto.size(); ++j) {
        if (!es_digito(resto[j])) fallo(texto, "entero");
        valor = valor * 10 + (resto[j] - '0');
        if (valor > 2147483648LL) fallo(texto, "entero");
    }
    if (negativo) valor = -valor;
    if (valor > 2147483647LL) fallo(texto, "entero");
    return static_cast<std::int32_t>(valor);
}

std::string entero_a_texto(std::int64_t valor) { return std::to_string(valor); }

double texto_a_real(std::string_view texto) {
    std::size_t i = 0;
    const std::size_t n = texto.size();
    while (i < n && texto[i] == ' ') ++i;
    std::string limpio;
    if (i < n && (texto[i] == '+' || texto[i] == '-')) limpio += texto[i++];
    std::size_t digitos = 0;
    while (i < n && es_digito(texto[i])) { limpio += texto[i++]; ++digitos; }
    if (i < n && (texto[i] == ',' || texto[i] == '.')) {
        limpio += '.';
        ++i;
        while (i < n && es_digito(texto[i])) { limpio += texto[i++]; ++digitos; }
    }
    if (digitos == 0) fallo(texto, "real");
    if (i < n && (texto[i] == 'e' || texto[i] == 'E')) {
        limpio += 'e';
        ++i;
        if (i < n && (texto[i] == '+' || texto[i] == '-')) limpio += texto[i++];
        std::size_t exp_digitos = 0;
        while (i < n && es_digito(texto[i])) { limpio += texto[i++]; ++exp_digitos; }
        if (exp_digitos == 0) fallo(texto, "real");
    }
    while (i < n && texto[i] == ' ') ++i;
    if (i != n) fallo(texto, "real");
    // The C form is read whatever the process locale (strtod alone would
    // follow LC_NUMERIC, which Qt sets from the environment: under a Spanish
    // locale "1.5" would stop at the point). It takes no "+" sign.
    const char* inicio = limpio.data();
    if (*inicio == '+') ++inicio;
    double valor = 0;
    const auto [fin, error] = reales_c::leer(inicio, limpio.data() + limpio.size(), valor);
    if (fin != limpio.data() + limpio.size()) fallo(texto, "real");
    if (error == std::errc::result_out_of_range) {
        // Too large is refused; too small to represent is zero, as strtod
        // gives it.
        if (!demasiado_pequeno(limpio)) fallo(texto, "real");
        valor = limpio[0] == '-' ? -0.0 : 0.0;
    } else if (error != std::errc{} || !std::isfinite(valor)) {
        fallo(texto, "real");
    }
    return valor;
}

} // namespace conversion
