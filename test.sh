#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (benchmarks included, so they keep building) and
# runs the whole test suite under CTest; then the computation's tests again,
# cross-built for aarch64 and Windows. Window tests use Qt's offscreen
# platform and need no display.
set -euo pipefail
cd "$(dirname "$0")"
source tools/dependencias.sh
# The package's maintainer as Debian's tools take it; the test run uses an
# address on the domain reserved for examples (a lab sets its own to package).
export DEBFULLNAME="Laboratorio de pruebas" DEBEMAIL="laboratorio@example.org"
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPRACTICAS_SANITIZE=ON -DPRACTICAS_BENCH=ON
cmake --build build-tests -j "$(nproc)"
ctest --test-dir build-tests --output-on-failure -j "$(nproc)"
# The computation and its tests built for 64-bit ARM and for Windows, run
# under qemu-user and wine64 (tools/cruzado.sh installs the cross tools).
tools/cruzado.sh aarch64
tools/cruzado.sh windows
