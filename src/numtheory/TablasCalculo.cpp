// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtheory/TablasCalculo.h"

#include "platform/CodePage1252.h"
#include "platform/Conversion.h"

#include <stdexcept>

namespace tablas_calculo {

// Text should pass through here once: accented letters that are already Windows-1252 bytes are no
// longer valid UTF-8 input.
std::string a_1252(std::string_view utf8) { return cp1252::desde_utf8(utf8); }

std::string num(std::int64_t v) { return std::to_string(v); }

std::string factor(std::int64_t v) { return v < 0 ? "(" + num(v) + ")" : num(v); }

std::optional<std::int32_t> campo_entero(const pasos::Campos& campos, std::string_view nombre) {
    // The first field with the name decides: if its text does not convert, the answer is none, and
    // a later field of the same name is not tried.
    for (const auto& [n, texto] : campos) {
        if (n != nombre) continue;
        try {
            return conversion::texto_a_entero(texto);
        } catch (const std::invalid_argument&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

void anadir_final(pasos::Calculo& calculo, const std::string& valor, const std::string& explicacion_utf8) {
    // The row takes its width from the header, so cabecera must be filled before this is called;
    // with an empty header the row stays empty and the value is not written.
    std::vector<std::string> f(calculo.cabecera.size());
    if (!f.empty()) f.back() = valor;
    calculo.filas.push_back(std::move(f));
    // Rows and explanations are appended in pairs throughout, so explanation k belongs to row k.
    calculo.explicaciones.push_back(a_1252(explicacion_utf8));
}

std::string resultado(const pasos::Calculo& calculo) {
    if (calculo.filas.empty() || calculo.filas.back().empty()) return {};
    return calculo.filas.back().back();
}

pasos::CalculoOfrecido ofrecer(std::string nombre_utf8, pasos::Calculo calculo) {
    // The lambda owns the finished table and hands out a copy on each call, so it can be called
    // repeatedly and does not depend on the caller's variables.
    return {a_1252(nombre_utf8), [c = std::move(calculo)] { return c; }};
}

// The routine runs once, inside this function, and its observer writes a row per step. For 3^5 mod
// 7 the exponent, base and result start at 5, 3, 1 and end with result 5.
pasos::Calculo potencia(std::string titulo, const NombresPotencia& nm, std::int64_t b, std::int64_t e, std::int64_t n,
                        const CorrerPotencia& correr, const std::string& explicacion_final) {
    pasos::Calculo c;
    c.titulo = a_1252(titulo);
    // The result has to stay the last column, because resultado and anadir_final read and write
    // the last cell of a row.
    c.cabecera = {"Paso", a_1252(nm.exponente), a_1252(nm.base), a_1252(nm.resultado)};
    const std::string& r = nm.resultado;
    const std::string& bn = nm.base;
    const std::string& en = nm.exponente;
    const std::string modn = " mod " + nm.modulo;
    const std::string modv = " mod " + num(n);

    std::string inicio = "Se empieza con " + r + " = 1, " + bn + " = " + num(b) + " y " + en + " = " + num(e) + ".";
    // With exponent 0 the observer is expected to add nothing, so this first row already holds the
    // result 1, which stays 1 even for modulus 1.
    if (e == 0) inicio += " Como " + en + " = 0, no hay ningún paso: el resultado es 1, sin reducir" + modn + ".";
    c.filas.push_back({"0", num(e), num(b), "1"});
    c.explicaciones.push_back(a_1252(inicio));

    // The values before each step, to write the step out.
    std::int64_t x_ant = 1, b_ant = b, e_ant = e;
    int paso = 0;
    // The observer captures the local variables by reference, so it is valid just while correr
    // runs and the routine must not keep it.
    const std::int64_t v = correr([&](const aritmetica::PasoPotencia& p) {
        std::string frase;
        // p.factor tells the two kinds of step apart: set, the result was multiplied by the base;
        // otherwise the base was squared and the exponent halved.
        if (p.factor) {
            frase = en + " = " + num(e_ant) + " es impar: " + en + " pasa a " + num(p.exponente) + " y " + r + " = " + r +
                    "·" + bn + modn + " = " + factor(x_ant) + "·" + factor(b_ant) + modv + " = " + num(p.resultado) + ".";
            if (p.exponente == 0) frase += " Con " + en + " = 0 termina: el resultado es " + r + " = " + num(p.resultado) + ".";
        } else {
            frase = en + " = " + num(e_ant) + " es par: " + en + " pasa a " + num(e_ant) + "/2 = " + num(p.exponente) +
                    " y la base se eleva al cuadrado, " + bn + " = " + bn + "·" + bn + modn + " = " + factor(b_ant) + "·" +
                    factor(b_ant) + modv + " = " + num(p.base) + ".";
        }
        c.filas.push_back({num(++paso), num(p.exponente), num(p.base), num(p.resultado)});
        c.explicaciones.push_back(a_1252(frase));
        // These are updated after the sentence is built, since it quotes the operands from before
        // the step; done earlier, it would show the new values on both sides.
        x_ant = p.resultado;
        b_ant = p.base;
        e_ant = p.exponente;
    });
    // The cells hold text, so the comparison is between texts. If the last step gave 96 for
    // modulus 97 and the routine returned -1, a closing row with -1 is added, and the table still
    // ends in the returned value.
    if (num(v) != resultado(c))
        anadir_final(c, num(v), explicacion_final.empty() ? "El resultado es " + num(v) + "." : explicacion_final);
    return c;
}

// For a = 7 and m = 26 the divisions give the remainders 5, 2, 1 and x = -3, 4, -11. The last x is
// negative, so a closing row adds the modulus once: -11 + 26 = 15.
pasos::Calculo inverso(std::string titulo, const NombresInverso& nm, std::int32_t a, std::int32_t m,
                       const CorrerInverso& correr) {
    pasos::Calculo c;
    c.titulo = a_1252(titulo);
    c.cabecera = {"Paso", "r0", "r1", "q", "r", "t0", "t1", "x"};
    std::string inicio = "Se empieza con r0 = " + nm.m + " = " + num(m) + ", r1 = " + nm.a + " = " + num(a) +
                         ", t0 = 0 y t1 = 1 (x = t1 = 1).";
    if (a == 1) inicio += " Como r1 = 1, no hace falta ninguna división: el inverso es 1.";
    // No division has happened yet, so q and r stay blank; x = 1 is already the answer when a is
    // 1.
    c.filas.push_back({"0", num(m), num(a), "", "", "0", "1", "1"});
    c.explicaciones.push_back(a_1252(inicio));

    // The last remainder starts as a, so that the checks after the run also work when no division
    // took place.
    std::int64_t x = 1, ultimo_resto = a;
    int paso = 0;
    // If the routine throws, the exception leaves this function and the rows gathered so far are
    // dropped with the local table.
    const std::int32_t v = correr([&](const aritmetica::Division& d) {
        std::string frase = "q = r0 div r1 = " + num(d.dividendo) + " div " + factor(d.divisor) + " = " + num(d.cociente) +
                            " y r = r0 mod r1 = " + num(d.resto) + "; x = t0 - q·t1 = " + num(d.x_ant2) + " - " +
                            factor(d.cociente) + "·" + factor(d.x_ant1) + " = " + num(d.x) + ".";
        // The remainders 1, -1 and 0 each end the run in their own way; any other shows the
        // shifted pair and coefficients that the next division starts from.
        if (d.resto == 1)
            frase += " El resto es 1: el algoritmo termina con x = " + num(d.x) + ".";
        else if (d.resto == -1)
            frase += " El resto es -1: el algoritmo termina y el inverso es -x = " + num(-d.x) + ".";
        else if (d.resto == 0)
            frase += " El resto es 0: " + nm.a + " y " + nm.m + " tienen un factor común, así que no hay inverso.";
        else
            frase += " El resto no es 1: se sigue con r0 = " + num(d.divisor) + ", r1 = " + num(d.resto) + ", t0 = " +
                     num(d.x_ant1) + " y t1 = " + num(d.x) + ".";
        c.filas.push_back({num(++paso), num(d.dividendo), num(d.divisor), num(d.cociente), num(d.resto), num(d.x_ant2),
                           num(d.x_ant1), num(d.x)});
        c.explicaciones.push_back(a_1252(frase));
        x = d.x;
        ultimo_resto = d.resto;
    });

    // With no division and a result other than 1, the starting row's x = 1 is not what the routine
    // returned, so a closing row is needed. This must be tested before the remainder 0, because a
    // = 0 meets both conditions.
    if (paso == 0 && v != 1) {
        anadir_final(c, num(v), nm.a + " = 0: no se hace ninguna división y el resultado es " + num(v) + ".");
    } else if (ultimo_resto == 0) {
        // This is reached when the routine returns a value instead of throwing. For a = 4 and m =
        // 6, x goes from -1 to 3 as the remainder reaches 0, and 4·3 = 12 is 0 modulo 6, not 1.
        std::string frase = "Esta variante se detiene en el resto 0 y da x = " + num(x);
        if (v != x) frase += " más " + nm.m + " (por ser negativo): " + num(x) + " + " + factor(m) + " = " + num(v);
        anadir_final(c, num(v), frase + ", que no es un inverso.");
    } else {
        // A remainder -1 means a·x is -1 modulo m, so the inverse is -x. For a = -4 and m = 7 the
        // last x is 2: (-4)·2 = -8, so -2 is an inverse, and adding 7 gives 5.
        const std::int64_t signo = ultimo_resto == -1 ? -x : x;
        if (signo != v) {
            anadir_final(c, num(v),
                         "x = " + num(signo) + " es negativo: se le suma " + nm.m + " una vez, " + num(signo) + " + " +
                             factor(m) + " = " + num(v) + ".");
        } else if (ultimo_resto == -1) {
            // The last row still shows x, so the negated value needs a row of its own even when no
            // modulus was added. After a remainder 1 with x equal to the result, the table already
            // ends correctly.
            anadir_final(c, num(v), "El inverso es -x = " + num(v) + ".");
        }
    }
    return c;
}

} // namespace tablas_calculo
