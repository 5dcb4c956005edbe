# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a desktop application: its identity (one application id for
# the desktop file, the icon, the metainfo and the code) and release (version
# and date), the install rules that put it where freedesktop.org desktops look
# for it, with the documentation a Debian package carries (copyright,
# changelog, manual pages), and its Debian package (`cpack -G DEB` in a
# Release build without sanitizers; package.sh does all of it).
include(GNUInstallDirs)

set(PRACTICAS_ID "es.cursocriptografia.practicas")
set(PRACTICAS_NOMBRE "Prácticas de Criptografía")
set(PRACTICAS_RESUMEN "Ejercicios de criptografía que muestran cada paso del cálculo")
set(PRACTICAS_EJECUTABLE practicas)
set(PRACTICAS_PAQUETE practicas-criptografia)
set(PRACTICAS_LICENCIA "GPL-3.0-or-later")

# The release: the version is project()'s, its date the top entry of CHANGELOG.
include(cmake/Cambios.cmake)
practicas_leer_cambios("${PROJECT_SOURCE_DIR}/CHANGELOG")

# The package's maintainer, as Debian's tools take it: DEBFULLNAME and
# DEBEMAIL (which may also hold "Name <address>"). Kept in the cache, so that
# a reconfiguration the build itself starts still knows it; without it there
# is no Debian changelog and no package.
if(DEFINED ENV{DEBEMAIL} AND "$ENV{DEBEMAIL}" MATCHES "^(.+) <(.+)>$")
  set(PRACTICAS_MANTENEDOR "$ENV{DEBEMAIL}" CACHE STRING "Maintainer of the Debian package" FORCE)
elseif(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL} AND NOT "$ENV{DEBFULLNAME}" STREQUAL ""
       AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
  set(PRACTICAS_MANTENEDOR "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>" CACHE STRING "Maintainer of the Debian package" FORCE)
else()
  set(PRACTICAS_MANTENEDOR "" CACHE STRING "Maintainer of the Debian package")
endif()

# The identity for the code (application name, version and its date, desktop
# file name).
configure_file(cmake/Identidad.h.in "${PROJECT_BINARY_DIR}/generado/Identidad.h" @ONLY)
target_include_directories(shell PRIVATE "${PROJECT_BINARY_DIR}/generado")

set(escritorio "${PROJECT_SOURCE_DIR}/src/shell/escritorio")
# Windows gets a folder a student runs in place and an installer instead;
# the web build a folder of files a web server serves.
if(WIN32)
  include(cmake/Windows.cmake)
  return()
endif()
if(EMSCRIPTEN)
  include(cmake/Web.cmake)
  return()
endif()
configure_file("${escritorio}/practicas.desktop.in" "${PROJECT_BINARY_DIR}/${PRACTICAS_ID}.desktop" @ONLY)
configure_file("${escritorio}/practicas.metainfo.xml.in" "${PROJECT_BINARY_DIR}/${PRACTICAS_ID}.metainfo.xml" @ONLY)

install(TARGETS ${PRACTICAS_EJECUTABLE} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" BUNDLE DESTINATION .)
# Debian's packages carry no .comment (compiler versions) or .note section in
# their binaries; removed after the strip of a packaging install.
if(CMAKE_OBJCOPY AND NOT APPLE AND NOT WIN32)
  install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${PRACTICAS_EJECUTABLE}\"
                COMMAND_ERROR_IS_FATAL ANY)")
