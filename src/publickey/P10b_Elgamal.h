// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ElGamal encryption of one number over the integers modulo P with public base
// A: user a (secret ka) sends, user b (secret kb) receives.
#include "numtheory/Aritmetica.h"
#include "platform/Traza.h"

#include <cstdint>
#include <string>

namespace P10b_Elgamal {

// The inverse of a modulo m by the extended Euclidean algorithm on 64-bit
// values, with truncating quotients and remainders: the remainders run from
// (m, a) until one of them is 1 (or -1, which a negative a or m can give; the
// coefficient then changes sign); a negative coefficient is raised by m once
// (unless a negative m would take it out of 32 bits). a = 1 gives 1.
// Throws std::domain_error (division by zero) when the remainders reach 0
// without passing through 1 or -1: a and m share a factor, a = 0 included.
std::int32_t inverso_modular(std::int32_t a, std::int32_t m);
// The same, handing every division to `seguir`.
std::int32_t inverso_modular(std::int32_t a, std::int32_t m, const aritmetica::SeguirEuclides& seguir);

// The three result lines of one click, and the same lines as sentences: in
// "K = A^k (mod P) = K" and "Q = K^k (mod P) = Q" (then "Q^(-1) = Q^(-1) (mod P)
// = Q^(-1)") the base, exponent, modulus and result typed; in
// "C = (Q*M) mod P = C" the two factors values, P the modulus, C the result.
struct Lineas {
    std::string K_txt;   // the public key line
    std::string Q_txt;   // the mask line (and its inverse when deciphering)
    std::string CM_txt;  // the result line
    traza::Celda K, Q, CM;
};

// Enciphering: Kb = A^kb mod P, Q = Kb^ka mod P, C = (Q*M) mod P.
Lineas cifrar(std::int32_t M, std::int32_t A, std::int32_t P, std::int32_t ka, std::int32_t kb);

// Deciphering: Ka = A^ka mod P, Q = Ka^kb mod P, Q^(-1) mod P, M = (Q^(-1)*C) mod P.
Lineas descifrar(std::int32_t C, std::int32_t A, std::int32_t P, std::int32_t ka, std::int32_t kb);

// Both throw std::domain_error, before producing any line, for a negative ka
// or kb, for P = 0 (division by zero) and, when deciphering, for a mask
// without inverse modulo P. Every product is formed exactly in 64 bits.

// "&Cifrar" or "&Descifrar" as a trace: the lines as K_txt, Q_txt and CM_txt,
// and the key note (NotaClave) when it has lines. Throws what cifrar and
// descifrar throw. The inputs are the window's to give.
traza::Traza trazar(bool cifrando, std::int32_t MC, std::int32_t A, std::int32_t P, std::int32_t ka, std::int32_t kb);

} // namespace P10b_Elgamal
