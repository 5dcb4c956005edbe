#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts that build Qt (tools/windows/qt.sh, tools/web/qt.sh) share,
# sourced by them after setting OBRA, their build folder:
#
# - marca STAGE / hecho STAGE: whether a stage is done, and marking it done
#   (a file in OBRA), so that a run cut off starts where it stopped;
# - etapa TEXT: a progress line with the time;
# - QT_SIN_USO: the options that turn off what the program does not use,
#   on every target (the image formats besides PNG; graphics view, MDI,
#   wizards, colour and font dialogs, undo, ODF and Markdown, the tray icon,
#   dials and LCD numbers, key-sequence fields, animated images);
# - fuente_qt OBRA VERSION: fetches Debian's qt6-base source package of that
# version into OBRA/qt6-base-<Qt version>, through a source list of our own
# made from the archives the machine's apt configuration already uses
# (tools/windows/fuentes_apt.sh: the host's Debian suites only), which stays
# as it is; the package's description (.dsc) is left in OBRA.
marca() { [ -f "$OBRA/$1.hecho" ]; }
hecho() { date -u +%FT%TZ > "$OBRA/$1.hecho"; }
etapa() { echo "== $(date -u +%T) $*"; }

QT_SIN_USO=(
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_wizard=OFF
  -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_undocommand=OFF -DFEATURE_undogroup=OFF
  -DFEATURE_undostack=OFF -DFEATURE_undoview=OFF -DFEATURE_textodfwriter=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_systemtrayicon=OFF
  -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_movie=OFF
)

fuente_qt() {
  local obra=$1 version=$2 aqui apt_dir opciones version_qt
  aqui=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  version_qt=${version#*:}; version_qt=${version_qt%%+*}; version_qt=${version_qt%%-*}
  apt_dir="$obra/apt"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts" "$apt_dir/cache"
  : > "$apt_dir/sources.list"
  "$aqui/windows/fuentes_apt.sh" > "$apt_dir/parts/debian-fuentes.sources.nuevo"
  mv "$apt_dir/parts/debian-fuentes.sources.nuevo" "$apt_dir/parts/debian-fuentes.sources"
  opciones=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
            -o "Dir::Etc::SourceParts=$apt_dir/parts"
            -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
  apt-get "${opciones[@]}" update -q
  rm -rf "$obra/descarga" && mkdir -p "$obra/descarga"
  (cd "$obra/descarga" && apt-get "${opciones[@]}" source -q "qt6-base=$version")
  rm -rf "$obra/qt6-base-$version_qt"
  mv "$obra/descarga/qt6-base-$version_qt"* "$obra/qt6-base-$version_qt"
  cp "$obra/descarga/"*.dsc "$obra/"
}
