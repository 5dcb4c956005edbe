// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Upper-casing of the exercises' texts (cipher texts, keys, polynomials):
// only the 26 ASCII letters a-z change; accented letters and the lower-case
// enye are left as they are.
#include <string>
#include <string_view>

namespace mayusculas {

std::string ascii(std::string_view texto);

} // namespace mayusculas
