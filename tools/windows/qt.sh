#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Qt for 64-bit Windows (x86_64-w64-mingw32, posix threads) from
# Debian's own qt6-base source package, the same version as the host's Qt, and
# installs it outside the repository, in the user's cache folder
# (tools/windows/carpetas.sh), for tools/windows/programa.sh.
#
#   PRACTICAS_QT_WIN64   where Qt is installed   (default <cache>/qt-win64)
#   PRACTICAS_QT_OBRA    where it is built       (default <cache>/qt-win64-obra)
#   PRACTICAS_QT_JOBS    parallel jobs           (default: every core, nproc)
#
# Every stage leaves a marker in the build folder, so a run that was cut off
# (or a second run) starts where the last one stopped; ninja resumes the
# compilation itself. A later run finds Qt of the host's version, built
# with the same options, and ends at once; a Qt of another version (the
# host's Qt was upgraded) or other options is built again. Only the modules
# the program and its tests use are built: Core, Gui, Widgets, PrintSupport
# and Test, with the windows and offscreen platform plugins and the Windows
# style.
set -euo pipefail

AQUI=$(cd "$(dirname "$0")" && pwd)
source "$AQUI/carpetas.sh"
PREFIJO=$PRACTICAS_QT_WIN64
OBRA=$PRACTICAS_QT_OBRA
TRABAJOS=${PRACTICAS_QT_JOBS:-$(nproc)}
HOST_QT_CMAKE=/usr/lib/x86_64-linux-gnu/cmake

source "$AQUI/../paquetes.sh"
source "$AQUI/../obra_qt.sh"

mkdir -p "$OBRA"
mkdir -p "$PREFIJO" 2> /dev/null || "${sudo_cmd[@]}" mkdir -p "$PREFIJO"
[ -w "$PREFIJO" ] || "${sudo_cmd[@]}" chown "$(id -u):$(id -g)" "$PREFIJO"
inicio=$(date +%s)

# 1. The tools: the cross compilers, the host Qt whose moc/rcc/uic the cross
#    build runs, and what unpacking a source package needs.
if ! marca herramientas; then
  etapa "herramientas"
  instalar_paquetes g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
                    mingw-w64-x86-64-dev qt6-base-dev qt6-base-dev-tools cmake ninja-build dpkg-dev perl
  hecho herramientas
fi

