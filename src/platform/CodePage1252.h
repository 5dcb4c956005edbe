// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252 code page, mapped one to one over all 256 bytes.
//
// Bytes 0x80-0x9F follow the Windows-1252 table; its five unassigned bytes
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the Unicode control characters of the
// same value, so every byte survives a round trip through Unicode text.
#include <string>
#include <string_view>

namespace cp1252 {

// The Unicode code point of one byte.
char32_t a_unicode(unsigned char byte);

// The byte of one code point, or '?' when the code page has no such character.
char desde_unicode(char32_t code_point);

// Whole texts between Windows-1252 bytes and UTF-8.
std::string a_utf8(std::string_view bytes);
std::string desde_utf8(std::string_view utf8);

} // namespace cp1252
