// SPDX-License-Identifier: GPL-3.0-or-later
#include "des/Ejercicios09_DES.h"

#include "des/P09_DES.h"
#include "platform/Sorteo.h"

namespace Ejercicios09_DES {

namespace {

std::string caracteres(sorteo::Sorteo& s) {
    static constexpr std::string_view kCaracteres = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string t;
    for (int i = 0; i < 8; ++i)
        t += kCaracteres[static_cast<std::size_t>(s.entre(0, static_cast<std::int64_t>(kCaracteres.size()) - 1))];
    return t;
}

} // namespace

pasos::Campos ejercicio(std::uint64_t numero) {
    sorteo::Sorteo s(kVentana, numero);
    const auto texto = caracteres(s);
    const auto clave = caracteres(s);
    return {{"Txt_cifr_descifr", texto}, {"Clave", clave}};
}

// The round numbers are given, and so is row 0's key cell, which holds no key.
correccion::Plantilla plantilla() {
    using correccion::Tipo;
    return {{{Tipo::Entero, true}, {Tipo::Bits}, {Tipo::Bits}, {Tipo::Bits}}, {}, {{3, 1}}};
}

traza::Traza resolver(const pasos::Campos& campos, std::optional<std::uint64_t>) {
    return P09_DES::trazar(pasos::campo(campos, P09_DES::kTexto), pasos::campo(campos, P09_DES::kClave),
                           pasos::campo(campos, P09_DES::kHexadecimal) == "1", DES_Motor::Sentido::cifrar);
}

// One block is checked by computing it: the engine refuses what is no block.
void comprobar(const pasos::Campos& campos) { (void)resolver(campos, std::nullopt); }

} // namespace Ejercicios09_DES
