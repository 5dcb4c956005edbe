// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/Ejercicios08_Geffe.h"

#include "platform/CodePage1252.h"
#include "platform/Conversion.h"
#include "platform/Mayusculas.h"
#include "platform/Sorteo.h"
#include "sequences/BitsEmpaquetados.h"
#include "sequences/P08_Geffe.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace Ejercicios08_Geffe {
namespace {

using namespace P08_Geffe;

// The sentences are written here in UTF-8 and handed out in Windows-1252.
std::string t(std::string_view utf8) { return cp1252::desde_utf8(utf8); }

std::string n(std::int64_t v) { return std::to_string(v); }

// The generator as "&Calcular" sets it up, with the count of bits it makes.
struct Generador {
    std::array<std::string, 3> polinomios;  // in capitals
    std::array<registro_lfsr, 3> registros;
    std::array<std::string, 3> estados;
    std::int64_t bits = 0;
};

// Reads register i + 1 from the "Pol" and "semilla" fields with that number. The polynomial comes
// first, because the register prepared from it is needed to read the seed. apto, comprobar,
// resolver and pista start here, so they read the fields in the same way.
Generador montar(const pasos::Campos& campos) {
    Generador g;
    for (int i = 0; i < 3; ++i) {
        const std::string r = n(i + 1);
        g.polinomios[i] = mayusculas::ascii(pasos::campo(campos, "Pol" + r));
        g.registros[i] = preparar_registro(g.polinomios[i], i + 1);
        g.estados[i] = estado_inicial(pasos::campo(campos, "semilla" + r), g.registros[i], i + 1);
    }
    const std::string numero = pasos::campo(campos, "NumBits");
    // The test is on the text: exactly "0" asks for a whole period of the three registers, and
    // anything else goes to the converter.
    g.bits = numero == "0" ? periodo_geffe(g.registros[0].L, g.registros[1].L, g.registros[2].L) : conversion::texto_a_entero(numero);
    return g;
}

// The bits of the steps practised: x[i][j] is register i + 1's at step j.
struct Pasos {
    std::array<std::string, 3> x;
    std::string z;
};

Pasos pasos_de(const Generador& g) {
    // Keeps the work to the rows of the table: a count of 651 gives k = 16, and a negative count
    // gives 0.
    const std::int64_t k = std::clamp<std::int64_t>(g.bits, 0, kMaxPasos);
    Pasos p;
    if (k == 0) return p;
    const auto salidas = salidas_registros(g.estados, g.registros, k);
    for (int i = 0; i < 3; ++i) p.x[i] = BitsEmpaquetados::bits_a_texto(salidas[i], 0, k);
    // z gets its bits step by step beside the x texts, so callers can use one index j for the four
    // of them.
    for (std::int64_t j = 0; j < k; ++j) p.z += combinar_geffe(p.x[0][j], p.x[1][j], p.x[2][j]);
    return p;
}

// The exponents of a register's recurrence, in the order of its terms.
std::vector<std::int32_t> exponentes(const registro_lfsr& R) {
    std::vector<std::int32_t> e;
    // A tap t in a register of length L looks back L - t + 1 bits: with L = 5, tap 5 gives 1, the
    // previous bit, and tap 1 gives 5.
    for (const std::int32_t toma : R.tomas) e.push_back(R.L - toma + 1);
    return e;
}

// Primitive polynomials of degrees 2 to 5: a register with a seed other
// than 0 runs through 2^L - 1 states before it repeats.
const std::vector<std::vector<const char*>>& primitivos() {
    // Index d holds the polynomials of degree d + 2, which is why ejercicio subtracts 2 from L. A
    // new degree must go in its place in that order.
    static const std::vector<std::vector<const char*>> p{
        {"1+D1+D2"},
        {"1+D1+D3", "1+D2+D3"},
        {"1+D1+D4", "1+D3+D4"},
        {"1+D2+D5", "1+D3+D5", "1+D1+D2+D3+D5", "1+D1+D2+D4+D5", "1+D1+D3+D4+D5", "1+D2+D3+D4+D5"}};
    return p;
}

} // namespace

