#!/usr/bin/env bash
# Installs what is missing and builds the Debian package: a Release build
# without sanitizers, packed by CPack into build-paquete/. Install it with
#   sudo apt-get install ./build-paquete/practicas-criptografia_*.deb
set -euo pipefail
cd "$(dirname "$0")"
source tools/dependencias.sh
cmake -S . -B build-paquete -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DPRACTICAS_SANITIZE=OFF -DPRACTICAS_TESTS=OFF -DPRACTICAS_BENCH=OFF
cmake --build build-paquete -j "$(nproc)"
rm -f build-paquete/*.deb
(cd build-paquete && cpack -G DEB)
ls build-paquete/*.deb
