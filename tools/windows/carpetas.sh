#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the Windows build keeps what outlives a clone, sourced by the scripts
# in tools/windows: a cache folder of the user's (no root needed), reused by
# every run and every clone.
#
#   PRACTICAS_CACHE        the folder       (default $XDG_CACHE_HOME/practicas-criptografia,
#                                             or ~/.cache/practicas-criptografia)
#   PRACTICAS_QT_WIN64     Qt for Windows   (default <cache>/qt-win64)
#   PRACTICAS_QT_OBRA      Qt's build       (default <cache>/qt-win64-obra)
#   PRACTICAS_WINEPREFIX   Wine's prefix    (default <cache>/wine64)
PRACTICAS_CACHE=${PRACTICAS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/practicas-criptografia}
PRACTICAS_QT_WIN64=${PRACTICAS_QT_WIN64:-$PRACTICAS_CACHE/qt-win64}
PRACTICAS_QT_OBRA=${PRACTICAS_QT_OBRA:-$PRACTICAS_CACHE/qt-win64-obra}
PRACTICAS_WINEPREFIX=${PRACTICAS_WINEPREFIX:-$PRACTICAS_CACHE/wine64}
export PRACTICAS_CACHE PRACTICAS_QT_WIN64 PRACTICAS_QT_OBRA PRACTICAS_WINEPREFIX
