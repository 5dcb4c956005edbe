#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/windows/fuentes_apt.sh on apt configurations of its own: a one-line
# sources.list and .list part, and deb822 .sources parts with several URIs,
# component lists, comments, "Enabled: no", a key file and an inline key,
# beside files apt does not read and third-party archives. The list written
# is compared whole, then read back by apt itself; a configuration with no
# source for the host's suites must fail saying what it looked for.
#   tests/windows/comprobar_fuentes_apt.sh <path of tools/windows/fuentes_apt.sh>
set -euo pipefail
escritor=$1
raiz=$(mktemp -d)
trap 'rm -rf "$raiz"' EXIT
fallos=0
falla() { echo "FAIL: $*"; fallos=$((fallos + 1)); }

# --- A configuration with every form. -------------------------------------
mkdir -p "$raiz/conf/partes"
cat > "$raiz/conf/sources.list" <<'LISTA'
# The archive, through the lab's mirror.
deb [arch=amd64 signed-by=/claves/espejo.gpg] http://espejo.example.org/debian bookworm main contrib  # and its contrib
deb-src http://espejo.example.org/debian bookworm main
#deb http://antiguo.example.org/debian bookworm main
deb http://espejo.example.org/debian trixie main
deb http://espejo.example.org/debian bookworm-backports main
deb http://terceros.example.org/apt stable-bookworm main
LISTA
cat > "$raiz/conf/partes/seguridad.list" <<'LISTA'
	deb   [ trusted=yes ]   http://seguridad.example.org/debian-security   bookworm-security   main non-free-firmware
LISTA
cat > "$raiz/conf/partes/debian.sources" <<'LISTA'
# Two mirrors of the same archive.
Types: deb
URIs: http://uno.example.org/debian
 http://dos.example.org/debian
Suites: bookworm bookworm-updates bookworm-backports
# Only what the lab uses.
Components: main contrib non-free non-free-firmware
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://apagado.example.org/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb deb-src
URIs: http://clave.example.org/debian
Suites: bookworm-updates
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 bWFkZSB1cCBmb3IgdGhlIHRlc3Q=
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb
URIs: http://terceros.example.org/node
Suites: nodistro
Components: main
LISTA
# Files apt does not read, with entries that would otherwise count.
for nombre in viejo.list.disabled copia.sources.bak 'con espacio.list'; do
  echo "deb http://ignorado.example.org/debian bookworm main" > "$raiz/conf/partes/$nombre"
done

esperado='Types: deb-src
URIs: http://espejo.example.org/debian
Suites: bookworm
Components: main contrib
Signed-By: /claves/espejo.gpg

Types: deb-src
URIs: http://uno.example.org/debian
Suites: bookworm bookworm-updates
Components: main contrib non-free non-free-firmware
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://dos.example.org/debian
Suites: bookworm bookworm-updates
Components: main contrib non-free non-free-firmware
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://clave.example.org/debian
Suites: bookworm-updates
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 bWFkZSB1cCBmb3IgdGhlIHRlc3Q=
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb-src
URIs: http://seguridad.example.org/debian-security
Suites: bookworm-security
Components: main non-free-firmware
Trusted: yes'

if salida=$(bash "$escritor" --lista "$raiz/conf/sources.list" --partes "$raiz/conf/partes" --version bookworm 2> "$raiz/error"); then
  if [ "$salida" != "$esperado" ]; then
    falla "the list written differs"; diff <(echo "$esperado") <(echo "$salida") || true
  fi
else
  falla "it failed on a configuration with sources: $(cat "$raiz/error")"
fi

# apt reads the list written as the source indexes of those archives and
# suites, and nothing else.
if command -v apt-get > /dev/null && [ -n "${salida:-}" ]; then
  mkdir -p "$raiz/apt/partes" "$raiz/apt/listas/partial"
  echo "$salida" > "$raiz/apt/partes/fuentes.sources"
  : > "$raiz/apt/vacia.list"
  indices=$(apt-get -o Dir::Etc::SourceList="$raiz/apt/vacia.list" -o Dir::Etc::SourceParts="$raiz/apt/partes" \
                    -o Dir::State::Lists="$raiz/apt/listas" --print-uris update 2>&1 |
            sed -n "s|^'\([^']*\)/source/Sources\.xz'.*|\1|p" | LC_ALL=C sort | tr '\n' ' ')
  indices_esperados=""
  for i in espejo/debian/dists/bookworm/{main,contrib} \
           {uno,dos}/debian/dists/bookworm{,-updates}/{main,contrib,non-free,non-free-firmware} \
           clave/debian/dists/bookworm-updates/main \
           seguridad/debian-security/dists/bookworm-security/{main,non-free-firmware}; do
    indices_esperados+="http://${i/\//.example.org/}"$'\n'
  done
  indices_esperados=$(echo -n "$indices_esperados" | LC_ALL=C sort | tr '\n' ' ')
  [ "$indices" = "$indices_esperados" ] || falla "apt reads other source indexes from the list:
  $indices
  expected:
  $indices_esperados"
fi

# --- No source for the host's suites: a clear failure, no list. ------------
mkdir -p "$raiz/sin/partes"
cat > "$raiz/sin/partes/terceros.sources" <<'LISTA'
Types: deb
URIs: http://terceros.example.org/node
Suites: nodistro
Components: main

Types: deb
URIs: http://apagado.example.org/debian
Suites: bookworm
Components: main
Enabled: no
LISTA
echo "# deb http://comentado.example.org/debian bookworm main" > "$raiz/sin/partes/comentado.list"
echo "deb http://ajeno.example.org/debian bookworm principal" > "$raiz/sin/partes/ajeno.list"
if salida=$(bash "$escritor" --lista "$raiz/sin/sources.list" --partes "$raiz/sin/partes" --version bookworm 2> "$raiz/error"); then
  falla "it wrote a list from a configuration without sources: $salida"
else
  [ -z "$salida" ] || falla "it wrote something before failing: $salida"
  for texto in bookworm-updates bookworm-security "$raiz/sin/sources.list" "$raiz/sin/partes/\*.sources" "Enabled: no"; do
    grep -q -- "$texto" "$raiz/error" || falla "the failure does not say \"$texto\": $(cat "$raiz/error")"
  done
fi

[ "$fallos" -eq 0 ] && echo "tools/windows/fuentes_apt.sh: every case as expected"
[ "$fallos" -eq 0 ]
