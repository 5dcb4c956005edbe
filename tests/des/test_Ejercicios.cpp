// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered exercises of the DES window.
#include "des/Ejercicios09_DES.h"

#include <gtest/gtest.h>

namespace {

// The number alone decides the fields, so the pinned result for 4711 exposes any change in how
// they are derived. Eight characters is the least des_bloque accepts.
TEST(EjerciciosDES, MismasEntradasYOchoCaracteres) {
    EXPECT_EQ(Ejercicios09_DES::ejercicio(4711), (pasos::Campos{{"Txt_cifr_descifr", "5R0HZFO8"}, {"Clave", "YZZUZL1L"}}));
    for (std::uint64_t n = 0; n < 100; ++n)
        for (const auto& [nombre, texto] : Ejercicios09_DES::ejercicio(n)) EXPECT_EQ(texto.size(), 8u) << nombre;
    EXPECT_TRUE(Ejercicios09_DES::plantilla().dada(3, 1));
}

} // namespace
