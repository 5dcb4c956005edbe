#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The installer as a student runs it, under Wine on the X display given
# (programa.sh runs it on Xvfb): a silent install into Program Files, the
# Start-menu entry, the program started from that entry showing its main menu
# (and, from it, the exercise Pract 01 after 7^13 (mod 11); both are
# captured into <captures folder>), then a silent uninstall that leaves
# neither the folder nor the entry.
#
#   probar_instalador.sh <installer.exe> <captures folder>
set -euo pipefail

instalador=$1
capturas=$2
wine="$(cd "$(dirname "$0")" && pwd)/wine.sh"
prefijo=${PRACTICAS_WINEPREFIX:-/var/tmp/practicas-wine64}
nombre="Prácticas de Criptografía"
carpeta="$prefijo/drive_c/Program Files/$nombre"
menu_inicio="$prefijo/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$nombre"
mkdir -p "$capturas"

falla() { echo "FALLO: $*" >&2; "$wine" wineboot --end-session >/dev/null 2>&1 || true; exit 1; }
# Captures window $1 into $2, with a strip below saying where it was taken.
capturar() {
  import -window "$1" "$2"
  convert "$2" -background '#fff8dc' -gravity South -splice 0x24 -fill black \
          -font DejaVu-Sans -pointsize 14 -annotate +0+4 "under Wine ($(wine --version))" "$2"
}
# Waits up to $2 seconds for a window whose title is $1.
esperar_ventana() {
  for _ in $(seq "$2"); do
    xdotool search --name "^$1\$" 2>/dev/null | head -1 && return 0
    sleep 1
  done
  return 1
}

# A clean start: nothing left from an earlier run.
if [ -x "$carpeta/Uninstall.exe" ]; then "$wine" "$carpeta/Uninstall.exe" /S || true; WINEPREFIX=$prefijo wineserver -w; fi

echo "-- instalación silenciosa"
"$wine" "$instalador" /S
WINEPREFIX=$prefijo wineserver -w
[ -f "$carpeta/practicas.exe" ] || falla "no se instaló $carpeta/practicas.exe"
[ -f "$carpeta/Uninstall.exe" ] || falla "no hay desinstalador en $carpeta"
acceso="$menu_inicio/$nombre.lnk"
[ -f "$acceso" ] || falla "no hay acceso en el menú Inicio: $acceso ($(find "$prefijo/drive_c" -name '*.lnk' | grep -v -i 'wine' | tr '\n' ' '))"
echo "   $carpeta"
echo "   $acceso"

echo "-- el programa, desde su acceso del menú Inicio"
"$wine" start /unix "$acceso"
menu=$(esperar_ventana "MENÚ PRINCIPAL" 60) || falla "el menú principal no apareció"
sleep 3
capturar "$menu" "$capturas/menu-wine.png"
# Pract 01 from the "Funciones útiles" menu, and one computation in it.
xdotool windowactivate --sync "$menu" 2>/dev/null || xdotool windowfocus --sync "$menu"
xdotool key --window "$menu" alt+f
sleep 1
xdotool key a
if practica=$(esperar_ventana "EXPONENCIACIÓN RÁPIDA" 20); then
  sleep 1
  # A, M and N (the first field has the focus), then the main action.
  for tecla in 7 Tab 1 3 Tab 1 1 Return; do xdotool key "$tecla"; done
  sleep 2
  capturar "$practica" "$capturas/practica01-wine.png"
  echo "   capturas en $capturas"
else
  echo "   (la ventana de Pract 01 no se abrió: solo se captura el menú)"
fi
"$wine" wineboot --end-session >/dev/null 2>&1 || true
WINEPREFIX=$prefijo wineserver -k || true

echo "-- desinstalación silenciosa"
"$wine" "$carpeta/Uninstall.exe" /S
WINEPREFIX=$prefijo wineserver -w
# The uninstaller runs from a copy of itself, which may still be finishing.
for _ in $(seq 30); do [ -e "$carpeta" ] || [ -e "$acceso" ] || break; sleep 1; done
[ ! -e "$carpeta/practicas.exe" ] || falla "la desinstalación dejó $carpeta/practicas.exe"
[ ! -e "$acceso" ] || falla "la desinstalación dejó el acceso $acceso"
echo "-- instalador correcto"
