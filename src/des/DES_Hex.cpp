// SPDX-License-Identifier: GPL-3.0-or-later
#include "des/DES_Hex.h"

#include "platform/CodePage1252.h"

namespace DES_Hex {
namespace {

// Converts between raw bytes and hexadecimal digits and words the three lines shown for one DES
// block. bloque_hexadecimal and problema_hexadecimal make the same two tests, length and valid
// digits, so the second returns an empty string exactly when the first yields a block. lineas only
// formats: the output bytes come from a trace already computed.
constexpr std::size_t kDigitosBloque = 16;

int valor_digito(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

std::string hexadecimal(std::string_view bytes) {
    static constexpr char kDigitos[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(bytes.size() * 2);
    for (char c : bytes) {
        // Without the cast, a byte from 0x80 up could be negative where char is signed, and the
        // shift would index before the table. 0xF1 gives 'F', then '1'.
        const auto b = static_cast<unsigned char>(c);
        s += kDigitos[b >> 4];
        s += kDigitos[b & 0x0F];
    }
    return s;
}

std::optional<std::string> bloque_hexadecimal(std::string_view digitos) {
    if (digitos.size() != kDigitosBloque) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < kDigitosBloque; i += 2) {
        const int alto = valor_digito(digitos[i]), bajo = valor_digito(digitos[i + 1]);
        if (alto < 0 || bajo < 0) return std::nullopt;
        bytes += static_cast<char>(alto * 16 + bajo);
    }
    return bytes;
}

std::string problema_hexadecimal(std::string_view digitos) {
    // A wrong character is reported ahead of a wrong length, and only the first one found.
    for (char c : digitos)
        if (valor_digito(c) < 0)
            return "'" + std::string(1, c) + "'" + cp1252::desde_utf8(" no es un dígito hexadecimal: se esperan 16 (0-9, A-F).");
    if (digitos.size() != kDigitosBloque)
        return "Hay " + std::to_string(digitos.size()) + cp1252::desde_utf8(" dígitos hexadecimales: se esperan 16.");
    return {};
}

Lineas lineas(std::string_view texto, std::string_view clave, const DES_Motor::Traza& traza) {
    std::string salida(traza.bytes_salida.begin(), traza.bytes_salida.end());
    return {"Texto en hexadecimal :       " + hexadecimal(texto.substr(0, 8)),
            "Clave en hexadecimal :       " + hexadecimal(clave.substr(0, 8)),
            "Salida hexadecimal :    " + hexadecimal(salida)};
}

} // namespace DES_Hex
