// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Form11b_RSA_Aleat.h"

#include "publickey/P11b_RSA_Aleat.h"
#include "publickey/Pasos11b_RSA_Aleat.h"
#include "publickey/Ejercicios11_RSA.h"
#include "publickey/Ejercicios11b_RSA_Aleat.h"
#include "shell/Registro.h"
#include "ui_Form11_RSA.h"

// Turns the RSA window into one that draws a new key for every encipherment. It changes only the
// source of that key and the function used for the modular inverse; the grid, the trace and
// deciphering are inherited. The base constructor has already built the form, so the object name
// set here is the final one and matches the registered window name.
TForm11b_RSA_Aleat::TForm11b_RSA_Aleat(QWidget* parent) : TForm11_RSA(parent) {
    setObjectName(QStringLiteral("Form11b_RSA_Aleat"));
    inverso_ = P11b_RSA_Aleat::inverso_modular;
}

// The key is written into the fields because the rest of the base window reads it from there:
// ejecutar for the trace's inputs, and DescifrarClick later, which can so undo this encipherment.
P11_RSA::Clave TForm11b_RSA_Aleat::claveParaCifrar() {
    const P11_RSA::Clave clave = P11b_RSA_Aleat::clave_aleatoria(ui->JMenos1->isChecked());
    ui->P->setText(QString::number(clave.P));
    ui->Q->setText(QString::number(clave.Q));
    ui->E->setText(QString::number(clave.E));
    // Must be set before returning, because ejecutar moves these values into the trace it is about
    // to compute.
    sorteados_ = {{"P", traza::Celda::de_entero(clave.P)}, {"Q", traza::Celda::de_entero(clave.Q)},
                  {"E", traza::Celda::de_entero(clave.E)}};
    return clave;
}

// What the menu, the printout, the tooltips and the help know of this exercise.
namespace {
// Only the template, the check and the solver are supplied for practice; unlike the window with a
// typed key, this one registers no numbered exercises or statement.
const bool registrada = registro::registrar({
    .entrada = "CifradoRSAaleatorioPract11b1",
    .ventana = "Form11b_RSA_Aleat",
    .crear = registro::fabrica<TForm11b_RSA_Aleat>(),
    .principal = "Cifrar",
    .cerrar = "Menu_principal",
    .primero = "Txt_cifr_descifr",
    .campos = TForm11_RSA::camposDelRegistro(registro::entero("Primer factor de N. «Cifrar» escribe aquí un primo probable al azar entre 3 y 300. "),
        registro::entero("Segundo factor de N. «Cifrar» escribe aquí un primo probable al azar entre 3 y 300, distinto de P. "),
        registro::entero("Exponente público. «Cifrar» escribe aquí uno al azar, primo con Ø(N). ")),
    .resultados = TForm11_RSA::resultadosDelRegistro(),
    .ayuda = ":/ayuda/Form11b_RSA_Aleat.html",
    .rejilla = "Rejilla",
    .ejemplos = Pasos11b_RSA_Aleat::ejemplos,
    .pasosTraza = registro::PasosPorFilas{[](const traza::Traza& t, std::size_t fila) { return Pasos11b_RSA_Aleat::explicar(t, fila); }},
    .calculosTraza = [](const traza::Traza& t, int fila) { return Pasos11b_RSA_Aleat::calculos(t, fila); },
    .practica = registro::Ejercitar{registro::siempre(Ejercicios11_RSA::plantilla), Ejercicios11b_RSA_Aleat::comprobar, Ejercicios11b_RSA_Aleat::resolver},
});
} // namespace
