# The program as a desktop application: its identity (one application id for
# the desktop file, the icon, the metainfo and the code), the install rules
# that put it where freedesktop.org desktops look for it, and its Debian
# package (`cpack -G DEB` in a Release build without sanitizers; package.sh
# does all of it).
include(GNUInstallDirs)

set(PRACTICAS_ID "es.cursocriptografia.practicas")
set(PRACTICAS_NOMBRE "Prácticas de Criptografía")
set(PRACTICAS_RESUMEN "Ejercicios de criptografía que muestran cada paso del cálculo")
set(PRACTICAS_EJECUTABLE practicas)
# Date of the release PROJECT_VERSION; change both together.
set(PRACTICAS_FECHA_VERSION "2026-12-21")
set(PRACTICAS_WEB "https://cursocriptografia.es" CACHE STRING "The program's web page (metainfo, package)")
set(PRACTICAS_MANTENEDOR "Prácticas de Criptografía <practicas@cursocriptografia.es>"
    CACHE STRING "Maintainer field of the Debian package")
# No licence has been granted for the program: all rights reserved.
set(PRACTICAS_LICENCIA "LicenseRef-proprietary" CACHE STRING "SPDX licence of the program (metainfo)")

# The identity for the code (application name, version, desktop file name).
configure_file(cmake/Identidad.h.in "${PROJECT_BINARY_DIR}/generado/Identidad.h" @ONLY)
target_include_directories(shell PRIVATE "${PROJECT_BINARY_DIR}/generado")

set(escritorio "${PROJECT_SOURCE_DIR}/src/shell/escritorio")
# Windows gets a folder a student runs in place and an installer instead.
if(WIN32)
  include(cmake/Windows.cmake)
  return()
endif()
configure_file("${escritorio}/practicas.desktop.in" "${PROJECT_BINARY_DIR}/${PRACTICAS_ID}.desktop" @ONLY)
configure_file("${escritorio}/practicas.metainfo.xml.in" "${PROJECT_BINARY_DIR}/${PRACTICAS_ID}.metainfo.xml" @ONLY)

install(TARGETS ${PRACTICAS_EJECUTABLE} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${PROJECT_BINARY_DIR}/${PRACTICAS_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_BINARY_DIR}/${PRACTICAS_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
set(temas "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${escritorio}/practicas.svg" DESTINATION "${temas}/scalable/apps" RENAME "${PRACTICAS_ID}.svg")
foreach(n 16 32 48 64 128 256)
  install(FILES "${escritorio}/${n}.png" DESTINATION "${temas}/${n}x${n}/apps" RENAME "${PRACTICAS_ID}.png")
endforeach()

# The install test: installs into a fresh folder of the build tree and checks
# every file's place and the desktop file and metainfo with their validators.
if(PRACTICAS_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  add_test(NAME instalacion
           COMMAND "${CMAKE_COMMAND}" -DCOMPILACION=${PROJECT_BINARY_DIR}
                   -DDESTINO=${PROJECT_BINARY_DIR}/prueba-instalacion -DID=${PRACTICAS_ID}
                   -DEJECUTABLE=${PRACTICAS_EJECUTABLE} -DVERSION=${PROJECT_VERSION}
                   -DDESKTOP_FILE_VALIDATE=${DESKTOP_FILE_VALIDATE} -DAPPSTREAMCLI=${APPSTREAMCLI}
                   -P "${PROJECT_SOURCE_DIR}/tests/instalacion/comprobar_instalacion.cmake")
endif()

# The package. A sanitized build gets no CPack configuration, so `cpack` there
# fails at once instead of packaging a binary that needs the sanitizer runtime.
if(PRACTICAS_SANITIZE)
  return()
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME practicas-criptografia)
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
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PRACTICAS_WEB}")
# The libraries the binary links (dpkg-shlibdeps), plus Qt's Spanish
# translations, which the program loads at start.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
include(CPack)
