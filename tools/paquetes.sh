#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# instalar_paquetes PAQUETE…: installs, from Debian's packages, those of the
# given packages the machine lacks (through sudo when not run as root).
# Sourced by the scripts that build; sets sudo_cmd for their other uses.

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

instalar_paquetes() {
  local p faltan=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
  done
  if [ ${#faltan[@]} -gt 0 ]; then
    echo "Instalando: ${faltan[*]}"
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${faltan[@]}"
  fi
}
