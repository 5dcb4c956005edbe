// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequences/Form07_Massey.h"

#include "sequences/P07_Massey.h"
#include "sequences/Pasos07_Massey.h"
#include "sequences/Ejercicios07_Massey.h"
#include "sequences/FormDibujoRegistros.h"
#include "shell/Registro.h"
#include "widgets/RejillaTraza.h"
#include "widgets/Texto.h"
#include "ui_Form07_Massey.h"

#include <QMouseEvent>

#include <stdexcept>
#include <string>

// Runs the Massey window, from the typed sequence to the register found and the bits it goes on to
// generate. Editing or clicking the sequence resets the window: the grid is emptied, the results
// are hidden and the published trace is withdrawn. Calcular resets too, then builds the table once
// and publishes two traces over it, the first without the continuation and the second with it. The
// registration at the end tells the shell the window's fields, results, steps and practice.
TForm07_Massey::TForm07_Massey(QWidget* parent) : VentanaPractica(parent), ui(std::make_unique<Ui::TForm07_Massey>()) {
    montar(*ui);
    alCambiar(ui->Sec, [this] { RellenarRejillaClick(); });
    ui->Sec->installEventFilter(this);  // OnClick
    alPulsar(ui->Calcular, [this] { CalcularClick(); });
    alCerrar(ui->Menu_principal);
}

TForm07_Massey::~TForm07_Massey() = default;

// Under the grid.
colocacion::Lugar TForm07_Massey::lugar() {
    return colocacion::despuesDe(ui->disposicionVentana, ui->Rejilla, ui->disposicionVentana);
}

void TForm07_Massey::activar() { RellenarRejillaClick(); }

bool TForm07_Massey::eventFilter(QObject* objeto, QEvent* evento) {
    // A left click on the sequence resets the window even if the text stays the same. The event
    // still goes on to the base class, so the click is not swallowed here.
    if (objeto == ui->Sec && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
        proteger([this] { RellenarRejillaClick(); });
    return VentanaPractica::eventFilter(objeto, evento);
}

void TForm07_Massey::iniciar_rejilla() {
    StringGrid* r = ui->Rejilla;
    // The grid is given no table before it is resized and cleared, so the rows of the last trace
    // do not stand behind the new ones.
    rejilla_traza::mostrar(r, nullptr, 1);
    r->setRowCount(2);
    r->setColumnCount(8);
    r->clearRows(0, 1);
    const int anchos[] = {17, 17, 25, 150, 175, 17, 120, 17};
    const std::vector<std::string> cabeceras = P07_Massey::cabecera();
    for (int c = 0; c < 8; ++c) {
        r->setColumnWidthPx(c, anchos[c]);
        r->setCell(c, 0, texto::aQt(cabeceras[static_cast<std::size_t>(c)]));
    }
}

void TForm07_Massey::RellenarRejillaClick() {
    iniciar_rejilla();
    // Withdraws the trace along with the results on screen, which no longer belong to the sequence
    // in the field.
    publicar(nullptr);
    ui->Val_N->hide();
    ui->LFSR->hide();
    ui->SecCD->hide();
}

void TForm07_Massey::mostrar(std::shared_ptr<const traza::Traza> t) {
    // Row 1 was emptied by the reset, so it is written; the rows below come
    // from the trace's table whenever the grid shows or reads them.
    for (int c = 0; c < P07_Massey::Tabla::kColumnas; ++c) ui->Rejilla->setCell(c, 1, texto::aQt(t->tabla->texto(0, c)));
    rejilla_traza::mostrar(ui->Rejilla, t->tabla, 1);
    publicar(std::move(t));
}

void TForm07_Massey::CalcularClick() {
    if (hayCampoVacio({ui->Sec})) return;
    // Comes after the empty check, which leaves the window alone, and before the algorithm, so
    // that a sequence it rejects leaves a cleared window and not the results of the one before.
    RellenarRejillaClick();
    const std::string sec = textoDe(ui->Sec);
    auto tabla = std::make_shared<const P07_Massey::Tabla>(P07_Massey::algoritmo_massey(sec));
    // Must precede both traces, which record the text of Num: an empty field with a sequence of 12
    // bits becomes 12.
    if (ui->Num->text().isEmpty()) ui->Num->setText(QString::number(sec.size()));

    // What stands before the continuation stays on screen if Num fails.
    auto antes = std::make_shared<const traza::Traza>(P07_Massey::traza_calculo(sec, textoDe(ui->Num), tabla, std::nullopt));
    // One row more than the table, for the headings in row 0.
    ui->Rejilla->setRowCount(tabla->filas() + 1);
    // Passed as a copy of the pointer, because the results of antes are read below; hecha can be
    // moved since nothing uses it afterwards.
    mostrar(antes);

    ui->Val_N->setText(texto::aQt(antes->resultado("Val_N")->texto));
    ui->Val_N->show();
    const std::string& lfsr = antes->resultado("LFSR")->texto;
    QFont fuente = ui->LFSR->font();
    // Measures the polynomial in the table's last row: 45 characters still get 10 points, 46 get
    // 7.
    fuente.setPointSize(tabla->largo_celda(4, tabla->filas(), false) > 45 ? 7 : 10);
    ui->LFSR->setFont(fuente);
    ui->LFSR->setTexto(lfsr);  // lays out only what fits
    ui->LFSR->show();

    const std::int32_t k = enteroDe(ui->Num);
    std::string continuacion = P07_Massey::continuar_secuencia(sec, tabla->conexion(), tabla->complejidad(), k);
    auto hecha =
        std::make_shared<const traza::Traza>(P07_Massey::traza_calculo(sec, textoDe(ui->Num), tabla, std::move(continuacion)));
    // Has to come before the last call, which moves hecha away.
    ui->SecCD->setTexto(hecha->resultado("SecCD")->texto);
    ui->SecCD->show();
    mostrar(std::move(hecha));
}

// What the menu, the printout, the tooltips and the help know of this exercise.
namespace {
// The initialiser makes the call while the program's static objects are set up; the bool just
// gives it a place. "Sec" and "Num" are also the keys that the exercise fills in, so a renamed
// field must change in both.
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
    .ejemplos = Pasos07_Massey::ejemplos,
    .pasosTraza = registro::PasosPorFilas{[](const traza::Traza& t, std::size_t fila) { return Pasos07_Massey::explicar(t, fila); }},
    .calculosTraza = [](const traza::Traza& t, int fila) { return Pasos07_Massey::calculos(t, fila); },
    .practica = registro::Ejercitar{
        .plantilla = registro::siempre(Ejercicios07_Massey::plantilla),
        .comprobar = P07_Massey::comprobar,
        .resolver = [](const pasos::Campos& campos, std::optional<std::uint64_t>) { return P07_Massey::resolver(campos); },
        .ejercicio = Ejercicios07_Massey::ejercicio,
        .enunciado = Ejercicios07_Massey::enunciado,
    },
    .dibujos = FormDibujoRegistros::dibujosMassey,
});
} // namespace
