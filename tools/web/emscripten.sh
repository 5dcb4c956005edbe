#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes Debian's emscripten usable by Qt's CMake and by the program's build,
# sourced by the scripts in tools/web (after carpetas.sh):
#
# - installs emscripten (and binaryen's wasm-opt, which it runs) when missing;
# - lays out $PRACTICAS_EMSDK as Qt's CMake expects an Emscripten SDK: a
#   .emscripten file naming upstream/emscripten, and that folder made of links
#   to /usr/share/emscripten and to the /usr/bin/em* commands;
# - keeps Emscripten's library cache in $EM_CACHE, a copy of the prebuilt one
#   Debian ships (its configuration freezes the cache, so nothing is built
#   there later), so that no build writes under /usr/share;
# - exports EMSDK, EM_CACHE, EMSDK_PYTHON (Debian's python3, whatever else
#   is first on PATH) and NODE_PATH (emscripten's JavaScript passes need
#   Debian's node modules, acorn among them, which a node installed from
#   elsewhere does not look for).
source "$(dirname "${BASH_SOURCE[0]}")/../paquetes.sh"
instalar_paquetes emscripten binaryen

if [ ! -f "$PRACTICAS_EMSDK/.emscripten" ]; then
  mkdir -p "$PRACTICAS_EMSDK/upstream/emscripten"
  for f in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
    ln -sfn "$f" "$PRACTICAS_EMSDK/upstream/emscripten/$(basename "$f")"
  done
  for f in /usr/bin/em*; do
    ln -sfn "$f" "$PRACTICAS_EMSDK/upstream/emscripten/$(basename "$f")"
  done
  # The line Qt's CMake reads (the upstream SDK's own form).
  echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" > "$PRACTICAS_EMSDK/.emscripten.nuevo"
  mv "$PRACTICAS_EMSDK/.emscripten.nuevo" "$PRACTICAS_EMSDK/.emscripten"
fi
# The cache of the installed emscripten: copied again when the package changes.
version_emscripten=$(dpkg-query -W -f='${Version}' emscripten)
if [ "$(cat "$EM_CACHE/VERSION-DEBIAN" 2>/dev/null)" != "$version_emscripten" ]; then
  echo "Copiando la caché de emscripten $version_emscripten en $EM_CACHE"
  rm -rf "$EM_CACHE.nueva" "$EM_CACHE"
  cp -a /usr/share/emscripten/cache "$EM_CACHE.nueva"
  echo "$version_emscripten" > "$EM_CACHE.nueva/VERSION-DEBIAN"
  mv "$EM_CACHE.nueva" "$EM_CACHE"
fi
export EMSDK=$PRACTICAS_EMSDK EM_CACHE EMSDK_PYTHON=/usr/bin/python3 NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
