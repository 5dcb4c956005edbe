// SPDX-License-Identifier: GPL-3.0-or-later
#include "des/Ejercicios09_DES.h"

#include "des/P09_DES.h"
#include "des/Pasos09_DES.h"
#include "platform/CodePage1252.h"
#include "platform/Sorteo.h"

#include <string_view>

namespace Ejercicios09_DES {

namespace {

// Draws numbered exercises, solves them and prepares their practice table and hints. The number
// seeds one draw for the text and key and another for the rounds to practise. resolver writes
// those rounds into the solution's trace, and rondas_de reads them back from there, so plantilla
// needs only the solution and not the exercise number.
constexpr int kRondasDES = 16;

std::string caracteres(sorteo::Sorteo& s) {
    static constexpr std::string_view kCaracteres = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string t;
    // The set has 36 characters, so the index drawn runs from 0 to 35.
    for (int i = 0; i < 8; ++i)
        t += kCaracteres[static_cast<std::size_t>(s.entre(0, static_cast<std::int64_t>(kCaracteres.size()) - 1))];
    return t;
}

std::string n(std::int64_t v) { return std::to_string(v); }

} // namespace

pasos::Campos ejercicio(std::uint64_t numero) {
    sorteo::Sorteo s(kVentana, numero);
    // Text and key come from the same generator, so their order is part of the exercise: drawing
    // the key first would change what every number gives.
    const auto texto = caracteres(s);
    const auto clave = caracteres(s);
    return {{"Txt_cifr_descifr", texto}, {"Clave", clave}};
}

Rondas rondas(std::optional<std::uint64_t> numero) {
    if (!numero) return {};
    // Seeded apart from the inputs, which stay those the number always gave.
    sorteo::Sorteo s(std::string(kVentana) + "/rondas", *numero);
    Rondas r;
    r.cuantas = static_cast<int>(s.entre(1, 2));
    // The upper limit depends on how many rounds were drawn, so cuantas must come first: two
    // rounds can start at 15 at the latest, one at 16.
    r.primera = static_cast<int>(s.entre(1, kRondasDES + 1 - r.cuantas));
    return r;
}

Rondas rondas_de(const traza::Traza& solucion) {
    const traza::Celda* c = solucion.sorteado(kRondas);
    if (!c) return {};
    // Starts from zeros, not from the defaults 1 and 2, so that a list without values is caught by
    // the range check below.
    Rondas r{0, 0};
    for (const traza::Parte& p : c->partes) {
        if (p.rol != traza::Rol::Valor) continue;
        // The first value sets the starting round and each one adds to the count; the joining word
        // has another role and is skipped. "3 y 4" gives primera 3 and cuantas 2.
        if (r.cuantas++ == 0) r.primera = static_cast<int>(p.valor);
    }
    // A list that does not fit in rounds 1-16 falls back to the default, rounds 1 and 2.
    if (r.primera < 1 || r.cuantas < 1 || r.primera + r.cuantas - 1 > kRondasDES) return {};
    return r;
}

correccion::Plantilla plantilla(const traza::Traza& solucion) {
    using correccion::Tipo;
    const Rondas r = rondas_de(solucion);
    correccion::Plantilla p{{{Tipo::Entero, true}, {Tipo::Bits}, {Tipo::Bits}, {Tipo::Bits, true}}, {}, {}};
    // Table row i (round i, row 0 the halves after IP) is grid row i + 1.
    for (int fila = 0; fila < r.primera; ++fila) p.filas_dadas.push_back(fila + 1);
    // With primera 3 and cuantas 2, grid rows 1-3 (table rows 0-2) are given, and the table has 5
    // rows, the last two to be filled.
    p.filas = r.primera + r.cuantas;
    return p;
}

traza::Traza resolver(const pasos::Campos& campos, std::optional<std::uint64_t> numero) {
    traza::Traza t = P09_DES::trazar(pasos::campo(campos, P09_DES::kTexto), pasos::campo(campos, P09_DES::kClave),
                                     pasos::campo(campos, P09_DES::kHexadecimal) == "1", DES_Motor::Sentido::cifrar);
    const Rondas r = rondas(numero);
    std::vector<traza::Parte> partes{traza::Parte::numero(traza::Rol::Valor, r.primera)};
    if (r.cuantas == 2) {
        partes.push_back(traza::Parte::palabras(" y "));
        partes.push_back(traza::Parte::numero(traza::Rol::Valor, r.primera + 1));
    }
    // Must keep the shape rondas_de expects: one value per round, stored under kRondas.
    t.sorteados.push_back({kRondas, traza::Celda::de_frase(std::move(partes))});
    return t;
}

// One block is checked by computing it: the engine refuses what is no block.
void comprobar(const pasos::Campos& campos) { (void)resolver(campos, std::nullopt); }

correccion::Pista pista(const traza::Traza& solucion, int fila, int columna, const std::string&) {
    // Row 0 has no row before it to derive a half from, and only columns 1 and 2, Li and Ri, are
    // asked of the student.
    if (fila < 1 || static_cast<std::size_t>(fila) >= solucion.filas() || (columna != 1 && columna != 2)) return {};
    const auto i = static_cast<std::size_t>(fila);
    const std::string k = n(solucion.celda(i, 0).entero), p = n(solucion.celda(i - 1, 0).entero);
    const std::string explicacion = Pasos09_DES::explicar(solucion, fila);
    const std::string ronda = "Ronda " + n(fila) + ": ";
    if (columna == 1)
        return {cp1252::desde_utf8(ronda + "L" + k + " = R" + p + ", la mitad derecha de la fila anterior, tal cual."),
                explicacion};
    correccion::Pista h{cp1252::desde_utf8(ronda + "R" + k + " = L" + p + " XOR f(R" + p + ", K" + k + "). El cálculo de f(R" +
                                           p + ", K" + k + "), en su ventana, da la expansión E de R" + p +
                                           ", su suma con K" + k +
                                           ", las cajas S y la permutación P; falta sumar bit a bit L" + p + " y f."),
                        explicacion};
    // The round's sub-computation ends in Ri: its last step is the value to find.
    for (const pasos::CalculoOfrecido& o : Pasos09_DES::calculos(solucion, fila)) {
        pasos::Calculo c = o.construir();
        // A computation of a single row would have nothing left to show once its answer is
        // removed.
        if (c.filas.size() < 2) continue;
        c.filas.pop_back();
        // The explanations are shortened along with the rows so that both lists stay aligned.
        c.explicaciones.pop_back();
        h.calculo = std::move(c);
        break;
    }
    return h;
}

std::string enunciado(const pasos::Campos& campos) {
    return "Cifra el bloque " + cp1252::a_utf8(pasos::campo(campos, P09_DES::kTexto)) + " con la clave " +
           cp1252::a_utf8(pasos::campo(campos, P09_DES::kClave)) +
           ": rellena Li y Ri de las rondas a calcular; las filas anteriores y las subclaves se dan.";
}

} // namespace Ejercicios09_DES
