#include "numtheory/Form03_TestPimalidad.h"

#include "numtheory/P03_TestPimalidad.h"
#include "shell/Catalogo.h"
#include "shell/Texto.h"
#include "ui_Form03_TestPimalidad.h"

#include <algorithm>

namespace {

// The grid keeps at least its design-time rows; more when more bases are tried.
constexpr int kFilasRejilla = 30;

} // namespace

TForm03_TestPimalidad::TForm03_TestPimalidad(QWidget* parent)
    : VentanaPractica(parent), ui(std::make_unique<Ui::TForm03_TestPimalidad>()) {
    montar(*ui);
    alPulsar(ui->Calc_expresion, [this] { Calc_expresionClick(); });
    alCerrar(ui->Menu_principal);
}

TForm03_TestPimalidad::~TForm03_TestPimalidad() = default;

void TForm03_TestPimalidad::limpiar_rejilla() { ui->rejilla->clearRows(0, ui->rejilla->rowCount() - 1); }

void TForm03_TestPimalidad::Calc_expresionClick() {
    if (hayCampoVacio({ui->n, ui->fracc})) return;
    conTrampaConversion([this] {
        limpiar_rejilla();
        const auto N = enteroDe(ui->n);
        const auto pct = enteroDe(ui->fracc);
        ui->Label3->setVisible(true);
        const auto r = P03_TestPimalidad::test_lehman(N, pct);
        ui->repet->setText(texto::aQt(r.repeticion));
        ui->f->setVisible(true);
        ui->f->setText(texto::aQt(r.texto_iteraciones));
        ui->rejilla->setRowCount(std::max<int>(kFilasRejilla, static_cast<int>(r.lineas.size())));
        for (std::size_t i = 0; i < r.lineas.size(); ++i)
            ui->rejilla->setCell(0, static_cast<int>(i), texto::aQt(r.lineas[i]));
        ui->Label3->setText(ui->n->text() + texto::aQt(r.conclusion));
        ui->Label5->setVisible(true);
        ui->Label5->setText(QString::number(ui->rejilla->rowCount()) + " filas");
    });
}

REGISTRAR_PRACTICA("TestPrimalidad", TForm03_TestPimalidad)
