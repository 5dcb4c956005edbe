// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Form10b_Elgamal.h"

#include "publickey/Ejercicios10_Diffie.h"
#include "publickey/Ejercicios10b_Elgamal.h"
#include "publickey/IdaVuelta.h"
#include "publickey/Pasos10_Diffie.h"
#include "publickey/P10b_Elgamal.h"
#include "publickey/Pasos10b_Elgamal.h"
#include "shell/BotonIdaVuelta.h"
#include "shell/CamposLimitados.h"
#include "shell/Colocacion.h"
#include "shell/NotaClave.h"
#include "shell/Registro.h"
#include "widgets/Texto.h"
#include "ui_Form10b_Elgamal.h"

#include <QPushButton>
#include <QVBoxLayout>

// Enciphers or deciphers a single number with ElGamal. Both buttons go through ejecutar and differ
// only in the flag it hands to P10b_Elgamal::trazar; the resulting trace fills three labels and
// the note and is then published. Editing a field hides all of it through mostrarResultados. A
// round-trip button feeds the last result back into M_o_C, so that the opposite operation can be
// run on it with the same A, P, ka and kb.
TForm10b_Elgamal::TForm10b_Elgamal(QWidget* parent)
    : VentanaPractica(parent), ui(std::make_unique<Ui::TForm10b_Elgamal>()) {
    montar(*ui);
    alPulsar(ui->Cifrar, [this] { CifrarClick(); });
    alPulsar(ui->Descifrar, [this] { DescifrarClick(); });
    alCerrar(ui->Menu_principal);
    for (QLineEdit* campo : {ui->A, ui->P, ui->M_o_C, ui->ka, ui->kb}) alCambiar(campo, [this] { Cambio(); });
    anadirAyudas();
}

// The header only declares the Ui class, so the destructor has to be generated here, where
// unique_ptr can see the complete type.
TForm10b_Elgamal::~TForm10b_Elgamal() = default;

// No grid: the panels go in the window's panel.
colocacion::Lugar TForm10b_Elgamal::lugar() {
    return {colocacion::panel(this), -1, nullptr};
}

void TForm10b_Elgamal::anadirAyudas() {
    nota_ = new NotaClave(this);
    colocacion::colocarDespues(ui->disposicionVentana, ui->CM_txt, nota_);
    // The number the result line ends with (C after enciphering, M after
    // deciphering) goes to M_o_C; its change handler hides the results.
    alPulsar(new BotonIdaVuelta(this, ui->Cifrar, ui->CM_txt, ui->disposicionBotones, ui->Cifrar), [this] {
        const QString numero = texto::aQt(IdaVuelta::ultimo_numero(texto::aAnsi(ui->CM_txt->text())));
        // Checked before the field is touched: if the check throws, M_o_C keeps its number and the
        // results stay on screen.
        campos_limitados::comprobarCabe(ui->M_o_C, numero);
        ui->M_o_C->setText(numero);
    });
}

// Not symmetrical: hiding also hides the note and publishes a null trace, while showing touches
// only the three labels, because the note and the trace must wait for a finished calculation. The
// test of nota_ covers changes that arrive before anadirAyudas has created it.
void TForm10b_Elgamal::mostrarResultados(bool visibles) {
    ui->K_txt->setVisible(visibles);
    ui->Q_txt->setVisible(visibles);
    ui->CM_txt->setVisible(visibles);
    if (!visibles && nota_) nota_->hide();
    if (!visibles) publicar(nullptr);
}

void TForm10b_Elgamal::Cambio() { mostrarResultados(false); }

