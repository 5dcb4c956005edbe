#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program for 64-bit Windows, with the Qt that tools/windows/qt.sh built:
#   1. practicas.exe and every test program (Release, no sanitizers: MinGW
#      has none; GoogleTest built for the target from Debian's
#      /usr/src/googletest);
#   2. the whole test suite under wine64 (window tests on the offscreen
#      platform);
#   3. the portable folder, zipped, and the installer
#      practicas-criptografia-<version>-win64.exe (CPack, NSIS);
#   4. the installer under Wine on a virtual display: silent install, the
#      Start-menu entry, the program started from it, silent uninstall.
# The zip and the installer are left in the build folder's "paquetes".
#
#   PRACTICAS_QT_WIN64     Qt for Windows          (default: tools/windows/carpetas.sh)
#   PRACTICAS_WIN64_BUILD  the build folder        (default build-win64 in the repository)
#   PRACTICAS_WIN64_JOBS   parallel jobs           (default: every core, nproc)
#   PRACTICAS_WINEPREFIX   Wine's prefix           (default: tools/windows/carpetas.sh)
#   PRACTICAS_INSTALADOR_COMPRESION  the installer's compression: lzma (the
#                          release's, the default) or ninguna (none, the
#                          fastest: the test command's)
set -euo pipefail

RAIZ=$(cd "$(dirname "$0")/../.." && pwd)
source "$RAIZ/tools/windows/carpetas.sh"
QT=$PRACTICAS_QT_WIN64
OBRA=${PRACTICAS_WIN64_BUILD:-$RAIZ/build-win64}
TRABAJOS=${PRACTICAS_WIN64_JOBS:-$(nproc)}
HERRAMIENTAS="$RAIZ/tools/windows"
TOOLCHAIN="$HERRAMIENTAS/mingw64.cmake"
etapa() { echo "== $(date -u +%T) $*"; }

if [ ! -f "$QT/lib/cmake/Qt6/Qt6Config.cmake" ] || [ ! -f "$QT/licencias/copyright" ]; then
  echo "No Qt for Windows in $QT: run tools/windows/qt.sh first (or set PRACTICAS_QT_WIN64)" >&2
  exit 1
fi

source "$RAIZ/tools/paquetes.sh"
instalar_paquetes g++-mingw-w64-x86-64-posix cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-translations-l10n \
                  googletest fonts-dejavu-core imagemagick nsis wine64 wine xvfb xauth x11-utils xdotool xclip
inicio=$(date +%s)

# 1. The program and the tests; CTest runs every test program through Wine.
PROGRAMA="$OBRA/programa"
etapa "programa y pruebas"
cmake -S "$RAIZ" -B "$PROGRAMA" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
      -DCMAKE_BUILD_TYPE=Release -DPRACTICAS_SANITIZE=OFF -DPRACTICAS_TESTS=ON -DPRACTICAS_BENCH=OFF \
      -DCMAKE_PREFIX_PATH="$QT" -DPRACTICAS_GTEST_FUENTES=/usr/src/googletest \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
      -DPRACTICAS_INSTALADOR_COMPRESION="${PRACTICAS_INSTALADOR_COMPRESION:-lzma}"
cmake --build "$PROGRAMA" --parallel "$TRABAJOS"

# 2. The suite under Wine.
etapa "pruebas bajo wine64"
ctest --test-dir "$PROGRAMA" --output-on-failure --parallel "$TRABAJOS"

# 3. The portable zip and the installer.
etapa "paquetes"
(cd "$PROGRAMA" && cpack -G "ZIP;NSIS" -B "$OBRA/paquetes")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$PROGRAMA/CMakeCache.txt")
instalador="$OBRA/paquetes/practicas-criptografia-$version-win64.exe"
ls -l "$OBRA/paquetes/practicas-criptografia-$version-win64".*

# 4. The installer as a student runs it.
etapa "instalador bajo Wine"
xvfb-run -a -s '-screen 0 1280x1024x24' "$HERRAMIENTAS/probar_instalador.sh" "$instalador" "$OBRA/capturas"

etapa "hecho en $(( ($(date +%s) - inicio) / 60 )) min: $OBRA/paquetes"
