// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/Form07_Massey.h"

#include "sequences/P07_Massey.h"
#include "sequences/Pasos07_Massey.h"
#include "sequences/Ejercicios07_Massey.h"
#include "shell/Registro.h"
#include "widgets/Texto.h"
#include "ui_Form07_Massey.h"

#include <QMouseEvent>

#include <stdexcept>
#include <string>

TForm07_Massey::TForm07_Massey(QWidget* parent) : VentanaPractica(parent), ui(std::make_unique<Ui::TForm07_Massey>()) {
    montar(*ui);
    alCambiar(ui->Sec, [this] { RellenarRejillaClick(); });
    ui->Sec->installEventFilter(this);  // OnClick
    alPulsar(ui->Calcular, [this] { CalcularClick(); });
    alCerrar(ui->Menu_principal);
}

TForm07_Massey::~TForm07_Massey() = default;

void TForm07_Massey::activar() { RellenarRejillaClick(); }

bool TForm07_Massey::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ui->Sec && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
        proteger([this] { RellenarRejillaClick(); });
    return VentanaPractica::eventFilter(objeto, evento);
}

void TForm07_Massey::iniciar_rejilla() {
    StringGrid* r = ui->Rejilla;
    r->setCellProvider({});
    r->setCellLengthProvider({});
    tabla_.reset();
    r->setRowCount(2);
    r->setColumnCount(8);
    r->clearRows(0, 1);
    const int anchos[] = {17, 17, 25, 150, 175, 17, 120, 17};
    const char* cabeceras[] = {"n", "Sn", "Delta", "T(D)", "C(D)", "L", "C*(D)", "x"};
    for (int c = 0; c < 8; ++c) {
        r->setColumnWidthPx(c, anchos[c]);
        r->setCell(c, 0, QString::fromLatin1(cabeceras[c]));
    }
}

void TForm07_Massey::RellenarRejillaClick() {
    iniciar_rejilla();
    ui->Val_N->hide();
    ui->LFSR->hide();
    ui->SecCD->hide();
}

void TForm07_Massey::mostrar_tabla(bool final) {
    std::shared_ptr<const P07_Massey::Tabla> tabla = tabla_;
    ui->Rejilla->setCellProvider([tabla, final](int col, int fila) {
        return fila >= 2 ? texto::aQt(tabla->celda(col, fila, final)) : QString();
    });
    // Widths, tooltips and the copy limit need the lengths only.
    ui->Rejilla->setCellLengthProvider([tabla, final](int col, int fila) -> qsizetype {
        return fila >= 2 ? static_cast<qsizetype>(tabla->largo_celda(col, fila, final)) : 0;
    });
}

void TForm07_Massey::CalcularClick() {
    if (hayCampoVacio({ui->Sec})) return;
    RellenarRejillaClick();
    const std::string sec = textoDe(ui->Sec);
    auto tabla = std::make_shared<const P07_Massey::Tabla>(P07_Massey::algoritmo_massey(sec));
    if (ui->Num->text().isEmpty()) ui->Num->setText(QString::number(sec.size()));

    // Row 1 was emptied by the reset, so it is written; the rows below come
    // from the table whenever the grid shows or reads them.
    tabla_ = tabla;
    ui->Rejilla->setRowCount(tabla->filas() + 1);
    for (int c = 0; c < P07_Massey::Tabla::kColumnas; ++c) ui->Rejilla->setCell(c, 1, texto::aQt(tabla->celda(c, 1, false)));
    mostrar_tabla(false);

    ui->Val_N->setText(QStringLiteral("N = ") + QString::number(sec.size()));
    ui->Val_N->show();
    const std::string C = tabla->conexion();
    QFont fuente = ui->LFSR->font();
    fuente.setPointSize(C.size() > 45 ? 7 : 10);
    ui->LFSR->setFont(fuente);
    ui->LFSR->setTexto("CD(D) ->  " + C);  // lays out only what fits
    ui->LFSR->show();

    const std::int32_t k = enteroDe(ui->Num);
    ui->SecCD->setTexto(P07_Massey::continuar_secuencia(sec, C, tabla->complejidad(), k));
    ui->SecCD->show();
    mostrar_tabla(true);
}

// What the menu, the printout, the tooltips and the help know of this exercise.
namespace {
const bool registrada = registro::registrar({
    .entrada = "RegistrosRealimentacindeMasseyBerlekamp",
    .ventana = "Form07_Massey",
    .crear = registro::fabrica<TForm07_Massey>(),
    .principal = "Calcular",
    .cerrar = "Menu_principal",
    .primero = "Sec",
    .campos = {{"Sec", "Secuencia", "Secuencia binaria: caracteres 0 y 1, el bit s0 primero.", limites::kMassey, limites::Unidad::bits},
        {"Num", "Bits de la continuación",
        "Cuántos bits genera el registro encontrado. Vacío: la longitud de la secuencia. Número entero en decimal.", limites::kCorto}},
    .resultados = {{"Val_N", ""}, {"LFSR", ""}, {"SecCD", "Continuación: "}},
    .ayuda = ":/ayuda/Form07_Massey.html",
    .rejilla = "Rejilla",
    .explicar = Pasos07_Massey::explicar,
    .calculos = Pasos07_Massey::calculos,
    .ejemplos = Pasos07_Massey::ejemplos,
    .plantilla = Ejercicios07_Massey::plantilla,
    .ejercicio = Ejercicios07_Massey::ejercicio,
});
} // namespace
