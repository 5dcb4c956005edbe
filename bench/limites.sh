#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark of bench_limites in a process of its own, in a real X
# window (Xvfb, xcb: paint included), and prints its time and peak memory.
#   bench/limites.sh [build folder] [name filter]
set -euo pipefail
programa="${1:-build-bench}/bench/bench_limites"
filtro="${2:-.}"
salida=$(mktemp -d)
trap 'rm -rf "$salida"' EXIT
printf '%-48s %10s %10s\n' benchmark ms MB
for nombre in $("$programa" --benchmark_list_tests --benchmark_filter="$filtro" 2>/dev/null); do
  base="${nombre%/iterations:*}"
  xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb \
    /usr/bin/time -v -o "$salida/time" "$programa" --benchmark_filter="^${base//./\\.}/" \
    --benchmark_format=csv >"$salida/csv" 2>/dev/null || true
  ms=$(awk -F, 'NR > 1 && $1 ~ /iterations/ { printf "%.1f", $3 }' "$salida/csv")
  error=$(awk -F, 'NR > 1 && $1 ~ /iterations/ { print $10 }' "$salida/csv")
  kb=$(awk -F': ' '/Maximum resident/ { print $2 }' "$salida/time")
  printf '%-48s %10s %10s %s\n' "$base" "${ms:-?}" "$(( ${kb:-0} / 1024 ))" "$error"
done
