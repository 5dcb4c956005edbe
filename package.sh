#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds the Debian package: a Release build
# without sanitizers, hardened with Debian's build flags, packed by CPack into
# build-paquete/ and checked with lintian and hardening-check. Install it with
#   sudo apt-get install ./build-paquete/practicas-criptografia_*.deb
#
# The package's maintainer is taken, as Debian's own tools take it, from the
# environment: DEBFULLNAME (the name) and DEBEMAIL (the address), for example
#   DEBFULLNAME="Laboratorio de Criptografía" DEBEMAIL="laboratorio@example.org" ./package.sh
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DEBEMAIL:-}" ] || { [ -z "${DEBFULLNAME:-}" ] && [[ "$DEBEMAIL" != *"<"*">" ]]; }; then
  echo "package.sh: set DEBFULLNAME and DEBEMAIL to the name and address of whoever answers for the package," >&2
  echo "            e.g. DEBFULLNAME=\"Laboratorio de Criptografía\" DEBEMAIL=\"laboratorio@example.org\" ./package.sh" >&2
  exit 2
fi

PRACTICAS_PAQUETES_EXTRA="lintian devscripts binutils" source tools/dependencias.sh

# Debian's hardening (dpkg-buildflags: stack protector, fortified functions,
# read-only relocations) plus immediate binding; beyond Debian 12's defaults,
# stack clash protection and, on x86, control-flow protection for the
# program's own code. CMake reads CXXFLAGS and LDFLAGS from the environment
# when it first configures a folder, so the folder is fresh.
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS) -fstack-clash-protection"
case "$(dpkg-architecture -qDEB_HOST_ARCH)" in
  amd64 | i386) CXXFLAGS+=" -fcf-protection" ;;
esac
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS) -Wl,-z,now"
rm -rf build-paquete
cmake -S . -B build-paquete -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DPRACTICAS_SANITIZE=OFF -DPRACTICAS_TESTS=OFF -DPRACTICAS_BENCH=OFF
cmake --build build-paquete -j "$(nproc)"
(cd build-paquete && cpack -G DEB)
paquete=$(ls build-paquete/*.deb)

tools/comprobar_paquete.sh "$paquete"
echo "$paquete"
