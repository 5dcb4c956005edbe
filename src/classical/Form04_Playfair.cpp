// SPDX-License-Identifier: GPL-3.0-or-later
#include "classical/Form04_Playfair.h"

#include "classical/Ejercicios04_Playfair.h"
#include "classical/Pasos04_Playfair.h"
#include "shell/Registro.h"
#include "widgets/Mensajes.h"
#include "widgets/Texto.h"
#include "ui_Form04_Playfair.h"

#include <QHeaderView>

namespace {

constexpr int kLadoCelda = 34;  // pixels: the matrix cells are square

} // namespace

// montar comes first because it creates the widgets that the rest of the constructor takes from
// ui.
TForm04_Playfair::TForm04_Playfair(QWidget* parent)
    : VentanaPractica(parent), ui(std::make_unique<Ui::TForm04_Playfair>()) {
    montar(*ui);
    // Groups the three fields and two labels, so that upper-casing, line counts and the
    // missing-field check go through one object.
    campos_ = {ui->clave, ui->text_ini, ui->text_cifrad, ui->Label6, ui->Label7};
    // Square cells that grow with the grid's font.
    ui->rejilla->verticalHeader()->setDefaultSectionSize(ui->rejilla->scaledPx(kLadoCelda));
    // A header will not make a section narrower than its minimum, so the minimum is lowered before
    // the column widths are set.
    ui->rejilla->horizontalHeader()->setMinimumSectionSize(1);
    // The row height above is scaled at the call, while this takes the plain pixel figure.
    for (int col = 0; col < P04_Playfair::kColumnas; ++col) ui->rejilla->setColumnWidthPx(col, kLadoCelda);
    // Leaving any one of the three fields runs the upper-casing of the whole group.
    for (QWidget* campo : {static_cast<QWidget*>(ui->clave), static_cast<QWidget*>(ui->text_ini),
                           static_cast<QWidget*>(ui->text_cifrad)})
        alSalir(campo, [this] { campos_.mayusculas(); });
    alPulsar(ui->Button1, [this] { crear_matriz(); });
    alPulsar(ui->Cifrar, [this] { CifrarClick(); });
    alPulsar(ui->Descifrar, [this] { DescifrarClick(); });
    alCerrar(ui->Menu_principal);
}

// Defined here, where the Ui class is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
TForm04_Playfair::~TForm04_Playfair() = default;

// Under the grid, in the column it shares with the matrix; the practice
// table beside the matrix, in its row.
colocacion::Lugar TForm04_Playfair::lugar() {
    return colocacion::despuesDe(ui->disposicionMatriz, ui->disposicionRejilla, ui->disposicionRejilla);
}

// Checks the key, then replaces the matrix, its key, the grid and the published trace together. A
// refused key returns before any of these change, though its field may already be in upper case.
void TForm04_Playfair::crear_matriz() {
    bool aceptada = !ui->clave->text().isEmpty();
    if (aceptada) {
        // Upper-casing precedes the check so that the text judged is the same text the matrix is
        // built from. An empty key skips both and gets the same message.
        memo::a_mayusculas(ui->clave);
        aceptada = P04_Playfair::clave_correcta(textoDe(ui->clave));
    }
    if (!aceptada) {
        mensajes::mostrar(mensajes::error(QStringLiteral("No se ha introducido la clave correctamente.")), this);
        return;
    }
    campos_.contar_lineas();
    auto* rejilla = ui->rejilla;
    rejilla->clearRows(0, rejilla->rowCount() - 1);
    // The key is stored beside its matrix because the field can be edited later without
    // rebuilding; the operations read this pair, not the field.
    clave_matriz_ = textoDe(ui->clave);
    matriz_ = P04_Playfair::construir_matriz(clave_matriz_);
    auto t = std::make_shared<const traza::Traza>(P04_Playfair::trazar_matriz(matriz_, clave_matriz_));
    // The grid is filled from the trace itself, so both show the same letters. The grid takes
    // column then row, the trace row then column.
    for (int fila = 0; fila < P04_Playfair::kFilas; ++fila)
        for (int col = 0; col < P04_Playfair::kColumnas; ++col)
            rejilla->setCell(col, fila, texto::aQt(t->tabla->texto(static_cast<std::size_t>(fila), col)));
    ui->Label5->setText(texto::aQt(t->resultado(P04_Playfair::kEtiquetaMatriz)->texto));
    // Published last, once grid and label are filled; the pointer is moved away and t must not be
    // used after it.
    publicar(std::move(t));
}

