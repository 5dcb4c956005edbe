#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the program as a web page with Qt for WebAssembly (built first when
# missing: tools/web/qt.sh) in build-web/ (PRACTICAS_WEB_CONSTRUCCION), optimised
# for size; the page is the folder build-web/sitio. With --prueba, the test
# hook the browser test drives is compiled in (PRACTICAS_PRUEBA_WEB).
set -euo pipefail
cd "$(dirname "$0")/../.."
prueba=OFF
[ "${1:-}" = --prueba ] && prueba=ON
source tools/web/carpetas.sh
env -u CMAKE_C_COMPILER_LAUNCHER -u CMAKE_CXX_COMPILER_LAUNCHER tools/web/qt.sh
source tools/web/emscripten.sh
PRACTICAS_PAQUETES_EXTRA=""
source tools/dependencias.sh
carpeta=${PRACTICAS_WEB_CONSTRUCCION:-build-web}
cmake -S . -B "$carpeta" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$PRACTICAS_QT_WASM/lib/cmake/Qt6/qt.toolchain.cmake" \
      -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/cruzado/wasm32-emscripten.cmake" \
      -DCMAKE_BUILD_TYPE=MinSizeRel -DPRACTICAS_TESTS=OFF -DPRACTICAS_SANITIZE=OFF -DPRACTICAS_BENCH=OFF \
      -DPRACTICAS_PRUEBA_WEB="$prueba" > /dev/null
cmake --build "$carpeta" -j "$(nproc)" --target practicas
echo "$carpeta/sitio"
