// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered exercises of the Golomb and Massey windows.
#include "sequences/Ejercicios06_Golom.h"
#include "sequences/Ejercicios07_Massey.h"

#include <gtest/gtest.h>

namespace {

using pasos::Campos;

// Pins both exercise generators to exact fields for one number, so a change in how they draw their
// bits shows up, then checks the length and alphabet of the sequences for the numbers 0 to 299.
TEST(EjerciciosSecuencias, MismasEntradasEnTodasLasMaquinas) {
    EXPECT_EQ(Ejercicios06_Golom::ejercicio(4711), (Campos{{"Sec", "0100001011010"}, {"Rango_racha", "1,0"}}));
    EXPECT_EQ(Ejercicios07_Massey::ejercicio(4711), (Campos{{"Sec", "101110001100"}, {"Num", ""}}));
}

TEST(EjerciciosSecuencias, DeOchoADieciseisBits) {
    for (std::uint64_t n = 0; n < 300; ++n)
        for (const auto& sec : {pasos::campo(Ejercicios06_Golom::ejercicio(n), "Sec"),
                                pasos::campo(Ejercicios07_Massey::ejercicio(n), "Sec")}) {
            EXPECT_GE(sec.size(), 8u);
            EXPECT_LE(sec.size(), 16u);
            // An empty string would pass this check too; the lower length bound rules it out.
            EXPECT_EQ(sec.find_first_not_of("01"), std::string::npos);
        }
}

} // namespace
