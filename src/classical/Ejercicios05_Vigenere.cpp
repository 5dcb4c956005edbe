// SPDX-License-Identifier: GPL-3.0-or-later
#include "classical/Ejercicios05_Vigenere.h"

#include "classical/P05_Vigenere.h"
#include "classical/Pasos05_Vigenere.h"
#include "platform/CodePage1252.h"
#include "platform/Errores.h"
#include "platform/Mayusculas.h"
#include "platform/Sorteo.h"

#include <stdexcept>

namespace Ejercicios05_Vigenere {

namespace {

// Makes one draw per letter, over positions 0 to size - 1 of the alphabet, so the number of
// letters asked for also decides where the next draw in the sequence starts.
std::string letras(sorteo::Sorteo& s, int cuantas) {
    std::string t;
    for (int i = 0; i < cuantas; ++i)
        t += P05_Vigenere::kAlfabeto[static_cast<std::size_t>(s.entre(0, static_cast<std::int64_t>(P05_Vigenere::kAlfabeto.size()) - 1))];
    return t;
}

} // namespace

pasos::Campos ejercicio(std::uint64_t numero) {
    sorteo::Sorteo s(kVentana, numero);
    // Length then letters, key then text: this order of draws fixes what each number gives, and
    // changing it would change the numbered exercises. With at most 5 key letters and at least 10
    // of text, the key goes round at least twice.
    const auto clave = letras(s, static_cast<int>(s.entre(3, 5)));
    const auto texto = letras(s, static_cast<int>(s.entre(10, 20)));
    return {{"clave", clave}, {"text_ini", texto}};
}

// One trace column: the input row is given, the key letters and the output
// are filled in.
correccion::Plantilla plantilla() { return {{{correccion::Tipo::Letras}}, {0}, {}}; }

// Refuses empty fields alone; characters outside the alphabet pass this check.
void comprobar(const pasos::Campos& campos) {
    if (pasos::campo(campos, P05_Vigenere::kClave).empty() || pasos::campo(campos, P05_Vigenere::kTextoInicial).empty())
        throw std::invalid_argument(errores::kCampoVacio);
}

// The final false asks for enciphering. The trace holds whole rows as text in column 0, which is
// how the hint reads them back.
traza::Traza resolver(const pasos::Campos& campos, std::optional<std::uint64_t>) {
    return P05_Vigenere::trazar(mayusculas::ascii(pasos::campo(campos, P05_Vigenere::kClave)),
                                mayusculas::ascii(pasos::campo(campos, P05_Vigenere::kTextoInicial)), false);
}

// Row 0 is given to the student, so only rows 1 and 2 have hints. If "CLAVECL" is expected and
// "CLAXE" was written, the comparison stops at i = 3 and the hint is about the fourth letter.
correccion::Pista pista(const traza::Traza& solucion, int fila, int, const std::string& respuesta) {
    if (!solucion.tabla || (fila != 1 && fila != 2)) return {};
    const std::string esperada = solucion.tabla->texto(static_cast<std::size_t>(fila), 0);
    // Marking reads letters in upper case, blanks at the ends aside.
    std::string escrita = mayusculas::ascii(respuesta);
    while (!escrita.empty() && escrita.back() == ' ') escrita.pop_back();
    // Stops at the first difference or at the end of the shorter text, so an empty answer gets the
    // hint for column 0.
    std::size_t i = 0;
    while (i < esperada.size() && i < escrita.size() && escrita[i] == esperada[i]) ++i;
    // With the whole expected row matched there is no column to explain, so the second hint stays
    // empty.
    if (i >= esperada.size())
        return {cp1252::desde_utf8("La fila tiene todas sus letras y alguna más: sobran las del final."), {}};
    const int columna = static_cast<int>(i);
    // The flag decides whether the sentence gives the key letter away: the first hint withholds
    // it, the second includes it.
    if (fila == 1)
        return {Pasos05_Vigenere::letra_de_clave(solucion, columna, false), Pasos05_Vigenere::letra_de_clave(solucion, columna, true)};
    return {Pasos05_Vigenere::regla(solucion, columna), Pasos05_Vigenere::explicar(solucion, columna)};
}

// The fields are upper-cased in their own one-byte encoding and converted to UTF-8 afterwards, to
// match the literals they are joined to.
std::string enunciado(const pasos::Campos& campos) {
    return "Cifra «" + cp1252::a_utf8(mayusculas::ascii(pasos::campo(campos, P05_Vigenere::kTextoInicial))) + "» con la clave " +
           cp1252::a_utf8(mayusculas::ascii(pasos::campo(campos, P05_Vigenere::kClave))) +
           ": escribe bajo cada letra la de la clave que le toca y la letra cifrada.";
}

} // namespace Ejercicios05_Vigenere
