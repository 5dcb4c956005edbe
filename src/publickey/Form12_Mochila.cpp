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
#include "widgets/Texto.h"
#include "ui_Form12_Mochila.h"

#include <QPushButton>
#include <QVBoxLayout>

TForm12_Mochila::TForm12_Mochila(QWidget* parent) : VentanaPractica(parent), ui(std::make_unique<Ui::TForm12_Mochila>()) {
    montar(*ui);
    filas_.mostrarEn(ui->Rejilla);
    // "Letra i" holds the letter's 8 bits: the grid opens with their room.
    ui->Rejilla->setSampleRow({QString(), texto::aQt(P12_Mochila::byte_a_binario(0, 8))});
    alCambiar(ui->Txt_cifr_descifr, [this] { ActualizarRejilla(); });
    for (QLineEdit* campo : {ui->Mochila, ui->N, ui->W}) alCambiar(campo, [this] { ActualizarRejilla(); });
    alPulsar(ui->Cifrar, [this] { CifrarClick(); });
    alPulsar(ui->Descifrar, [this] { DescifrarClick(); });
    alCerrar(ui->Menu_principal);
    anadirAyudas();
}

TForm12_Mochila::~TForm12_Mochila() = default;

void TForm12_Mochila::anadirAyudas() {
    nota_ = new NotaClave(this);
    colocacion::panel(this)->addWidget(nota_);
    // After enciphering the grouped numbers, after deciphering the characters,
    // go to the text field; its change handler resets the window as typing would.
    alPulsar(new BotonIdaVuelta(this, ui->SalidaDecimal, ui->SalidaDecimal), [this] {
        const QString texto = ultimaFueCifrar_ ? ui->SalidaDecimal->text() : ui->SalidaASCII->text();
        campos_limitados::comprobarCabe(ui->Txt_cifr_descifr, texto);
        ui->Txt_cifr_descifr->setText(texto);
    });
}

void TForm12_Mochila::anotar(const P12_Mochila::vector_mochila& E, std::int32_t N, std::int32_t W) {
    QStringList lineas;
    for (const std::string& l : NotasClave::notas_mochila(E, N, W)) lineas << texto::aQt(l);
    nota_->mostrar(lineas);
}

void TForm12_Mochila::activar() { ActualizarRejilla(); }

void TForm12_Mochila::iniciar_rejilla() {
    StringGrid* g = ui->Rejilla;
    filas_.vaciar();
    g->setRowCount(2);
    g->clearRows(0, 0);
    const int anchos[] = {20, 55, 150, 260, 212};
    const char* cabecera[] = {"i", "Letra i", "Secuencia binaria i", "Suma i", "Calculo i"};
    for (int col = 0; col < 5; ++col) {
        g->setColumnWidthPx(col, anchos[col]);
        g->setCell(col, 0, QString::fromLatin1(cabecera[col]));
    }
    for (QWidget* w : QWidgetList{ui->Label3, ui->Label6, ui->Label8, ui->SalidaDecimal, ui->Tit, ui->SalidaASCII,
                                  ui->Vect_Ai, ui->SalidaDecimalText})
        w->hide();
    if (nota_) nota_->hide();
}

void TForm12_Mochila::ActualizarRejilla() { iniciar_rejilla(); }

P12_Mochila::vector_mochila TForm12_Mochila::leerMochila() const { return P12_Mochila::leer_vector(textoDe(ui->Mochila)); }

P12_Mochila::Publico TForm12_Mochila::vectorPublico(const P12_Mochila::vector_mochila& E, std::int32_t W, std::int32_t N) {
    ui->Vect_Ai->clear();
    P12_Mochila::Publico publico = P12_Mochila::vector_publico(E, W, N);
    ui->Vect_Ai->setText(texto::aQt(publico.texto));
    return publico;
}

std::function<void(const P12_Mochila::Fila&)> TForm12_Mochila::escribirFila() {
    return [this](const P12_Mochila::Fila& f) { filas_.anadir(f); };
}

void TForm12_Mochila::mostrarSalida(const P12_Mochila::Salida& salida) {
    filas_.terminar();
    for (QWidget* w : QWidgetList{ui->Tit, ui->Label6, ui->SalidaASCII, ui->SalidaDecimal, ui->SalidaDecimalText})
        w->show();
    ui->SalidaASCII->setText(texto::aQt(salida.ascii));
    ui->SalidaDecimal->setText(texto::aQt(salida.decimal));
}

void TForm12_Mochila::CifrarClick() {
    iniciar_rejilla();
    ui->Label3->show();
    ui->Vect_Ai->show();
    const std::string T = textoDe(ui->Txt_cifr_descifr);
    const auto N = enteroDe(ui->N);
    const auto W = enteroDe(ui->W);
    const P12_Mochila::vector_mochila E = leerMochila();
    const P12_Mochila::Publico publico = vectorPublico(E, W, N);
    mostrarSalida(P12_Mochila::cifrar(T, publico.A, N, escribirFila()));
    ultimaFueCifrar_ = true;
    anotar(E, N, W);
}

void TForm12_Mochila::DescifrarClick() {
    iniciar_rejilla();
    ui->Label3->show();
    ui->Label8->show();
    ui->Vect_Ai->show();
    const std::string T = textoDe(ui->Txt_cifr_descifr);
    const auto N = enteroDe(ui->N);
    const auto W = enteroDe(ui->W);
    const auto w = P12_Mochila::inverso_modular(W, N);
    ui->Label8->setText(QStringLiteral("w^(-1) = ") + QString::number(w));
    const P12_Mochila::vector_mochila E = leerMochila();
    vectorPublico(E, W, N);
    mostrarSalida(P12_Mochila::descifrar(T, w, N, E, escribirFila()));
    ultimaFueCifrar_ = false;
    anotar(E, N, W);
}

// What the menu, the printout, the tooltips and the help know of this exercise.
namespace {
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
    .explicar = Pasos12_Mochila::explicar,
    .calculos = Pasos12_Mochila::calculos,
    .ejemplos = Pasos12_Mochila::ejemplos,
    .plantilla = Ejercicios12_Mochila::plantilla,
    .ejercicio = Ejercicios12_Mochila::ejercicio,
});
} // namespace
