// SPDX-License-Identifier: GPL-3.0-or-later
#include "publickey/Form11_RSA.h"

#include "publickey/IdaVuelta.h"
#include "publickey/NotasClave.h"
#include "publickey/Pasos11_RSA.h"
#include "shell/BotonIdaVuelta.h"
#include "shell/CamposLimitados.h"
#include "shell/Colocacion.h"
#include "shell/NotaClave.h"
#include "publickey/Ejercicios11_RSA.h"
#include "shell/Registro.h"
#include "widgets/RejillaTraza.h"
#include "widgets/Texto.h"
#include "ui_Form11_RSA.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <utility>

// Enciphers and deciphers text with RSA, showing the work block by block in a grid. Each button
// resets the grid, upper-cases the text, obtains a key and calls ejecutar, which fills a trace,
// displays it and publishes it. Enciphering gets its key from the virtual claveParaCifrar, which a
// derived window can replace, while deciphering takes it from the fields. Two members carry state
// between steps: sorteados_ hands drawn key values to the next trace, and ultimaFueCifrar_ tells
// the round-trip button which operation last finished.
TForm11_RSA::TForm11_RSA(QWidget* parent) : VentanaPractica(parent), ui(std::make_unique<Ui::TForm11_RSA>()) {
    montar(*ui);
    // The reset hangs on entering a field, not on a change of its text, so the code can rewrite
    // the text or the key during a run without wiping the grid.
    for (QWidget* campo : QWidgetList{ui->Txt_cifr_descifr, ui->P, ui->Q, ui->E})
        alEntrar(campo, [this] { ActualizarRejilla(); });
    alPulsar(ui->Cifrar, [this] { CifrarClick(); });
    alPulsar(ui->Descifrar, [this] { DescifrarClick(); });
    alCerrar(ui->Menu_principal);
    anadirAyudas();
}

// Kept out of the header, where the Ui class is incomplete and unique_ptr could not delete it.
TForm11_RSA::~TForm11_RSA() = default;

// Under the grid.
colocacion::Lugar TForm11_RSA::lugar() {
    return colocacion::despuesDe(ui->disposicionVentana, ui->Rejilla, ui->disposicionVentana);
}

void TForm11_RSA::anadirAyudas() {
    nota_ = new NotaClave(this);
    colocacion::panel(this)->addWidget(nota_);
    alPulsar(new BotonIdaVuelta(this, ui->SalidaDecimal, ui->SalidaDecimal), [this] { UsarSalidaClick(); });
}

// Does what the student would do by hand: enter the text field (which hides
// the results), write the last output there in the form the other button
// reads, and for the round trip of enciphering with "J - 1" clear it.
void TForm11_RSA::UsarSalidaClick() {
    const IdaVuelta::RSA ida = IdaVuelta::rsa(ultimaFueCifrar_, textoDe(ui->SalidaDecimal), textoDe(ui->SalidaASCII),
                                              ui->JMenos1->isChecked());
    const QString texto = texto::aQt(ida.texto);
    // Comes before the reset, so if the check throws, the results and the old text are still
    // there.
    campos_limitados::comprobarCabe(ui->Txt_cifr_descifr, texto);
    // Called explicitly because setText does not count as entering the field.
    ActualizarRejilla();
    ui->Txt_cifr_descifr->setText(texto);
    if (ida.quitar_j_menos_1) ui->JMenos1->setChecked(false);
}

void TForm11_RSA::activar() { ActualizarRejilla(); }

// Leaves the grid with its header and one empty row, detached from any trace. The output controls
// are not touched here; ActualizarRejilla hides those.
void TForm11_RSA::iniciar_rejilla() {
    StringGrid* g = ui->Rejilla;
    rejilla_traza::mostrar(g, nullptr, 1);
    publicar(nullptr);
    g->setRowCount(2);
    g->clearRows(0, 0);
    const int anchos[] = {35, 290, 400};
    for (int col = 0; col < 3; ++col) g->setColumnWidthPx(col, anchos[col]);
    g->setFontPointSize(10);
    g->setCell(0, 0, QStringLiteral("i"));
    g->setCell(1, 0, QStringLiteral("Bloque i"));
    g->setCell(2, 0, QStringLiteral("Calculo i"));
}