// Both buttons: show the labels, convert M_o_C, A, P, ka and kb in this order,
// compute, then write the three lines and the note. A failure leaves the
// labels as they were.
void TForm10b_Elgamal::ejecutar(bool cifrando) {
    nota_->hide();
    mostrarResultados(true);
    // The first conversion to throw ends the run, so with several bad fields this order decides
    // which one is reported.
    const auto MC = enteroDe(ui->M_o_C);
    const auto A = enteroDe(ui->A);
    const auto P = enteroDe(ui->P);
    const auto ka = enteroDe(ui->ka);
    const auto kb = enteroDe(ui->kb);
    auto t = std::make_shared<traza::Traza>(P10b_Elgamal::trazar(cifrando, MC, A, P, ka, kb));
    // Keeps the inputs as the fields' text, not as the converted numbers, under the names used in
    // the registration below.
    t->entradas = {{"A", textoDe(ui->A)}, {"P", textoDe(ui->P)}, {"ka", textoDe(ui->ka)}, {"kb", textoDe(ui->kb)},
                   {"M_o_C", textoDe(ui->M_o_C)}};
    // Each label's object name is also the key of its result. Renaming one in the form without
    // renaming it in the trace would make resultado return null here, where it is not checked.
    for (QLabel* l : {ui->K_txt, ui->Q_txt, ui->CM_txt}) l->setText(texto::aQt(t->resultado(l->objectName().toStdString())->texto));
    const traza::Celda* nota = t->resultado("NotaClave");
    // The note's text holds one remark per line, so two remarks joined by a newline become a list
    // of two strings.
    nota_->mostrar(nota ? texto::aQt(nota->texto).split(QLatin1Char('\n')) : QStringList());
    // Published last, so an exception in any step above leaves this trace unpublished.
    publicar(t);
}

void TForm10b_Elgamal::CifrarClick() { ejecutar(true); }

void TForm10b_Elgamal::DescifrarClick() { ejecutar(false); }

// What the menu, the printout, the tooltips and the help know of this exercise.
namespace {
// The marks of each step and the practice table come from the Diffie-Hellman modules, so a change
// to either there affects this window too. The explanations, the calculations and the exercises
// are ElGamal's own.
const bool registrada = registro::registrar({
    .entrada = "CifradodeElgamalPract10b1",
    .ventana = "Form10b_Elgamal",
    .crear = registro::fabrica<TForm10b_Elgamal>(),
    .principal = "Descifrar",
    .cerrar = "Menu_principal",
    .primero = "A",
    .campos = {{"A", "A", registro::entero("Base pública A. "), limites::kCorto},
        {"P", "P", registro::entero("Módulo público P: un número primo. "), limites::kCorto},
        {"ka", "ka", registro::entero("Exponente secreto del emisor a: 0 o positivo. "), limites::kCorto},
        {"kb", "kb", registro::entero("Exponente secreto del receptor b: 0 o positivo. "), limites::kCorto},
        {"M_o_C", "M o C", registro::entero("Mensaje M (menor que P) para «Cifrar», o criptograma C para «Descifrar». "), limites::kCorto}},
    .resultados = {{"K_txt", ""}, {"Q_txt", ""}, {"CM_txt", ""}, {"NotaClave", "Nota: "}},
    .ayuda = ":/ayuda/Form10b_Elgamal.html",
    .ejemplos = Pasos10b_Elgamal::ejemplos,
    .pasosTraza = registro::PasosPorMarcas{[](const traza::Traza& t, int paso) { return Pasos10_Diffie::marcas(t, paso); },
                                           [](const traza::Traza& t, int paso) { return Pasos10b_Elgamal::explicar(t, paso); }},
    .calculosTraza = [](const traza::Traza& t, int linea) { return Pasos10b_Elgamal::calculos(t, linea); },
    .practica = registro::Ejercitar{
        .plantilla = registro::siempre(Ejercicios10_Diffie::plantilla),
        .comprobar = Ejercicios10b_Elgamal::comprobar,
        .resolver = [](const pasos::Campos& campos, std::optional<std::uint64_t>) { return Ejercicios10b_Elgamal::resolver(campos); },
        .ejercicio = Ejercicios10b_Elgamal::ejercicio,
        .enunciado = Ejercicios10b_Elgamal::enunciado,
        .pista = Ejercicios10b_Elgamal::pista,
    },
});
} // namespace
