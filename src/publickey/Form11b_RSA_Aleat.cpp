#include "publickey/Form11b_RSA_Aleat.h"

#include "publickey/P11b_RSA_Aleat.h"
#include "shell/Catalogo.h"
#include "ui_Form11_RSA.h"

TForm11b_RSA_Aleat::TForm11b_RSA_Aleat(QWidget* parent) : TForm11_RSA(parent) {
    setObjectName(QStringLiteral("Form11b_RSA_Aleat"));
    inverso_ = P11b_RSA_Aleat::inverso_modular;
}

P11_RSA::Clave TForm11b_RSA_Aleat::claveParaCifrar() {
    const P11_RSA::Clave clave = P11b_RSA_Aleat::clave_aleatoria(ui->JMenos1->isChecked());
    ui->P->setText(QString::number(clave.P));
    ui->Q->setText(QString::number(clave.Q));
    ui->E->setText(QString::number(clave.E));
    return clave;
}

REGISTRAR_PRACTICA("CifradoRSAaleatorioPract11b1", TForm11b_RSA_Aleat)
