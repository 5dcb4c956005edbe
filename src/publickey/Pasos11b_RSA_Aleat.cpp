// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Pasos11b_RSA_Aleat.h"

#include "numtheory/TablasCalculo.h"
#include "publickey/P11b_RSA_Aleat.h"
#include "publickey/Pasos11_RSA.h"

namespace Pasos11b_RSA_Aleat {

// Forwards the random-key window's explanations and computations to Pasos11_RSA, replacing only
// the inverse routine, and supplies this window's own examples.
std::string explicar(const traza::Traza& traza, std::size_t fila) { return Pasos11_RSA::explicar(traza, fila); }

std::vector<pasos::CalculoOfrecido> calculos(const traza::Traza& traza, int fila) {
    return Pasos11_RSA::calculos_con(traza, fila, P11b_RSA_Aleat::inverso_modular);
}

std::vector<pasos::Ejemplo> ejemplos() {
    using tablas_calculo::a_1252;
    // The two enciphering examples leave out P, Q and E, while the deciphering one must give them,
    // because its blocks fit only the key they were made with.
    return {{a_1252("Ejemplo de la ayuda: cifrar HOLA con J - 1 y una clave al azar"), {{"Txt_cifr_descifr", "HOLA"}, {"JMenos1", "1"}}},
            {a_1252("SEGURO QUE LLUEVE con bloques de J cifras"), {{"Txt_cifr_descifr", "SEGURO QUE LLUEVE"}, {"JMenos1", "0"}}},
            {a_1252("Descifrar 151 569 415 001 con P = 17, Q = 43, E = 23"),
             {{"Txt_cifr_descifr", "151 569 415 001"}, {"P", "17"}, {"Q", "43"}, {"E", "23"}, {"JMenos1", "0"}}}};
}

} // namespace Pasos11b_RSA_Aleat
