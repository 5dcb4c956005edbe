#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the computation libraries and their GoogleTest programs for another
# processor or system, with GoogleTest built from Debian's sources for the
# target, and runs every program there through an emulator:
#   tools/cruzado.sh aarch64    64-bit ARM Linux (Debian's cross compiler), under qemu-user-static
#   tools/cruzado.sh windows    64-bit Windows (MinGW-w64), under wine64
#   tools/cruzado.sh web        WebAssembly (Debian's emscripten), under node
# Installs what it needs. test.sh runs the aarch64 one after the native
# tests; for Windows it runs the whole suite, Qt's included
# (tools/windows/programa.sh), so the Windows one here is only a quick check
# of the computation alone, with no Qt to build.
set -euo pipefail
cd "$(dirname "$0")/.."

objetivo=${1:?"tools/cruzado.sh aarch64|windows"}
case "$objetivo" in
  aarch64) cadena=aarch64-linux-gnu
           PRACTICAS_PAQUETES_EXTRA="g++-aarch64-linux-gnu qemu-user-static" ;;
  windows) cadena=x86_64-w64-mingw32
           PRACTICAS_PAQUETES_EXTRA="g++-mingw-w64-x86-64-posix wine64" ;;
  web) cadena=wasm32-emscripten
       PRACTICAS_PAQUETES_EXTRA="nodejs" ;;
  *) echo "tools/cruzado.sh: unknown target '$objetivo' (aarch64, windows or web)" >&2; exit 2 ;;
esac
source tools/dependencias.sh

carpeta="build-cruzado/$objetivo"
if [ "$objetivo" = windows ]; then
  # A wine of our own in the build folder, which downloads nothing on its
  # first start (no .NET or browser engine installer) and stays quiet.
  export WINEPREFIX="$PWD/$carpeta/wine" WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    /usr/lib/wine/wine64 wineboot --init > /dev/null 2>&1 || true
    /usr/lib/wine/wineserver64 -w
  fi
fi

extra=()
if [ "$objetivo" = web ]; then
  source tools/web/carpetas.sh
  source tools/web/emscripten.sh
  # The tests' links skip emscripten's whole-program passes (binaryen's and
  # the JavaScript minifier's), which cost more than they save here: the
  # code itself is optimised as it is compiled.
  extra=(-DCMAKE_EXE_LINKER_FLAGS_RELEASE=-O0)
fi

cmake -S . -B "$carpeta" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/cruzado/$cadena.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DPRACTICAS_GUI=OFF -DPRACTICAS_SANITIZE=OFF -DPRACTICAS_BENCH=OFF \
      -DPRACTICAS_GTEST_FUENTES=/usr/src/googletest ${extra[@]+"${extra[@]}"}
cmake --build "$carpeta" -j "$(nproc)"
ctest --test-dir "$carpeta" --output-on-failure -j "$(nproc)"
