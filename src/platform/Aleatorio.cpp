// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Aleatorio.h"

#include <chrono>
#include <random>

namespace aleatorio {
namespace {

// Keeps one generator and an optional fixed clock value as function-local statics, each built at
// first use. Every draw and every reseeding goes through that single generator, so a seed
// determines all later draws.
std::mt19937_64& motor() {
    static std::mt19937_64 m(std::random_device{}());
    return m;
}

std::optional<std::uint64_t>& reloj_fijo() {
    static std::optional<std::uint64_t> r;
    return r;
}

} // namespace

std::int64_t uniforme(std::int64_t n) {
    if (n <= 0) return 0;
    std::uniform_int_distribution<std::int64_t> d(0, n - 1);
    return d(motor());
}

void sembrar(std::uint64_t semilla) { motor().seed(semilla); }

void sembrar_reloj() {
    if (reloj_fijo()) {
        // Seeds with the stored value, then advances it: fixed at 5, successive calls seed 5, 6,
        // 7.
        sembrar((*reloj_fijo())++);
        return;
    }
    const auto ahora = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    sembrar(static_cast<std::uint64_t>(ahora));
}

void fijar_reloj(std::optional<std::uint64_t> semilla) { reloj_fijo() = semilla; }

} // namespace aleatorio
