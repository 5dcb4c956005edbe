# SPDX-License-Identifier: GPL-3.0-or-later
# Build for WebAssembly with Debian's emscripten (tools/web/emscripten.sh
# sets up its cache); the programs run under node. The computation throws
# and catches C++ exceptions, which emscripten leaves off unless asked; the
# memory grows as a long sequence or a big table needs it.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions -sDISABLE_EXCEPTION_CATCHING=0 -sALLOW_MEMORY_GROWTH=1")
# This emscripten's node start-up takes fetch() for a browser's when node has
# one (Node 18 on) and fails to load the .wasm file: node's is turned off.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/node --no-experimental-fetch)
