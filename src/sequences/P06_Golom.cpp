#include "sequences/P06_Golom.h"

#include "platform/Errores.h"
#include "sequences/Unit_Secuencias.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <charconv>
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

// Every A(k) - D(k) at once, as the cyclic correlation of the sequence
// written as +1 and -1: sum over i of x[i] x[i + k mod N]. The correlation is
// a convolution with the reversed sequence, done by number-theoretic
// transforms modulo the prime 15 * 2^27 + 1, so every sum is exact (it lies
// in -N ... N and the prime exceeds 2N). Transforms up to 2^24 points (three
// arrays of 64 MB), which covers sequences up to 2^23 bits: one period of a
// 23-stage maximal register, which the Geffe window can produce, included.
constexpr std::uint32_t kPrimo = 2013265921;  // 15 * 2^27 + 1, primitive root 31
constexpr std::uint32_t kRaizPrimitiva = 31;
constexpr std::size_t kPuntosMaximos = std::size_t{1} << 24;

// Residues in Montgomery form (x * 2^32 mod p), multiplied without division.
namespace montgomery {
constexpr std::uint32_t inverso_negado() {  // -1/p mod 2^32, by Newton's iteration
    std::uint32_t inv = kPrimo;
    for (int i = 0; i < 5; ++i) inv *= 2 - kPrimo * inv;
    return 0u - inv;
}
constexpr std::uint32_t kMenosInverso = inverso_negado();
constexpr std::uint64_t kR = (std::uint64_t{1} << 32) % kPrimo;
constexpr std::uint32_t kR2 = static_cast<std::uint32_t>(kR * kR % kPrimo);

// t / 2^32 mod p, for t < p * 2^32.
inline std::uint32_t reducir(std::uint64_t t) {
    const std::uint32_t m = static_cast<std::uint32_t>(t) * kMenosInverso;
    const auto u = static_cast<std::uint32_t>((t + std::uint64_t{m} * kPrimo) >> 32);
    return std::min(u, u - kPrimo);  // u < 2p: u - p wraps round when u < p
}
inline std::uint32_t por(std::uint32_t a, std::uint32_t b) { return reducir(std::uint64_t{a} * b); }
inline std::uint32_t mas(std::uint32_t a, std::uint32_t b) { return std::min(a + b, a + b - kPrimo); }
inline std::uint32_t menos(std::uint32_t a, std::uint32_t b) { return std::min(a - b, a - b + kPrimo); }
inline std::uint32_t desde(std::uint32_t x) { return por(x, kR2); }  // into Montgomery form
inline std::uint32_t potencia(std::uint32_t base, std::uint64_t exponente) {  // both in Montgomery form
    std::uint32_t r = desde(1);
    for (; exponente != 0; exponente /= 2) {
        if (exponente % 2 != 0) r = por(r, base);
        base = por(base, base);
    }
    return r;
}
} // namespace montgomery

// The forward transform of `a` (Montgomery form, a power-of-two size) in
// place; `raices` holds, from index h on, the h powers of the primitive
// (2h)-th root of unity, for every stage half-length h.
__attribute__((target_clones("avx2", "default"))) void transformar(std::vector<std::uint32_t>& a,
                                                                    const std::vector<std::uint32_t>& raices) {
    using namespace montgomery;
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    std::uint32_t* x = a.data();
    for (std::size_t h = 1; h < n; h *= 2) {
        const std::uint32_t* w = raices.data() + h;
        for (std::size_t i = 0; i < n; i += 2 * h) {
            for (std::size_t j = 0; j < h; ++j) {
                const std::uint32_t u = x[i + j];
                const std::uint32_t v = por(x[i + j + h], w[j]);
                x[i + j] = mas(u, v);
                x[i + j + h] = menos(u, v);
            }
        }
    }
}

