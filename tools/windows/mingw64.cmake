# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program with Qt: the core's MinGW-w64 cross build (posix
# threads), but linked against the shared C++ runtime that Qt's libraries
# also use (one runtime for the program and Qt, one set of exceptions), with
# the prefixes given in CMAKE_PREFIX_PATH (Qt and GoogleTest built for
# Windows) searched as part of the target's tree, and the programs run under
# Wine with those libraries found (tools/windows/wine.sh).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/cruzado/x86_64-w64-mingw32.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "")
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine.sh)
