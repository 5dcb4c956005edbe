// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/DibujoRegistros.h"

#include "sequences/P07_Massey.h"
#include "sequences/P08_Geffe.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

namespace DibujoRegistros {

namespace {

using BitsEmpaquetados::Palabras;

// The last `n` characters of s before position `hasta` (exclusive).
std::string antes_de(const std::string& s, std::int64_t hasta, std::int64_t n) {
    // Clamping makes a position before the start give an empty text, and one near the start fewer
    // than n characters.
    hasta = std::clamp<std::int64_t>(hasta, 0, static_cast<std::int64_t>(s.size()));
    const std::int64_t desde = std::max<std::int64_t>(0, hasta - n);
    return s.substr(static_cast<std::size_t>(desde), static_cast<std::size_t>(hasta - desde));
}

std::string cortado(std::string texto) {
    // A text of exactly kLargoPolinomio characters stays whole; a longer one ends up three
    // characters over the limit because of the dots.
    if (texto.size() > kLargoPolinomio) {
        texto.resize(kLargoPolinomio);
        texto += "...";
    }
    return texto;
}

// Each pass takes the lowest set bit and v &= v - 1 clears it, so exponents come out in increasing
// order: a first word of binary 1011 gives 0, 1, 3, and bit 2 of the second word gives 66.
std::vector<std::int32_t> exponentes(const Palabras& p) {
    std::vector<std::int32_t> e;
    for (std::size_t w = 0; w < p.size(); ++w)
        for (std::uint64_t v = p[w]; v; v &= v - 1) e.push_back(static_cast<std::int32_t>(w * 64) + std::countr_zero(v));
    return e;
}

} // namespace

Registro registro(std::int32_t L, const std::vector<std::int32_t>& exps, std::string estado) {
    Registro r;
    r.L = L;
    r.estado = std::move(estado);
    // Counts how often each position is tapped, so that an even number of repeats cancels. The
    // map's order leaves r.tomas increasing, which the binary searches in tramos() rely on. For L
    // = 4 and exponents 0, 1, 4 the taps are 4 and 1; in state "1000" the feedback is then 1.
    std::map<std::int32_t, int> veces;
    for (std::int32_t e : exps)
        if (e > 0 && e <= L) ++veces[L - e + 1];
    for (const auto& [posicion, n] : veces)
        if (n % 2 == 1) r.tomas.push_back(posicion);
    bool suma = false;
    for (std::int32_t p : r.tomas)
        if (static_cast<std::size_t>(p) <= r.estado.size()) suma ^= r.estado[static_cast<std::size_t>(p - 1)] == '1';
    r.realimentacion = suma ? '1' : '0';
    return r;
}

std::vector<Tramo> tramos(const Registro& r, std::int32_t celdas) {
    // Five places are the least that hold position 1, one omitted box and position L, so both ends
    // fit below whatever the caller asks for.
    celdas = std::max(celdas, 2 + kLugaresOmitido);
    if (r.L <= 0) return {};
    if (r.L <= celdas) return {{1, r.L, false, 0}};

    std::set<std::int32_t> vistas;
    // A gap between visible positions is drawn cell by cell when it is no
    // longer than an omitted stretch's box, which takes kLugaresOmitido places.
    auto hueco = [](std::int32_t largo) { return std::min(largo, kLugaresOmitido); };
    // Places the visible positions take with the gaps between them.
    std::int32_t coste = 0;
    // Shows position p if it lies in the register, is not yet shown and fits. The gap it falls in
    // is replaced by the two it leaves on either side: with 1 and 20 shown the cost is 5, and
    // adding 10 makes it 5 + 1 - 3 + 3 + 3 = 9, while adding 2 makes it only 6. Inside a gap of
    // three or fewer the cost does not change.
    auto anadir = [&](std::int32_t p) {
        if (p < 1 || p > r.L || vistas.count(p)) return false;
        auto sig = vistas.lower_bound(p);
        const bool hayAnt = sig != vistas.begin(), haySig = sig != vistas.end();
        const std::int32_t ant = hayAnt ? *std::prev(sig) : 0;
        const std::int32_t antes = hayAnt && haySig ? hueco(*sig - ant - 1) : 0;
        const std::int32_t despues = (hayAnt ? hueco(p - ant - 1) : 0) + (haySig ? hueco(*sig - p - 1) : 0);
        const std::int32_t nuevo = coste + 1 - antes + despues;
        if (nuevo > celdas) return false;
        vistas.insert(p);
        coste = nuevo;
        return true;
    };
    anadir(1);
    anadir(r.L);
    // The taps nearest either end first (the small exponents sit near L).
    for (std::size_t i = 0, j = r.tomas.size(); i < j;) {
        // Alternates between the high and the low end: taps 2, 5, 9 are tried as 9, 2, 5. A tap
        // that does not fit is passed over and the rest are still tried, as one beside a visible
        // position costs less.
        anadir(r.tomas[--j]);
        if (i < j) anadir(r.tomas[i++]);
    }
    // Then the neighbours of what is shown, nearest first.
    for (std::int32_t d = 1; d < r.L; ++d) {
        // A copy, so that positions added during this round do not serve as starting points until
        // the next.
        const std::vector<std::int32_t> anclas(vistas.begin(), vistas.end());
        bool alguna = false;
        for (std::int32_t p : anclas) {
            alguna |= anadir(p + d);
            alguna |= anadir(p - d);
        }
        // A round that adds nothing means that the places are used up or that no new position was
        // reached.
        if (!alguna) break;
    }

    std::vector<Tramo> t;
    std::int32_t prev = 0;
    // Short gaps are drawn.
    for (std::int32_t p : std::vector<std::int32_t>(vistas.begin(), vistas.end())) {
        // These cells were already counted at their real number in coste, so drawing them keeps
        // within celdas. The outer loop walks a copy because this inserts into the set.
        if (prev > 0 && p - prev - 1 <= kLugaresOmitido)
            for (std::int32_t q = prev + 1; q < p; ++q) vistas.insert(q);
        prev = p;
    }
    prev = 0;
    for (std::int32_t p : vistas) {
        // Position 1 is in the set, so no gap opens before it. Positions 1, 2 and 10 give [1, 2]
        // drawn, [3, 9] omitted and [10, 10] drawn.
        if (p - prev > 1) {
            // The taps strictly between prev and p, counted as the distance between two searches
            // in the sorted list.
            const auto desde = std::upper_bound(r.tomas.begin(), r.tomas.end(), prev);
            const auto hasta = std::lower_bound(r.tomas.begin(), r.tomas.end(), p);
            t.push_back({prev + 1, p - 1, true, static_cast<std::int32_t>(hasta - desde)});
        }
        if (!t.empty() && !t.back().omitido && t.back().hasta == p - 1)
            t.back().hasta = p;
        else
            t.push_back({p, p, false, 0});
        prev = p;
    }
    return t;
}

// ---------------------------------------------------------------------------

std::unique_ptr<Geffe> Geffe::de(std::shared_ptr<const traza::Traza> t) {
    const traza::Celda* salida = t ? t->resultado("SecGenerada") : nullptr;
    if (!salida || salida->texto.empty()) return nullptr;
    std::unique_ptr<Geffe> g(new Geffe);
    g->salida_ = salida->texto;
    g->bits_ = static_cast<std::int64_t>(salida->texto.size());
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        const std::string pol = t->entrada("Pol" + n);
        const P08_Geffe::registro_lfsr R = P08_Geffe::preparar_registro(pol, i + 1);
        g->exponentes_[static_cast<std::size_t>(i)] = P07_Massey::exponentes_de(pol);
        g->estados_[static_cast<std::size_t>(i)] = P08_Geffe::estado_inicial(t->entrada("semilla" + n), R, i + 1);
        g->L_[static_cast<std::size_t>(i)] = R.L;
    }
    // Moved last, since the loop above still reads the entries through t.
    g->traza_ = std::move(t);
    return g;
}

