// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Berlekamp-Massey step table held compactly: each row keeps only its
// bit, its discrepancy, L, x and which rule its step took; the polynomials
// C(D) and C*(D) are kept whole every K-th row, and those of any other row
// are worked out from the nearest such row above by repeating the steps
// between. celda() writes any cell's text when it is asked for, so a table
// of 100,000 rows (polynomials of 50,000 terms) is never held as text.
// P07_Massey's algorithm fills it row by row.
#include "sequences/BitsEmpaquetados.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace TablaMassey {

using BitsEmpaquetados::Palabras;

// Which rule a step took: the initial row, a discrepancy of 0 (nothing
// changes), a discrepancy that changes C(D) but not L, one that changes both.
enum class Paso : std::uint8_t { inicial, sin_cambio, mismo_L, cambio_L };

// Row 1 holds the initial state, row n + 2 step n, so a sequence of N bits
// gives rows 1 ... N + 1.
class Tabla {
public:
    static constexpr int kColumnas = 8;  // n, Sn, Delta, T(D), C(D), L, C*(D), x

    // Row 1: step 0 with the initial state (C(D) = C*(D) = 1, L 0, x 1), its
    // bit s0 being its discrepancy too.
    explicit Tabla(char s0);

    // The row of the next step: its bit, its discrepancy, the rule it took
    // and the L and x it leaves. C(D) becomes C(D) + D^x C*(D), with the x of
    // the row before, unless the rule is sin_cambio; with cambio_L, C*(D)
    // becomes the C(D) before the change.
    void anadir(char sn, char delta, Paso paso, std::int32_t L, std::int32_t x);
    void reservar(std::size_t filas) { filas_.reserve(filas); }

    std::int32_t filas() const { return static_cast<std::int32_t>(filas_.size()); }
    // C(D) after the last row, which the next step reads.
    const Palabras& conexion_actual() const { return e_.C; }
    std::int32_t L_actual() const { return filas_.back().L; }
    std::int32_t x_actual() const { return filas_.back().x; }

    // The text of a cell (column 0 ... 7, row 1 ... filas()). With `final`
    // the cells that merely repeat the state before their step are empty, as
    // the finished table shows them.
    std::string celda(int col, std::int32_t fila, bool final) const;
    // The length of that text, found without writing it.
    std::size_t largo_celda(int col, std::int32_t fila, bool final) const;
    // The rule row `fila` took (1 ... filas()).
    Paso paso(std::int32_t fila) const { return filas_[static_cast<std::size_t>(fila - 1)].paso; }
    // C(D) after row `fila` (1 ... filas()), packed.
    const Palabras& conexion(std::int32_t fila) const { return estado(fila).C; }
    // What row `fila` (1 ... filas()) holds: its bit, its discrepancy, the L
    // and x it leaves, and the polynomial of column 3, 4 or 6 (T(D), C(D),
    // C*(D)), packed.
    char bit(std::int32_t fila) const { return filas_[static_cast<std::size_t>(fila - 1)].sn; }
    char discrepancia(std::int32_t fila) const { return filas_[static_cast<std::size_t>(fila - 1)].delta; }
    std::int32_t L(std::int32_t fila) const { return filas_[static_cast<std::size_t>(fila - 1)].L; }
    std::int32_t x(std::int32_t fila) const { return filas_[static_cast<std::size_t>(fila - 1)].x; }
    const Palabras& polinomio(int col, std::int32_t fila) const { return polinomio_de(col, fila); }

    std::string conexion() const;  // the final C(D)
    std::int32_t complejidad() const { return filas_.back().L; }

private:
    // Rows between two whole copies of the polynomials.
    static constexpr std::int32_t K = 64;

    struct Fila {
        std::int32_t L;
        std::int32_t x;
        std::int32_t cambio;  // the last row up to this one whose step changed C(D); 0 for none
        // The lengths of the texts of C(D) and C*(D) after this row, counted
        // from their terms as the step made them, so that a grid learns any
        // polynomial cell's length without working the polynomial out.
        std::uint32_t largoC;
        std::uint32_t largoCs;
        char sn;
        char delta;
        Paso paso;
    };
    struct Estado {
        Palabras C, Cs;
    };

    // C(D) and C*(D) after row `fila`.
    const Estado& estado(std::int32_t fila) const;
    // The polynomial a polynomial cell shows (column 3, 4 or 6).
    const Palabras& polinomio_de(int col, std::int32_t fila) const;
    // The row of a cell that the finished table shows (nullptr for an empty
    // cell or one outside the table).
    const Fila* fila_visible(int col, std::int32_t fila, bool final) const;

    std::vector<Fila> filas_;
    std::vector<Estado> copias_;  // after rows 1, 1 + K, 1 + 2K, ...
    Estado e_;                    // after the last row
    Palabras anterior_;           // scratch: C(D) before a change of L
    // The state last worked out, so that neighbouring rows (as a grid paints
    // or copies them) cost one step each.
    mutable Estado actual_;
    mutable std::int32_t fila_actual_ = 0;
    mutable Palabras uno_;  // T(D) before any change
};

} // namespace TablaMassey
