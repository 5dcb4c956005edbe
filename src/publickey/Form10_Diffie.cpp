// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Form10_Diffie.h"

#include "publickey/Ejercicios10_Diffie.h"
#include "publickey/P10_Diffie.h"
#include "publickey/Pasos10_Diffie.h"
#include "shell/Colocacion.h"
#include "shell/NotaClave.h"
#include "shell/Registro.h"
#include "widgets/Texto.h"
#include "ui_Form10_Diffie.h"

#include <QVBoxLayout>

// Runs the Diffie-Hellman window: four number fields are converted, P10_Diffie::trazar turns them
// into one trace, and that trace supplies both message labels and the note before it is published.
// Editing a field takes the other path, Cambio, which hides the results and publishes a null
// trace. The registration at the end describes the same exercise to the rest of the program, using
// the names of the controls and of the trace's results. In the constructor montar comes first,
// because the lines after it use the controls held in ui.
TForm10_Diffie::TForm10_Diffie(QWidget* parent) : VentanaPractica(parent), ui(std::make_unique<Ui::TForm10_Diffie>()) {
    montar(*ui);
    alPulsar(ui->Calcular, [this] { CalcularClick(); });
    alCerrar(ui->Menu_principal);
    for (QLineEdit* campo : {ui->A, ui->P, ui->Xi, ui->Xj}) alCambiar(campo, [this] { Cambio(); });
    nota_ = new NotaClave(this);
    colocacion::colocarDespues(ui->disposicionVentana, ui->BtoA, nota_);
}

// Defined here and not in the header: unique_ptr needs the complete Ui type to delete it, and the
// header only declares that class.
TForm10_Diffie::~TForm10_Diffie() = default;

// No grid: the panels go in the window's panel.
colocacion::Lugar TForm10_Diffie::lugar() {
    return {colocacion::panel(this), -1, nullptr};
}

// The labels are hidden but not emptied; their text stays until a later calculation replaces it.
void TForm10_Diffie::Cambio() {
    ui->AtoB->setVisible(false);
    ui->BtoA->setVisible(false);
    nota_->hide();
    publicar(nullptr);
}

void TForm10_Diffie::CalcularClick() {
    nota_->hide();
    // Shown before the fields are converted, so an exception from a conversion or from trazar
    // leaves both labels visible with their earlier text.
    ui->AtoB->setVisible(true);
    ui->BtoA->setVisible(true);
    const auto A = enteroDe(ui->A);
    const auto P = enteroDe(ui->P);
    const auto Xi = enteroDe(ui->Xi);
    const auto Xj = enteroDe(ui->Xj);
    auto t = std::make_shared<traza::Traza>(P10_Diffie::trazar(A, P, Xi, Xj));
    t->entradas = {{"A", textoDe(ui->A)}, {"P", textoDe(ui->P)}, {"Xi", textoDe(ui->Xi)}, {"Xj", textoDe(ui->Xj)}};
    // Both lines are dereferenced unchecked, so trazar must put AtoB and BtoA in every trace it
    // returns. NotaClave may be absent, and then an empty list goes to the note.
    ui->AtoB->setText(texto::aQt(t->resultado("AtoB")->texto));
    ui->BtoA->setText(texto::aQt(t->resultado("BtoA")->texto));
    const traza::Celda* nota = t->resultado("NotaClave");
    nota_->mostrar(nota ? QStringList{texto::aQt(nota->texto)} : QStringList());
    publicar(t);
}

// What the menu, the printout, the tooltips and the help know of this exercise.
namespace {
// Nothing reads this constant; it exists so that its initializer registers the window during
// static initialization.
const bool registrada = registro::registrar({
    .entrada = "DistribucionClavesDiffieHellman",
    .ventana = "Form10_Diffie",
    .crear = registro::fabrica<TForm10_Diffie>(),
    .principal = "Calcular",
    .cerrar = "Menu_principal",
    .primero = "A",
    .campos = {{"A", "A", registro::entero("Base pública A. "), limites::kCorto},
        {"P", "P", registro::entero("Módulo público P: un número primo. "), limites::kCorto},
        {"Xi", "Xi", registro::entero("Exponente secreto del usuario i: 0 o positivo. "), limites::kCorto},
        {"Xj", "Xj", registro::entero("Exponente secreto del usuario j: 0 o positivo. "), limites::kCorto}},
    .resultados = {{"AtoB", ""}, {"BtoA", ""}, {"NotaClave", "Nota: "}},
    .ayuda = ":/ayuda/Form10_Diffie.html",
    .ejemplos = Pasos10_Diffie::ejemplos,
    .pasosTraza = registro::PasosPorMarcas{[](const traza::Traza& t, int paso) { return Pasos10_Diffie::marcas(t, paso); },
                                           [](const traza::Traza& t, int paso) { return Pasos10_Diffie::explicar(t, paso); }},
    .calculosTraza = [](const traza::Traza& t, int linea) { return Pasos10_Diffie::calculos(t, linea); },
    .practica = registro::Ejercitar{
        .plantilla = registro::siempre(Ejercicios10_Diffie::plantilla),
        .comprobar = Ejercicios10_Diffie::comprobar,
        .resolver = [](const pasos::Campos& campos, std::optional<std::uint64_t>) { return Ejercicios10_Diffie::resolver(campos); },
        .ejercicio = Ejercicios10_Diffie::ejercicio,
        .enunciado = Ejercicios10_Diffie::enunciado,
        .pista = Ejercicios10_Diffie::pista,
    },
});
} // namespace
