# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's own Spanish texts (the message boxes' "Aceptar", the fields' context
# menus) are built into the program: qtbase_es.qm is copied at configure time
# from the translations of the Qt the build uses, and listed in a generated
# resource collection that PRACTICAS_QRC_TRADUCCIONES names. The program then
# needs no translations package at run time.

# practicas_ruta_qt(<QT_INSTALL_... name> <variable>): a path of the Qt the
# build uses, as its qtpaths tool gives it.
function(practicas_ruta_qt nombre variable)
  get_target_property(qtpaths Qt6::qtpaths LOCATION)
  execute_process(COMMAND "${qtpaths}" --query ${nombre} OUTPUT_VARIABLE ruta OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${variable} "${ruta}" PARENT_SCOPE)
endfunction()

practicas_ruta_qt(QT_INSTALL_TRANSLATIONS carpeta_traducciones)
set(PRACTICAS_QM "${carpeta_traducciones}/qtbase_es.qm")
if(NOT EXISTS "${PRACTICAS_QM}")
  message(FATAL_ERROR "Qt's Spanish translation ${PRACTICAS_QM} is missing "
                      "(Debian: qt6-translations-l10n; tools/dependencias.sh installs it)")
endif()
set(destino "${PROJECT_BINARY_DIR}/traducciones")
configure_file("${PRACTICAS_QM}" "${destino}/qtbase_es.qm" COPYONLY)
file(CONFIGURE OUTPUT "${destino}/traducciones.qrc" CONTENT [[
<!DOCTYPE RCC>
<RCC version="1.0">
  <qresource prefix="/traducciones">
    <file>qtbase_es.qm</file>
  </qresource>
</RCC>
]])
set(PRACTICAS_QRC_TRADUCCIONES "${destino}/traducciones.qrc")
