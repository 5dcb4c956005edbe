// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/TrazaTeoria.h"

#include "numtheory/TablasCalculo.h"
#include "platform/Conversion.h"
#include "platform/Errores.h"

#include <stdexcept>

namespace traza_teoria {

void exigir(const pasos::Campos& campos, std::initializer_list<std::string_view> nombres) {
    // The order of the names matters to the caller: the first empty field throws, and those after
    // it are not looked at. A blank space counts as content here and is left to the conversion.
    for (const auto nombre : nombres)
        if (pasos::campo(campos, nombre).empty()) throw std::invalid_argument(errores::kCampoVacio);
}

std::int32_t entero(const pasos::Campos& campos, std::string_view nombre) {
    try {
        return conversion::texto_a_entero(pasos::campo(campos, nombre));
    } catch (const std::invalid_argument&) {
        // The conversion's own message is replaced, so callers see the same text for every field
        // that does not convert.
        throw std::invalid_argument(errores::kNoNumero);
    }
}

std::optional<std::int64_t> entrada_entera(const traza::Traza& t, std::string_view nombre) {
    return tablas_calculo::campo_entero(t.entradas, nombre);
}

traza::Celda celda(std::optional<std::int64_t> v) { return v ? traza::Celda::de_entero(*v) : traza::Celda::nada(); }

std::optional<std::int64_t> entero_de(const traza::Traza& t, std::size_t fila, int col) {
    const auto c = t.celda(fila, col);
    // The type is checked before the integer is read, so text and empty cells give none instead of
    // a meaningless number.
    if (c.tipo != traza::Tipo::Entero) return std::nullopt;
    return c.entero;
}

traza::Traza Calculo::completa() const {
    // The stored error is thrown again with its original type, before the trace is touched.
    // Without an error, traza must not be null; what is returned is a copy of the Traza it points
    // to.
    if (fallo) std::rethrow_exception(fallo);
    return *traza;
}

} // namespace traza_teoria
