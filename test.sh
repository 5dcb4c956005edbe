#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (benchmarks included, so they keep building) and
# runs the whole test suite under CTest; then the computation's tests again,
# cross-built for aarch64 and run under qemu-user; then the Windows program:
# Qt for Windows built into the user's cache folder when it is not there yet
# or is of another version (tools/windows/qt.sh), the program and every test
# built for Windows and the whole suite run under wine64, the installer built
# and tried under Wine on a virtual display: silent install, the Start-menu
# entry, Pract 01 computed in the installed program, silent uninstall
# (tools/windows/programa.sh); then the web page (tools/web/probar.sh): the
# computation's tests built for WebAssembly under node, and the page, with
# Qt for WebAssembly built into the cache folder when missing, used in
# headless Chromium window by window. Window tests use Qt's offscreen platform.
# Every compilation but Qt's goes through ccache, whose cache sits beside
# Qt's, so a later run from the same folder (a fresh clone there too)
# compiles only what changed. A failure anywhere fails the command.
set -euo pipefail
cd "$(dirname "$0")"
PRACTICAS_PAQUETES_EXTRA=ccache
source tools/dependencias.sh
source tools/windows/carpetas.sh
# The package's maintainer as Debian's tools take it; the test run uses an
# address on the domain reserved for examples (a lab sets its own to package).
export DEBFULLNAME="Laboratorio de pruebas" DEBEMAIL="laboratorio@example.org"
# Objects are found again by a run from the same place (CI's fresh clones);
# paths are not rewritten relative to the clone, as the window tests find
# their data beside their source's path (QFINDTESTDATA).
export CCACHE_DIR="$PRACTICAS_CACHE/ccache" CCACHE_MAXSIZE=8G
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
etapa() { echo "== $(date -u +%T) test.sh: $*"; }

etapa "nativo, con ASan y UBSan"
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPRACTICAS_SANITIZE=ON -DPRACTICAS_BENCH=ON
cmake --build build-tests -j "$(nproc)"
ctest --test-dir build-tests --output-on-failure -j "$(nproc)"

# The computation and its tests built for 64-bit ARM, run under qemu-user
# (tools/cruzado.sh installs the cross tools).
etapa "aarch64"
tools/cruzado.sh aarch64

# Windows: the whole suite under wine64 (the computation's tests with the
# rest), and the installer. Qt's own build is not cached by ccache: its
# install is the cache.
etapa "Qt para Windows"
env -u CMAKE_C_COMPILER_LAUNCHER -u CMAKE_CXX_COMPILER_LAUNCHER tools/windows/qt.sh
etapa "Windows: programa, pruebas bajo wine64, instalador"
PRACTICAS_INSTALADOR_COMPRESION=ninguna tools/windows/programa.sh
# The web page: the computation's tests under node, the page with the test
# hook (Qt for WebAssembly built into the cache folder when missing) and the
# browser test in headless Chromium against the desktop build's reference.
etapa "web: Qt para WebAssembly, la página, pruebas bajo node y en Chromium"
tools/web/probar.sh build-tests
ccache --show-stats 2> /dev/null | grep -iE 'hits|misses' | head -4 || true
etapa "hecho"
