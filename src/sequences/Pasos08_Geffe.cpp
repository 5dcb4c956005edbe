// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/Pasos08_Geffe.h"

#include "platform/CodePage1252.h"
#include "sequences/BitsEmpaquetados.h"
#include "sequences/P08_Geffe.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace Pasos08_Geffe {
namespace {

using namespace P08_Geffe;
using BitsEmpaquetados::Palabras;

// The sentences are written here in UTF-8 and handed out in Windows-1252.
std::string t(std::string_view utf8) { return cp1252::desde_utf8(utf8); }

// The generator as the window set it up, and the number of bits it shows.
struct Generador {
    // The three arrays share one index: position i belongs to register i + 1.
    std::array<registro_lfsr, 3> registros;
    std::array<std::string, 3> estados;
    std::int64_t bits;
};

// Rebuilds the registers from the inputs kept in the trace, or gives nullopt when it has no output
// line. Callers must test the result before using it.
std::optional<Generador> generador(const traza::Traza& traza) {
    const traza::Celda* salida = traza.resultado("SecGenerada");
    if (!salida) return std::nullopt;
    Generador g{};
    // The length comes from the output text, one character per bit, and not from NumBits, which
    // may be 0 to ask for a whole period.
    g.bits = static_cast<std::int64_t>(salida->texto.size());
    // The trace holds only inputs the window took.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        g.registros[i] = preparar_registro(traza.entrada("Pol" + n), i + 1);
        // The starting state is derived from the prepared register, so the polynomial has to be
        // handled first.
        g.estados[i] = estado_inicial(traza.entrada("semilla" + n), g.registros[i], i + 1);
    }
    return g;
}

// The registers' outputs, enough for the states of steps 0 ... pasos - 1.
struct Salidas {
    std::array<Palabras, 3> bits;
    std::array<std::int32_t, 3> L;
};

Salidas salidas(const Generador& g, std::int64_t pasos) {
    Salidas s{};
    std::int32_t mayor = 0;
    for (int i = 0; i < 3; ++i) {
        s.L[i] = g.registros[i].L;
        mayor = std::max(mayor, s.L[i]);
    }
    // The state at step j is the L output bits from j on, so the last step reads beyond its own
    // bit. For 20 steps and lengths 6, 5 and 10 this asks for 30 bits of each; step 19 of the
    // third register reads bits 19 to 28.
    s.bits = salidas_registros(g.estados, g.registros, pasos + mayor);
    return s;
}

struct Paso {
    std::array<std::string, 3> estados;
    std::array<char, 3> x;
    char z;
};

// Needs j below the number of steps given to salidas, and registers of at least one bit, since the
// output bit is the first character of the state.
Paso paso_de(const Salidas& s, std::int64_t j) {
    Paso p{};
    for (int i = 0; i < 3; ++i) {
        p.estados[i] = BitsEmpaquetados::bits_a_texto(s.bits[i], j, s.L[i]);
        p.x[i] = p.estados[i].front();
    }
    p.z = combinar_geffe(p.x[0], p.x[1], p.x[2]);
    return p;
}

std::string frase(const Paso& p, std::int64_t j) {
    const auto bit = [](char c) { return std::string(1, c); };
    // These products serve only to spell out the sum; z comes from combinar_geffe. With x1 = 1, x2
    // = 1, x3 = 0 the sentence reads 1 + 1 + 0 = 0, the bit of register 3; with x1 = 0 both
    // products vanish and x2 is left.
    const char x1x2 = p.x[0] == '1' && p.x[1] == '1' ? '1' : '0', x1x3 = p.x[0] == '1' && p.x[2] == '1' ? '1' : '0';
    return "Paso " + std::to_string(j) + ": los registros " + p.estados[0] + ", " +
           p.estados[1] + " y " + p.estados[2] + " dan x1 = " + bit(p.x[0]) + ", x2 = " + bit(p.x[1]) + ", x3 = " + bit(p.x[2]) +
           "; como x1 = " + bit(p.x[0]) + (p.x[0] == '1' ? " sale el bit del registro 3" : " sale el bit del registro 2") +
           ": z = x2 + x1" + t("·") + "x2 + x1" + t("·") + "x3 = " + bit(p.x[1]) + " + " + bit(x1x2) + " + " + bit(x1x3) + " = " +
           bit(p.z) + t(" (módulo 2).");
}

