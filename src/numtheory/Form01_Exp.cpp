#include "numtheory/Form01_Exp.h"

#include "numtheory/FormComun.h"
#include "numtheory/P01_Exp.h"
#include "shell/Catalogo.h"
#include "ui_Form01_Exp.h"

TForm01_Exp::TForm01_Exp(QWidget* parent) : VentanaPractica(parent), ui(std::make_unique<Ui::TForm01_Exp>()) {
    montar(*ui);
    alPulsar(ui->Calc_expresion, [this] { Calc_expresionClick(); });
    alCerrar(ui->Menu_principal);
}

TForm01_Exp::~TForm01_Exp() = default;

void TForm01_Exp::activar() {
    ui->rejilla->setCell(0, 0, QStringLiteral("X"));
    ui->rejilla->setCell(1, 0, QStringLiteral("Atemp"));
    ui->rejilla->setCell(2, 0, QStringLiteral("Mtemp"));
}

void TForm01_Exp::limpiar_rejilla() { ui->rejilla->clearRows(1, ui->rejilla->rowCount() - 1); }

void TForm01_Exp::Calc_expresionClick() {
    if (hayCampoVacio({ui->a, ui->m, ui->n})) return;
    conTrampaConversion([this] {
        limpiar_rejilla();
        const auto A = enteroDe(ui->a);
        const auto M = enteroDe(ui->m);
        const auto N = enteroDe(ui->n);
        ui->Label3->setVisible(true);
        int fila = 0;
        const auto x = P01_Exp::exp_rapida(A, M, N, [this, &fila](const P01_Exp::Fila& celdas) {
            form_comun::escribir_fila(ui->rejilla, celdas, ++fila);
        });
        ui->Label3->setText(ui->a->text() + "^" + ui->m->text() + " (mod " + ui->n->text() + ")  =  " +
                            QString::number(x));
    });
}

REGISTRAR_PRACTICA("Exp", TForm01_Exp)
