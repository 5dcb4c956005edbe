#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The web build's tests, test.sh's web stage:
#   1. the computation's tests built for WebAssembly and run under node
#      (tools/cruzado.sh web);
#   2. the page with the browser test's hook (tools/web/programa.sh --prueba,
#      in build-web-prueba; Qt for WebAssembly comes from the cache folder, or
#      is built there first);
#   3. the browser test (tests/web/navegador.js) in Debian's headless
#      Chromium, through the DevTools client from npm, installed as the
#      lockfile pins it (tests/web/package-lock.json) into the cache folder,
#      against the desktop's reference printed by the native build's
#      web_volcado_nativo.
#
#   tools/web/probar.sh NATIVE_BUILD   (the native build folder, e.g. build-tests)
set -euo pipefail
cd "$(dirname "$0")/../.."
nativo=${1:?"tools/web/probar.sh NATIVE_BUILD (a native build folder with web_volcado_nativo)"}
source tools/web/carpetas.sh
source tools/paquetes.sh
instalar_paquetes chromium nodejs poppler-utils
# Debian's npm is a package of its own; a node from elsewhere brings its own npm.
command -v npm > /dev/null || instalar_paquetes npm
etapa() { echo "== $(date -u +%T) web: $*"; }

etapa "pruebas del cálculo bajo node"
tools/cruzado.sh web

etapa "la página con el gancho de prueba"
sitio=$(PRACTICAS_WEB_CONSTRUCCION=build-web-prueba tools/web/programa.sh --prueba | tail -1)
ls -l "$sitio"/practicas.wasm
echo "practicas.wasm: $(gzip -9 -c "$sitio"/practicas.wasm | wc -c) bytes con gzip -9"

etapa "el cliente de DevTools (npm, fijado)"
npm_dir="$PRACTICAS_CACHE/npm-prueba-web"
mkdir -p "$npm_dir"
if ! cmp -s tests/web/package-lock.json "$npm_dir/package-lock.json" || [ ! -d "$npm_dir/node_modules" ]; then
  cp tests/web/package.json tests/web/package-lock.json "$npm_dir/"
  (cd "$npm_dir" && npm ci --no-audit --no-fund --ignore-scripts)
fi

etapa "la referencia del escritorio"
referencia=$(mktemp)
trap 'rm -f "$referencia"' EXIT
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$nativo/tests/web_volcado_nativo" > "$referencia"

etapa "la prueba en Chromium"
NODE_PATH="$npm_dir/node_modules" node tests/web/navegador.js "$sitio" "$referencia" tests/shell/salidas
