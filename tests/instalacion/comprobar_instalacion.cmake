# Installs the build with `cmake --install` into a fresh prefix and checks it
# the way a freedesktop.org desktop reads it: exactly the expected files in
# their places, PNG icons of the size their folder says, a desktop entry whose
# Exec and Icon name installed files, a metainfo that launches that desktop
# entry, and both files accepted by their validators.
# Run as: cmake -DCOMPILACION= -DDESTINO= -DID= -DEJECUTABLE= -DVERSION=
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
    "share/icons/hicolor/scalable/apps/${ID}.svg")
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
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --no-color "${metainfo}" RESULT_VARIABLE r
                  OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
  if(NOT r EQUAL 0)
    fallo("appstreamcli validate --no-net:\n${salida}")
  endif()
endif()

if(errores)
  message(FATAL_ERROR "The installation in ${DESTINO} is wrong:\n${errores}")
endif()
message(STATUS "Installation in ${DESTINO} checked")
