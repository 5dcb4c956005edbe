// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The autocorrelation of a binary sequence taken as periodic, one shift at a
// time: the sequence packed 64 bits to a word, twice over, so that the
// sequence rotated by any k < N is read as whole words from bit k on, and
// the positions where it differs from its rotation counted a word at a time
// (the ones of their exclusive or). P06_Golom's G3 reads it.
#include "sequences/BitsEmpaquetados.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

class Autocorrelador {
public:
    // S must hold only "0" and "1" (std::invalid_argument otherwise, naming
    // the first other character and its position).
    explicit Autocorrelador(std::string_view s);

    std::size_t longitud() const { return n_; }

    // Whether every bit of S is the same.
    bool constante() const;

    // A(k) - D(k) for 0 <= k < N (N > 0): the positions where S and S rotated
    // left by k agree, less those where they differ.
    std::int64_t acuerdos(std::size_t k) const;

    // AC(k) = (A(k) - D(k)) / N for 0 <= k < N (N > 0).
    double ac(std::size_t k) const { return static_cast<double>(acuerdos(k)) / static_cast<double>(n_); }

private:
    std::size_t n_;
    std::size_t palabras_;
    BitsEmpaquetados::Palabras doble_;  // bit i is S[i mod N], for i < 2N
    BitsEmpaquetados::Palabras sec_;    // S alone, the bits past N cleared
    std::uint64_t mascara_final_ = 0;
};