PasoGeffe Geffe::en(std::int64_t j) {
    if (j < 0 || j >= bits_) j = 0;
    const std::int64_t mayor = *std::max_element(L_.begin(), L_.end());
    // A register's state at step j is bits j ... j + L - 1 of its own output, so the longest
    // register decides how far the outputs must reach.
    if (j + mayor > calculadas_) {
        // Worked out in doubling stretches, so stepping on costs little.
        calculadas_ = std::min(bits_ + mayor, std::max({j + mayor, 2 * calculadas_, std::int64_t{4096}}));
        // Each extension starts again from the initial states. With a longest L of 10 and a long
        // output, step 0 computes 4096 bits, which serve up to step 4086; step 4087 raises them to
        // 8192.
        std::array<P08_Geffe::registro_lfsr, 3> R;
        for (std::size_t i = 0; i < 3; ++i) R[i] = P08_Geffe::preparar_registro(traza_->entrada("Pol" + std::to_string(i + 1)));
        salidas_ = P08_Geffe::salidas_registros(estados_, R, calculadas_);
    }
    PasoGeffe p;
    p.paso = j;
    for (std::size_t i = 0; i < 3; ++i) {
        p.registros[i] = registro(L_[i], exponentes_[i], BitsEmpaquetados::bits_a_texto(salidas_[i], j, L_[i]));
        p.x[i] = p.registros[i].estado.front();
    }
    p.z = P08_Geffe::combinar_geffe(p.x[0], p.x[1], p.x[2]);
    // Taken from the output in the trace, not recombined from the registers.
    p.anteriores = antes_de(salida_, j, kAnteriores);
    return p;
}

