#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Qt for WebAssembly (wasm-emscripten: static, no threads, Asyncify)
# from Debian's own qt6-base source package, the same version as the host's
# Qt, with Debian's emscripten, and installs it outside the repository, in the
# user's cache folder (tools/web/carpetas.sh), for the program's web build
# (tools/web/programa.sh).
#
#   PRACTICAS_QT_WASM       where Qt is installed   (default <cache>/qt-wasm)
#   PRACTICAS_QT_WASM_OBRA  where it is built       (default <cache>/qt-wasm-obra)
#   PRACTICAS_QT_JOBS       parallel jobs           (default: every core, nproc)
#
# Every stage leaves a marker in the build folder, so a run that was cut off
# (or a second run) starts where the last one stopped; ninja resumes the
# compilation itself. A later run finds Qt of the host's version, built with
# the same options and the same mends, and ends at once. Only Core, Gui,
# Widgets and PrintSupport are built, with the features the program does
# not use off. The source is mended before it is configured: the patches in
# this folder (*.patch), each of which says what it fixes and why.
set -euo pipefail

AQUI=$(cd "$(dirname "$0")" && pwd)
source "$AQUI/carpetas.sh"
PREFIJO=$PRACTICAS_QT_WASM
OBRA=$PRACTICAS_QT_WASM_OBRA
TRABAJOS=${PRACTICAS_QT_JOBS:-$(nproc)}

source "$AQUI/../paquetes.sh"
source "$AQUI/../obra_qt.sh"

mkdir -p "$OBRA" "$PREFIJO"
inicio=$(date +%s)

# 1. The tools: Debian's emscripten (laid out as Qt expects, emscripten.sh),
#    the host Qt whose moc/rcc/uic the cross build runs, and what unpacking a
#    source package needs.
instalar_paquetes qt6-base-dev qt6-base-dev-tools cmake ninja-build dpkg-dev patch
source "$AQUI/emscripten.sh"

VERSION=$(dpkg-query -W -f='${Version}' qt6-base-dev)
VERSION_SIN_EPOCA=${VERSION#*:}
VERSION_QT=${VERSION_SIN_EPOCA%%+*}
VERSION_QT=${VERSION_QT%%-*}
FUENTE="$OBRA/qt6-base-$VERSION_QT"
CONSTRUCCION="$OBRA/build"
PARCHES=("$AQUI"/*.patch)

# The configuration: static (the only way for wasm), release optimised for
# size, no threads, Asyncify (a dialog's exec() suspends the program and
# gives the browser its turn), and only what the program uses. OpenGL stays:
# this Qt's wasm compositor draws every window with WebGL. Network, SQL, XML,
# D-Bus, concurrency and the test library are off, and so is what no build
# of the program uses (QT_SIN_USO, tools/obra_qt.sh). Every third-party
# library is Qt's own copy.
OPCIONES=(
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DQT_QMAKE_DEVICE_OPTIONS=QT_EMSCRIPTEN_ASYNCIFY=1
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$PREFIJO"
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  -DFEATURE_thread=OFF -DFEATURE_optimize_size=ON
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=OFF
  -DFEATURE_printsupport=ON -DFEATURE_widgets=ON
  "${QT_SIN_USO[@]}"
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_md4c=OFF
  -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON -DFEATURE_fontconfig=OFF
  -DFEATURE_glib=OFF -DFEATURE_icu=OFF -DFEATURE_openssl=OFF -DFEATURE_pkg_config=OFF
)
FIRMA="$VERSION $(dpkg-query -W -f='${Version}' emscripten) ${OPCIONES[*]} $(cat "${PARCHES[@]}" | sha256sum | cut -d' ' -f1)"

# Qt of this version, these options and these mends installed already.
if [ -f "$PREFIJO/lib/cmake/Qt6/Qt6Config.cmake" ] && [ "$(cat "$PREFIJO/FIRMA" 2>/dev/null)" = "$FIRMA" ]; then
  etapa "Qt $VERSION para wasm-emscripten ya está en $PREFIJO"
  exit 0
fi
# Anything else built or installed goes: a mend touches Qt Core, and a static
# Qt is quick to build again.
if [ "$(cat "$OBRA/firma" 2>/dev/null || echo "$FIRMA")" != "$FIRMA" ] ||
   { [ -f "$PREFIJO/FIRMA" ] && [ "$(cat "$PREFIJO/FIRMA")" != "$FIRMA" ]; }; then
  etapa "Qt de otra versión u otras opciones en $OBRA o $PREFIJO: se construye de nuevo"
  rm -rf "$OBRA" "${PREFIJO:?}"/*
  mkdir -p "$OBRA"
fi
echo "$FIRMA" > "$OBRA/firma"

# 2. The source, mended.
if ! marca fuente; then
  etapa "fuente qt6-base $VERSION"
  fuente_qt "$OBRA" "$VERSION"
  for parche in "${PARCHES[@]}"; do
    etapa "parche $(basename "$parche")"
    patch -d "$FUENTE" -p1 --forward < "$parche"
  done
  hecho fuente
fi

# 3. Configure, 4. build and install.
if ! marca configurado; then
  etapa "configuración"
  cmake -S "$FUENTE" -B "$CONSTRUCCION" -G Ninja "${OPCIONES[@]}"
  hecho configurado
fi
if ! marca compilado; then
  etapa "compilación (-j $TRABAJOS)"
  cmake --build "$CONSTRUCCION" --parallel "$TRABAJOS"
  hecho compilado
fi
etapa "instalación en $PREFIJO"
cmake --install "$CONSTRUCCION" > /dev/null
# Done: what marks the install as complete. The build folder goes (any other
# option or mend builds everything again).
echo "$FIRMA" > "$PREFIJO/FIRMA"
rm -rf "$OBRA"
etapa "Qt $VERSION para wasm-emscripten en $PREFIJO ($(( ($(date +%s) - inicio) / 60 )) min en esta ejecución)"
