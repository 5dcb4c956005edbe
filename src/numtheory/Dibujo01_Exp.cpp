// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/Dibujo01_Exp.h"

namespace Dibujo01_Exp {

// Replays the trace's rows up to the requested one, counting squarings, to find which binary digit
// of M that row works on. The digits come from repeated halving with each remainder put in front:
// 6 yields 0, 1, 1 and reads "110".
std::string binario(std::int64_t M) {
    if (M <= 0) return "0";
    std::string s;
    for (; M > 0; M /= 2) s.insert(s.begin(), static_cast<char>('0' + M % 2));
    return s;
}

std::optional<Bits> bits(const traza::Traza& t, std::size_t fila) {
    if (fila >= t.filas()) return std::nullopt;
    const traza::Celda inicio = t.celda(0, 2);
    if (inicio.tipo != traza::Tipo::Entero || inicio.entero < 0) return std::nullopt;
    Bits b;
    b.M = inicio.entero;
    b.bits = binario(b.M);
    b.mtemp = b.M;
    // Squarings so far: each is a row that writes Atemp (the starting row aside).
    int cuadrados = 0;
    for (std::size_t r = 1; r <= fila; ++r) {
        const bool cuadrado = !t.celda(r, 1).vacia();
        if (cuadrado) ++cuadrados;
        b.regla = cuadrado ? Regla::cuadrado : Regla::factor;
        const traza::Celda m = t.celda(r, 2);
        // A row whose Mtemp cell holds no integer keeps the last value seen.
        if (m.tipo == traza::Tipo::Entero) b.mtemp = m.entero;
    }
    // Capped at the top digit: M = 5 has 3 digits, so a third squaring still marks position 2.
    if (fila > 0) b.marcado = cuadrados < b.largo() ? cuadrados : b.largo() - 1;
    return b;
}

} // namespace Dibujo01_Exp
