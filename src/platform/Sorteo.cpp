// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sorteo.h"

#include <stdexcept>

namespace sorteo {

namespace {

// FNV-1a over the window's name, so two windows given the same number draw
// different exercises.
std::uint64_t huella(std::string_view texto) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : texto) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

} // namespace

Sorteo::Sorteo(std::string_view ventana, std::uint64_t numero)
    : estado_(huella(ventana) ^ (numero * 0x9E3779B97F4A7C15ULL)) {}

std::uint64_t Sorteo::siguiente() {
    std::uint64_t z = (estado_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::int64_t Sorteo::entre(std::int64_t lo, std::int64_t hi) {
    if (hi < lo) throw std::invalid_argument("Sorteo::entre: rango vacío");
    // The width as unsigned, formed without signed overflow.
    const std::uint64_t ancho = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    if (ancho == UINT64_MAX) return static_cast<std::int64_t>(siguiente());
    const std::uint64_t n = ancho + 1;
    // Rejects the top values that would make some residues more likely.
    const std::uint64_t limite = UINT64_MAX - (UINT64_MAX % n + 1) % n;
    std::uint64_t x;
    do x = siguiente();
    while (x > limite);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + x % n);
}

std::vector<std::int64_t> Sorteo::distintos(std::int64_t lo, std::int64_t hi, int cuantos) {
    if (hi < lo || static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1 < static_cast<std::uint64_t>(cuantos))
        throw std::invalid_argument("Sorteo::distintos: no hay tantos valores");
    std::vector<std::int64_t> v;
    while (static_cast<int>(v.size()) < cuantos) {
        const auto x = entre(lo, hi);
        bool repetido = false;
        for (const auto y : v) repetido = repetido || y == x;
        if (!repetido) v.push_back(x);
    }
    return v;
}

} // namespace sorteo