void TForm04_Playfair::CifrarClick() { operar(ui->text_ini, ui->text_cifrad, false); }

// The same two memos with their roles exchanged: the result overwrites the initial text.
void TForm04_Playfair::DescifrarClick() { operar(ui->text_cifrad, ui->text_ini, true); }

// The output memo is written only once the whole text has been transformed,
// so a text that is refused leaves it as it was (and the trace the matrix's).
// A refused key leaves the matrix it had, which the operation then uses.
void TForm04_Playfair::operar(QPlainTextEdit* entrada, QPlainTextEdit* salida, bool descifrar) {
    // A missing field ends the operation before the matrix or either memo is touched.
    if (campos_.falta_campo(this, entrada)) return;
    // Rebuilding on each operation makes an edited key count without pressing Button1. It also
    // publishes the matrix's trace, which the one at the end replaces.
    crear_matriz();
    memo::a_mayusculas(entrada);
    // The stored matrix and key still belong together after a refused key, whereas the field would
    // hold the refused text.
    auto t = std::make_shared<const traza::Traza>(P04_Playfair::trazar(matriz_, clave_matriz_, textoDe(entrada), descifrar));
    // memo_escrito names which of the trace's results goes into the memo, for either direction.
    memo::escribir(salida, t->resultado(P04_Playfair::memo_escrito(*t))->texto);
    campos_.contar_lineas();
    publicar(std::move(t));
}

// What the menu, the printout, the tooltips and the help know of this exercise.
namespace {
// The initialiser registers the window during static initialisation, so no code has to call it.
// The names given for the grid, the fields and the buttons are the object names in the form: if
// one is renamed there alone, the lookup by name finds nothing and that aid is silently lost, as
// with a field's tooltip. "Button1" is the button that builds the matrix, which practice shows
// beside its table.
const bool registrada = registro::registrar({
    .entrada = "Playfair",
    .ventana = "Form04_Playfair",
    .crear = registro::fabrica<TForm04_Playfair>(),
    .principal = "Cifrar",
    .cerrar = "Menu_principal",
    .primero = "clave",
    .campos = {{"clave", "Clave", "Palabra clave de la matriz 5 × 5: letras, sin «.» ni «;». La J cuenta como I y la Ñ como N.", limites::kCorto},
        {"text_ini", "Texto inicial", "Texto en claro. «Cifrar» lo cifra por parejas de letras en «Texto cifrado».", limites::kMemo, limites::Unidad::letras},
        {"text_cifrad", "Texto cifrado", "Criptograma. «Descifrar» lo descifra en «Texto inicial».", limites::kMemo, limites::Unidad::letras}},
    .resultados = {},
    .ayuda = ":/ayuda/Form04_Playfair.html",
    .rejilla = "rejilla",
    .ejemplos = Pasos04_Playfair::ejemplos,
    .pasosTraza = registro::PasosPorMarcas{
        [](const traza::Traza& t, int paso) { return Pasos04_Playfair::marcas(t, paso); },
        [](const traza::Traza& t, int paso) { return Pasos04_Playfair::explicar(t, paso); }},
    .calculosTraza = [](const traza::Traza& t, int paso) { return Pasos04_Playfair::calculos(t, paso); },
    .practica = registro::Ejercitar{.plantilla = registro::siempre(Ejercicios04_Playfair::plantilla),
                                    .comprobar = Ejercicios04_Playfair::comprobar,
                                    .resolver = Ejercicios04_Playfair::resolver,
                                    .ejercicio = Ejercicios04_Playfair::ejercicio,
                                    .enunciado = Ejercicios04_Playfair::enunciado,
                                    .pista = Ejercicios04_Playfair::pista,
                                    .junto = true,
                                    .preparar = "Button1"},
});
} // namespace
