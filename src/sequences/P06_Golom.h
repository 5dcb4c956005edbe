// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Golomb's three randomness postulates for one period of a binary sequence:
// G1 balance, G2 runs, G3 autocorrelation. Sequences are texts of the
// characters "0" and "1", oldest bit first, taken as periodic. The shifts of
// G3 are compared one at a time by Autocorrelador and all together by
// TransformadaNumerica.
#include "platform/Pasos.h"
#include "platform/Traza.h"
#include "sequences/TransformadaNumerica.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace P06_Golom {

// Throws std::invalid_argument (UTF-8 message naming the first character that
// is neither "0" nor "1" and its position, counted from 1).
void validar_secuencia(std::string_view s);

struct Bits {
    std::int64_t ceros;
    std::int64_t unos;
};

// Counts the "0" characters as zeros and every other one as a one.
Bits contar_bits(std::string_view s);

// True when a - b is -1, 0 or 1.
bool diferencia_maxima_uno(std::int64_t a, std::int64_t b);

// S rotated left by n places: S[n+1 ... N] followed by S[1 ... n]. A shift of
// N or more wraps round (n is taken modulo N).
std::string rotar_secuencia(std::string_view s, std::size_t n);

// The run table: entry k - 1 counts the runs of length k. It has at least 75
// entries and grows to the longest run.
struct Rachas {
    std::int64_t ceros = 0;
    std::int64_t unos = 0;
};
using TablaRachas = std::vector<Rachas>;
inline constexpr std::size_t kLongitudesTabla = 75;

// Rotates S by one place while its first and last characters are equal (at
// most N - 2 times, so no run wraps round the end) and counts its maximal
// runs. A run of a character other than "0" and "1" is counted nowhere.
TablaRachas contar_rachas(std::string_view s);
// The same, handing every run to `racha` as it is counted, in the order of
// the rotated sequence: where it starts in S (from 1), its character and
// its length.
struct Racha {
    std::size_t posicion;
    char caracter;
    std::size_t longitud;
};
TablaRachas contar_rachas(std::string_view s, const std::function<void(const Racha&)>& racha);

// One row of the runs table: length, runs of 0, runs of 1, total, expected.
using FilaRachas = std::array<std::string, 5>;

// G2: for every length with runs, in increasing order, hands its row to `fila`
// and tests it: it fails when its total is farther than `tolerancia` from the
// expected number (all runs / 2^k) or when its runs of 0 and of 1 differ by
// more than one. True when no length fails. A table with a negative count,
// or whose counts add up past 64 bits, is refused (std::invalid_argument).
bool postulado_g2(const TablaRachas& tabla, double tolerancia, const std::function<void(const FilaRachas&)>& fila);

struct ResultadoG2 {
    bool cumple;
    std::vector<FilaRachas> filas;
};
ResultadoG2 postulado_g2(const TablaRachas& tabla, double tolerancia);

// AC(k) = (A - D) / N, where A counts the positions at which S and S rotated
// by k agree and D = N - A; k is taken modulo N. S must be non-empty and hold
// only "0" and "1" (std::invalid_argument otherwise).
double autocorrelacion(std::string_view s, std::size_t k);

// The longest sequence whose shifts are all found together by the transform
// (one period of a 24-stage maximal register fits).
inline constexpr std::size_t kMaxTransformada = TransformadaNumerica::kMaxSecuencia;

// AC(k) for every k = 0 ... N - 1, all found together (in N log N steps for
// sequences up to kMaxTransformada bits). S must hold only "0" and "1".
std::vector<double> autocorrelaciones(std::string_view s);

// G3: AC(1), AC(2), ... AC(N - 1) in order, stopping at the first k whose
// AC(k) differs from AC(k - 1). S must hold only "0" and "1" (std::invalid_argument
// otherwise). A sequence longer than kMaxTransformada is decided when all its
// bits are equal or when it fails within the first shifts (as many as 2^35 /
// N, at least 256); otherwise std::domain_error says that it cannot be
// checked.
struct ResultadoG3 {
    bool cumple;
    std::size_t k;       // when G3 fails: the second shift of the pair
    double ac_anterior;  // AC(k - 1)
    double ac;           // AC(k)
};
ResultadoG3 postulado_g3(std::string_view s);
// The same, handing every shift it computes to `paso` in increasing order:
// k and A(k) - D(k), AC(k) times N.
ResultadoG3 postulado_g3(std::string_view s, const std::function<void(std::size_t k, std::int64_t acuerdos)>& paso);

// "-" when x < 0, the integer part of |x|, ".", and the first three decimals
// of |x| (truncated); the point is always ".". 0.0625 gives "0.062".
std::string formato_real(double x);

// The window's texts (Windows-1252): the counts of G1, the pair of G3 when it
// fails, and the verdict line of postulate 1, 2 or 3.
std::string texto_g1(const Bits& bits);
std::string texto_g3(const ResultadoG3& g3);
std::string veredicto(int postulado, bool cumple);

// ---------------------------------------------------------------------------
// "Comprobar postulados" as a trace
// ---------------------------------------------------------------------------

// The expected number of runs of length k, total / 2^k, as an exact fraction
// shown as the grid shows it (formato_real). Past a denominator of 2^62 the
// value is held to the multiple of 2^-62 just below it: the difference is
// far below the three decimals the grid shows.
traza::Celda esperadas(std::int64_t total, std::size_t k);

// The runs table of G2 as the grid shows it, under its header (trace row i
// is grid row i + 1): the length, the runs of 0, of 1 and in all as
// integers, and the expected number as an exact fraction. It keeps what the
// explanations of its rows read: the number of all runs and the tolerance.
class TablaG2 : public traza::TablaCeldas {
public:
    TablaG2(std::int64_t total, double tolerancia) : TablaCeldas(5), total_(total), tolerancia_(tolerancia) {}
    std::int64_t total() const { return total_; }
    double tolerancia() const { return tolerancia_; }

private:
    std::int64_t total_;
    double tolerancia_;
};

// The grid's column headers (Windows-1252).
std::vector<std::string> cabecera();

// What the window shows of a check of `sec` (already validated) before it
// reads the tolerance: the counts and the verdict of G1 (Label_G1, G1), with
// the tolerance field's text among the inputs; no runs table yet. That much
// stays when the tolerance does not convert.
traza::Traza traza_g1(std::string_view sec, std::string tolerancia);
// The rest of the check: the runs table, the verdicts of G2 and G3, and the
// pair of G3 (Label_G3) when it fails.
void traza_g2_g3(traza::Traza& traza, const TablaRachas& rachas, double tolerancia, const ResultadoG3& g3);

// The checks of "Comprobar postulados", as the window makes them: an empty
// Sec (errores::kCampoVacio), a character that is not a bit, a sequence too
// long for G3 to be decided, a tolerance that is not a real number. Throws
// with the window's message.
void comprobar(const pasos::Campos& campos);

// The trace of "Comprobar postulados" on the fields Sec and Rango_racha,
// after the checks.
traza::Traza resolver(const pasos::Campos& campos);

} // namespace P06_Golom
