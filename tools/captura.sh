#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A README screenshot, taken as a student sees the program: the program runs
# on a virtual screen of the given size (Xvfb), the keys open a window and do
# something in it (xdotool), and the whole screen is captured (ImageMagick).
#
#   tools/captura.sh <program> <width>x<height> <scale> <output.png> <keys...>
#
# Each key argument goes to `xdotool key` in the window with the focus;
# "texto:<text>" types a text, "foco:<caption>" gives the focus to the window
# of that caption (there is no window manager to give it). Example, the DES
# window on a 1366x768 screen at 100 % after enciphering (the README's
# des-1366x768.png):
#
#   tools/captura.sh build/practicas 1366x768 1 docs/des-1366x768.png \
#       "foco:MENÚ PRINCIPAL" alt+c d Return
set -eu
programa=$(realpath "$1") pantalla=$2 escala=$3 salida=$(realpath -m "$4")
shift 4
export QT_SCALE_FACTOR=$escala QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
guion=$(mktemp)
trap 'rm -f "$guion"' EXIT
{
  echo 'set -eu'
  echo "\"$programa\" & programa=\$!"
  echo 'sleep 3'
  for tecla in "$@"; do
    case $tecla in
      texto:*) printf 'xdotool type --delay 20 %q\n' "${tecla#texto:}" ;;
      foco:*) printf 'xdotool search --sync --onlyvisible --name %q windowfocus --sync\n' "${tecla#foco:}" ;;
      *) printf 'xdotool key %q\n' "$tecla" ;;
    esac
    echo 'sleep 1'
  done
  echo 'sleep 2'
  printf 'import -window root %q\n' "$salida"
  echo 'kill $programa'
} >"$guion"
xvfb-run -a -s "-screen 0 ${pantalla}x24" bash "$guion"
# Kept small: 64 colours, no dithering (the texts stay sharp).
convert "$salida" -strip +dither -colors 64 "PNG8:$salida"
echo "$salida"
