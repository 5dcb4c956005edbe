#include "publickey/Form10_Diffie.h"

#include "publickey/P10_Diffie.h"
#include "shell/Catalogo.h"
#include "shell/Texto.h"
#include "ui_Form10_Diffie.h"

TForm10_Diffie::TForm10_Diffie(QWidget* parent) : VentanaPractica(parent), ui(std::make_unique<Ui::TForm10_Diffie>()) {
    montar(*ui);
    alPulsar(ui->Calcular, [this] { CalcularClick(); });
    alPulsar(ui->Menu_principal, [this] { close(); });
    for (QLineEdit* campo : {ui->A, ui->P, ui->Xi, ui->Xj}) alCambiar(campo, [this] { Cambio(); });
}

TForm10_Diffie::~TForm10_Diffie() = default;

void TForm10_Diffie::Cambio() {
    ui->AtoB->setVisible(false);
    ui->BtoA->setVisible(false);
}

void TForm10_Diffie::CalcularClick() {
    ui->AtoB->setVisible(true);
    ui->BtoA->setVisible(true);
    const auto A = enteroDe(ui->A);
    const auto P = enteroDe(ui->P);
    const auto Xi = enteroDe(ui->Xi);
    const auto Xj = enteroDe(ui->Xj);
    const auto r = P10_Diffie::intercambiar(A, P, Xi, Xj);
    ui->AtoB->setText(texto::aQt(r.linea_i));
    ui->BtoA->setText(texto::aQt(r.linea_j));
}

REGISTRAR_PRACTICA("DistribucionClavesDiffieHellman", TForm10_Diffie)
