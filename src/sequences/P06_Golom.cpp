// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/P06_Golom.h"

#include "platform/Errores.h"
#include "platform/Limites.h"
#include "sequences/Autocorrelador.h"
#include "sequences/BitsEmpaquetados.h"
#include "sequences/TransformadaNumerica.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <stdexcept>

namespace P06_Golom {

// The window takes no longer sequence: every one it takes is compared at once.
static_assert(kMaxTransformada == limites::kGolomb);

namespace {

constexpr const char* kNumero = "N\xFA" "mero";  // "Número" in Windows-1252

} // namespace

void validar_secuencia(std::string_view s) { BitsEmpaquetados::comprobar_bits(s, "La secuencia"); }

Bits contar_bits(std::string_view s) {
    std::int64_t ceros = 0;
    for (const char c : s) ceros += c == '0';
    return {ceros, static_cast<std::int64_t>(s.size()) - ceros};
}

bool diferencia_maxima_uno(std::int64_t a, std::int64_t b) {
    // The distance formed without overflow: it fits an unsigned 64-bit value.
    const auto ua = static_cast<std::uint64_t>(a);
    const auto ub = static_cast<std::uint64_t>(b);
    return (a >= b ? ua - ub : ub - ua) <= 1;
}

std::string rotar_secuencia(std::string_view s, std::size_t n) {
    if (s.empty()) return {};
    n %= s.size();
    std::string r(s.substr(n));
    r += s.substr(0, n);
    return r;
}

TablaRachas contar_rachas(std::string_view s) { return contar_rachas(s, {}); }

TablaRachas contar_rachas(std::string_view s, const std::function<void(const Racha&)>& racha) {
    TablaRachas tabla(kLongitudesTabla);
    const std::size_t n = s.size();
    if (n == 0) return tabla;
    // Each rotation by one place moves S[1] to the end, so S[N] stays what it
    // was and the rotations stop at the first character that differs from it.
    const std::size_t tope = n > 2 ? n - 2 : 0;
    std::size_t giro = 0;
    while (giro < tope && s[giro] == s[n - 1]) ++giro;

    auto caracter = [&](std::size_t i) { return s[giro + i < n ? giro + i : giro + i - n]; };
    std::size_t inicio = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        if (i < n && caracter(i) == caracter(inicio)) continue;
        const std::size_t longitud = i - inicio;
        if (longitud > tabla.size()) tabla.resize(longitud);
        if (caracter(inicio) == '0') ++tabla[longitud - 1].ceros;
        else if (caracter(inicio) == '1') ++tabla[longitud - 1].unos;
        if (racha) racha({(giro + inicio) % n + 1, caracter(inicio), longitud});
        inicio = i;
    }
    return tabla;
}

namespace {

// a + b for run counts: refused when a count is negative or the sum leaves
// 64 bits (a table counted from a sequence never comes near either).
std::int64_t sumar_cuentas(std::int64_t a, std::int64_t b) {
    std::int64_t suma = 0;
    if (a < 0 || b < 0 || __builtin_add_overflow(a, b, &suma))
        throw std::invalid_argument(errores::mensaje("La tabla de rachas tiene cuentas negativas o demasiado grandes."));
    return suma;
}

} // namespace

bool postulado_g2(const TablaRachas& tabla, double tolerancia, const std::function<void(const FilaRachas&)>& fila) {
    std::int64_t total = 0;
    for (const Rachas& r : tabla) total = sumar_cuentas(total, sumar_cuentas(r.ceros, r.unos));
    bool cumple = true;
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        const Rachas& r = tabla[i];
        if (r.ceros == 0 && r.unos == 0) continue;
        const int k = static_cast<int>(std::min<std::size_t>(i + 1, 1 << 20));  // 2^-k is 0 long before that
        const double esperadas = std::ldexp(static_cast<double>(total), -k);    // total / 2^k
        const std::int64_t suma = r.ceros + r.unos;
        fila({std::to_string(i + 1), std::to_string(r.ceros), std::to_string(r.unos), std::to_string(suma),
              formato_real(esperadas)});
        if (std::fabs(static_cast<double>(suma) - esperadas) > tolerancia || !diferencia_maxima_uno(r.ceros, r.unos))
            cumple = false;
    }
    return cumple;
}

ResultadoG2 postulado_g2(const TablaRachas& tabla, double tolerancia) {
    ResultadoG2 r{};
    r.cumple = postulado_g2(tabla, tolerancia, [&r](const FilaRachas& f) { r.filas.push_back(f); });
    return r;
}

double autocorrelacion(std::string_view s, std::size_t k) {
    if (s.empty()) throw std::invalid_argument(errores::mensaje("La secuencia está vacía."));
    return Autocorrelador(s).ac(k % s.size());
}