// Draws whole sets of fields from one generator until apto accepts a set. The order of the calls
// to s, their ranges and the table of polynomials decide what a number stands for, so changing any
// of them changes the numbered exercises.
pasos::Campos ejercicio(std::uint64_t numero) {
    sorteo::Sorteo s(kVentana, numero);
    for (;;) {
        pasos::Campos campos;
        for (int i = 1; i <= 3; ++i) {
            const auto L = s.entre(2, 5);
            const auto& grado = primitivos()[static_cast<std::size_t>(L - 2)];
            campos.emplace_back("Pol" + n(i), grado[static_cast<std::size_t>(s.entre(0, static_cast<std::int64_t>(grado.size()) - 1))]);
            // A seed of L bits with some 1: a number from 1 to 2^L - 1.
            const auto semilla = s.entre(1, (std::int64_t{1} << L) - 1);
            std::string bits;
            // Writes the highest bit first and keeps the leading zeros: L = 4 and semilla = 5 give
            // 0101, a seed as long as its register.
            for (auto b = L - 1; b >= 0; --b) bits += ((semilla >> b) & 1) ? '1' : '0';
            campos.emplace_back("semilla" + n(i), bits);
        }
        campos.emplace_back("NumBits", n(s.entre(8, 16)));
        if (apto(campos)) return campos;
    }
}

bool apto(const pasos::Campos& campos) {
    const Generador g = montar(campos);
    // Past this line the cap in pasos_de cuts nothing, so the tests below see the same steps as
    // the student.
    if (g.bits < 8 || g.bits > 16) return false;
    for (int i = 0; i < 3; ++i) {
        const std::string semilla = pasos::campo(campos, "semilla" + n(i + 1));
        if (g.registros[i].L < 2 || g.registros[i].L > 5 || semilla.size() != g.estados[i].size() ||
            semilla.find('1') == std::string::npos)
            return false;
    }
    const Pasos p = pasos_de(g);
    const auto ambos = [](const std::string& b) { return b.find('0') != std::string::npos && b.find('1') != std::string::npos; };
    // A register 1 with both values is not enough to make z a column of its own: x1 = 0011, x2 =
    // 0101 and x3 = 1001 give z = 0101, which is x2 again and could be copied.
    return ambos(p.x[0]) && ambos(p.z) && p.z != p.x[1] && p.z != p.x[2];
}

std::string enunciado(const pasos::Campos& campos) {
    return "Calcula los " + pasos::campo(campos, "NumBits") +
           " primeros bits del generador, con los bits x1, x2 y x3 de los tres registros en cada paso, rellenando la tabla.";
}

void comprobar(const pasos::Campos& campos) {
    const Generador g = montar(campos);
    (void)generar_geffe(g.estados, g.registros, std::min<std::int64_t>(g.bits, kMaxPasos));
}

traza::Traza resolver(const pasos::Campos& campos) {
    const Generador g = montar(campos);
    const Pasos p = pasos_de(g);
    traza::Traza tr;
    tr.entradas = campos;
    // The polynomials go into the trace in capitals, as the registers read them. The other entries
    // stay as typed, and pista needs them complete to rebuild the generator.
    for (int i = 0; i < 3; ++i)
        for (auto& [nombre, texto] : tr.entradas)
            if (nombre == "Pol" + n(i + 1)) texto = g.polinomios[i];
    tr.cabecera = {"Paso", "x1", "x2", "x3", "z"};
    auto tabla = std::make_shared<traza::TablaCeldas>(5);
    // Steps count from 0, so the number shown, the row and the index j agree; pista relies on it.
    for (std::size_t j = 0; j < p.z.size(); ++j) {
        const auto bit = [](char c) { return traza::Celda::de_bits(std::string(1, c)); };
        tabla->anadir({traza::Celda::de_entero(static_cast<std::int64_t>(j)), bit(p.x[0][j]), bit(p.x[1][j]), bit(p.x[2][j]), bit(p.z[j])});
    }
    tr.tabla = std::move(tabla);
    tr.resultados.push_back({"SecGenerada", traza::Celda::de_bits(p.z)});
    return tr;
}

