# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program for 64-bit Windows (a MinGW-w64 cross build; the whole procedure
# is tools/windows/programa.sh): a GUI program with the padlock as its icon
# resource, installed as a folder a student runs in place — the program, the
# Qt and MinGW runtime libraries, Qt's plugins, the DejaVu faces the forms
# name and the licence texts of everything shipped, laid out as Windows
# expects — which CPack zips and packs into an NSIS installer.
#
# PRACTICAS_QT_WIN64 is the Qt for Windows the build uses (tools/windows/qt.sh).

set(PRACTICAS_PAQUETE_WIN practicas-criptografia)
get_filename_component(PRACTICAS_QT_WIN64 "${Qt6_DIR}/../../.." ABSOLUTE)

# --- The program: no console window, the padlock as its icon. --------------
enable_language(RC)
set_target_properties(${PRACTICAS_EJECUTABLE} PROPERTIES WIN32_EXECUTABLE ON)

set(windows_dir "${PROJECT_BINARY_DIR}/windows")
set(PRACTICAS_ICO "${windows_dir}/practicas.ico")
set(iconos)
foreach(n 16 32 48 64 128 256)
  list(APPEND iconos "${escritorio}/${n}.png")
endforeach()
# The sizes drawn from the SVG (tools/iconos.sh), one icon file holding them all.
find_program(PRACTICAS_CONVERT NAMES convert REQUIRED)
add_custom_command(OUTPUT "${PRACTICAS_ICO}"
                   COMMAND "${PRACTICAS_CONVERT}" ${iconos} "${PRACTICAS_ICO}"
                   DEPENDS ${iconos} VERBATIM)
string(REPLACE "." "," version_rc "${PROJECT_VERSION}")
file(CONFIGURE OUTPUT "${windows_dir}/practicas.rc" CONTENT [[
#pragma code_page(65001)
#include <winver.h>
IDI_ICON1 ICON "practicas.ico"
VS_VERSION_INFO VERSIONINFO
FILEVERSION @version_rc@,0
PRODUCTVERSION @version_rc@,0
FILEOS VOS_NT_WINDOWS32
FILETYPE VFT_APP
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "0c0a04b0"
    BEGIN
      VALUE "FileDescription", "@PRACTICAS_NOMBRE@"
      VALUE "FileVersion", "@PROJECT_VERSION@"
      VALUE "InternalName", "@PRACTICAS_EJECUTABLE@"
      VALUE "OriginalFilename", "@PRACTICAS_EJECUTABLE@.exe"
      VALUE "ProductName", "@PRACTICAS_NOMBRE@"
      VALUE "ProductVersion", "@PROJECT_VERSION@"
    END
  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x0c0a, 1200
  END
END
]] @ONLY)
set_source_files_properties("${windows_dir}/practicas.rc" PROPERTIES OBJECT_DEPENDS "${PRACTICAS_ICO}")
target_sources(${PRACTICAS_EJECUTABLE} PRIVATE "${windows_dir}/practicas.rc")

# --- The folder: what windeployqt would lay out. ---------------------------
# Everything sits beside the program: Qt finds its plugins in the program's
# folder, and Windows loads a program's libraries from there first.
install(TARGETS ${PRACTICAS_EJECUTABLE} RUNTIME DESTINATION .)

function(practicas_instalar_windows destino)
  foreach(f IN LISTS ARGN)
    if(NOT EXISTS "${f}")
      message(FATAL_ERROR "${f} is missing: the Windows folder needs it")
    endif()
  endforeach()
  install(FILES ${ARGN} DESTINATION "${destino}")
endfunction()

set(qt "${PRACTICAS_QT_WIN64}")
practicas_instalar_windows(. "${qt}/bin/Qt6Core.dll" "${qt}/bin/Qt6Gui.dll" "${qt}/bin/Qt6Widgets.dll"
                           "${qt}/bin/Qt6PrintSupport.dll")
practicas_instalar_windows(platforms "${qt}/plugins/platforms/qwindows.dll")
practicas_instalar_windows(styles "${qt}/plugins/styles/qwindowsvistastyle.dll")
file(GLOB plugins_impresion "${qt}/plugins/printsupport/*.dll")
if(plugins_impresion)
  practicas_instalar_windows(printsupport ${plugins_impresion})
endif()

# The MinGW runtime: the C++ library, the unwinder and the posix threads.
execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-libgcc-file-name
                OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(gcc_dir "${libgcc}" DIRECTORY)
find_file(PRACTICAS_WINPTHREAD libwinpthread-1.dll PATHS /usr/x86_64-w64-mingw32/lib NO_DEFAULT_PATH REQUIRED)
practicas_instalar_windows(. "${gcc_dir}/libstdc++-6.dll" "${gcc_dir}/libgcc_s_seh-1.dll" "${PRACTICAS_WINPTHREAD}")

# The faces the forms name, which Windows lacks; the program loads them at
# start-up (cargarFuentesIncluidas).
set(dejavu /usr/share/fonts/truetype/dejavu)
practicas_instalar_windows(fuentes "${dejavu}/DejaVuSansMono.ttf" "${dejavu}/DejaVuSansMono-Bold.ttf"
                           "${dejavu}/DejaVuSerif.ttf" "${dejavu}/DejaVuSerif-Bold.ttf")

