#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built Debian package as a Debian maintainer would: lintian with
# every tag shown (only the reviewed overrides the package carries are
# accepted) must report no error and no warning, and hardening-check must
# find every protection the build can give the program.
#   tools/comprobar_paquete.sh build-paquete/practicas-criptografia_<version>_<arch>.deb
set -euo pipefail
paquete=$1

echo "== lintian -EvIL +pedantic $paquete"
lintian -EvIL +pedantic --fail-on error,warning "$paquete"

carpeta=$(mktemp -d)
trap 'rm -rf "$carpeta"' EXIT
dpkg-deb -x "$paquete" "$carpeta"
programa="$carpeta/usr/bin/practicas"
echo "== hardening-check"
informe=$(hardening-check --verbose "$programa" || true)
echo "$informe"
fallos=()
while IFS= read -r linea; do
  case "$linea" in
    # Only libstdc++'s inlined copies (__builtin_memcpy and kin), which
    # glibc's fortified wrappers never see; the program calls no C string or
    # formatting function fortification could check. A C function listed as
    # unprotected fails below.
    *"Fortify Source functions: no, only unprotected functions found!"*) ;;
    # Debian 12's C library start files (Scrt1.o, crti.o, crtn.o) carry no
    # IBT/SHSTK property, so no program linked against them gets the mark,
    # whatever it is built with; the program's own code has -fcf-protection.
    *"Control flow integrity: no, not found!"*) ;;
    *": no"*) fallos+=("$linea") ;;
  esac
done <<< "$informe"
while IFS= read -r funcion; do
  case "$funcion" in
    memcpy | memmove | memset) ;;
    *) fallos+=("unprotected: $funcion") ;;
  esac
done < <(sed -n 's/^[[:space:]]*unprotected: //p' <<< "$informe")
if [ ${#fallos[@]} -gt 0 ]; then
  printf 'hardening-check: %s\n' "${fallos[@]}" >&2
  exit 1
fi
if readelf -S "$programa" | grep -qE '\.comment|\.note[[:space:]]'; then
  echo "usr/bin/practicas keeps a .comment or .note section" >&2
  exit 1
fi
echo "== $paquete checked"
