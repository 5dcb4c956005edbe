#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built Debian package as a Debian maintainer would: lintian with
# every tag shown (only the reviewed overrides the package carries are
# accepted) must report no error and no warning, and hardening-check must
# find every protection it can check in the program.
#   tools/comprobar_paquete.sh build-paquete/practicas-criptografia_<version>_<arch>.deb
set -euo pipefail
paquete=$1

echo "== lintian -EvIL +pedantic $paquete"
lintian -EvIL +pedantic --fail-on error,warning "$paquete"

carpeta=$(mktemp -d)
trap 'rm -rf "$carpeta"' EXIT
dpkg-deb -x "$paquete" "$carpeta"
echo "== hardening-check"
hardening-check "$carpeta/usr/bin/practicas"
if readelf -S "$carpeta/usr/bin/practicas" | grep -qE '\.comment|\.note[[:space:]]'; then
  echo "usr/bin/practicas keeps a .comment or .note section" >&2
  exit 1
fi
echo "== $paquete checked"
