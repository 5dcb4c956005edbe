# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Windows build into a fresh folder and checks it is a folder a
# student can run: the program, its plugins, the faces and the licence notes
# are where the program and Qt look for them, and every library a shipped
# binary imports is either shipped beside the program or part of Windows
# itself (a library missing from the folder would stop the program on a
# student's machine, though it runs here, where the build's folders are on
# the search path).
#
#   cmake -DCOMPILACION=<build> -DDESTINO=<folder> -DOBJDUMP=<objdump> -P comprobar_despliegue.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${DESTINO}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${COMPILACION}" --prefix "${DESTINO}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

set(fallos "")
foreach(f practicas.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll
          platforms/qwindows.dll styles/qwindowsvistastyle.dll
          fuentes/DejaVuSansMono.ttf fuentes/DejaVuSansMono-Bold.ttf fuentes/DejaVuSerif.ttf fuentes/DejaVuSerif-Bold.ttf
          licencias/LICENCIAS.txt licencias/practicas-GPL-3.0.txt licencias/qt6-base/LGPL-3.0-only.txt
          licencias/qt6-base/copyright)
  if(NOT EXISTS "${DESTINO}/${f}")
    string(APPEND fallos "  missing: ${f}\n")
  endif()
endforeach()

# What Windows itself provides (and its API sets).
set(sistema "^(api-ms-win-.*|ext-ms-.*|advapi32|authz|comctl32|comdlg32|d2d1|d3d11|d3d12|d3d9|dcomp|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|mpr|msvcrt|netapi32|ntdll|ole32|oleacc|oleaut32|rpcrt4|setupapi|shcore|shell32|shlwapi|user32|userenv|uxtheme|version|winmm|winspool|ws2_32|wtsapi32)\\.(dll|drv)$")

file(GLOB enviados RELATIVE "${DESTINO}" "${DESTINO}/*.dll")
string(TOLOWER "${enviados}" enviados)
file(GLOB_RECURSE binarios "${DESTINO}/*.exe" "${DESTINO}/*.dll")
foreach(binario IN LISTS binarios)
  execute_process(COMMAND "${OBJDUMP}" -p "${binario}" OUTPUT_VARIABLE cabeceras COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\n]+" importadas "${cabeceras}")
  foreach(linea IN LISTS importadas)
    string(REGEX REPLACE "^DLL Name: " "" dll "${linea}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" dll)
    if(NOT dll IN_LIST enviados AND NOT dll MATCHES "${sistema}")
      file(RELATIVE_PATH nombre "${DESTINO}" "${binario}")
      string(APPEND fallos "  ${nombre} imports ${dll}, neither shipped nor part of Windows\n")
    endif()
  endforeach()
endforeach()

# The program is a GUI program: no console window opens with it.
execute_process(COMMAND "${OBJDUMP}" -p "${DESTINO}/practicas.exe" OUTPUT_VARIABLE cabeceras)
if(NOT cabeceras MATCHES "Subsystem[ \t]+0*2[ \t]")
  string(APPEND fallos "  practicas.exe is not a Windows GUI program\n")
endif()

if(fallos)
  message(FATAL_ERROR "The Windows folder ${DESTINO} is incomplete:\n${fallos}")
endif()
list(LENGTH binarios n)
message(STATUS "Windows folder complete: ${n} binaries, every import resolved")
