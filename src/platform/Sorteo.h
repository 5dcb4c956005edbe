// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The draw behind numbered exercises: the same window and number give the
// same values on every machine and with every version of the libraries.
//
// It is SplitMix64 seeded from the window's name and the exercise number, and
// it reduces to a range by rejection, never through the standard library's
// distributions (whose results differ between implementations).
#include <cstdint>
#include <string_view>
#include <vector>

namespace sorteo {

class Sorteo {
public:
    Sorteo(std::string_view ventana, std::uint64_t numero);

    // The next 64 raw bits.
    std::uint64_t siguiente();
    // Uniform in lo ... hi, both included (hi >= lo).
    std::int64_t entre(std::int64_t lo, std::int64_t hi);
    // `cuantos` different values in lo ... hi, in the order drawn.
    std::vector<std::int64_t> distintos(std::int64_t lo, std::int64_t hi, int cuantos);

private:
    std::uint64_t estado_;
};

// The largest exercise number a window takes.
inline constexpr std::uint64_t kMaxNumero = 999'999'999;
// The largest one "Nuevo ejercicio" draws: four digits, short enough for a
// teacher to say "ejercicios 12 a 15".
inline constexpr std::uint64_t kMaxNuevo = 9'999;

} // namespace sorteo
