// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/TablaMassey.h"

#include <utility>

namespace TablaMassey {
namespace {

// C(D) + D^x C*(D), in place.
void sumar_desplazado(Palabras& C, const Palabras& Cs, std::int32_t x) {
    // The shift splits into whole words and bits: x = 70 moves one word and 6 bits.
    const auto palabras = static_cast<std::size_t>(x / 64);
    const int desplazamiento = x % 64;
    // One word beyond the shifted length takes the bits pushed out of the top word. The zero words
    // this may leave are dropped at the end, down to one word at least.
    if (C.size() < Cs.size() + palabras + 1) C.resize(Cs.size() + palabras + 1, 0);
    for (std::size_t w = 0; w < Cs.size(); ++w) {
        C[w + palabras] ^= Cs[w] << desplazamiento;
        // Skipped for a shift of 0, since shifting a 64-bit word by 64 is undefined.
        if (desplazamiento != 0) C[w + palabras + 1] ^= Cs[w] >> (64 - desplazamiento);
    }
    while (C.size() > 1 && C.back() == 0) C.pop_back();
}

// One step's change of C(D) and C*(D), x being the shift of the row before;
// `anterior` is scratch.
template <class Estado>
void aplicar(Estado& e, Paso paso, std::int32_t x, Palabras& anterior) {
    // The other kinds of step leave both polynomials as they were.
    if (paso == Paso::mismo_L) {
        sumar_desplazado(e.C, e.Cs, x);
    } else if (paso == Paso::cambio_L) {
        // C(D) must be saved before the sum, because its old value becomes the new C*(D).
        anterior = e.C;
        sumar_desplazado(e.C, e.Cs, x);
        std::swap(e.Cs, anterior);
    }
}

} // namespace

Tabla::Tabla(char s0) : e_{{1}, {1}} {
    filas_.push_back({0, 1, 0, 1, 1, s0, s0, Paso::inicial});  // C(D) = C*(D) = "1"
    copias_.push_back(e_);
}

void Tabla::anadir(char sn, char delta, Paso paso, std::int32_t L, std::int32_t x) {
    const Fila& prev = filas_.back();
    const std::int32_t fila = filas() + 1;
    aplicar(e_, paso, prev.x, anterior_);
    // C*(D) changes only with L, to the C(D) before the change.
    const std::uint32_t largoC =
        paso == Paso::sin_cambio ? prev.largoC : static_cast<std::uint32_t>(BitsEmpaquetados::largo_texto_polinomio(e_.C));
    const std::uint32_t largoCs = paso == Paso::cambio_L ? prev.largoC : prev.largoCs;
    filas_.push_back({L, x, paso == Paso::sin_cambio ? prev.cambio : fila, largoC, largoCs, sn, delta, paso});
    if ((fila - 1) % K == 0) copias_.push_back(e_);
}

// The row must lie in the table. The reference is to a shared working state, which a call for
// another row overwrites.
const Tabla::Estado& Tabla::estado(std::int32_t fila) const {
    if (fila == fila_actual_) return actual_;
    // If K were 100, row 250 would start from copy 2, which is row 201.
    const std::int32_t base = 1 + (fila - 1) / K * K;
    // Onwards from the state last worked out when it lies between the copy
    // and the row, otherwise from the copy.
    if (fila_actual_ < base || fila_actual_ > fila) {
        actual_ = copias_[static_cast<std::size_t>((fila - 1) / K)];
        fila_actual_ = base;
    }
    Palabras anterior;
    // As in anadir, row r takes its own kind of step and the x of row r - 1.
    for (std::int32_t r = fila_actual_ + 1; r <= fila; ++r)
        aplicar(actual_, filas_[static_cast<std::size_t>(r - 1)].paso, filas_[static_cast<std::size_t>(r - 2)].x, anterior);
    fila_actual_ = fila;
    return actual_;
}

const Palabras& Tabla::polinomio_de(int col, std::int32_t fila) const {
    if (col == 4) return estado(fila).C;
    if (col == 6) return estado(fila).Cs;
    // T(D) is C(D) as it stood before the last change up to this row.
    const std::int32_t cambio = filas_[static_cast<std::size_t>(fila - 1)].cambio;
    // A change falls on row 2 at the earliest, so cambio - 1 is a valid row. If row 5 changed C(D)
    // and rows 6 and 7 did not, T(D) in row 7 is the C(D) of row 4.
    if (cambio == 0) {
        uno_.assign(1, 1);
        return uno_;
    }
    return estado(cambio - 1).C;
}

std::string Tabla::conexion() const { return BitsEmpaquetados::texto_polinomio(estado(filas()).C); }

// Null stands both for a cell outside the table and for one left blank in the final form.
const Tabla::Fila* Tabla::fila_visible(int col, std::int32_t fila, bool final) const {
    if (fila < 1 || fila > filas() || col < 0 || col >= kColumnas) return nullptr;
    const Fila& f = filas_[static_cast<std::size_t>(fila - 1)];
    if (final) {
        const bool estado = col >= 3 && col <= 6;  // T(D), C(D), L, C*(D)
        // A discrepancy of 0 changes neither polynomial nor L, so those cells stay blank.
        if (fila >= 2 && f.delta == '0' && estado) return nullptr;
        if (fila >= 3 && f.paso == Paso::mismo_L && (col == 5 || col == 6)) return nullptr;
        if (fila == 2 && col <= 3) return nullptr;
    }
    return &f;
}

std::size_t Tabla::largo_celda(int col, std::int32_t fila, bool final) const {
    const Fila* f = fila_visible(col, fila, final);
    if (!f) return 0;
    switch (col) {
    case 3: {
        // T(D) is C(D) as it stood before the last change up to this row.
        if (f->cambio == 0) return 1;  // "1"
        return filas_[static_cast<std::size_t>(f->cambio - 2)].largoC;
    }
    case 4: return f->largoC;
    case 6: return f->largoCs;
    default: return celda(col, fila, final).size();  // a number or one character
    }
}

std::string Tabla::celda(int col, std::int32_t fila, bool final) const {
    const Fila* fv = fila_visible(col, fila, final);
    if (!fv) return {};
    const Fila& f = *fv;
    switch (col) {
    // Row 1 and row 2 both show 0, the initial state and step 0; row 3 shows 1.
    case 0: return std::to_string(fila == 1 ? 0 : fila - 2);
    case 1: return std::string(1, f.sn);
    case 2: return std::string(1, f.delta);
    case 5: return std::to_string(f.L);
    case 7: return std::to_string(f.x);
    default: return BitsEmpaquetados::texto_polinomio(polinomio_de(col, fila));
    }
}

} // namespace TablaMassey