# --- Licences: the texts, and where each shipped part's source is. ---------
function(practicas_version_debian paquete variable)
  execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" "${paquete}"
                  OUTPUT_VARIABLE salida RESULT_VARIABLE r OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT r EQUAL 0 OR salida STREQUAL "")
    set(salida "${paquete} ?")
  endif()
  set(${variable} "${salida}" PARENT_SCOPE)
endfunction()
if(EXISTS "${qt}/VERSION-DEBIAN")
  file(STRINGS "${qt}/VERSION-DEBIAN" version_qt LIMIT_COUNT 1)
  set(fuente_qt "qt6-base ${version_qt}")
else()
  practicas_version_debian(qt6-base-dev fuente_qt)
endif()
practicas_version_debian(gcc-mingw-w64-x86-64-posix-runtime fuente_gcc)
practicas_version_debian(mingw-w64-x86-64-dev fuente_mingw)
practicas_version_debian(fonts-dejavu-core fuente_dejavu)
practicas_version_debian(qt6-translations-l10n fuente_traducciones)

if(EXISTS "${PROJECT_SOURCE_DIR}/LICENSE")
  set(licencia_programa "${PROJECT_SOURCE_DIR}/LICENSE")
else()
  set(licencia_programa /usr/share/common-licenses/GPL-3)
endif()
set(licencias "${windows_dir}/licencias")
configure_file("${licencia_programa}" "${licencias}/practicas-GPL-3.0.txt" COPYONLY)
configure_file(/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright "${licencias}/gcc-runtime-copyright.txt" COPYONLY)
configure_file(/usr/share/doc/mingw-w64-x86-64-dev/copyright "${licencias}/mingw-w64-copyright.txt" COPYONLY)
configure_file(/usr/share/doc/fonts-dejavu-core/copyright "${licencias}/fonts-dejavu-copyright.txt" COPYONLY)
configure_file(/usr/share/doc/qt6-translations-l10n/copyright "${licencias}/qt6-translations-copyright.txt" COPYONLY)
configure_file("${PROJECT_SOURCE_DIR}/tools/windows/LICENCIAS.txt.in" "${licencias}/LICENCIAS.txt" @ONLY NEWLINE_STYLE CRLF)
file(GLOB textos_licencia "${licencias}/*.txt")
install(FILES ${textos_licencia} DESTINATION licencias)
if(NOT EXISTS "${qt}/licencias/copyright")
  message(FATAL_ERROR "${qt}/licencias has no licence texts: run tools/windows/qt.sh again")
endif()
install(DIRECTORY "${qt}/licencias/" DESTINATION licencias/qt6-base)

# --- The deployment check: every library a shipped binary imports is shipped
# or is part of Windows. -----------------------------------------------------
if(PRACTICAS_TESTS)
  add_test(NAME despliegue_windows
           COMMAND "${CMAKE_COMMAND}" -DCOMPILACION=${PROJECT_BINARY_DIR}
                   -DDESTINO=${PROJECT_BINARY_DIR}/prueba-despliegue -DOBJDUMP=${CMAKE_OBJDUMP}
                   -P "${PROJECT_SOURCE_DIR}/tools/windows/comprobar_despliegue.cmake")
endif()

# --- The portable zip and the installer. -----------------------------------
set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_PACKAGE_NAME ${PRACTICAS_PAQUETE_WIN})
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_FILE_NAME "${PRACTICAS_PAQUETE_WIN}-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_VENDOR "${PRACTICAS_NOMBRE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PRACTICAS_RESUMEN}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${PRACTICAS_NOMBRE}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "${PRACTICAS_PAQUETE_WIN}")
set(CPACK_RESOURCE_FILE_LICENSE "${licencias}/practicas-GPL-3.0.txt")
set(CPACK_STRIP_FILES ON)
# One Start-menu entry, with the program's own icon.
set(CPACK_PACKAGE_EXECUTABLES ${PRACTICAS_EJECUTABLE} "${PRACTICAS_NOMBRE}")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME "${PRACTICAS_NOMBRE}")
set(CPACK_NSIS_DISPLAY_NAME "${PRACTICAS_NOMBRE}")
set(CPACK_NSIS_INSTALLED_ICON_NAME "${PRACTICAS_EJECUTABLE}.exe")
set(CPACK_NSIS_MUI_ICON "${PRACTICAS_ICO}")
set(CPACK_NSIS_MUI_UNIICON "${PRACTICAS_ICO}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit Unicode installer: it runs where the program runs (a 64-bit
# Windows, or a Wine without 32-bit support), and the accented names survive
# whatever the system's ANSI code page. A release's is compressed with LZMA
# (a few minutes of one core); the test command's, which only Wine runs,
# is not compressed at all.
set(PRACTICAS_INSTALADOR_COMPRESION lzma CACHE STRING "The installer's compression: lzma or ninguna")
set_property(CACHE PRACTICAS_INSTALADOR_COMPRESION PROPERTY STRINGS lzma ninguna)
if(PRACTICAS_INSTALADOR_COMPRESION STREQUAL "lzma")
  set(CPACK_NSIS_COMPRESSOR "/SOLID lzma\n  Target amd64-unicode")
elseif(PRACTICAS_INSTALADOR_COMPRESION STREQUAL "ninguna")
  set(CPACK_NSIS_COMPRESSOR "zlib\n  SetCompress off\n  Target amd64-unicode")
else()
  message(FATAL_ERROR "PRACTICAS_INSTALADOR_COMPRESION is lzma or ninguna, not '${PRACTICAS_INSTALADOR_COMPRESION}'")
endif()
include(CPack)
