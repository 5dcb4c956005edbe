#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves a folder on 127.0.0.1 for the web page of the program.

    servir.py FOLDER [PORT]

Port 0 (the default) takes a free one. Prints the address to open, once the
server listens, and serves until interrupted (Ctrl+C). .wasm files go out as
application/wasm, which browsers ask for to compile the program while it
downloads; nothing is cached, so a rebuilt page is the one served.
"""
import functools
import http.server
import sys


class Manejador(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, formato, *argumentos):
        pass


def main():
    carpeta = sys.argv[1]
    puerto = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    servidor = http.server.ThreadingHTTPServer(
        ("127.0.0.1", puerto), functools.partial(Manejador, directory=carpeta))
    print(f"http://127.0.0.1:{servidor.server_address[1]}/index.html", flush=True)
    try:
        servidor.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