VERSION=$(dpkg-query -W -f='${Version}' qt6-base-dev)
# The Debian source version without the epoch, as dpkg-source names the folder.
VERSION_SIN_EPOCA=${VERSION#*:}
VERSION_QT=${VERSION_SIN_EPOCA%%+*}
VERSION_QT=${VERSION_QT%%-*}
FUENTE="$OBRA/qt6-base-$VERSION_QT"

# The configuration: shared libraries, release, only what is needed. Debian's
#    source leaves out the tablet-input headers (their licence forbids
#    changes), so tablet input is off; the program has no use for it.
#    Direct2D stays: Qt Gui holds the DirectWrite engine only along with it,
#    and print support needs that engine; its platform plugin (Direct2D 1.1)
#    does not, nor do the image-format plugins (the program's images are
#    PNG, which Qt Gui reads itself): none of them is shipped. Nor are the
#    widgets and text formats nothing in the program uses (graphics view,
#    MDI, wizards, colour and font dialogs, undo, ODF and Markdown, the tray
#    icon, dials and LCD numbers, key-sequence fields, animated images); the
#    calendar widget stays, as the print dialog needs its date fields. The build reads its
#    toolchain from a copy in the build folder, so that a build cut off in
#    one clone resumes from another. The markers hold the options and the
#    toolchain's checksum: other ones configure again, in the same folder,
#    keeping what is built already.
CONSTRUCCION="$OBRA/build"
CADENA="$OBRA/cadena"
cadena_fuente=("$AQUI/mingw64.cmake" "$AQUI/../../cmake/cruzado/x86_64-w64-mingw32.cmake")
OPCIONES=(
  -DCMAKE_TOOLCHAIN_FILE="$CADENA/tools/windows/mingw64.cmake"
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$PREFIJO"
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR="$HOST_QT_CMAKE"
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_testlib=ON -DFEATURE_printsupport=ON -DFEATURE_widgets=ON
  -DFEATURE_style_windows=ON -DFEATURE_style_windowsvista=ON
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF
  "${QT_SIN_USO[@]}"
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_md4c=OFF
  -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON -DFEATURE_directwrite3=ON
  -DFEATURE_glib=OFF -DFEATURE_icu=OFF -DFEATURE_openssl=OFF -DFEATURE_pkg_config=OFF
)
FIRMA="$VERSION ${OPCIONES[*]} $(cat "${cadena_fuente[@]}" | sha256sum | cut -d' ' -f1)"

# Qt of this version and these options installed already: nothing to do.
if [ -f "$PREFIJO/lib/cmake/Qt6/Qt6Config.cmake" ] && [ -f "$PREFIJO/licencias/copyright" ] &&
   [ "$(cat "$PREFIJO/FIRMA" 2>/dev/null)" = "$FIRMA" ]; then
  etapa "Qt $VERSION para x86_64-w64-mingw32 ya está en $PREFIJO"
  exit 0
fi
# Another version's build or install goes: nothing of it is reused.
if [ "$(cat "$OBRA/version" 2>/dev/null || echo "$VERSION")" != "$VERSION" ] ||
   { [ -f "$PREFIJO/VERSION-DEBIAN" ] && [ "$(cat "$PREFIJO/VERSION-DEBIAN")" != "$VERSION" ]; }; then
  etapa "Qt de otra versión en $OBRA o $PREFIJO: se construye de nuevo"
  rm -rf "$OBRA" "${PREFIJO:?}"/*
  mkdir -p "$OBRA"
fi
echo "$VERSION" > "$OBRA/version"

# 2. The source (tools/obra_qt.sh); the .dsc file stays beside it, as the
#    licence notes of the deployment folder quote it.
if ! marca fuente; then
  etapa "fuente qt6-base $VERSION"
  fuente_qt "$OBRA" "$VERSION"
  hecho fuente
fi

# 3. Configure.
# The toolchain's copy, touched only when it changed (ninja reconfigures then).
copiar_si_cambia() { mkdir -p "$(dirname "$2")"; cmp -s "$1" "$2" || cp "$1" "$2"; }
copiar_si_cambia "${cadena_fuente[0]}" "$CADENA/tools/windows/mingw64.cmake"
copiar_si_cambia "${cadena_fuente[1]}" "$CADENA/cmake/cruzado/x86_64-w64-mingw32.cmake"
if ! marca configurado || [ "$(cat "$OBRA/configurado.opciones" 2>/dev/null)" != "$FIRMA" ]; then
  etapa "configuración"
  rm -f "$OBRA/compilado.hecho" "$OBRA/instalado.hecho"
  cmake -S "$FUENTE" -B "$CONSTRUCCION" -G Ninja "${OPCIONES[@]}"
  echo "$FIRMA" > "$OBRA/configurado.opciones"
  hecho configurado
fi

# 4. Build and install.
if ! marca compilado; then
  etapa "compilación (-j $TRABAJOS)"
  cmake --build "$CONSTRUCCION" --parallel "$TRABAJOS"
  hecho compilado
fi
if ! marca instalado || [ ! -f "$PREFIJO/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  etapa "instalación en $PREFIJO"
  cmake --install "$CONSTRUCCION"
  echo "$VERSION" > "$PREFIJO/VERSION-DEBIAN"
  rm -f "$PREFIJO/FIRMA"
  hecho instalado
fi
# The licence texts the Windows folder ships with Qt: Debian's copyright file
# (Qt's own terms and those of the libraries built into it) and the licences
# it names; the source package's description says where the source is.
if [ ! -f "$PREFIJO/licencias/copyright" ]; then
  etapa "licencias"
  mkdir -p "$PREFIJO/licencias"
  cp "$FUENTE/debian/copyright" "$OBRA/"*.dsc "$PREFIJO/licencias/"
  find "$FUENTE/LICENSES" -name '*.txt' ! -name 'LicenseRef-*' -exec cp {} "$PREFIJO/licencias/" \;
fi

# Done: what marks the install as complete. The build folder stays, so that
# other options rebuild only what they touch.
echo "$FIRMA" > "$PREFIJO/FIRMA"
etapa "Qt $VERSION para x86_64-w64-mingw32 en $PREFIJO ($(( ($(date +%s) - inicio) / 60 )) min en esta ejecución)"