// A(k) - D(k) for k = 0 ... N - 1; 0 < N <= kPuntosMaximos / 2.
std::vector<std::int64_t> correlacion_ciclica(std::string_view s) {
    using namespace montgomery;
    const std::size_t n = s.size();
    std::size_t puntos = 1;
    while (puntos < 2 * n) puntos *= 2;
    const std::uint32_t raiz = potencia(desde(kRaizPrimitiva), (kPrimo - 1) / puntos);  // of order `puntos`
    std::vector<std::uint32_t> raices(puntos);
    for (std::size_t h = puntos / 2; h >= 1; h /= 2) {
        // The (2h)-th root is raiz^(puntos / 2h).
        if (h == puntos / 2) {
            raices[h] = desde(1);
            for (std::size_t j = 1; j < h; ++j) raices[h + j] = por(raices[h + j - 1], raiz);
        } else {
            for (std::size_t j = 0; j < h; ++j) raices[h + j] = raices[2 * h + 2 * j];
        }
    }
    std::vector<std::uint32_t> a(puntos, 0);
    const std::uint32_t uno = desde(1), menos_uno = desde(kPrimo - 1);
    for (std::size_t i = 0; i < n; ++i) a[i] = s[i] == '1' ? uno : menos_uno;
    transformar(a, raices);
    // The reversed sequence b[i] = x[N - 1 - i] needs no transform of its own:
    // B(k) = w^((N - 1) k) A(-k), w the root of order `puntos`. The product
    // A(k) B(k) is written into `c` in place of a second array.
    std::vector<std::uint32_t> c(puntos);
    const std::uint32_t paso = potencia(raiz, n - 1);
    std::uint32_t giro = uno;
    for (std::size_t k = 0; k < puntos; ++k) {
        c[k] = por(por(a[k], a[(puntos - k) % puntos]), giro);
        giro = por(giro, paso);
    }
    // The inverse transform: the forward one, read backwards, divided by the size.
    transformar(c, raices);
    const std::uint32_t inverso_puntos = potencia(desde(static_cast<std::uint32_t>(puntos)), kPrimo - 2);
    auto coeficiente = [&](std::size_t m) {  // entry m of the linear correlation, reduced
        return reducir(por(c[(puntos - m) % puntos], inverso_puntos));
    };
    // It holds the pairs (i, i + k) at N - 1 - k and the pairs that wrap round
    // the end at 2N - 1 - k.
    std::vector<std::int64_t> r(n);
    r[0] = static_cast<std::int64_t>(n);
    for (std::size_t k = 1; k < n; ++k) {
        const std::uint32_t v = mas(coeficiente(n - 1 - k), coeficiente(2 * n - 1 - k));
        r[k] = v > kPrimo / 2 ? std::int64_t{v} - kPrimo : std::int64_t{v};
    }
    return r;
}

} // namespace

void validar_secuencia(std::string_view s) { Unit_Secuencias::comprobar_bits(s, "La secuencia"); }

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
    if (n <= kPuntosMaximos / 2) {
        const std::vector<std::int64_t> c = correlacion_ciclica(s);
        for (std::size_t k = 0; k < n; ++k) ac[k] = static_cast<double>(c[k]) / static_cast<double>(n);
    } else {
        const Autocorrelador directo(s);
        for (std::size_t k = 0; k < n; ++k) ac[k] = directo.ac(k);
    }
    return ac;
}

ResultadoG3 postulado_g3(std::string_view s) {
    const std::size_t n = s.size();
    const Autocorrelador directo(s);
    if (n < 3) return {true, 0, 0.0, 0.0};
    // Most sequences show two different shifts at once, and each shift costs
    // N / 64 words. Once a few hundred have agreed the sequence may well hold
    // G3, and all the shifts left are found together by the transform.
    constexpr std::size_t kDirectos = 256;
    double anterior = directo.ac(1);
    std::vector<double> todos;
    for (std::size_t k = 2; k < n; ++k) {
        double actual = 0;
        if (k <= kDirectos || n > kPuntosMaximos / 2) {
            actual = directo.ac(k);
        } else {
            if (todos.empty()) todos = autocorrelaciones(s);
            actual = todos[k];
        }
        if (actual != anterior) return {false, k, anterior, actual};
        anterior = actual;
    }
    return {true, 0, 0.0, 0.0};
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
