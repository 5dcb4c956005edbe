// SPDX-License-Identifier: GPL-3.0-or-later
#include "des/DES_Hex.h"

namespace DES_Hex {

std::string hexadecimal(std::string_view bytes) {
    static constexpr char kDigitos[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        s += kDigitos[b >> 4];
        s += kDigitos[b & 0x0F];
    }
    return s;
}

Lineas lineas(std::string_view texto, std::string_view clave, const DES_Motor::Traza& traza) {
    std::string salida(traza.bytes_salida.begin(), traza.bytes_salida.end());
    return {"Texto en hexadecimal :       " + hexadecimal(texto.substr(0, 8)),
            "Clave en hexadecimal :       " + hexadecimal(clave.substr(0, 8)),
            "Salida hexadecimal :    " + hexadecimal(salida)};
}

} // namespace DES_Hex