// One list serves both hiding and showing, so the two cannot drift apart. Label3 and Label4 are
// left out because they appear as soon as the trace holds a key, even when a later block fails.
QWidgetList TForm11_RSA::controlesDeSalida() const {
    return {ui->Tit, ui->Label6, ui->SalidaASCII, ui->SalidaDecimal, ui->SalidaDecimalText};
}

void TForm11_RSA::ActualizarRejilla() {
    ui->Label3->hide();
    ui->Label4->hide();
    for (QWidget* w : controlesDeSalida()) w->hide();
    if (nota_) nota_->hide();
    iniciar_rejilla();
}

P11_RSA::Clave TForm11_RSA::claveDeLosCampos() {
    const auto E = enteroDe(ui->E);
    const auto P = enteroDe(ui->P);
    const auto Q = enteroDe(ui->Q);
    // The inverse is computed by whatever function inverso_ holds, which lets a derived window
    // change the method without repeating the reading of the fields.
    return P11_RSA::derivar_clave(E, P, Q, ui->JMenos1->isChecked(), inverso_);
}

// Only CifrarClick calls this. Deciphering goes straight to claveDeLosCampos, since a replacement
// that draws a new key could not undo an earlier encipherment.
P11_RSA::Clave TForm11_RSA::claveParaCifrar() { return claveDeLosCampos(); }

std::string TForm11_RSA::textoEnMayusculas() {
    const std::string T = P11_RSA::pasar_a_mayusculas(textoDe(ui->Txt_cifr_descifr));
    ui->Txt_cifr_descifr->setText(texto::aQt(T));
    return T;
}

// Serves finished and interrupted traces alike. Label3 stands for the pair: when it is present,
// Label4 must be too, as its result is used unchecked.
void TForm11_RSA::mostrar(const traza::Traza& t, bool terminada) {
    if (const traza::Celda* clave = t.resultado("Label3")) {
        ui->Label3->show();
        ui->Label4->show();
        ui->Label3->setText(texto::aQt(clave->texto));
        ui->Label4->setTexto(t.resultado("Label4")->texto);  // a long text: only what fits is laid out
    }
    rejilla_traza::mostrar(ui->Rejilla, t.tabla, 1);
    // The growing grid: the header, the rows, and an empty row until the last
    // block is in.
    ui->Rejilla->setRowCount(static_cast<int>(std::min<std::size_t>(t.filas() + (terminada ? 1 : 2), INT_MAX)));
    // An interrupted trace may lack the output results dereferenced below.
    if (!terminada) return;
    for (QWidget* w : controlesDeSalida()) w->show();
    ui->SalidaASCII->setText(texto::aQt(t.resultado("SalidaASCII")->texto));
    ui->SalidaDecimal->setText(texto::aQt(t.resultado("SalidaDecimal")->texto));
    // Walks the rows and the marked indices together, so marcadas must be ascending and without
    // duplicates. With {1, 3} and four rows, m advances at i = 1 and i = 3, and grid rows 2 and 4
    // are marked. With {3, 1}, m would still point at 3 when i = 1, and that row would be missed.
    for (std::size_t i = 0, m = 0; i < t.filas(); ++i) {
        const bool marca = m < t.marcadas.size() && t.marcadas[m] == i;
        m += marca;
        // The header takes grid row 0, hence the + 1. Unmarked rows are set too, which clears
        // marks left by an earlier run.
        ui->Rejilla->setRowMarked(static_cast<int>(i) + 1, marca);
    }
    const traza::Celda* nota = t.resultado("NotaClave");
    nota_->mostrar(nota ? texto::aQt(nota->texto).split(QLatin1Char('\n')) : QStringList());
}