pasos::Calculo primeros_pasos(const Generador& g) {
    pasos::Calculo c;
    c.titulo = "Primeros pasos del generador de Geffe";
    c.cabecera = {"Paso", "Registro 1", "x1", "Registro 2", "x2", "Registro 3", "x3", "z = x2 + x1" + t("·") + "x2 + x1" + t("·") + "x3"};
    const std::int64_t pasos = std::min<std::int64_t>(g.bits, kMaxFilas);
    // The outputs are generated once for the whole table, and each row then reads its states from
    // them.
    const Salidas s = salidas(g, pasos);
    for (std::int64_t j = 0; j < pasos; ++j) {
        const Paso p = paso_de(s, j);
        c.filas.push_back({std::to_string(j), p.estados[0], std::string(1, p.x[0]), p.estados[1], std::string(1, p.x[1]), p.estados[2],
                           std::string(1, p.x[2]), std::string(1, p.z)});
        // Added together with the row, so that explanation j belongs to row j.
        c.explicaciones.push_back(frase(p, j));
    }
    return c;
}

} // namespace

pasos::Marcas marcas(const traza::Traza& traza, int paso) {
    const traza::Celda* salida = traza.resultado("SecGenerada");
    if (!salida || paso < 0 || static_cast<std::size_t>(paso) >= salida->texto.size()) return {};
    // The range is half open: step 4 marks from 4 to 5, the single character at position 4.
    return {{.control = "SecGenerada", .desde = static_cast<std::size_t>(paso), .hasta = static_cast<std::size_t>(paso) + 1}};
}

std::string explicar(const traza::Traza& traza, int paso) {
    const std::optional<Generador> g = generador(traza);
    // The negative test is needed on its own, because bits is signed and -1 would pass the upper
    // bound.
    if (!g || paso < 0 || paso >= g->bits) return {};
    // Generates the registers' outputs from the start up to this step, so a later step costs more.
    return frase(paso_de(salidas(*g, paso + 1), paso), paso);
}

std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int) {
    const std::optional<Generador> g = generador(traza);
    if (!g || g->bits == 0) return {};
    // The lambda keeps its own copy of the generator, since g ends with this call and the table is
    // made when the lambda runs.
    const Generador copia = *g;
    return {{"Primeros pasos del generador", [copia] { return primeros_pasos(copia); }}};
}

std::vector<pasos::Ejemplo> ejemplos() {
    const pasos::Campos ayuda{{"Pol1", "1+D1+D3+D6"}, {"semilla1", "101100"},       {"Pol2", "1+D1+D5"},   {"semilla2", "11010"},
                              {"Pol3", "1+D1+D3+D6+D9+D10"}, {"semilla3", "1001101011"}, {"NumBits", "20"}};
    pasos::Campos periodo = ayuda;
    // Changes NumBits, which must therefore stay the last field of ayuda.
    periodo.back().second = "0";
    // The degrees 4, 3 and 5 give register periods of 15, 7 and 31, with no common factor, hence
    // 15 · 7 · 31 = 3255. In the last example each register repeats its single bit, and x1 = 1
    // selects x3 = 1 at every step.
    return {
        {"El de la ayuda: 20 bits", ayuda},
        {"Los mismos registros, un periodo entero (21483 bits)", periodo},
        {t("Registros de grados 4, 3 y 5: un periodo de 3255 bits"),
         {{"Pol1", "1+D1+D4"}, {"semilla1", "1001"}, {"Pol2", "1+D1+D3"}, {"semilla2", "110"}, {"Pol3", "1+D2+D5"}, {"semilla3", "10101"},
          {"NumBits", "0"}}},
        {"Tres registros de un bit: periodo 1",
         {{"Pol1", "1+D1"}, {"semilla1", "1"}, {"Pol2", "1+D1"}, {"semilla2", "0"}, {"Pol3", "1+D1"}, {"semilla3", "1"}, {"NumBits", "0"}}},
    };
}

} // namespace Pasos08_Geffe