endif()
install(FILES "${PROJECT_BINARY_DIR}/${PRACTICAS_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_BINARY_DIR}/${PRACTICAS_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
set(temas "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${escritorio}/practicas.svg" DESTINATION "${temas}/scalable/apps" RENAME "${PRACTICAS_ID}.svg")
foreach(n 16 32 48 64 128 256)
  install(FILES "${escritorio}/${n}.png" DESTINATION "${temas}/${n}x${n}/apps" RENAME "${PRACTICAS_ID}.png")
endforeach()

# The manual pages, with this release's version and date, compressed as
# Debian installs them.
set(documentacion "${CMAKE_INSTALL_DATADIR}/doc/${PRACTICAS_PAQUETE}")
find_program(GZIP gzip)
set(comprimidos "")
foreach(idioma man1 es/man1)
  configure_file("${PROJECT_SOURCE_DIR}/man/${idioma}/practicas.1" "${PROJECT_BINARY_DIR}/man/${idioma}/practicas.1" @ONLY)
  list(APPEND comprimidos "${PROJECT_BINARY_DIR}/man/${idioma}/practicas.1.gz")
endforeach()
# The changelog Debian reads, generated from CHANGELOG with the maintainer.
if(PRACTICAS_MANTENEDOR)
  practicas_changelog_debian(${PRACTICAS_PAQUETE} "${PRACTICAS_MANTENEDOR}" "${PROJECT_BINARY_DIR}/paquete/changelog")
  list(APPEND comprimidos "${PROJECT_BINARY_DIR}/paquete/changelog.gz")
endif()
if(GZIP)
  foreach(gz IN LISTS comprimidos)
    string(REGEX REPLACE "\\.gz$" "" original "${gz}")
    add_custom_command(OUTPUT "${gz}" COMMAND "${GZIP}" -9nkf "${original}" DEPENDS "${original}" VERBATIM)
  endforeach()
  add_custom_target(documentacion ALL DEPENDS ${comprimidos})
  install(FILES "${PROJECT_BINARY_DIR}/man/man1/practicas.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  install(FILES "${PROJECT_BINARY_DIR}/man/es/man1/practicas.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/es/man1")
  if(PRACTICAS_MANTENEDOR)
    install(FILES "${PROJECT_BINARY_DIR}/paquete/changelog.gz" DESTINATION "${documentacion}")
  endif()
endif()
install(FILES "${PROJECT_SOURCE_DIR}/paquete/copyright" DESTINATION "${documentacion}")
# lintian's reviewed overrides, where lintian looks for them in a package.
install(FILES "${PROJECT_SOURCE_DIR}/paquete/lintian-overrides" DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
        RENAME ${PRACTICAS_PAQUETE})

# The install test: installs into a fresh folder of the build tree and checks
# every file's place, the documentation, and the desktop file and metainfo
# with their validators.
if(PRACTICAS_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  add_test(NAME instalacion
           COMMAND "${CMAKE_COMMAND}" -DCOMPILACION=${PROJECT_BINARY_DIR}
                   -DDESTINO=${PROJECT_BINARY_DIR}/prueba-instalacion -DID=${PRACTICAS_ID}
                   -DEJECUTABLE=${PRACTICAS_EJECUTABLE} -DVERSION=${PROJECT_VERSION}
                   -DPAQUETE=${PRACTICAS_PAQUETE} -DMANTENEDOR=${PRACTICAS_MANTENEDOR} -DGZIP=${GZIP}
                   -DDESKTOP_FILE_VALIDATE=${DESKTOP_FILE_VALIDATE} -DAPPSTREAMCLI=${APPSTREAMCLI}
                   -P "${PROJECT_SOURCE_DIR}/tests/instalacion/comprobar_instalacion.cmake")
endif()

# The package. A sanitized build, or one without a maintainer, gets no CPack
# configuration, so `cpack` there fails at once instead of packaging a binary
# that needs the sanitizer runtime or a package nobody answers for.
if(PRACTICAS_SANITIZE OR NOT PRACTICAS_MANTENEDOR)
  return()
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PRACTICAS_PAQUETE})
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${PRACTICAS_NOMBRE}")
set(CPACK_PACKAGE_CONTACT "${PRACTICAS_MANTENEDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PRACTICAS_RESUMEN}")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
     "Quince ejercicios de laboratorio para una asignatura de criptografía:"
     "teoría de números, Playfair y Vigenère, secuencias pseudoaleatorias"
     "(Golomb, Massey-Berlekamp, Geffe), DES y clave pública (Diffie-Hellman,"
     "ElGamal, RSA, mochila de Merkle-Hellman). Cada ejercicio muestra el"
     "resultado y todos los pasos intermedios del cálculo.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PRACTICAS_MANTENEDOR}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the binary links (dpkg-shlibdeps); Qt's Spanish texts are
# built into the program.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
