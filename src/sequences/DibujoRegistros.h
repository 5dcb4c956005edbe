// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the pictures of the shift registers show, read from the windows'
// traces: Geffe's three registers at a step of the generator, and the
// register of Massey's C(D) at a step of the algorithm or, at the end, the
// register that generates the sequence and its continuation.
//
// The registers are drawn as the windows work them: the state oldest bit
// first (position 1 on the left), the output taken from position 1, the
// feedback entering position L, and a term D^e tapping position L - e + 1.
// A register too long to draw whole is drawn around its taps, its first and
// its last positions, the stretches between left out with their lengths.
#include "platform/Traza.h"
#include "sequences/BitsEmpaquetados.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace DibujoRegistros {

// A register as drawn.
struct Registro {
    std::int32_t L = 0;
    // The tapped positions (1 ... L), increasing, each once: a term written
    // twice cancels in the feedback sum and taps nothing.
    std::vector<std::int32_t> tomas;
    std::string estado;         // L bits, position 1 first
    char realimentacion = '0';  // the sum of the bits at the taps: the bit that enters position L
};

// The register of a polynomial with the exponents `exponentes` (any order,
// repeats cancel; the constant term taps nothing) and length L, in `estado`.
Registro registro(std::int32_t L, const std::vector<std::int32_t>& exponentes, std::string estado);

// A stretch of positions [desde, hasta] (1-based): drawn cell by cell, or
// left out (with the number of taps it holds).
struct Tramo {
    std::int32_t desde;
    std::int32_t hasta;
    bool omitido;
    std::int32_t tomas;  // taps inside an omitted stretch
    std::int32_t largo() const { return hasta - desde + 1; }
};

// The stretches of a register drawn in at most `celdas` places (an omitted
// stretch's box takes kLugaresOmitido, so a gap that short is drawn cell by
// cell; at least 2 + kLugaresOmitido): the whole register when it fits;
// otherwise positions 1 and L, the taps nearest either end first, and then
// their neighbours, as many as fit.
inline constexpr std::int32_t kLugaresOmitido = 3;
std::vector<Tramo> tramos(const Registro& r, std::int32_t celdas);

// ---------------------------------------------------------------------------
// Geffe
// ---------------------------------------------------------------------------

// The generator at step j: the three registers in their state then, their
// output bits x1, x2, x3 (position 1 of each), the output z, and the output
// bits just before it.
struct PasoGeffe {
    std::int64_t paso = 0;
    std::array<Registro, 3> registros;
    std::array<char, 3> x{};
    char z = '0';
    std::string anteriores;  // up to kAnteriores output bits before step j, oldest first
};
inline constexpr std::int64_t kAnteriores = 16;

// The Geffe window's trace (P08_Geffe::traza_calculo) stepped through. The
// registers' outputs are worked out once, as far as the steps asked for need.
class Geffe {
public:
    // Null when the trace shows no output.
    static std::unique_ptr<Geffe> de(std::shared_ptr<const traza::Traza> t);
    std::int64_t bits() const { return bits_; }
    // Step j, 0 <= j < bits() (a step outside is taken as 0).
    PasoGeffe en(std::int64_t j);

private:
    Geffe() = default;
    std::shared_ptr<const traza::Traza> traza_;
    std::array<std::vector<std::int32_t>, 3> exponentes_;
    std::array<std::string, 3> estados_;
    std::array<std::int32_t, 3> L_{};
    std::array<BitsEmpaquetados::Palabras, 3> salidas_;
    std::int64_t calculadas_ = 0;  // steps the outputs cover
    std::int64_t bits_ = 0;
    std::string salida_;
};

// ---------------------------------------------------------------------------
// Massey
// ---------------------------------------------------------------------------

// A row of Massey's table as a register: the register of the C(D) the step
// works with (length L, state s(n - L) ... s(n - 1)), whose feedback is the
// bit it predicts for s_n; the bit s_n that comes in, the discrepancy, and
// the C(D) and L the step leaves. At the end (`final`), the register of the
// final C(D) in the last L bits of the sequence, and the continuation's first
// bits coming out of it.
struct PasoMassey {
    bool final = false;
    std::int64_t n = 0;            // the step (the row's n)
    Registro registro;
    std::string polinomio;         // the register's C(D), in the text form (at most kLargoPolinomio characters, "…" after)
    char sn = '0';
    char delta = '0';
    std::int32_t L_despues = 0;    // L after the step
    std::string despues;           // C(D) after the step, text form, cut as above
    std::string entrantes;         // the sequence's bits from s_n on (up to kAnteriores)
    std::string salidos;           // the bits that left the register before this step (up to kAnteriores), oldest first
    std::string continuacion;      // at the end: the continuation's first bits (up to kContinuacion)
    std::int64_t largo_continuacion = 0;  // its whole length
};
inline constexpr std::size_t kLargoPolinomio = 120;
inline constexpr std::size_t kContinuacion = 32;

// Null when the trace holds no table. `fila` is the trace's table row (0: the
// initial state, n + 1: step n); -1 gives the end.
std::optional<PasoMassey> massey(const traza::Traza& t, int fila);

} // namespace DibujoRegistros
