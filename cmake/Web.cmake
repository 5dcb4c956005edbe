# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program as a web page (a WebAssembly build with Qt for WebAssembly,
# tools/web/qt.sh; the whole procedure is tools/web/programa.sh): the folder
# "sitio" in the build folder holds index.html, the loader and the program, and
# is served as it is by any static web server.
#
# PRACTICAS_PRUEBA_WEB (off) compiles in the test hook the browser test
# drives the page through (src/web/GanchoPrueba.cpp); the page a student gets
# has none.
option(PRACTICAS_PRUEBA_WEB "Compile the browser test's hook into the web program" OFF)

# The computation throws and catches C++ exceptions; Qt's own link options
# (it is built without them) would turn catching off.
get_target_property(opciones_qt Qt6::Platform INTERFACE_LINK_OPTIONS)
list(TRANSFORM opciones_qt REPLACE "DISABLE_EXCEPTION_CATCHING=1" "DISABLE_EXCEPTION_CATCHING=0")
set_target_properties(Qt6::Platform PROPERTIES INTERFACE_LINK_OPTIONS "${opciones_qt}")

# The DejaVu faces the forms name, built into the program (the browser's
# fonts are out of Qt's reach): FuentesIncluidas reads them from ":/fuentes".
set(dejavu /usr/share/fonts/truetype/dejavu)
qt_add_resources(${PRACTICAS_EJECUTABLE} fuentes_web PREFIX /fuentes BASE "${dejavu}"
                 FILES "${dejavu}/DejaVuSansMono.ttf" "${dejavu}/DejaVuSansMono-Bold.ttf"
                       "${dejavu}/DejaVuSerif.ttf" "${dejavu}/DejaVuSerif-Bold.ttf")

if(PRACTICAS_PRUEBA_WEB)
  target_sources(${PRACTICAS_EJECUTABLE} PRIVATE "${PROJECT_SOURCE_DIR}/src/web/GanchoPrueba.cpp"
                                                "${PROJECT_SOURCE_DIR}/src/web/Volcado.cpp")
  target_compile_definitions(${PRACTICAS_EJECUTABLE} PRIVATE PRACTICAS_PRUEBA_WEB)
endif()

# A dialog's exec() saves the stack it suspends: Qt's handlers run deep.
target_link_options(${PRACTICAS_EJECUTABLE} PRIVATE "SHELL:-s ASYNCIFY_STACK_SIZE=65536" "SHELL:-s EXIT_RUNTIME=0")
qt_finalize_target(${PRACTICAS_EJECUTABLE})

# The site: our page and Qt's loader beside the program.
set(sitio "${PROJECT_BINARY_DIR}/sitio")
add_custom_command(TARGET ${PRACTICAS_EJECUTABLE} POST_BUILD
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${sitio}"
  COMMAND "${CMAKE_COMMAND}" -E copy "${PROJECT_SOURCE_DIR}/tools/web/index.html" "${sitio}/index.html"
  COMMAND "${CMAKE_COMMAND}" -E copy "${PROJECT_SOURCE_DIR}/src/shell/escritorio/practicas.svg" "${sitio}/practicas.svg"
  COMMAND "${CMAKE_COMMAND}" -E copy "$<TARGET_FILE_DIR:${PRACTICAS_EJECUTABLE}>/qtloader.js"
                                     "$<TARGET_FILE_DIR:${PRACTICAS_EJECUTABLE}>/${PRACTICAS_EJECUTABLE}.js"
                                     "$<TARGET_FILE_DIR:${PRACTICAS_EJECUTABLE}>/${PRACTICAS_EJECUTABLE}.wasm" "${sitio}/"
  VERBATIM)