void TForm11_RSA::ejecutar(const std::string& T, const P11_RSA::Clave& clave, bool cifrando) {
    auto t = std::make_shared<traza::Traza>();
    t->entradas = {{"Txt_cifr_descifr", T}, {"P", textoDe(ui->P)}, {"Q", textoDe(ui->Q)}, {"E", textoDe(ui->E)},
                   {"JMenos1", ui->JMenos1->isChecked() ? "1" : "0"}};
    // Takes the drawn values and leaves the member empty, so a later deciphering does not inherit
    // the key values of this run.
    t->sorteados = std::exchange(sorteados_, {});
    try {
        // Fills the trace in place, so when a block throws, the rows before it are still in t to
        // be shown and published. The bare throw then passes the original exception on to the
        // caller.
        P11_RSA::trazar(T, clave, cifrando, *t);
    } catch (...) {
        mostrar(*t, false);
        publicar(t);
        throw;
    }
    mostrar(*t, true);
    // Set only after success: a failed run leaves the flag matching the last one that finished.
    ultimaFueCifrar_ = cifrando;
    publicar(t);
}

void TForm11_RSA::CifrarClick() {
    iniciar_rejilla();
    nota_->hide();
    const std::string T = textoEnMayusculas();
    // Has to come before ejecutar, which reads P, Q and E from the fields for the trace's inputs;
    // a replacement of claveParaCifrar may have just rewritten them.
    const P11_RSA::Clave clave = claveParaCifrar();
    ejecutar(T, clave, true);
}

void TForm11_RSA::DescifrarClick() {
    iniciar_rejilla();
    nota_->hide();
    const std::string T = textoEnMayusculas();
    const P11_RSA::Clave clave = claveDeLosCampos();
    ejecutar(T, clave, false);
}

std::vector<registro::Campo> TForm11_RSA::camposDelRegistro(const QString& P, const QString& Q, const QString& E) {
    return {{"Txt_cifr_descifr", "Texto",
             "Para cifrar: un texto (se pasa a mayúsculas; letras A-Z y espacio, lo demás cuenta como código 28). "
             "Para descifrar: las cifras decimales de la salida, con o sin espacios.", limites::kTexto},
            {"P", "P", P, limites::kCorto},
            {"Q", "Q", Q, limites::kCorto},
            {"E", "E", E, limites::kCorto},
            {"JMenos1", "J - 1",
             "Marcada: bloques de J − 1 cifras (siempre menores que N). Sin marcar: bloques de J cifras, J = cifras de N."},
            {"SalidaASCII", "Salida en ASCII", "La salida como caracteres."},
            {"SalidaDecimal", "Salida decimal", "La salida en grupos de J cifras y, entre paréntesis, el número de grupos."}};
}

std::vector<registro::Resultado> TForm11_RSA::resultadosDelRegistro() {
    return {{"Label3", ""}, {"Label4", ""}, {"SalidaASCII", "Salida en ASCII: "}, {"SalidaDecimal", "Salida decimal: "},
            {"NotaClave", "Nota: "}};
}

// What the menu, the printout, the tooltips and the help know of this exercise.
namespace {
// Steps are given by grid row, since each row of the trace holds one block.
const bool registrada = registro::registrar({
    .entrada = "RSA",
    .ventana = "Form11_RSA",
    .crear = registro::fabrica<TForm11_RSA>(),
    .principal = "Cifrar",
    .cerrar = "Menu_principal",
    .primero = "Txt_cifr_descifr",
    .campos = TForm11_RSA::camposDelRegistro(registro::entero("Primer factor de N: un número primo. "), registro::entero("Segundo factor de N: un número primo distinto de P. "),
        registro::entero("Exponente público: primo con Ø(N) = (P − 1)(Q − 1), 0 o positivo. ")),
    .resultados = TForm11_RSA::resultadosDelRegistro(),
    .ayuda = ":/ayuda/Form11_RSA.html",
    .rejilla = "Rejilla",
    .ejemplos = Pasos11_RSA::ejemplos,
    .pasosTraza = registro::PasosPorFilas{[](const traza::Traza& t, std::size_t fila) { return Pasos11_RSA::explicar(t, fila); }},
    .calculosTraza = [](const traza::Traza& t, int fila) { return Pasos11_RSA::calculos(t, fila); },
    .practica = registro::Ejercitar{registro::siempre(Ejercicios11_RSA::plantilla), Ejercicios11_RSA::comprobar, Ejercicios11_RSA::resolver,
                                    Ejercicios11_RSA::ejercicio, Ejercicios11_RSA::enunciado},
});
} // namespace
