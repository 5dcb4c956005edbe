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
# The printing tests read their PDF files back as text.
PAQUETES+=(poppler-utils)
# What a caller needs besides (package.sh: the package checkers).
PAQUETES+=(${PRACTICAS_PAQUETES_EXTRA:-})

source "$(dirname "${BASH_SOURCE[0]}")/paquetes.sh"
instalar_paquetes "${PAQUETES[@]}"

# The students' desktops run a Spanish locale.
if ! locale -a 2>/dev/null | grep -qiE '^es_ES\.utf-?8$'; then
  echo "Generando el locale es_ES.UTF-8"
  "${sudo_cmd[@]}" localedef -i es_ES -f UTF-8 es_ES.UTF-8
fi
