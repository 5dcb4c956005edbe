#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks optimised (no sanitizers) and runs them all.
set -euo pipefail
cd "$(dirname "$0")"
source tools/dependencias.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPRACTICAS_TESTS=OFF -DPRACTICAS_BENCH=ON
cmake --build build-bench -j "$(nproc)"
for b in build-bench/bench/bench_*; do
  [ -x "$b" ] || continue
  QT_QPA_PLATFORM=offscreen "$b" "$@"
done
