// SPDX-License-Identifier: GPL-3.0-or-later
#include "classical/Form05_Vigenere.h"

#include "classical/FormTraza.h"
#include "classical/Pasos05_Vigenere.h"
#include "classical/Ejercicios05_Vigenere.h"
#include "classical/FormDibujo05_Vigenere.h"
#include "shell/Registro.h"
#include "widgets/Texto.h"
#include "ui_Form05_Vigenere.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

TForm05_Vigenere::TForm05_Vigenere(QWidget* parent)
    : VentanaPractica(parent), ui(std::make_unique<Ui::TForm05_Vigenere>()) {
    montar(*ui);
    ui->rejilla->setItemDelegate(new DelegadoTraza(ui->rejilla));
    campos_ = {ui->clave, ui->text_ini, ui->text_cifrad, ui->Label6, ui->Label7};
    for (QWidget* campo : {static_cast<QWidget*>(ui->clave), static_cast<QWidget*>(ui->text_ini),
                           static_cast<QWidget*>(ui->text_cifrad)})
        alSalir(campo, [this] { campos_.mayusculas(); });
    alPulsar(ui->Cifrar, [this] { CifrarClick(); });
    alPulsar(ui->Descifrar, [this] { DescifrarClick(); });
    alCerrar(ui->Menu_principal);
    // The step view's current column of a long trace is scrolled into view.
    connect(ui->rejilla, &StringGrid::textMarksChanged, this, [this] {
        auto* rejilla = ui->rejilla;
        if (rejilla->textMarks().empty()) return;
        rejilla->horizontalScrollBar()->setValue(DelegadoTraza::desplazamiento_hasta(
            rejilla->font(), rejilla->textMarks().front().from, rejilla->cell(0, 0).size(), rejilla->columnWidth(0),
            rejilla->viewport()->width()));
    });
}

TForm05_Vigenere::~TForm05_Vigenere() = default;

// Under the row of the trace and its scroll controls.
colocacion::Lugar TForm05_Vigenere::lugar() {
    return colocacion::despuesDe(ui->disposicionVentana, ui->disposicionTraza, ui->disposicionTraza);
}

void TForm05_Vigenere::CifrarClick() { operar(ui->text_ini, ui->text_cifrad, false); }

void TForm05_Vigenere::DescifrarClick() { operar(ui->text_cifrad, ui->text_ini, true); }

// The key is upper-cased (a-z only) before it is used, also when the button
// or Enter is pressed without leaving the key field: a lower-case key would
// otherwise count as a row of A's and give the text back unchanged.
void TForm05_Vigenere::operar(QPlainTextEdit* entrada, QPlainTextEdit* salida, bool descifrar) {
    if (campos_.falta_campo(this, entrada)) return;
    memo::a_mayusculas(ui->clave);
    memo::a_mayusculas(entrada);
    auto* rejilla = ui->rejilla;
    rejilla->clearRows(0, rejilla->rowCount() - 1);
    salida->clear();
    auto t = std::make_shared<const traza::Traza>(P05_Vigenere::trazar(textoDe(ui->clave), textoDe(entrada), descifrar));
    const std::string& escrito = t->resultado(P05_Vigenere::memo_escrito(*t))->texto;
    memo::escribir(salida, escrito);
    // The three long rows are written once, as the grid holds them.
    for (int fila = 0; fila < 3; ++fila) rejilla->setCell(0, fila, texto::aQt(t->tabla->texto(static_cast<std::size_t>(fila), 0)));
    // One column as wide as the trace rows, so that they scroll sideways
    // together; a longer trace gets the widest column the header allows and
    // the delegate spreads its scroll range over the whole trace.
    auto* cabecera = rejilla->horizontalHeader();
    cabecera->setMaximumSectionSize(-1);  // the widest a column may be
    const int ancho = std::max(rejilla->viewport()->width(),
                               std::min(DelegadoTraza::ancho_celda(rejilla->font(), static_cast<qsizetype>(escrito.size())),
                                        cabecera->maximumSectionSize()));
    rejilla->setColumnWidthPx(0, ancho, false);
    campos_.contar_lineas();
    publicar(std::move(t));
}

// What the menu, the printout, the tooltips and the help know of this exercise.
namespace {
const bool registrada = registro::registrar({
    .entrada = "Vigenere",
    .ventana = "Form05_Vigenere",
    .crear = registro::fabrica<TForm05_Vigenere>(),
    .principal = "Cifrar",
    .cerrar = "Menu_principal",
    .primero = "clave",
    .campos = {{"clave", "Clave", "Clave: letras del alfabeto de 27 letras (con Ñ); no puede estar vacía.", limites::kMemo},
        {"text_ini", "Texto inicial", "Texto en claro. «Cifrar» lo cifra en «Texto cifrado».", limites::kMemo},
        {"text_cifrad", "Texto cifrado", "Criptograma. «Descifrar» lo descifra en «Texto inicial».", limites::kMemo}},
    .resultados = {},
    .ayuda = ":/ayuda/Form05_Vigenere.html",
    .rejilla = "rejilla",
    .filasTraspuestas = {"Texto", "Clave", "Resultado"},
    .ejemplos = Pasos05_Vigenere::ejemplos,
    .pasosTraza = registro::PasosPorMarcas{
        [](const traza::Traza& t, int paso) { return Pasos05_Vigenere::marcas(t, paso); },
        [](const traza::Traza& t, int paso) { return Pasos05_Vigenere::explicar(t, paso); }},
    .calculosTraza = [](const traza::Traza& t, int paso) { return Pasos05_Vigenere::calculos(t, paso); },
    .practica = registro::Ejercitar{.plantilla = registro::siempre(Ejercicios05_Vigenere::plantilla),
                                    .comprobar = Ejercicios05_Vigenere::comprobar,
                                    .resolver = Ejercicios05_Vigenere::resolver,
                                    .ejercicio = Ejercicios05_Vigenere::ejercicio,
                                    .enunciado = Ejercicios05_Vigenere::enunciado,
                                    .pista = Ejercicios05_Vigenere::pista},
    .dibujos = FormDibujo05_Vigenere::ofrecidos,
});
} // namespace
