#include "sequences/P06_Golom.h"

#include "platform/CodePage1252.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace P06_Golom {
namespace {

constexpr const char* kNumero = "N\xFA" "mero";  // "Número" in Windows-1252

// The positions where the n-bit sequence `s` (whole words, the bits past n
// cleared) and the words read from bit k of `doble` (S twice over) differ.
// Built twice, with and without the processor's population-count
// instruction; the loader picks the one the machine has.
__attribute__((target_clones("popcnt", "default"))) std::uint64_t
contar_diferencias(const std::uint64_t* s, std::size_t palabras, const std::uint64_t* doble, std::size_t k,
                   std::uint64_t mascara_final) {
    const std::uint64_t* d = doble + k / 64;
    const unsigned b = k % 64;
    const std::size_t ultima = palabras - 1;
    std::uint64_t cuenta = 0;
    if (b == 0) {
        for (std::size_t j = 0; j < ultima; ++j) cuenta += std::popcount(s[j] ^ d[j]);
        cuenta += std::popcount((s[ultima] ^ d[ultima]) & mascara_final);
    } else {
        const unsigned c = 64 - b;
        for (std::size_t j = 0; j < ultima; ++j) cuenta += std::popcount(s[j] ^ ((d[j] >> b) | (d[j + 1] << c)));
        cuenta += std::popcount((s[ultima] ^ ((d[ultima] >> b) | (d[ultima + 1] << c))) & mascara_final);
    }
    return cuenta;
}

// The sequence packed 64 bits to a word, twice over, so that the sequence
// rotated by any k < N is read as whole words from bit k on. Agreements are
// then counted a word at a time: the positions where S and its rotation differ
// are the ones of their exclusive or.
class Autocorrelador {
public:
    explicit Autocorrelador(std::string_view s) : n_(s.size()), palabras_((s.size() + 63) / 64) {
        validar_secuencia(s);
        doble_.assign(2 * palabras_ + 1, 0);
        for (std::size_t i = 0; i < 2 * n_; ++i) {
            const std::size_t j = i < n_ ? i : i - n_;
            if (s[j] == '1') doble_[i / 64] |= std::uint64_t{1} << (i % 64);
        }
        sec_.assign(doble_.begin(), doble_.begin() + static_cast<std::ptrdiff_t>(palabras_));
        const unsigned resto = n_ % 64;
        mascara_final_ = resto == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << resto) - 1;
        if (palabras_ > 0) sec_.back() &= mascara_final_;
    }

    // AC(k) for 0 <= k < N (N > 0).
    double ac(std::size_t k) const {
        const auto diferentes =
            static_cast<std::int64_t>(contar_diferencias(sec_.data(), palabras_, doble_.data(), k, mascara_final_));
        const auto n = static_cast<std::int64_t>(n_);
        return static_cast<double>(n - 2 * diferentes) / static_cast<double>(n);
    }

private:
    std::size_t n_;
    std::size_t palabras_;
    std::vector<std::uint64_t> doble_;  // bit i is S[i mod N], for i < 2N
    std::vector<std::uint64_t> sec_;    // S alone, the bits past N cleared
    std::uint64_t mascara_final_ = 0;
};

} // namespace

void validar_secuencia(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '0' && s[i] != '1') {
            throw std::invalid_argument("ERROR : La secuencia solo puede contener los caracteres 0 y 1; el carácter '" +
                                        cp1252::a_utf8(s.substr(i, 1)) + "' de la posición " + std::to_string(i + 1) +
                                        " no lo es.");
        }
    }
}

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

TablaRachas contar_rachas(std::string_view s) {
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
        inicio = i;
    }
    return tabla;
}

bool postulado_g2(const TablaRachas& tabla, double tolerancia, const std::function<void(const FilaRachas&)>& fila) {
    std::int64_t total = 0;
    for (const Rachas& r : tabla) total += r.ceros + r.unos;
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
    if (s.empty()) throw std::invalid_argument("ERROR : La secuencia está vacía.");
    return Autocorrelador(s).ac(k % s.size());
}

ResultadoG3 postulado_g3(std::string_view s) {
    const Autocorrelador ac(s);
    if (s.size() < 3) return {true, 0, 0.0, 0.0};
    double anterior = ac.ac(1);
    for (std::size_t k = 2; k < s.size(); ++k) {
        const double actual = ac.ac(k);
        if (actual != anterior) return {false, k, anterior, actual};
        anterior = actual;
    }
    return {true, 0, 0.0, 0.0};
}

std::string formato_real(double x) {
    const double a = std::fabs(x);
    const double entera = std::floor(a);
    const int milesimas = std::isfinite(a) ? std::min(999, static_cast<int>(std::floor((a - entera) * 1000.0))) : 0;
    char texto[400];
    std::snprintf(texto, sizeof texto, "%s%.0f.%03d", x < 0 ? "-" : "", entera, milesimas);
    return texto;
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
