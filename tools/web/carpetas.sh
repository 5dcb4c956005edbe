#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the web build keeps what outlives a clone, sourced by the scripts in
# tools/web: the same cache folder as the Windows build's.
#
#   PRACTICAS_QT_WASM       Qt for WebAssembly        (default <cache>/qt-wasm)
#   PRACTICAS_QT_WASM_OBRA  its build                 (default <cache>/qt-wasm-obra)
#   PRACTICAS_EMSDK         the Emscripten folder Qt's CMake looks for, links
#                           to Debian's emscripten    (default <cache>/emsdk)
#   EM_CACHE                Emscripten's library cache, a copy of Debian's
#                           taken once               (default <cache>/emscripten-cache)
source "$(dirname "${BASH_SOURCE[0]}")/../windows/carpetas.sh"
PRACTICAS_QT_WASM=${PRACTICAS_QT_WASM:-$PRACTICAS_CACHE/qt-wasm}
PRACTICAS_QT_WASM_OBRA=${PRACTICAS_QT_WASM_OBRA:-$PRACTICAS_CACHE/qt-wasm-obra}
PRACTICAS_EMSDK=${PRACTICAS_EMSDK:-$PRACTICAS_CACHE/emsdk}
EM_CACHE=${EM_CACHE:-$PRACTICAS_CACHE/emscripten-cache}
export PRACTICAS_QT_WASM PRACTICAS_QT_WASM_OBRA PRACTICAS_EMSDK EM_CACHE
