// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the sequence benchmarks share: the peak memory of the process and
// random bit sequences. (The Qt application around every benchmark run is
// bench/VentanaBench.h's.)
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <random>
#include <string>

namespace bench_secuencias {

// Peak resident memory of the process so far, in MB.
inline double memoria_maxima_mb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

inline std::string bits_aleatorios(std::size_t n, unsigned semilla) {
    std::minstd_rand g(semilla);
    std::string s(n, '0');
    for (char& c : s) c = static_cast<char>(((g() >> 16) & 1) ? '1' : '0');
    return s;
}

} // namespace bench_secuencias
