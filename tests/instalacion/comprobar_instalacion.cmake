# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build with `cmake --install` into a fresh prefix and checks it
# the way a freedesktop.org desktop reads it: exactly the expected files in
# their places, PNG icons of the size their folder says, a desktop entry whose
# Exec and Icon name installed files, a metainfo that launches that desktop
# entry, and both files accepted by their validators.
# The documentation a Debian package carries is there too: the machine-readable
# copyright file, the changelog in Debian's format (when a maintainer was
# configured) and the manual pages, all of this version.
# Run as: cmake -DCOMPILACION= -DDESTINO= -DID= -DEJECUTABLE= -DVERSION=
#         -DPAQUETE= -DMANTENEDOR= -DGZIP=
#         -DDESKTOP_FILE_VALIDATE= -DAPPSTREAMCLI= -P comprobar_instalacion.cmake
cmake_minimum_required(VERSION 3.25)

set(errores "")
macro(fallo texto)
  string(APPEND errores "  ${texto}\n")
endmacro()

file(REMOVE_RECURSE "${DESTINO}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${COMPILACION}" --prefix "${DESTINO}"
                RESULT_VARIABLE r OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${salida}")
endif()

# Every file in its place, and nothing else.
set(tamanos 16 32 48 64 128 256)
set(esperados
    "bin/${EJECUTABLE}"
    "share/applications/${ID}.desktop"
    "share/metainfo/${ID}.metainfo.xml"
    "share/icons/hicolor/scalable/apps/${ID}.svg"
    "share/man/man1/${EJECUTABLE}.1.gz"
    "share/man/es/man1/${EJECUTABLE}.1.gz"
    "share/doc/${PAQUETE}/copyright"
    "share/lintian/overrides/${PAQUETE}")
if(MANTENEDOR)
  list(APPEND esperados "share/doc/${PAQUETE}/changelog.gz")
else()
  message(STATUS "No maintainer configured (DEBFULLNAME, DEBEMAIL): no changelog.gz to check")
endif()
foreach(n IN LISTS tamanos)
  list(APPEND esperados "share/icons/hicolor/${n}x${n}/apps/${ID}.png")
endforeach()
file(GLOB_RECURSE instalados LIST_DIRECTORIES false RELATIVE "${DESTINO}" "${DESTINO}/*")
foreach(f IN LISTS esperados)
  if(NOT f IN_LIST instalados)
    fallo("missing: ${f}")
  endif()
endforeach()
foreach(f IN LISTS instalados)
  if(NOT f IN_LIST esperados)
    fallo("not expected: ${f}")
  endif()
endforeach()

execute_process(COMMAND test -x "${DESTINO}/bin/${EJECUTABLE}" RESULT_VARIABLE r)
if(NOT r EQUAL 0)
  fallo("bin/${EJECUTABLE} is not executable")
endif()

# Each PNG is a PNG of the size its folder names (width and height are the
# two big-endian words after the signature and the IHDR chunk header).
foreach(n IN LISTS tamanos)
  set(png "${DESTINO}/share/icons/hicolor/${n}x${n}/apps/${ID}.png")
  if(EXISTS "${png}")
    file(READ "${png}" firma LIMIT 8 HEX)
    file(READ "${png}" ihdr OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${ihdr}" 0 8 ancho)
    string(SUBSTRING "${ihdr}" 8 8 alto)
    math(EXPR ancho "0x${ancho}")
    math(EXPR alto "0x${alto}")
    if(NOT firma STREQUAL "89504e470d0a1a0a" OR NOT ancho EQUAL n OR NOT alto EQUAL n)
      fallo("${n}x${n}/apps/${ID}.png is ${ancho}x${alto} (signature ${firma})")
    endif()
  endif()
endforeach()
set(svg "${DESTINO}/share/icons/hicolor/scalable/apps/${ID}.svg")
if(EXISTS "${svg}")
  file(READ "${svg}" texto)
  if(NOT texto MATCHES "<svg[ \n]")
    fallo("scalable/apps/${ID}.svg is no SVG picture")
  endif()
endif()

# The desktop entry starts an installed binary and names the installed icon;
# the metainfo points at that entry and carries this version's release.
set(escritorio "${DESTINO}/share/applications/${ID}.desktop")
set(metainfo "${DESTINO}/share/metainfo/${ID}.metainfo.xml")
if(EXISTS "${escritorio}")
  file(STRINGS "${escritorio}" exec REGEX "^Exec=")
  file(STRINGS "${escritorio}" icono REGEX "^Icon=")
  string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" binario "${exec}")
  if(NOT EXISTS "${DESTINO}/bin/${binario}" OR IS_DIRECTORY "${DESTINO}/bin/${binario}")
    fallo("the desktop entry runs '${exec}', which is not an installed binary")
  endif()
  if(NOT icono STREQUAL "Icon=${ID}")
    fallo("the desktop entry names the icon '${icono}', installed is '${ID}'")
  endif()
endif()
if(EXISTS "${metainfo}")
  file(READ "${metainfo}" texto)
  if(NOT texto MATCHES "<launchable type=\"desktop-id\">${ID}\\.desktop</launchable>")
    fallo("the metainfo does not launch ${ID}.desktop")
  endif()
  if(NOT texto MATCHES "<release version=\"${VERSION}\"")
    fallo("the metainfo has no release ${VERSION}")
  endif()
endif()

# The documentation, read the way man and lintian read it.
macro(leer_gz archivo variable)
  execute_process(COMMAND "${GZIP}" -dc "${archivo}" OUTPUT_VARIABLE ${variable} RESULT_VARIABLE r)
  if(NOT r EQUAL 0)
    fallo("${archivo} does not decompress")
  endif()
endmacro()
set(copyright "${DESTINO}/share/doc/${PAQUETE}/copyright")
if(EXISTS "${copyright}")
  file(READ "${copyright}" texto)
  if(NOT texto MATCHES "^Format: https://www\\.debian\\.org/doc/packaging-manuals/copyright-format/1\\.0/\n"
     OR NOT texto MATCHES "\nFiles: \\*\nCopyright: [^\n]+\nLicense: GPL-3\\+\n"
     OR NOT texto MATCHES "\nLicense: GPL-3\\+\n[^\n]*\n[^\n]*\n[^\n]*either version 3 of the License, or\n \\(at your option\\) any later version")
    fallo("share/doc/${PAQUETE}/copyright is not a DEP-5 file licensing everything under GPL-3+")
  endif()
endif()
set(changelog "${DESTINO}/share/doc/${PAQUETE}/changelog.gz")
if(MANTENEDOR AND EXISTS "${changelog}")
  leer_gz("${changelog}" texto)
  string(REGEX MATCH "^[^\n]*" primera "${texto}")
  if(NOT primera STREQUAL "${PAQUETE} (${VERSION}) unstable; urgency=medium")
    fallo("the changelog starts with '${primera}', not this version's entry")
  endif()
  string(REGEX MATCH "\n -- [^\n]*" firma "${texto}")
  if(NOT firma MATCHES "^\n -- ${MANTENEDOR}  [A-Z][a-z][a-z], [0-9]+ [A-Z][a-z][a-z] [0-9]+ 00:00:00 \\+0000$")
    fallo("the changelog's first trailer is '${firma}', not '${MANTENEDOR}' and a date")
  endif()
endif()
foreach(pagina "man1" "es/man1")
  set(archivo "${DESTINO}/share/man/${pagina}/${EJECUTABLE}.1.gz")
  if(EXISTS "${archivo}")
    leer_gz("${archivo}" texto)
    if(NOT texto MATCHES "\n\\.TH PRACTICAS 1 \"[0-9-]+\" \"${EJECUTABLE} ${VERSION}\"")
      fallo("share/man/${pagina}/${EJECUTABLE}.1.gz is not the page of version ${VERSION}")
    endif()
  endif()
endforeach()

# One main category in the desktop entry, so a menu lists the program once.
if(EXISTS "${escritorio}")
  file(STRINGS "${escritorio}" categorias REGEX "^Categories=")
  string(REGEX REPLACE "^Categories=" "" categorias "${categorias}")
  string(REPLACE "\\;" ";" categorias "${categorias}")
  set(principales "")
  foreach(c IN LISTS categorias)
    if(c MATCHES "^(AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility)$")
      list(APPEND principales "${c}")
    endif()
  endforeach()
  if(NOT principales STREQUAL "Education")
    fallo("the desktop entry's main categories are '${principales}', not just Education")
  endif()
endif()

# The validators. desktop-file-validate exits 0 on warnings, so its output
# counts too (its hints do not); appstreamcli fails on warnings itself.
foreach(herramienta DESKTOP_FILE_VALIDATE APPSTREAMCLI)
  if(NOT ${herramienta})
    fallo("${herramienta} not found (tools/dependencias.sh installs it)")
  endif()
endforeach()
if(DESKTOP_FILE_VALIDATE AND EXISTS "${escritorio}")
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${escritorio}" RESULT_VARIABLE r
                  OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
  if(NOT r EQUAL 0 OR salida MATCHES "(error|warning):")
    fallo("desktop-file-validate:\n${salida}")
  endif()
endif()
if(APPSTREAMCLI AND EXISTS "${metainfo}")
  execute_process(COMMAND "${APPSTREAMCLI}" validate --pedantic --no-net --no-color "${metainfo}" RESULT_VARIABLE r
                  OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
  if(NOT r EQUAL 0)
    fallo("appstreamcli validate --pedantic --no-net:\n${salida}")
  endif()
endif()

if(errores)
  message(FATAL_ERROR "The installation in ${DESTINO} is wrong:\n${errores}")
endif()
message(STATUS "Installation in ${DESTINO} checked")
