#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/spdx.sh on a small tree outside git: each kind of source file gets its
# own comment form, a "#!" or "<?xml" first line stays first, files that are
# no source are left alone, a script stays executable, a second run changes
# nothing, and --comprobar
# names the files that lack the line.
#   tests/licencias/comprobar_spdx.sh <path of tools/spdx.sh>
set -euo pipefail
script=$1
arbol=$(mktemp -d)
trap 'rm -rf "$arbol"' EXIT
mkdir -p "$arbol/tools" "$arbol/src" "$arbol/man/man1"
cp "$script" "$arbol/tools/spdx.sh"

printf 'int main() { return 0; }\n' > "$arbol/src/a.cpp"
printf '#pragma once\n' > "$arbol/src/a.h"
printf '#!/bin/sh\necho hola\n' > "$arbol/src/guion"
printf '#!/usr/bin/env bash\ntrue\n' > "$arbol/src/b.sh"
chmod +x "$arbol/src/b.sh"
printf 'project(x)\n' > "$arbol/CMakeLists.txt"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<ui version="4.0"/>\n' > "$arbol/src/f.ui"
printf '<!DOCTYPE RCC>\n<RCC version="1.0"/>\n' > "$arbol/src/r.qrc"
printf '<!DOCTYPE html>\n<html></html>\n' > "$arbol/src/p.html"
printf '.TH X 1\n' > "$arbol/man/man1/x.1"
printf '// SPDX-License-Identifier: GPL-3.0-or-later\nint b;\n' > "$arbol/src/ya.cpp"
printf 'texto\n' > "$arbol/README.md"
printf '1 2 3\n' > "$arbol/src/datos.txt"

fallos=0
esperar() {  # esperar <file> <expected content>
  if [ "$(cat "$arbol/$1")" != "$2" ]; then
    echo "FAIL $1:"; cat "$arbol/$1"; echo "--- expected:"; echo "$2"
    fallos=$((fallos + 1))
  fi
}

if salida=$(bash "$arbol/tools/spdx.sh" --comprobar 2>&1); then
  echo "FAIL: --comprobar passed on files without the line"; fallos=$((fallos + 1))
fi
for f in src/a.cpp src/guion man/man1/x.1; do
  grep -qx "no SPDX licence line: $f" <<< "$salida" || { echo "FAIL: --comprobar does not name $f"; fallos=$((fallos + 1)); }
done
if grep -q "ya.cpp\|README\|datos" <<< "$salida"; then echo "FAIL: --comprobar names a file it should not"; fallos=$((fallos + 1)); fi
[ "$(cat "$arbol/src/a.cpp")" = 'int main() { return 0; }' ] || { echo "FAIL: --comprobar changed a file"; fallos=$((fallos + 1)); }

for vez in 1 2; do
  bash "$arbol/tools/spdx.sh" > /dev/null
  L='SPDX-License-Identifier: GPL-3.0-or-later'
  esperar src/a.cpp "// $L
int main() { return 0; }"
  esperar src/a.h "// $L
#pragma once"
  esperar src/guion "#!/bin/sh
# $L
echo hola"
  esperar src/b.sh "#!/usr/bin/env bash
# $L
true"
  esperar CMakeLists.txt "# $L
project(x)"
  esperar src/f.ui "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<!-- $L -->
<ui version=\"4.0\"/>"
  esperar src/r.qrc "<!-- $L -->
<!DOCTYPE RCC>
<RCC version=\"1.0\"/>"
  esperar src/p.html "<!-- $L -->
<!DOCTYPE html>
<html></html>"
  esperar man/man1/x.1 ".\\\" $L
.TH X 1"
  esperar src/ya.cpp "// $L
int b;"
  esperar README.md "texto"
  esperar src/datos.txt "1 2 3"
done
[ -x "$arbol/src/b.sh" ] || { echo "FAIL: src/b.sh lost its execute bit"; fallos=$((fallos + 1)); }
bash "$arbol/tools/spdx.sh" --comprobar > /dev/null || { echo "FAIL: --comprobar fails after the script ran"; fallos=$((fallos + 1)); }
[ "$fallos" -eq 0 ] && echo "tools/spdx.sh: every case as expected"
exit "$fallos"
