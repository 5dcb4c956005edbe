#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The installer as a student runs it, under Wine on the X display given
# (programa.sh runs it on Xvfb): a silent install into Program Files, with
# its entry among the installed applications and its two Start-menu entries
# (the program and its uninstaller); the program started from its entry,
# showing its main menu; from it the exercise Pract 01, which computes
# 3^5 (mod 7), its result line read back from the window (selected with the
# mouse and copied, as a student would, into Wine's clipboard); both windows
# captured into <captures folder>; then a silent uninstall that leaves
# neither the folder, the entries nor the application's record. Any step
# that fails fails the script.
#
#   probar_instalador.sh <installer.exe> <captures folder>
set -euo pipefail

instalador=$1
capturas=$2
wine="$(cd "$(dirname "$0")" && pwd)/wine.sh"
source "$(dirname "$0")/carpetas.sh"
prefijo=$PRACTICAS_WINEPREFIX
nombre="Prácticas de Criptografía"
carpeta="$prefijo/drive_c/Program Files/$nombre"
menu_inicio="$prefijo/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$nombre"
mkdir -p "$capturas"

falla() { echo "FALLO: $*" >&2; "$wine" wineboot --end-session >/dev/null 2>&1 || true; exit 1; }
# Captures window $1 into $2, with a strip below saying where it was taken.
capturar() {
  import -window "$1" "$2"
  convert "$2" -background '#fff8dc' -gravity South -splice 0x24 -fill black \
          -font DejaVu-Sans -pointsize 14 -annotate +0+4 "under Wine ($("$wine" --version))" "$2"
}
# Whether Windows lists the program among its installed applications (the
# record the installer writes for "Apps", machine-wide or the user's).
registrado() {
  local raiz
  for raiz in HKLM HKCU; do
    "$wine" reg query "$raiz\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\practicas-criptografia" \
      > /dev/null 2>&1 && return 0
  done
  return 1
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
acceso_desinstalar="$menu_inicio/Uninstall.lnk"
[ -f "$acceso_desinstalar" ] || falla "no hay acceso al desinstalador en el menú Inicio: $acceso_desinstalar"
registrado || falla "Windows no lista el programa entre las aplicaciones instaladas"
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
practica=$(esperar_ventana "EXPONENCIACIÓN RÁPIDA" 20) || falla "la ventana de Pract 01 no se abrió"
sleep 1
# A, M and N (the first field has the focus, its text selected), then the
# main action (Enter).
for tecla in 3 Tab 5 Tab 7 Return; do xdotool key "$tecla"; done
sleep 2
capturar "$practica" "$capturas/practica01-wine.png"
# The result line is the window's last row: dragged over (slowly enough for
# Wine to pass on every move) from one side to the other, row by row up from
# the bottom edge, until the copy is a result line.
esperado="3^5 (mod 7)  =  5"
eval "$(xdotool getwindowgeometry --shell "$practica")"
leido=
for y in $(seq $((HEIGHT - 8)) -5 $((HEIGHT - 80))); do
  printf 'nada' | xclip -selection clipboard
  xdotool mousemove --window "$practica" $((WIDTH / 6)) "$y"; sleep 0.2
  xdotool mousedown 1; sleep 0.2
  for x in $(seq $((WIDTH / 6)) $((WIDTH / 9)) $((WIDTH * 5 / 6))); do
    xdotool mousemove --window "$practica" "$x" "$y"; sleep 0.05
  done
  xdotool mouseup 1; sleep 0.2
  xdotool key ctrl+c
  sleep 0.3
  leido=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true)
  [[ $leido == *"(mod "* ]] && break
done
[ "$leido" = "$esperado" ] || falla "Pract 01 mostró «$leido» en lugar de «$esperado»"
echo "   Pract 01: $leido"
echo "   capturas en $capturas"
"$wine" wineboot --end-session >/dev/null 2>&1 || true
WINEPREFIX=$prefijo wineserver -k || true

echo "-- desinstalación silenciosa"
"$wine" "$carpeta/Uninstall.exe" /S
WINEPREFIX=$prefijo wineserver -w
# The uninstaller runs from a copy of itself, which may still be finishing.
for _ in $(seq 30); do [ -e "$carpeta" ] || [ -e "$acceso" ] || break; sleep 1; done
[ ! -e "$carpeta/practicas.exe" ] || falla "la desinstalación dejó $carpeta/practicas.exe"
[ ! -e "$acceso" ] || falla "la desinstalación dejó el acceso $acceso"
[ ! -e "$acceso_desinstalar" ] || falla "la desinstalación dejó el acceso $acceso_desinstalar"
! registrado || falla "la desinstalación dejó el programa en la lista de aplicaciones instaladas"
echo "-- instalador correcto"
