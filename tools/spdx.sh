#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project starts with its licence as an SPDX line,
# in the comment form its language allows:
#   C++                          // SPDX-License-Identifier: GPL-3.0-or-later
#   CMake, shell, desktop entry  # ...          (after a "#!" line)
#   .ui .qrc .xml .svg .html     <!-- ... -->   (after an "<?xml ...?>" line)
#   manual pages                 .\" ...
#   tools/spdx.sh            adds the line to every file that lacks it (running
#                            it again changes nothing)
#   tools/spdx.sh --comprobar  only names the files that lack it, and fails if any
# The files are those git tracks or would track (ignored ones are left out);
# outside a git checkout, every file under the folder.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly LICENCIA="SPDX-License-Identifier: GPL-3.0-or-later"
comprobar=false
[ "${1:-}" = --comprobar ] && comprobar=true

archivos() {
  if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard
  else
    find . -path ./.git -prune -o -path './build*' -prune -o -type f -printf '%P\0'
  fi
}

# The comment line for a file, or nothing when it is no source file.
comentario() {
  local archivo=$1
  case "$archivo" in
    *.cpp | *.cc | *.h | *.hpp | *.h.in) echo "// $LICENCIA" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.desktop | *.desktop.in | */lintian-overrides)
      echo "# $LICENCIA" ;;
    *.ui | *.qrc | *.xml | *.xml.in | *.svg | *.html | *.htm) echo "<!-- $LICENCIA -->" ;;
    *.[1-9]) echo ".\\\" $LICENCIA" ;;
    *)
      # A script without an extension, known by its first line.
      if head -c 2 "$archivo" 2> /dev/null | grep -q '^#!'; then echo "# $LICENCIA"; fi ;;
  esac
}

faltan=()
while IFS= read -r -d '' archivo; do
  [ -f "$archivo" ] || continue
  linea=$(comentario "$archivo")
  [ -n "$linea" ] || continue
  # Present when one of the first lines carries it (after "#!" or "<?xml").
  head -n 3 "$archivo" | grep -qF "$LICENCIA" && continue
  faltan+=("$archivo")
  $comprobar && continue
  # The line goes first, except after a line that has to stay first.
  primera=$(head -n 1 "$archivo")
  temporal=$(mktemp "$archivo.XXXXXX")
  if [[ "$primera" == '#!'* || "$primera" == '<?xml'* ]]; then
    { printf '%s\n%s\n' "$primera" "$linea"; tail -n +2 "$archivo"; } > "$temporal"
  else
    { printf '%s\n' "$linea"; cat "$archivo"; } > "$temporal"
  fi
  chmod --reference="$archivo" "$temporal"
  mv "$temporal" "$archivo"
  echo "spdx: $archivo"
done < <(archivos)

if $comprobar && [ ${#faltan[@]} -gt 0 ]; then
  printf 'no SPDX licence line: %s\n' "${faltan[@]}" >&2
  echo "(tools/spdx.sh adds it)" >&2
  exit 1
fi
