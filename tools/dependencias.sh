#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, whatever the build and the tests need and
# the machine lacks, and the Spanish locale the window tests also run under.
# Sourced by run.sh and test.sh.
set -euo pipefail

PAQUETES=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
          libgtest-dev libbenchmark-dev libssl-dev fonts-dejavu-core locales)
# Installing and packaging: the install test's validators, and the tools CPack
# runs to compute the package's dependencies.
PAQUETES+=(desktop-file-utils appstream dpkg-dev file)
# What a caller needs besides (package.sh: the package checkers).
PAQUETES+=(${PRACTICAS_PAQUETES_EXTRA:-})

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

faltan=()
for p in "${PAQUETES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  echo "Instalando: ${faltan[*]}"
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${faltan[@]}"
fi

# The students' desktops run a Spanish locale.
if ! locale -a 2>/dev/null | grep -qiE '^es_ES\.utf-?8$'; then
  echo "Generando el locale es_ES.UTF-8"
  "${sudo_cmd[@]}" localedef -i es_ES -f UTF-8 es_ES.UTF-8
fi
