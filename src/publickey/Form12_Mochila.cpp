// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Form12_Mochila.h"

#include "publickey/NotasClave.h"
#include "publickey/Pasos12_Mochila.h"
#include "shell/BotonIdaVuelta.h"
#include "shell/CamposLimitados.h"
#include "shell/Colocacion.h"
#include "shell/NotaClave.h"
#include "publickey/Ejercicios12_Mochila.h"
#include "shell/Registro.h"
#include "widgets/RejillaTraza.h"
#include "widgets/Texto.h"
#include "ui_Form12_Mochila.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

// Enciphers and deciphers text with the Merkle-Hellman knapsack, one grid row per block. Both
// buttons call ejecutar, which resets the window, has P12_Mochila::trazar fill a trace from the
// raw field texts, displays it and publishes it. A change in any of the four input fields resets
// the window as well, so the code must not write to them in the middle of a run. The round-trip
// button relies on that reset when it puts the last output back into the text field.
TForm12_Mochila::TForm12_Mochila(QWidget* parent) : VentanaPractica(parent), ui(std::make_unique<Ui::TForm12_Mochila>()) {
    montar(*ui);
    // "Letra i" holds the letter's 8 bits: the grid opens with their room.
    ui->Rejilla->setSampleRow({QString(), texto::aQt(P12_Mochila::byte_a_binario(0, 8))});
    alCambiar(ui->Txt_cifr_descifr, [this] { ActualizarRejilla(); });
    for (QLineEdit* campo : {ui->Mochila, ui->N, ui->W}) alCambiar(campo, [this] { ActualizarRejilla(); });
    alPulsar(ui->Cifrar, [this] { CifrarClick(); });
    alPulsar(ui->Descifrar, [this] { DescifrarClick(); });
    alCerrar(ui->Menu_principal);
    anadirAyudas();
}

// Generated in this file because the header leaves the Ui class incomplete, and unique_ptr needs
// its full definition to delete it.
TForm12_Mochila::~TForm12_Mochila() = default;

// Under the grid.
colocacion::Lugar TForm12_Mochila::lugar() {
    return colocacion::despuesDe(ui->disposicionVentana, ui->Rejilla, ui->disposicionVentana);
}

void TForm12_Mochila::anadirAyudas() {
    nota_ = new NotaClave(this);
    colocacion::panel(this)->addWidget(nota_);
    // After enciphering the grouped numbers, after deciphering the characters,
    // go to the text field; its change handler resets the window as typing would.
    alPulsar(new BotonIdaVuelta(this, ui->SalidaDecimal, ui->SalidaDecimal), [this] {
        // The flag chooses what the opposite button can read: numbers after enciphering,
        // characters after deciphering.
        const QString texto = ultimaFueCifrar_ ? ui->SalidaDecimal->text() : ui->SalidaASCII->text();
        // Done before setText, so if the check throws, no change handler runs and the results
        // remain.
        campos_limitados::comprobarCabe(ui->Txt_cifr_descifr, texto);
        ui->Txt_cifr_descifr->setText(texto);
    });
}

void TForm12_Mochila::activar() { ActualizarRejilla(); }

// Resets the whole window, not just the grid: it also withdraws the published trace and hides the
// labels, the outputs and the public vector. ejecutar therefore has to show again whatever its run
// needs.
void TForm12_Mochila::iniciar_rejilla() {
    StringGrid* g = ui->Rejilla;
    rejilla_traza::mostrar(g, nullptr, 1);
    publicar(nullptr);
    g->setRowCount(2);
    g->clearRows(0, 0);
    const int anchos[] = {20, 55, 150, 260, 212};
    const char* cabecera[] = {"i", "Letra i", "Secuencia binaria i", "Suma i", "Calculo i"};
    // Widths and headings are parallel arrays: a new column needs an entry in both and a higher
    // limit here.
    for (int col = 0; col < 5; ++col) {
        g->setColumnWidthPx(col, anchos[col]);
        g->setCell(col, 0, QString::fromLatin1(cabecera[col]));
    }
    for (QWidget* w : QWidgetList{ui->Label3, ui->Label6, ui->Label8, ui->SalidaDecimal, ui->Tit, ui->SalidaASCII,
                                  ui->Vect_Ai, ui->SalidaDecimalText})
        w->hide();
    // The note is created in the constructor's last step, so a reset arriving earlier finds a null
    // pointer.
    if (nota_) nota_->hide();
}

void TForm12_Mochila::ActualizarRejilla() { iniciar_rejilla(); }

