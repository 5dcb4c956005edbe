// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice for the random-key RSA window, without a window: "&Cifrar" draws
// its key, so practice solves for the key the window shows in its fields P, Q
// and E (the one its last "&Cifrar" drew and wrote there), with this window's
// inverse. When the fields hold no key that enciphers (they were emptied or
// edited), practice draws one as "&Cifrar" would, which never fails on them;
// a numbered exercise draws its key from its number.
#include "platform/Pasos.h"
#include "platform/Traza.h"
#include "publickey/P11_RSA.h"

#include <cstdint>
#include <optional>

namespace Ejercicios11b_RSA_Aleat {

// The window whose name seeds the draw.
inline constexpr const char* kVentana = "Form11b_RSA_Aleat";

// The key of exercise `numero`: P and Q different primes in 3 ... 300, E in
// 3 ... Ø(N) - 1 prime to Ø(N), by the rules of the window's draw.
P11_RSA::Clave clave_numerada(std::uint64_t numero, bool jMenos1);

// The trace of "&Cifrar" on the fields' text: with the key of the fields E, P
// and Q; or with a key drawn (from the clock, or from `numero` when given),
// listed in `sorteados` (P, Q, E). Like the window's "&Cifrar", comprobar
// refuses nothing.
void comprobar(const pasos::Campos& campos);
traza::Traza resolver(const pasos::Campos& campos, std::optional<std::uint64_t> numero);

} // namespace Ejercicios11b_RSA_Aleat
