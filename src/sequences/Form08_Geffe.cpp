// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/Form08_Geffe.h"

#include "platform/Mayusculas.h"
#include "sequences/Ejercicios08_Geffe.h"
#include "sequences/P08_Geffe.h"
#include "sequences/Pasos08_Geffe.h"
#include "sequences/FormDibujoRegistros.h"
#include "shell/Registro.h"
#include "widgets/Texto.h"
#include "ui_Form08_Geffe.h"

#include <array>

// Runs the Geffe window: three polynomials and three seeds go in, and the combined output sequence
// comes out. Any change to those six fields goes through Cambio, which drops the result and sets
// the count to 0, the value that asks for a whole period. Calcular puts the polynomials in
// capitals, reads the fields into the trace's entries, prepares registers and then states, and
// generates. The screen gets the new sequence after that has succeeded, and the trace is published
// last.
TForm08_Geffe::TForm08_Geffe(QWidget* parent) : VentanaPractica(parent), ui(std::make_unique<Ui::TForm08_Geffe>()) {
    montar(*ui);
    for (QLineEdit* campo : {ui->Pol1, ui->Pol2, ui->Pol3, ui->semilla1, ui->semilla2, ui->semilla3})
        alCambiar(campo, [this] { Cambio(); });
    alPulsar(ui->Calcular, [this] { CalcularClick(); });
    alCerrar(ui->Menu_ant);
}

TForm08_Geffe::~TForm08_Geffe() = default;

// No grid: the panels go in the window's panel.
colocacion::Lugar TForm08_Geffe::lugar() {
    return {colocacion::panel(this), -1, nullptr};
}

// A count typed for the old registers does not carry over to the new ones, so it goes back to 0.
// NumBits is not among the fields the constructor watches, so writing it here does not run this
// method again.
void TForm08_Geffe::Cambio() {
    ui->NumBits->setText(QStringLiteral("0"));
    ui->Tit->hide();
    ui->SecGenerada->hide();
    publicar(nullptr);
}

void TForm08_Geffe::CalcularClick() {
    const std::array<QLineEdit*, 3> polinomios{ui->Pol1, ui->Pol2, ui->Pol3};
    const std::array<QLineEdit*, 3> semillas{ui->semilla1, ui->semilla2, ui->semilla3};
    for (QLineEdit* campo : polinomios) {
        const std::string texto = mayusculas::ascii(textoDe(campo));
        // Written back only if it differs, to spare a needless Cambio. The fields are read after
        // this loop, so the entries match what the window shows once Cambio has run.
        if (texto != textoDe(campo)) campo->setText(texto::aQt(texto));  // runs Cambio
    }
    traza::Entradas leidas;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // Fixes the layout used below: entry 2 * i is polynomial i + 1 and entry 2 * i + 1 its
        // seed, so register 2 has entries 2 and 3.
        leidas.emplace_back("Pol" + n, textoDe(polinomios[i]));
        leidas.emplace_back("semilla" + n, textoDe(semillas[i]));
    }
    leidas.emplace_back("NumBits", textoDe(ui->NumBits));
    std::array<P08_Geffe::registro_lfsr, 3> registros;
    // The three polynomials are prepared before any seed is read, so a mistake in the third
    // polynomial is met before one in the first seed.
    for (int i = 0; i < 3; ++i) registros[i] = P08_Geffe::preparar_registro(leidas[2 * i].second, i + 1);
    std::array<std::string, 3> estados;
    for (int i = 0; i < 3; ++i) estados[i] = P08_Geffe::estado_inicial(leidas[2 * i + 1].second, registros[i], i + 1);

    const std::int64_t k = ui->NumBits->text() == QStringLiteral("0")
                               ? P08_Geffe::periodo_geffe(registros[0].L, registros[1].L, registros[2].L)
                               : enteroDe(ui->NumBits);
    // The trace is built with salida itself still whole; it is moved to the screen further down,
    // so that order must stay.
    std::string salida = P08_Geffe::generar_geffe(estados, registros, k);
    auto t = std::make_shared<const traza::Traza>(P08_Geffe::traza_calculo(std::move(leidas), salida));

    // Replaces a 0 with the period it stood for, so the window shows how many bits were made and a
    // second press generates the same number.
    ui->NumBits->setText(QString::number(k));
    ui->Tit->show();
    ui->SecGenerada->setTexto(std::move(salida));
    ui->SecGenerada->show();
    publicar(std::move(t));
}

// What the menu, the printout, the tooltips and the help know of this exercise.
namespace {
// Registers the window during static initialisation. It names no grid, as the window has none:
// steps are found through marks, and the practice uses the table from resolver, not one on screen.
const bool registrada = registro::registrar({
    .entrada = "GeneradorGeffe",
    .ventana = "Form08_Geffe",
    .crear = registro::fabrica<TForm08_Geffe>(),
    .principal = "Calcular",
    .cerrar = "Menu_ant",
    .primero = "Pol1",
    .campos = {{"Pol1", "Polinomio 1", "Polinomio de conexión del registro 1 (el selector), en la forma 1+D1+D3+D6 (exponentes hasta 99).", limites::kCorto},
        {"semilla1", "Semilla 1", "Semilla del registro 1: bits 0 y 1; se usan los últimos L1 (L1 = grado del polinomio 1).", limites::kCorto, limites::Unidad::bits},
        {"Pol2", "Polinomio 2", "Polinomio de conexión del registro 2, en la forma 1+D1+D5.", limites::kCorto},
        {"semilla2", "Semilla 2", "Semilla del registro 2: bits 0 y 1; se usan los últimos L2.", limites::kCorto, limites::Unidad::bits},
        {"Pol3", "Polinomio 3", "Polinomio de conexión del registro 3, en la forma 1+D1+D3+D6+D9+D10.", limites::kCorto},
        {"semilla3", "Semilla 3", "Semilla del registro 3: bits 0 y 1; se usan los últimos L3.", limites::kCorto, limites::Unidad::bits},
        {"NumBits", "Nº bits", "Número de bits que se generan; 0 genera un periodo completo. Número entero.", limites::kCorto}},
    .resultados = {{"SecGenerada", "Secuencia generada: "}},
    .ayuda = ":/ayuda/Form08_Geffe.html",
    .ejemplos = Pasos08_Geffe::ejemplos,
    .pasosTraza = registro::PasosPorMarcas{Pasos08_Geffe::marcas, Pasos08_Geffe::explicar},
    .calculosTraza = Pasos08_Geffe::calculos,
    .practica = registro::Ejercitar{
        .plantilla = registro::siempre(Ejercicios08_Geffe::plantilla),
        .comprobar = Ejercicios08_Geffe::comprobar,
        .resolver = [](const pasos::Campos& campos, std::optional<std::uint64_t>) { return Ejercicios08_Geffe::resolver(campos); },
        .ejercicio = Ejercicios08_Geffe::ejercicio,
        .enunciado = Ejercicios08_Geffe::enunciado,
        .pista = Ejercicios08_Geffe::pista,
    },
    .dibujos = FormDibujoRegistros::dibujosGeffe,
});
} // namespace
