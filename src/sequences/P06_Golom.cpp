// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/P06_Golom.h"

#include "platform/Conversion.h"
#include "platform/CodePage1252.h"
#include "platform/Errores.h"
#include "platform/Limites.h"
#include "platform/RealesC.h"
#include "sequences/Autocorrelador.h"
#include "sequences/BitsEmpaquetados.h"
#include "sequences/TransformadaNumerica.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// The number of all runs of a table.
std::int64_t total_rachas(const TablaRachas& tabla) {
    std::int64_t total = 0;
    for (const Rachas& r : tabla) total = sumar_cuentas(total, sumar_cuentas(r.ceros, r.unos));
    return total;
}

// G2 over the lengths with runs, in increasing order: each row's cells to
// `fila`; true when no length fails.
bool recorrer_g2(const TablaRachas& tabla, std::int64_t total, double tolerancia,
                 const std::function<void(std::vector<traza::Celda>)>& fila) {
    bool cumple = true;
    for (std::size_t i = 0; i < tabla.size(); ++i) {
        const Rachas& r = tabla[i];
        if (r.ceros == 0 && r.unos == 0) continue;
        const int k = static_cast<int>(std::min<std::size_t>(i + 1, 1 << 20));  // 2^-k is 0 long before that
        const double esperadas = std::ldexp(static_cast<double>(total), -k);    // total / 2^k
        const std::int64_t suma = r.ceros + r.unos;
        fila({traza::Celda::de_entero(static_cast<std::int64_t>(i + 1)), traza::Celda::de_entero(r.ceros),
              traza::Celda::de_entero(r.unos), traza::Celda::de_entero(suma), P06_Golom::esperadas(total, i + 1)});
        if (std::fabs(static_cast<double>(suma) - esperadas) > tolerancia || !diferencia_maxima_uno(r.ceros, r.unos))
            cumple = false;
    }
    return cumple;
}

} // namespace

traza::Celda esperadas(std::int64_t total, std::size_t k) {
    const int corte = static_cast<int>(std::min<std::size_t>(k, 1 << 20));
    std::string texto = formato_real(std::ldexp(static_cast<double>(total), -corte));
    // total / 2^k in lowest terms, then held to a denominator of 2^62 at most.
    std::int64_t numerador = total;
    while (k > 0 && numerador != 0 && numerador % 2 == 0) {
        numerador /= 2;
        --k;
    }
    if (numerador == 0) k = 0;
    constexpr std::size_t kMayor = 62;
    if (k > kMayor) {
        numerador = k - kMayor >= 63 ? 0 : numerador >> (k - kMayor);
        k = kMayor;
    }
    return traza::Celda::de_real(numerador, std::int64_t{1} << k, std::move(texto));
}

bool postulado_g2(const TablaRachas& tabla, double tolerancia, const std::function<void(const FilaRachas&)>& fila) {
    return recorrer_g2(tabla, total_rachas(tabla), tolerancia, [&fila](std::vector<traza::Celda> celdas) {
        FilaRachas f;
        for (std::size_t c = 0; c < f.size(); ++c) f[c] = std::move(celdas[c].texto);
        fila(f);
    });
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
    const auto directos = static_cast<std::size_t>(std::clamp<std::uint64_t>((std::uint64_t{1} << 32) / n, 8, 256));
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
    const std::size_t tope =
        std::min(n - 1, std::max(directos, static_cast<std::size_t>(std::min<std::uint64_t>((std::uint64_t{1} << 35) / n, SIZE_MAX))));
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
    // The whole part is written whatever the process locale; the point is
    // written here, so the text never depends on LC_NUMERIC.
    const std::string entera_texto = reales_c::entero(entera);
    const char fraccion[] = {'.', static_cast<char>('0' + milesimas / 100), static_cast<char>('0' + milesimas / 10 % 10),
                             static_cast<char>('0' + milesimas % 10)};
    return (x < 0 ? "-" : "") + entera_texto + std::string(fraccion, sizeof fraccion);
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

std::vector<std::string> cabecera() {
    return {"Longitud racha", cp1252::desde_utf8("Nº rachas de 0"), cp1252::desde_utf8("Nº rachas de 1"),
            cp1252::desde_utf8("Nº rachas total"), cp1252::desde_utf8("Proporción")};
}

traza::Traza traza_g1(std::string_view sec, std::string tolerancia) {
    traza::Traza t;
    t.entradas = {{"Sec", std::string(sec)}, {"Rango_racha", std::move(tolerancia)}};
    t.cabecera = cabecera();
    const Bits bits = contar_bits(sec);
    t.resultados.push_back({"G1", traza::Celda::de_texto(veredicto(1, diferencia_maxima_uno(bits.ceros, bits.unos)))});
    t.resultados.push_back({"Label_G1", traza::Celda::de_texto(texto_g1(bits))});
    return t;
}

void traza_g2_g3(traza::Traza& traza, const TablaRachas& rachas, double tolerancia, const ResultadoG3& g3) {
    const std::int64_t total = total_rachas(rachas);
    auto tabla = std::make_shared<TablaG2>(total, tolerancia);
    const bool g2 = recorrer_g2(rachas, total, tolerancia, [&tabla](std::vector<traza::Celda> fila) { tabla->anadir(std::move(fila)); });
    traza.tabla = std::move(tabla);
    traza.resultados.push_back({"G2", traza::Celda::de_texto(veredicto(2, g2))});
    traza.resultados.push_back({"G3", traza::Celda::de_texto(veredicto(3, g3.cumple))});
    if (!g3.cumple) traza.resultados.push_back({"Label_G3", traza::Celda::de_texto(texto_g3(g3))});
}

namespace {

// The window's checks in its order, with what they found.
struct Comprobado {
    std::string sec;
    ResultadoG3 g3;
    std::string tolerancia_texto;
    double tolerancia;
};

Comprobado comprobado(const pasos::Campos& campos) {
    Comprobado c{pasos::campo(campos, "Sec"), {}, pasos::campo(campos, "Rango_racha"), 0.0};
    if (c.sec.empty()) throw std::invalid_argument(errores::kCampoVacio);
    validar_secuencia(c.sec);
    c.g3 = postulado_g3(c.sec);
    c.tolerancia = conversion::texto_a_real(c.tolerancia_texto);
    return c;
}

} // namespace

void comprobar(const pasos::Campos& campos) { comprobado(campos); }

traza::Traza resolver(const pasos::Campos& campos) {
    Comprobado c = comprobado(campos);
    traza::Traza t = traza_g1(c.sec, std::move(c.tolerancia_texto));
    traza_g2_g3(t, contar_rachas(c.sec), c.tolerancia, c.g3);
    return t;
}

} // namespace P06_Golom
