// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The note beside a Lehman-Peralta verdict of "compuesto": whether a base
// really proved N composite, or only too few bases were tried. With every
// base giving 1 or -1 the test still says "compuesto" (it needs both values
// to come up, which one base alone can never show), and nothing else on
// screen tells the student that N may well be prime.
#include "numtheory/P03_TestPimalidad.h"

#include <cstdint>
#include <string>

namespace NotaLehman {

// The note's text (Windows-1252), or "" when the verdict needs none.
std::string nota(std::int32_t N, const P03_TestPimalidad::Resultado& r);

} // namespace NotaLehman
