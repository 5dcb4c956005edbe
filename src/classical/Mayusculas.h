// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Upper-casing of the classical-cipher texts: only the 26 ASCII letters a-z
// change; accented letters and the lower-case enye are left as they are.
#include <string>
#include <string_view>

namespace clasico {

std::string mayusculas(std::string_view texto);

} // namespace clasico