void TForm12_Mochila::mostrar(const traza::Traza& t, bool terminada) {
    // The names are both result keys and object names, and setting the text property by name
    // avoids depending on each control's class. A result missing from the trace is skipped, as
    // Label8 is when enciphering.
    for (const char* nombre : {"Label8", "Vect_Ai"})
        if (const traza::Celda* c = t.resultado(nombre)) findChild<QWidget*>(nombre)->setProperty("text", texto::aQt(c->texto));
    rejilla_traza::mostrar(ui->Rejilla, t.tabla, 1);
    // The growing grid: the header, the rows, and an empty row until the last
    // block is in.
    ui->Rejilla->setRowCount(static_cast<int>(std::min<std::size_t>(t.filas() + (terminada ? 1 : 2), INT_MAX)));
    // The outputs below are dereferenced unchecked and are only relied on in a finished trace.
    if (!terminada) return;
    for (QWidget* w : QWidgetList{ui->Tit, ui->Label6, ui->SalidaASCII, ui->SalidaDecimal, ui->SalidaDecimalText})
        w->show();
    ui->SalidaASCII->setText(texto::aQt(t.resultado("SalidaASCII")->texto));
    ui->SalidaDecimal->setText(texto::aQt(t.resultado("SalidaDecimal")->texto));
    const traza::Celda* nota = t.resultado("NotaClave");
    nota_->mostrar(nota ? texto::aQt(nota->texto).split(QLatin1Char('\n')) : QStringList());
}

void TForm12_Mochila::ejecutar(bool cifrando) {
    iniciar_rejilla();
    // Shown before computing, so the public vector is visible even if a later block fails. Label8
    // belongs to deciphering only.
    ui->Label3->show();
    if (!cifrando) ui->Label8->show();
    ui->Vect_Ai->show();
    auto t = std::make_shared<traza::Traza>();
    try {
        // N and W go in as text, so a failure while converting them inside trazar also reaches the
        // catch below.
        P12_Mochila::trazar(textoDe(ui->Txt_cifr_descifr), textoDe(ui->Mochila), textoDe(ui->N), textoDe(ui->W), cifrando, *t);
    } catch (...) {
        mostrar(*t, false);
        // A run that failed before producing any result has nothing worth publishing, and the null
        // trace from iniciar_rejilla stays in force.
        if (!t->resultados.empty()) publicar(t);
        throw;
    }
    mostrar(*t, true);
    // Left unchanged by a failed run, which never gets here.
    ultimaFueCifrar_ = cifrando;
    publicar(t);
}

void TForm12_Mochila::CifrarClick() { ejecutar(true); }

void TForm12_Mochila::DescifrarClick() { ejecutar(false); }

// What the menu, the printout, the tooltips and the help know of this exercise.
namespace {
// The practice template is passed as it is, since it needs the solved trace: it looks for Label8
// to decide whether the bits are given or must be filled in.
const bool registrada = registro::registrar({
    .entrada = "MochilaMerkleHellman",
    .ventana = "Form12_Mochila",
    .crear = registro::fabrica<TForm12_Mochila>(),
    .principal = "Cifrar",
    .cerrar = "Menu_principal",
    .primero = "Txt_cifr_descifr",
    .campos = {{"Txt_cifr_descifr", "Texto",
        "Para cifrar: un texto (cada carácter son 8 bits de su código). Para descifrar: números de d cifras, d = cifras de N, con o sin espacios entre ellos.", limites::kTexto},
        {"Mochila", "Mochila Ei", "Secuencia privada supercreciente: enteros separados por un solo espacio, cada uno mayor que la suma de los anteriores.", limites::kCorto},
        {"N", "N", registro::entero("Módulo: mayor que la suma de la mochila. "), limites::kCorto},
        {"W", "W", registro::entero("Multiplicador: primo con N. "), limites::kCorto},
        {"Vect_Ai", "Vector Ai", "Vector público Ai = W·Ei mod N (lo escribe el programa)."},
        {"SalidaASCII", "Salida en ASCII", "La salida como caracteres."},
        {"SalidaDecimal", "Salida decimal", "La salida en grupos de d cifras."}},
    .resultados = {{"Vect_Ai", "Vector Ai: "}, {"Label8", ""}, {"SalidaASCII", "Salida en ASCII: "}, {"SalidaDecimal", "Salida decimal: "},
        {"NotaClave", "Nota: "}},
    .ayuda = ":/ayuda/Form12_Mochila.html",
    .rejilla = "Rejilla",
    .ejemplos = Pasos12_Mochila::ejemplos,
    .pasosTraza = registro::PasosPorFilas{[](const traza::Traza& t, std::size_t fila) { return Pasos12_Mochila::explicar(t, fila); }},
    .calculosTraza = [](const traza::Traza& t, int fila) { return Pasos12_Mochila::calculos(t, fila); },
    .practica = registro::Ejercitar{Ejercicios12_Mochila::plantilla, Ejercicios12_Mochila::comprobar, Ejercicios12_Mochila::resolver,
                                    Ejercicios12_Mochila::ejercicio, Ejercicios12_Mochila::enunciado},
});
} // namespace