// ---------------------------------------------------------------------------

std::optional<PasoMassey> massey(const traza::Traza& t, int fila) {
    const auto* tabla = dynamic_cast<const P07_Massey::TablaTraza*>(t.tabla.get());
    if (!tabla || tabla->filas() == 0) return std::nullopt;
    const TablaMassey::Tabla& m = tabla->massey();
    const std::string sec = t.entrada("Sec");
    const auto N = static_cast<std::int64_t>(sec.size());
    PasoMassey p;
    if (fila < 0 || fila >= m.filas()) {
        // The end: the final register in the last L bits, and what it goes on to give.
        const std::int32_t F = m.filas();
        p.final = true;
        p.n = N;
        const std::int32_t L = m.L(F);
        const std::string C = BitsEmpaquetados::texto_polinomio(m.conexion(F));
        // Needs L <= N: the state is the last L bits of the sequence.
        p.registro = registro(L, exponentes(m.conexion(F)), sec.substr(static_cast<std::size_t>(N - L)));
        p.polinomio = p.despues = cortado(C);
        p.L_despues = L;
        p.salidos = antes_de(sec, N - L, kAnteriores);
        // Takes the whole C, not p.polinomio, which may have been cut and end in dots.
        p.continuacion = P07_Massey::continuar_secuencia(sec, C, L, static_cast<std::int32_t>(kContinuacion));
        const traza::Celda* cd = t.resultado("SecCD");
        p.largo_continuacion = cd ? static_cast<std::int64_t>(cd->texto.size()) : 0;
        return p;
    }
    // Table row f: row 1 the initial state, row n + 2 step n; the step works
    // with the C(D) and L of the row above (C(D) = 1, L = 0 at the start).
    const std::int32_t f = fila + 1;
    // Rows 1 and 2 both give n = 0, the initial state and the first step; row 5 gives n = 3.
    p.n = std::max(0, f - 2);
    // One word of value 1, that is, only the constant term set: C(D) = 1.
    const Palabras uno{1};
    const Palabras& antes = f == 1 ? uno : m.conexion(f - 1);
    const std::int32_t L = f == 1 ? 0 : m.L(f - 1);
    // Takes s(n - L) ... s(n - 1), so L must not exceed n. For n = 5 and L = 3 these are the bits
    // at indices 2, 3 and 4; with L = 0 the register is empty, has no taps and its feedback is 0.
    p.registro = registro(L, exponentes(antes), sec.substr(static_cast<std::size_t>(p.n - L), static_cast<std::size_t>(L)));
    p.polinomio = cortado(BitsEmpaquetados::texto_polinomio(antes));
    p.sn = m.bit(f);
    p.delta = m.discrepancia(f);
    p.L_despues = m.L(f);
    p.despues = cortado(BitsEmpaquetados::texto_polinomio(m.conexion(f)));
    // Starts with s_n itself, and is shorter than kAnteriores near the end of the sequence.
    p.entrantes = sec.substr(static_cast<std::size_t>(p.n), static_cast<std::size_t>(kAnteriores));
    p.salidos = antes_de(sec, p.n - L, kAnteriores);
    return p;
}

} // namespace DibujoRegistros
