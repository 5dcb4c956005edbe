#include "sequences/Unit_Secuencias.h"

#include "platform/CodePage1252.h"
#include "platform/Errores.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Unit_Secuencias {

void comprobar_bits(std::string_view texto, std::string_view que) {
    for (std::size_t i = 0; i < texto.size(); ++i)
        if (texto[i] != '0' && texto[i] != '1')
            throw std::invalid_argument(errores::mensaje(que) + " contiene el carácter '" +
                                        cp1252::a_utf8(texto.substr(i, 1)) + "' en la posición " + std::to_string(i + 1) +
                                        "; solo se admiten los caracteres 0 y 1.");
}

void comprobar_cuenta(std::int64_t k) {
    if (k > kMaxBits)
        throw std::domain_error(errores::mensaje("No se pueden generar más de ") + std::to_string(kMaxBits) + " bits (se pidieron " +
                                std::to_string(k) + ").");
}

Palabras extender_recurrencia(std::string_view inicio, const std::vector<std::int32_t>& dados, std::int64_t total) {
    const auto L = static_cast<std::int64_t>(inicio.size());
    for (std::int32_t e : dados)
        if (e < 1 || e > L) throw std::invalid_argument(errores::mensaje("El exponente D") + std::to_string(e) + " no cabe en el registro.");
    // An exponent given twice cancels: only those given an odd number of times
    // are kept, so the work per bit never exceeds the length of the register
    // however many terms the polynomial repeats.
    std::vector<std::int32_t> exponentes(dados);
    std::sort(exponentes.begin(), exponentes.end());
    std::vector<std::int32_t> impares;
    for (std::size_t i = 0; i < exponentes.size();) {
        std::size_t j = i;
        while (j < exponentes.size() && exponentes[j] == exponentes[i]) ++j;
        if ((j - i) % 2 != 0) impares.push_back(exponentes[i]);
        i = j;
    }
    exponentes = std::move(impares);
    total = std::max<std::int64_t>(total, 0);
    Palabras w(static_cast<std::size_t>((total + 63) / 64), 0);

    // Bit by bit over the first L words. From there on each word follows the
    // recurrence itself: over GF(2), C(D)^64 = C(D^64), so s_j is the sum of
    // s_(j-64e), and the 64 bits from 64i on are the sum of words i - e.
    const std::int64_t bit_a_bit = std::min(total, 64 * L);
    for (std::int64_t j = 0; j < std::min(total, L); ++j)
        if (inicio[static_cast<std::size_t>(j)] == '1') poner_bit(w, j);
    const auto palabras_L = static_cast<std::size_t>((L + 63) / 64);
    if (exponentes.size() <= palabras_L) {
        for (std::int64_t j = L; j < bit_a_bit; ++j) {
            bool b = false;
            for (std::int32_t e : exponentes) b ^= bit(w, j - e);
            if (b) poner_bit(w, j);
        }
    } else {
        // Many terms: s_j is the parity of the L bits before it under a mask
        // with bit L - e set for every exponent e.
        Palabras mascara(palabras_L, 0);
        for (std::int32_t e : exponentes) mascara[static_cast<std::size_t>((L - e) >> 6)] ^= std::uint64_t{1} << ((L - e) & 63);
        for (std::int64_t j = L; j < bit_a_bit; ++j) {
            std::uint64_t paridad = 0;
            for (std::size_t i = 0; i < palabras_L; ++i)
                paridad ^= mascara[i] & palabra_desde(w, j - L + static_cast<std::int64_t>(i) * 64);
            if (std::popcount(paridad) % 2) poner_bit(w, j);
        }
    }
    for (auto i = static_cast<std::size_t>(L); i < w.size(); ++i) {
        std::uint64_t v = 0;
        for (std::int32_t e : exponentes) v ^= w[i - static_cast<std::size_t>(e)];
        w[i] = v;
    }
    return w;
}

std::string bits_a_texto(const Palabras& bits, std::int64_t first, std::int64_t count) {
    if (count <= 0) return {};
    const auto disponibles = static_cast<std::int64_t>(bits.size()) * 64;  // a vector never holds 2^57 words
    if (first < 0 || first > disponibles || count > disponibles - first)
        throw std::out_of_range(errores::mensaje("Los bits pedidos están fuera de la secuencia."));
    std::string t(static_cast<std::size_t>(count), '0');
    for (std::int64_t i = 0; i < count; i += 64) {
        const std::uint64_t w = palabra_desde(bits, first + i);
        const std::int64_t n = std::min<std::int64_t>(64, count - i);
        for (std::int64_t b = 0; b < n; ++b) t[static_cast<std::size_t>(i + b)] = static_cast<char>('0' + ((w >> b) & 1u));
    }
    return t;
}

} // namespace Unit_Secuencias
