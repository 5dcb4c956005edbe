#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a web page: builds what is missing (Qt for WebAssembly in the
# user's cache folder, then the page in build-web/sitio: tools/web/programa.sh)
# and serves it on this machine, printing the address to open in a browser.
# Ctrl+C stops the server. The folder build-web/sitio can be put as it is on
# any static web server.
set -euo pipefail
cd "$(dirname "$0")"
sitio=$(tools/web/programa.sh | tail -1)
echo "Página: $sitio (Ctrl+C para terminar)"
exec /usr/bin/python3 tools/web/servir.py "$sitio"
