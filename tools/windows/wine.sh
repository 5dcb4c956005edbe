#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a Windows program under wine64 in a prefix of its own, for CTest (the
# cross build's emulator) and for the installer checks. Nothing is downloaded
# on the prefix's first start (no Mono, no Gecko), and the Qt and MinGW
# runtime libraries are found where they were built, without installing them.
#
#   PRACTICAS_WINEPREFIX   the prefix       (default: tools/windows/carpetas.sh)
#   PRACTICAS_QT_WIN64     Qt for Windows   (default: tools/windows/carpetas.sh)
set -euo pipefail

source "$(dirname "$0")/carpetas.sh"
export WINEPREFIX=$PRACTICAS_WINEPREFIX
export WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=${WINEDEBUG:--all}
qt=$PRACTICAS_QT_WIN64
gcc_dll=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
rutas=()
for d in "$qt/bin" "$gcc_dll" /usr/x86_64-w64-mingw32/lib; do rutas+=("Z:${d//\//\\}"); done
WINEPATH=$(IFS=';'; echo "${rutas[*]}")
export WINEPATH

# Qt's offscreen platform on Windows reads its faces from a folder rather than
# from the system: Debian's DejaVu, as the window tests have on Linux.
if [ -z "${QT_QPA_FONTDIR:-}" ]; then
  QT_QPA_FONTDIR="Z:\usr\share\fonts\truetype\dejavu"
  export QT_QPA_FONTDIR
fi
# Wine keeps the host's QT_* variables from Windows programs (they are meant
# for the host's own Qt); it hands WINEQT_* to them as QT_*, so the tests'
# QT_QPA_PLATFORM=offscreen reaches the Qt built for Windows.
for nombre in $(compgen -e); do
  case $nombre in QT_*) export "WINE$nombre=${!nombre}" ;; esac
done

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
