// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reals in the C form ("1.5", "2e-3"), read and written whatever the process
// locale, as std::from_chars and std::to_chars do. Some C++ libraries (the
// WebAssembly build's) have those routines for integers only; there the
// routines of our own below stand in, built on the C library's correctly
// rounded strtod and printf with the locale's decimal point put in and
// taken out, so that every build reads and writes the same digits. The
// routines of our own are built everywhere, so the native tests compare them
// with the library's.
#include <string>
#include <system_error>

namespace reales_c {

// What std::from_chars gives: where the reading stopped, and errc{} or
// invalid_argument (no number there) or result_out_of_range (too large for
// a double, or a non-zero value too small for one, which is left unchanged).
struct Lectura {
    const char* fin;
    std::errc error;
};

// The longest prefix of [inicio, fin) in the C form std::from_chars reads
// (chars_format::general): an optional "-", then "inf", "infinity" or "nan"
// (any case), or digits with an optional "." and an optional exponent.
Lectura leer(const char* inicio, const char* fin, double& valor);
Lectura leer_propio(const char* inicio, const char* fin, double& valor);

// A whole non-negative double (floor of a value) in decimal digits, all of
// them, as std::to_chars(…, chars_format::fixed, 0) writes it.
std::string entero(double valor);
std::string entero_propio(double valor);

} // namespace reales_c
