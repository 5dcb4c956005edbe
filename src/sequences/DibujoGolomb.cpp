// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/DibujoGolomb.h"

#include "sequences/P06_Golom.h"
#include "sequences/TransformadaNumerica.h"

#include <algorithm>
#include <cmath>

namespace DibujoGolomb {

std::int64_t Autocorrelacion::desde(std::size_t g) const {
    // Groups share the N - 1 shifts evenly, from shift 1.
    const auto grupos = static_cast<std::int64_t>(minimos_.size());
    // The product is taken before the division, so group sizes differ by at most one and g equal
    // to the number of groups gives N. With N - 1 = 10000 and 8192 groups, group 4 starts at 1 +
    // 40000 / 8192 = 5 and group 5 at 1 + 50000 / 8192 = 7, so group 4 holds shifts 5 and 6.
    return 1 + static_cast<std::int64_t>(g) * (n_ - 1) / grupos;
}

std::optional<Autocorrelacion> Autocorrelacion::de(const traza::Traza& t) {
    if (!t.tabla || !t.resultado("G3")) return std::nullopt;
    const std::string sec = t.entrada("Sec");
    // Two bits give at least one shift and so at least one group, which desde() needs as its
    // divisor.
    if (sec.size() < 2 || sec.size() > TransformadaNumerica::kMaxSecuencia) return std::nullopt;
    Autocorrelacion a;
    a.n_ = static_cast<std::int64_t>(sec.size());
    const std::vector<std::uint32_t> c = TransformadaNumerica::correlacion_ciclica(sec);
    // A(k) - D(k) as the signed value its 32 bits hold.
    auto acuerdos = [&c](std::int64_t k) { return static_cast<std::int64_t>(static_cast<std::int32_t>(c[static_cast<std::size_t>(k)])); };
    const std::size_t grupos = static_cast<std::size_t>(std::min<std::int64_t>(a.n_ - 1, static_cast<std::int64_t>(kGrupos)));
    // Sized before the loop because desde() takes the number of groups from this vector.
    a.minimos_.assign(grupos, 0);
    a.maximos_.assign(grupos, 0);
    for (std::size_t g = 0; g < grupos; ++g) {
        const std::int64_t hasta = g + 1 < grupos ? a.desde(g + 1) : a.n_;
        std::int64_t mn = acuerdos(a.desde(g)), mx = mn;
        for (std::int64_t k = a.desde(g) + 1; k < hasta; ++k) {
            mn = std::min(mn, acuerdos(k));
            mx = std::max(mx, acuerdos(k));
        }
        a.minimos_[g] = mn;
        a.maximos_[g] = mx;
    }
    // Compared as integers, so no rounding of AC enters the test. Shift 1 has no earlier shift to
    // compare with, and for N = 2 no difference is recorded.
    for (std::int64_t k = 2; k < a.n_; ++k)
        if (acuerdos(k) != acuerdos(k - 1)) {
            a.diferencia_ = k;
            a.acuerdoDiferencia_ = acuerdos(k);
            a.acuerdoAnterior_ = acuerdos(k - 1);
            break;
        }
    return a;
}

std::vector<Autocorrelacion::Columna> Autocorrelacion::columnas(int columnas) const {
    std::vector<Columna> r;
    const std::size_t g = grupos();
    if (g == 0 || columnas <= 0) return r;
    const auto w = static_cast<std::size_t>(columnas);
    const std::size_t n = std::min(g, w);
    for (std::size_t c = 0; c < n; ++c) {
        // As n <= g, no column is empty. With 10 groups in 4 columns they are [0, 2), [2, 5), [5,
        // 7) and [7, 10).
        const std::size_t a = c * g / n, b = (c + 1) * g / n;  // groups [a, b)
        Columna col{desde(a), (b < g ? desde(b) : n_) - 1, 0, 0};
        std::int64_t mn = minimos_[a], mx = maximos_[a];
        for (std::size_t i = a + 1; i < b; ++i) {
            mn = std::min(mn, minimos_[i]);
            mx = std::max(mx, maximos_[i]);
        }
        col.minimo = ac(mn);
        col.maximo = ac(mx);
        r.push_back(col);
    }
    return r;
}

std::optional<Rachas> rachas(const traza::Traza& t) {
    const auto* tabla = dynamic_cast<const P06_Golom::TablaG2*>(t.tabla.get());
    if (!tabla) return std::nullopt;
    Rachas r;
    r.total = tabla->total();
    r.tolerancia = tabla->tolerancia();
    for (std::size_t f = 0; f < tabla->filas(); ++f) {
        Longitud l{};
        l.k = tabla->celda(f, 0).entero;
        l.ceros = tabla->celda(f, 1).entero;
        l.unos = tabla->celda(f, 2).entero;
        l.total = tabla->celda(f, 3).entero;
        // Gives total / 2^k: 16 runs expect 8 of length 1 and 2 of length 3. The cap keeps the
        // exponent within int; at 2000 the result is already 0.
        l.esperadas = std::ldexp(static_cast<double>(r.total), -static_cast<int>(std::min<std::int64_t>(l.k, 2000)));
        // A difference equal to the tolerance passes.
        l.fallaTotal = std::fabs(static_cast<double>(l.total) - l.esperadas) > r.tolerancia;
        l.fallaEquilibrio = !P06_Golom::diferencia_maxima_uno(l.ceros, l.unos);
        r.cumple = r.cumple && !l.falla();
        r.longitudes.push_back(l);
    }
    return r;
}

} // namespace DibujoGolomb
