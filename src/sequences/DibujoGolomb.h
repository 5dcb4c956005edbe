// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plots of Golomb's postulates show, read from the window's trace:
// AC(k) over every shift k = 1 ... N - 1 (G3), summarised for the plot's
// pixel columns as each column's least and greatest value, with the constant
// -1/N of an m-sequence and the first shift whose AC differs from the one
// before; and the runs of each length against the expected halving (G2),
// with the tolerance, the runs of zeros beside those of ones and the lengths
// that fail.
#include "platform/Traza.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace DibujoGolomb {

// Every shift's AC(k), worked out at once (TransformadaNumerica) and kept as
// the least and greatest A(k) - D(k) of each of at most kGrupos groups of
// consecutive shifts (one shift a group when N - 1 <= kGrupos).
class Autocorrelacion {
public:
    static constexpr std::size_t kGrupos = 8192;

    // Null when the trace holds no checked sequence of at least two bits.
    static std::optional<Autocorrelacion> de(const traza::Traza& t);

    std::int64_t N() const { return n_; }
    std::size_t grupos() const { return minimos_.size(); }
    // The shifts of group g: [desde(g), desde(g + 1)).
    std::int64_t desde(std::size_t g) const;

    // A pixel column of a plot `columnas` wide: the shifts it covers
    // [desde, hasta] (whole groups) and AC's least and greatest value there.
    struct Columna {
        std::int64_t desde, hasta;
        double minimo, maximo;
    };
    std::vector<Columna> columnas(int columnas) const;

    // -1/N, the value every shift of a maximal-length sequence gives.
    double referencia() const { return -1.0 / static_cast<double>(n_); }
    // The first k >= 2 with AC(k) != AC(k - 1) (where G3 stops), or none.
    std::optional<std::int64_t> primeraDiferencia() const { return diferencia_; }
    // AC(k) of a shift the plot marks: that first difference.
    double ac(std::int64_t acuerdos) const { return static_cast<double>(acuerdos) / static_cast<double>(n_); }
    double acDiferencia() const { return ac(acuerdoDiferencia_); }
    double acAnterior() const { return ac(acuerdoAnterior_); }

private:
    std::int64_t n_ = 0;
    std::vector<std::int64_t> minimos_, maximos_;
    std::optional<std::int64_t> diferencia_;
    std::int64_t acuerdoDiferencia_ = 0, acuerdoAnterior_ = 0;
};

// The runs of one length as G2 tests them.
struct Longitud {
    std::int64_t k;
    std::int64_t ceros, unos, total;
    double esperadas;         // all runs / 2^k
    bool fallaTotal;          // |total - esperadas| > tolerance
    bool fallaEquilibrio;     // runs of 0 and of 1 differ by more than one
    bool falla() const { return fallaTotal || fallaEquilibrio; }
};
struct Rachas {
    std::vector<Longitud> longitudes;  // the lengths the table lists, in its order
    std::int64_t total = 0;
    double tolerancia = 0;
    bool cumple = true;
};
// Null when the trace holds no runs table.
std::optional<Rachas> rachas(const traza::Traza& t);

} // namespace DibujoGolomb
