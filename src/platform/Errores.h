// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form of the program's error messages: "ERROR : " and the text. Every
// message the program writes itself is built here; the general error handler
// shows an error's text as it is and adds nothing.
#include <string>
#include <string_view>

namespace errores {

inline constexpr std::string_view kPrefijo = "ERROR : ";

// "ERROR : " followed by `texto` (UTF-8).
inline std::string mensaje(std::string_view texto) {
    std::string m(kPrefijo);
    m += texto;
    return m;
}

// The two fixed messages of the main actions' checks, as the message box
// shows them (UTF-8): a required field left empty, a number field that does
// not convert.
inline const std::string kCampoVacio = mensaje("Alguno de los campos requeridos está vacío.");
inline const std::string kNoNumero = mensaje("Alguno de los campos requeridos no es un número válido.");

} // namespace errores
