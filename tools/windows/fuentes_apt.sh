#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes, on standard output, a deb822 source list of "deb-src" entries for
# the host's own Debian suites (<codename>, <codename>-updates and
# <codename>-security), taken from the machine's apt configuration: the
# archives the machine already uses (a lab's mirror or proxy included), with
# the keys they are signed with. qt.sh fetches Qt's source package through
# it without touching the machine's configuration.
#
# Only what apt itself reads counts: the main list and, in the parts folder,
# the files named *.list (one-line form) and *.sources (deb822), in apt's
# order. Comments are skipped, and so are deb822 stanzas with "Enabled: no",
# other suites (a third-party archive cannot get in the way), components
# that are not Debian's and cdrom: entries. Signed-By (or "[signed-by=…]")
# and Trusted are kept; an inline key keeps its lines.
#
#   fuentes_apt.sh [--lista FILE] [--partes DIR] [--version CODENAME]
#
# The defaults are apt's own (apt-config: Dir::Etc::sourcelist and
# sourceparts) and the codename of /etc/os-release. When no entry is left it
# says what it looked for and fails, writing nothing.
set -euo pipefail

lista= partes= version=
while [ $# -gt 0 ]; do
  case $1 in
    --lista) lista=$2; shift 2 ;;
    --partes) partes=$2; shift 2 ;;
    --version) version=$2; shift 2 ;;
    *) echo "fuentes_apt.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done
if [ -z "$lista" ] || [ -z "$partes" ]; then
  LISTA_APT=/etc/apt/sources.list PARTES_APT=/etc/apt/sources.list.d
  if command -v apt-config > /dev/null; then
    eval "$(apt-config shell LISTA_APT Dir::Etc::sourcelist/f PARTES_APT Dir::Etc::sourceparts/d)"
  fi
  lista=${lista:-$LISTA_APT} partes=${partes:-${PARTES_APT%/}}
fi
if [ -z "$version" ]; then
  version=$( (. /etc/os-release && echo "${VERSION_CODENAME:-}") 2> /dev/null || true)
  [ -n "$version" ] || { echo "fuentes_apt.sh: /etc/os-release names no codename (give --version)" >&2; exit 2; }
fi

# The files in apt's order: the main list, then the parts by name (apt skips
# names with other characters).
ficheros=()
[ -f "$lista" ] && ficheros+=("$lista")
while IFS= read -r nombre; do
  ficheros+=("$partes/$nombre")
done < <(for f in "$partes"/*.list "$partes"/*.sources; do [ -f "$f" ] && basename "$f"; done |
         LC_ALL=C sort | grep -E '^[A-Za-z0-9_.-]+$' || true)

salida=$(
  for f in ${ficheros[@]+"${ficheros[@]}"}; do
    case $f in *.sources) formato=deb822 ;; *) formato=linea ;; esac
    # Every entry becomes one record: uris|suites|components|signed-by|trusted,
    # the key's lines joined by \n.
    if [ "$formato" = linea ]; then
      awk '
        { sub(/#.*/, "") }
        NF == 0 { next }
        $1 != "deb" && $1 != "deb-src" { next }
        {
          linea = $0; sub(/^[ \t]*deb(-src)?[ \t]+/, "", linea)
          firma = ""; confianza = ""
          if (linea ~ /^\[/) {
            cierre = index(linea, "]")
            opciones = substr(linea, 2, cierre - 2); linea = substr(linea, cierre + 1)
            n = split(opciones, o, /[ \t]+/)
            for (i = 1; i <= n; i++) {
              if (tolower(o[i]) ~ /^signed-by=/) { firma = substr(o[i], 11); gsub(/,/, " ", firma) }
              if (tolower(o[i]) ~ /^trusted=/) confianza = substr(o[i], 9)
            }
          }
          n = split(linea, p, /[ \t]+/); k = 0
          for (i = 1; i <= n; i++) if (p[i] != "") c[++k] = p[i]
          comps = ""
          for (i = 3; i <= k; i++) comps = comps (comps == "" ? "" : " ") c[i]
          print c[1] "|" c[2] "|" comps "|" firma "|" confianza
        }' "$f"
    else
      awk '
        function terminar() {
          if (tiene && tolower(campo["enabled"]) != "no" && campo["types"] ~ /(^| )deb(-src)?( |$)/)
            print campo["uris"] "|" campo["suites"] "|" campo["components"] "|" campo["signed-by"] "|" campo["trusted"]
          delete campo; tiene = 0; actual = ""
        }
        /^#/ { next }
        /^[ \t]*$/ { terminar(); next }
        /^[ \t]/ {
          # A continuation line: a key keeps it as it is; a list takes its words.
          if (actual == "signed-by") campo[actual] = campo[actual] "\\n" $0
          else if (actual != "") campo[actual] = campo[actual] " " $0
          next
        }
        {
          i = index($0, ":"); if (i == 0) next
          actual = tolower(substr($0, 1, i - 1)); valor = substr($0, i + 1)
          sub(/^[ \t]+/, "", valor); sub(/[ \t]+$/, "", valor)
          campo[actual] = valor; tiene = 1
        }
        END { terminar() }' "$f"
    fi
  done | awk -F'|' -v version="$version" '
    BEGIN {
      suite[version] = 1; suite[version "-updates"] = 1; suite[version "-security"] = 1
      split("main contrib non-free non-free-firmware", d, " "); for (i in d) debian[d[i]] = 1
    }
    {
      nu = split($1, uris, /[ \t]+/); ns = split($2, suites, /[ \t]+/); nc = split($3, comps, /[ \t]+/)
      componentes = ""
      for (i = 1; i <= nc; i++)
        if ((comps[i] in debian) && !((comps[i]) in visto_c)) { componentes = componentes (componentes == "" ? "" : " ") comps[i]; visto_c[comps[i]] = 1 }
      delete visto_c
      if (componentes == "") next
      for (u = 1; u <= nu; u++) {
        if (uris[u] == "" || uris[u] ~ /^cdrom:/) continue
        lista = ""
        for (s = 1; s <= ns; s++)
          if ((suites[s] in suite) && !((uris[u] SUBSEP suites[s]) in hecho)) {
            hecho[uris[u], suites[s]] = 1; lista = lista (lista == "" ? "" : " ") suites[s]
          }
        if (lista == "") continue
        if (escritas++) print ""
        print "Types: deb-src"; print "URIs: " uris[u]; print "Suites: " lista; print "Components: " componentes
        if ($4 != "") { firma = $4; gsub(/\\n/, "\n", firma); print "Signed-By:" (firma ~ /^\n/ ? "" : " ") firma }
        if ($5 != "") print "Trusted: " $5
      }
    }'
)

if [ -z "$salida" ]; then
  {
    echo "fuentes_apt.sh: no apt source for $version, $version-updates or $version-security (Debian's components)"
    echo "  looked in: $lista and $partes/*.list, $partes/*.sources (comments and \"Enabled: no\" skipped)"
    echo "  found: ${ficheros[*]:-no file}"
  } >&2
  exit 1
fi
printf '%s\n' "$salida"
