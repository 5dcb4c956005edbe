// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/Autocorrelador.h"

#include <algorithm>
#include <bit>

namespace {

// The positions where the n-bit sequence `s` (whole words, the bits past n
// cleared) and the words read from bit k of `doble` (S twice over) differ.
// On x86-64 ELF systems it is built twice, with and without the processor's
// population-count instruction, and the loader picks the one the machine
// has; elsewhere (other processors, or systems without the loader's
// indirect functions) the compiler's own choice is built alone.
#if defined(__x86_64__) && defined(__ELF__)
__attribute__((target_clones("popcnt", "default")))
#endif
std::uint64_t
contar_diferencias(const std::uint64_t* s, std::size_t palabras, const std::uint64_t* doble, std::size_t k,
                   std::uint64_t mascara_final) {
    const std::uint64_t* d = doble + k / 64;
    const unsigned b = k % 64;
    const std::size_t ultima = palabras - 1;
    std::uint64_t cuenta = 0;
    if (b == 0) {
        for (std::size_t j = 0; j < ultima; ++j) cuenta += std::popcount(s[j] ^ d[j]);
        cuenta += std::popcount((s[ultima] ^ d[ultima]) & mascara_final);
    } else {
        const unsigned c = 64 - b;
        for (std::size_t j = 0; j < ultima; ++j) cuenta += std::popcount(s[j] ^ ((d[j] >> b) | (d[j + 1] << c)));
        cuenta += std::popcount((s[ultima] ^ ((d[ultima] >> b) | (d[ultima + 1] << c))) & mascara_final);
    }
    return cuenta;
}

} // namespace

Autocorrelador::Autocorrelador(std::string_view s) : n_(s.size()), palabras_((s.size() + 63) / 64) {
    BitsEmpaquetados::comprobar_bits(s, "La secuencia");
    sec_ = BitsEmpaquetados::empaquetar(s);
    const unsigned resto = n_ % 64;
    mascara_final_ = resto == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << resto) - 1;
    // S twice over: a second copy from bit N on.
    doble_.assign(2 * palabras_ + 1, 0);
    std::copy(sec_.begin(), sec_.end(), doble_.begin());
    const std::size_t q = n_ / 64;
    for (std::size_t w = 0; w < palabras_; ++w) {
        doble_[q + w] |= sec_[w] << resto;
        if (resto != 0) doble_[q + w + 1] |= sec_[w] >> (64 - resto);
    }
}

bool Autocorrelador::constante() const {
    if (n_ == 0) return true;
    const std::uint64_t primero = (sec_[0] & 1) ? ~std::uint64_t{0} : 0;
    for (std::size_t w = 0; w + 1 < palabras_; ++w)
        if (sec_[w] != primero) return false;
    return (sec_.back() & mascara_final_) == (primero & mascara_final_);
}

std::int64_t Autocorrelador::acuerdos(std::size_t k) const {
    const auto diferentes = static_cast<std::int64_t>(contar_diferencias(sec_.data(), palabras_, doble_.data(), k, mascara_final_));
    return static_cast<std::int64_t>(n_) - 2 * diferentes;
}
