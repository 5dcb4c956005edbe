// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Traza.h"

#include <algorithm>
#include <stdexcept>

namespace traza {

// Builds typed cells and sentence parts, stores them in rows, and answers look-ups on a finished
// trace. Each factory stores the shown text beside the typed value without checking that the two
// agree, so the caller must pass a matching pair. Traza's row count goes through the Tabla
// interface, so it also works on tables that make their cells on demand. A cell outside the table
// or an unknown name gives an empty or null answer instead of an exception.
Parte Parte::numero(Rol rol, std::int64_t valor, int ancho) {
    std::string t = std::to_string(valor);
    const bool negativo = valor < 0;
    // The sign is set aside so that ancho counts digits only: -7 with ancho 3 gives "-007".
    // Cutting it from the text also avoids negating the smallest int64, which would overflow.
    std::string cifras = negativo ? t.substr(1) : t;
    if (ancho > 0 && cifras.size() < static_cast<std::size_t>(ancho))
        cifras.insert(0, static_cast<std::size_t>(ancho) - cifras.size(), '0');
    return {rol, negativo ? "-" + cifras : cifras, valor};
}

Celda Celda::de_entero(std::int64_t v) { return de_entero(v, std::to_string(v)); }

Celda Celda::de_entero(std::int64_t v, std::string texto) {
    Celda c;
    c.tipo = Tipo::Entero;
    c.entero = v;
    c.texto = std::move(texto);
    return c;
}

Celda Celda::de_real(std::int64_t numerador, std::int64_t denominador, std::string texto) {
    // A negative fraction must carry its sign in the numerator.
    if (denominador <= 0) throw std::invalid_argument("traza: denominador no positivo");
    Celda c;
    c.tipo = Tipo::Real;
    c.numerador = numerador;
    c.denominador = denominador;
    c.texto = std::move(texto);
    return c;
}

Celda Celda::de_polinomio(std::vector<std::int64_t> exponentes, std::string texto) {
    std::sort(exponentes.begin(), exponentes.end());
    // Over GF(2) a term twice is no term.
    std::vector<std::int64_t> netos;
    // Each pass takes one run of equal exponents, which the sort made adjacent, and keeps one if
    // the run is odd: 3,1,3,0 sorts to 0,1,3,3 and leaves 0,1.
    for (std::size_t i = 0; i < exponentes.size();) {
        std::size_t j = i;
        while (j < exponentes.size() && exponentes[j] == exponentes[i]) ++j;
        if ((j - i) % 2 == 1) netos.push_back(exponentes[i]);
        i = j;
    }
    Celda c;
    c.tipo = Tipo::Polinomio;
    c.exponentes = std::move(netos);
    c.texto = std::move(texto);
    return c;
}

namespace {
Celda de_tipo(Tipo tipo, std::string texto) {
    Celda c;
    c.tipo = tipo;
    c.texto = std::move(texto);
    return c;
}
} // namespace

Celda Celda::de_bits(std::string texto) { return de_tipo(Tipo::Bits, std::move(texto)); }
Celda Celda::de_letras(std::string texto) { return de_tipo(Tipo::Letras, std::move(texto)); }
Celda Celda::de_texto(std::string texto) { return de_tipo(Tipo::Texto, std::move(texto)); }

Celda Celda::de_frase(std::vector<Parte> partes) {
    Celda c;
    c.tipo = Tipo::Frase;
    // The texts are joined before partes is moved from.
    for (const Parte& p : partes) c.texto += p.texto;
    c.partes = std::move(partes);
    return c;
}

std::string bits_de(const Celda& celda) {
    std::string bits;
    int nivel = 0;
    for (const char c : celda.texto) {
        // "0110 (10)" gives 0110. A stray ")" leaves the level at 0, so later digits still count,
        // while an unclosed "(" drops all that follow.
        if (c == '(') ++nivel;
        else if (c == ')') nivel = std::max(0, nivel - 1);
        else if (nivel == 0 && (c == '0' || c == '1')) bits += c;
    }
    return bits;
}

Celda TablaCeldas::celda(std::size_t fila, int col) const {
    if (fila >= filas_.size() || col < 0 || col >= columnas_) return {};
    return filas_[fila][static_cast<std::size_t>(col)];
}

std::string TablaCeldas::texto(std::size_t fila, int col) const {
    if (fila >= filas_.size() || col < 0 || col >= columnas_) return {};
    return filas_[fila][static_cast<std::size_t>(col)].texto;
}

std::size_t TablaCeldas::largo(std::size_t fila, int col) const {
    if (fila >= filas_.size() || col < 0 || col >= columnas_) return 0;
    return filas_[fila][static_cast<std::size_t>(col)].texto.size();
}

void TablaCeldas::anadir(std::vector<Celda> fila) {
    // The bounds checks above test col against columnas_ alone, so every stored row must have
    // exactly that many cells.
    fila.resize(static_cast<std::size_t>(columnas_));
    filas_.push_back(std::move(fila));
}

std::size_t Traza::filasConTexto() const {
    if (!tabla) return 0;
    std::size_t n = tabla->filas();
    const auto vacia = [this](std::size_t f) {
        // Only trailing blank rows are dropped: with text in rows 0 and 2 of four, the count is 3.
        for (int c = 0; c < tabla->columnas(); ++c)
            if (tabla->largo(f, c) > 0) return false;
        return true;
    };
    while (n > 0 && vacia(n - 1)) --n;
    return n;
}

// The binary search relies on marcadas being ascending.
bool Traza::marcada(std::size_t fila) const { return std::binary_search(marcadas.begin(), marcadas.end(), fila); }

std::string Traza::entrada(std::string_view nombre) const {
    for (const auto& [n, t] : entradas)
        if (n == nombre) return t;
    return {};
}

namespace {
// The first match wins, and the pointer refers into the vector, so it lasts only while that vector
// is unchanged.
const Celda* buscar(const std::vector<Valor>& valores, std::string_view nombre) {
    for (const Valor& v : valores)
        if (v.nombre == nombre) return &v.celda;
    return nullptr;
}
} // namespace

const Celda* Traza::resultado(std::string_view nombre) const { return buscar(resultados, nombre); }
const Celda* Traza::sorteado(std::string_view nombre) const { return buscar(sorteados, nombre); }

} // namespace traza