std::vector<double> autocorrelaciones(std::string_view s) {
    validar_secuencia(s);
    const std::size_t n = s.size();
    std::vector<double> ac(n);
    if (n == 0) return ac;
    if (n <= kMaxTransformada) {
        const std::vector<std::uint32_t> c = TransformadaNumerica::correlacion_ciclica(s);
        for (std::size_t k = 0; k < n; ++k) ac[k] = static_cast<double>(static_cast<std::int32_t>(c[k])) / static_cast<double>(n);
    } else {
        const Autocorrelador directo(s);
        for (std::size_t k = 0; k < n; ++k) ac[k] = directo.ac(k);
    }
    return ac;
}

ResultadoG3 postulado_g3(std::string_view s) { return postulado_g3(s, {}); }

ResultadoG3 postulado_g3(std::string_view s, const std::function<void(std::size_t k, std::int64_t acuerdos)>& paso) {
    const std::size_t n = s.size();
    const Autocorrelador directo(s);
    if (n < 3) return {true, 0, 0.0, 0.0};
    auto resultado = [n](std::size_t k, std::int64_t anterior, std::int64_t actual) {
        return ResultadoG3{false, k, static_cast<double>(anterior) / static_cast<double>(n),
                           static_cast<double>(actual) / static_cast<double>(n)};
    };
    // Most sequences show two different shifts at once, and each shift costs
    // N / 64 words: a few hundred are compared one by one (fewer for very long
    // sequences, about 2^32 bits of work in all). If they agree, the sequence
    // may well hold G3, and all the shifts left are found together by the
    // transform.
    const std::size_t directos = std::clamp<std::size_t>((std::size_t{1} << 32) / n, 8, 256);
    std::int64_t anterior = directo.acuerdos(1);
    if (paso) paso(1, anterior);
    std::size_t k = 2;
    for (; k < n && k <= directos; ++k) {
        const std::int64_t actual = directo.acuerdos(k);
        if (paso) paso(k, actual);
        if (actual != anterior) return resultado(k, anterior, actual);
        anterior = actual;
    }
    // A sequence of one bit repeated agrees with itself at every shift.
    if (k == n || directo.constante()) return {true, 0, 0.0, 0.0};
    if (n <= kMaxTransformada) {
        const std::vector<std::uint32_t> todos = TransformadaNumerica::correlacion_ciclica(s);
        for (; k < n; ++k) {
            const std::int64_t actual = static_cast<std::int32_t>(todos[k]);
            if (paso) paso(k, actual);
            if (actual != anterior) return resultado(k, anterior, actual);
            anterior = actual;
        }
        return {true, 0, 0.0, 0.0};
    }
    // Too long for the transform: more shifts one by one, up to about 2^35
    // bits of work (some 2,000 shifts at 2^24 bits), then left unjudged.
    const std::size_t tope = std::min(n - 1, std::max(directos, (std::size_t{1} << 35) / n));
    for (; k <= tope; ++k) {
        const std::int64_t actual = directo.acuerdos(k);
        if (paso) paso(k, actual);
        if (actual != anterior) return resultado(k, anterior, actual);
        anterior = actual;
    }
    if (k == n) return {true, 0, 0.0, 0.0};
    throw std::domain_error(errores::mensaje("La secuencia tiene ") + std::to_string(n) + " bits y sus " + std::to_string(tope) +
                            " primeros desplazamientos dan la misma autocorrelación; el postulado G3 se comprueba en "
                            "todos los desplazamientos solo hasta " +
                            std::to_string(kMaxTransformada) + " bits.");
}

std::string formato_real(double x) {
    const double a = std::fabs(x);
    const double entera = std::floor(a);
    const int milesimas = std::isfinite(a) ? std::min(999, static_cast<int>(std::floor((a - entera) * 1000.0))) : 0;
    // to_chars writes the C form whatever the process locale; the point is
    // written here, so the text never depends on LC_NUMERIC.
    char entera_texto[400];
    const auto fin = std::to_chars(entera_texto, entera_texto + sizeof entera_texto, entera, std::chars_format::fixed, 0).ptr;
    const char fraccion[] = {'.', static_cast<char>('0' + milesimas / 100), static_cast<char>('0' + milesimas / 10 % 10),
                             static_cast<char>('0' + milesimas % 10)};
    return (x < 0 ? "-" : "") + std::string(entera_texto, fin) + std::string(fraccion, sizeof fraccion);
}

std::string texto_g1(const Bits& bits) {
    return std::string(kNumero) + " de ceros : " + std::to_string(bits.ceros) + "      " + kNumero +
           " de unos : " + std::to_string(bits.unos);
}

std::string texto_g3(const ResultadoG3& g3) {
    return "AC(" + std::to_string(g3.k - 1) + ") = " + formato_real(g3.ac_anterior) + "    AC(" + std::to_string(g3.k) +
           ") =" + formato_real(g3.ac);
}

std::string veredicto(int postulado, bool cumple) {
    return std::string(cumple ? "Se cumple" : "No se cumple") + " el postulado G" + std::to_string(postulado) + ".";
}

} // namespace P06_Golom
