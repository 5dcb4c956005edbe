#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a Windows program under wine64 in a prefix of its own, for CTest (the
# cross build's emulator) and for the installer checks. Nothing is downloaded
# on the prefix's first start (no Mono, no Gecko), and the Qt and MinGW
# runtime libraries are found where they were built, without installing them.
#
#   PRACTICAS_WINEPREFIX   the prefix   (default /var/tmp/practicas-wine64)
#   PRACTICAS_QT_WIN64     Qt for Windows (default /opt/practicas-qt-win64)
set -euo pipefail

export WINEPREFIX=${PRACTICAS_WINEPREFIX:-/var/tmp/practicas-wine64}
export WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=${WINEDEBUG:--all}
qt=${PRACTICAS_QT_WIN64:-/opt/practicas-qt-win64}
gcc_dll=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
rutas=()
for d in "$qt/bin" "$gcc_dll" /usr/x86_64-w64-mingw32/lib; do rutas+=("Z:${d//\//\\}"); done
WINEPATH=$(IFS=';'; echo "${rutas[*]}")
export WINEPATH

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  # One first start at a time: CTest runs tests in parallel.
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    [ -f "$WINEPREFIX/system.reg" ] || { wineboot --init >/dev/null 2>&1; wineserver -w; }
  ) 9>"$WINEPREFIX.lock"
fi
# Debian keeps wine64 out of PATH; `wine` starts it for 64-bit programs.
exec "$(command -v wine64 || echo /usr/lib/wine/wine64)" "$@"
