# SPDX-License-Identifier: GPL-3.0-or-later
# Cross compilation for 64-bit Windows with Debian's MinGW-w64 compilers, the
# posix-threads variant (std::thread, std::mutex and Qt's threads need it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLETE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${MINGW_TRIPLETE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLETE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLETE}-windres)

# Libraries are looked for among the target's own only: Debian's MinGW-w64
# tree and the prefixes given (Qt and GoogleTest built for Windows), never the
# host's.
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLETE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
