// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Blocks and keys of the published vectors are written in hexadecimal.
#include <string>

namespace hex {

// "0123456789ABCDEF" -> the 8 bytes 01 23 ... EF.
inline std::string bytes(const std::string& h) {
    std::string b;
    for (std::size_t i = 0; i + 1 < h.size(); i += 2) b += static_cast<char>(std::stoi(h.substr(i, 2), nullptr, 16));
    return b;
}

inline std::string de(const std::string& b) {
    static const char* digitos = "0123456789ABCDEF";
    std::string h;
    for (unsigned char c : b) {
        h += digitos[c >> 4];
        h += digitos[c & 15];
    }
    return h;
}

} // namespace hex