correccion::Plantilla plantilla() {
    using correccion::Tipo;
    return {{{Tipo::Entero, true}, {Tipo::Bits}, {Tipo::Bits}, {Tipo::Bits}, {Tipo::Bits}}, {}, {}};
}

// Works the bits out again from the trace's entries instead of reading its cells. Of the two texts
// returned, the first explains how to get the bit and the second gives it; the student's answer
// plays no part.
correccion::Pista pista(const traza::Traza& traza, int fila, int columna, const std::string&) {
    const Generador g = montar(traza.entradas);
    const Pasos p = pasos_de(g);
    if (fila < 0 || static_cast<std::size_t>(fila) >= p.z.size() || columna < 1 || columna > 4) return {};
    const auto j = static_cast<std::size_t>(fila);
    const std::string paso = n(fila), bit_z(1, p.z[j]);
    if (columna == 4) {
        const char x1 = p.x[0][j], x2 = p.x[1][j], x3 = p.x[2][j];
        const std::string a(1, x1), b(1, x2), c(1, x3);
        // The two products of the rule: x1 = 1, x2 = 1, x3 = 0 give z = 1 + 1 + 0 = 0, register
        // 3's bit.
        const std::string x1x2 = x1 == '1' && x2 == '1' ? "1" : "0", x1x3 = x1 == '1' && x3 == '1' ? "1" : "0";
        return {t("z del paso " + paso + ": z = x2 + x1·x2 + x1·x3 (módulo 2) con x1 = " + a + ", x2 = " + b + " y x3 = " + c +
                  ": el registro 1 elige; con x1 = 0 sale el bit del registro 2 y con x1 = 1 el del registro 3."),
                t("z del paso " + paso + " = x2 + x1·x2 + x1·x3 = " + b + " + " + x1x2 + " + " + x1x3 + " = " + bit_z +
                  " (módulo 2): como x1 = " + a + (x1 == '1' ? " sale el bit del registro 3." : " sale el bit del registro 2."))};
    }
    const int i = columna - 1;
    const std::string r = n(i + 1), x = "x" + r, bit(1, p.x[i][j]);
    const registro_lfsr& R = g.registros[i];
    // The first L rows are the state itself. Leaving here also means that a term reaching back L
    // bits has one to read: at row L it reads row 0.
    if (fila < R.L)
        return {t(x + " del paso " + paso + ": el registro " + r + " da primero su estado inicial, los " + n(R.L) +
                  " últimos bits de la semilla " + r + " (" + g.estados[i] + "), del más antiguo al más nuevo: " + x +
                  " es su bit " + n(fila + 1) + "."),
                t(x + " del paso " + paso + " = " + bit + ", el bit " + n(fila + 1) + " del estado inicial " + g.estados[i] +
                  " del registro " + r + ".")};
    // Three spellings of one sum, built side by side: at row 5, exponents 1 and 3 give "s(j - 1) +
    // s(j - 3)", "s(4) + s(2)" and the two bits found there.
    std::string recurrencia, terminos, valores;
    for (const std::int32_t e : exponentes(R)) {
        const std::string mas = recurrencia.empty() ? "" : " + ";
        recurrencia += mas + "s(j - " + n(e) + ")";
        terminos += mas + "s(" + n(fila - e) + ")";
        valores += mas + p.x[i][j - static_cast<std::size_t>(e)];
    }
    return {t(x + " del paso " + paso + ": pasado su estado inicial, el registro " + r + " sigue la recurrencia de " + g.polinomios[i] +
              ", s(j) = " + recurrencia + " (módulo 2), sobre los bits " + x + " de los pasos anteriores: " + x + " = s(" + paso +
              ") = " + terminos + " = " + valores + " (módulo 2)."),
            t(x + " del paso " + paso + " = s(" + paso + ") = " + terminos + " = " + valores + " = " + bit + " (módulo 2).")};
}

} // namespace Ejercicios08_Geffe
