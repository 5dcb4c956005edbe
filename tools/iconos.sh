#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the application icon's PNG sizes from its one SVG source. Run it after
# editing src/shell/escritorio/practicas.svg and commit the PNGs it writes: the
# window icon is read from them (Qt resource) and they are installed into the
# hicolor icon theme. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../src/shell/escritorio"
command -v rsvg-convert >/dev/null || {
  echo "Falta rsvg-convert (paquete librsvg2-bin)" >&2
  exit 1
}
for n in 16 32 48 64 128 256; do
  rsvg-convert --width "$n" --height "$n" --format png --output "$n.png" practicas.svg
done
