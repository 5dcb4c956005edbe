// SPDX-License-Identifier: GPL-3.0-or-later
#include "des/Form09_DES.h"

#include "des/DES_Hex.h"
#include "des/P09_DES.h"
#include "des/Pasos09_DES.h"
#include "shell/BotonIdaVuelta.h"
#include "shell/CamposLimitados.h"
#include "shell/Colocacion.h"
#include "shell/NotaClave.h"
#include "shell/Presentacion.h"
#include "des/Ejercicios09_DES.h"
#include "des/FormDibujo09_DES.h"
#include "shell/Registro.h"
#include "widgets/Texto.h"
#include "ui_Form09_DES.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// Runs the DES window: it reads text and key, has P09_DES trace the block, and spreads the named
// results of that trace over labels and grid. The constructor's order matters, because
// reservarSitio measures the hexadecimal labels that anadirAyudas creates. An edit of either field
// or a change of the hexadecimal box goes through ActualizarRejilla, while a computation goes
// through mostrar_bloque, which blanks the window before filling it. The trace is published last,
// and the registration at the end ties the window to its steps, practice and drawing.
TForm09_DES::TForm09_DES(QWidget* parent) : VentanaPractica(parent), ui(std::make_unique<Ui::TForm09_DES>()) {
    montar(*ui);
    alCambiar(ui->Txt_cifr_descifr, [this] { ActualizarRejilla(); });
    alCambiar(ui->Clave, [this] { ActualizarRejilla(); });
    alPulsar(ui->Cifrar, [this] { CifrarClick(); });
    alPulsar(ui->Descifrar, [this] { DescifrarClick(); });
    alCerrar(ui->Menu_principal);
    anadirAyudas();
    reservarSitio();
}

// The results have fixed formats: the window opens as wide as they are at
// their widest, so that it does not widen when they appear.
void TForm09_DES::reservarSitio() {
    const P09_DES::Muestra muestra = P09_DES::muestra_mas_ancha();
    // Formatted by the same routine as real results, so the room reserved follows any change in
    // their format.
    const auto p = P09_DES::presentar(muestra.traza);
    colocacion::reservarSitio(ui->Label4, texto::aQt(p.texto_permutado));
    colocacion::reservarSitio(ui->SalidaDecimal, texto::aQt(p.salida_decimal));
    colocacion::reservarSitio(ui->SalidaBinario, texto::aQt(p.salida_binario));
    const DES_Hex::Lineas hex = DES_Hex::lineas(muestra.texto, muestra.clave, muestra.traza);
    colocacion::reservarSitio(TextoHexadecimal_, texto::aQt(hex.texto));
    colocacion::reservarSitio(ClaveHexadecimal_, texto::aQt(hex.clave));
    colocacion::reservarSitio(SalidaHexadecimal_, texto::aQt(hex.salida));
    // The last row of the sample stands for the rounds, and its four cells give the grid the
    // widths to plan for.
    const P09_DES::Fila& ronda = p.filas.back();
    ui->Rejilla->setSampleRow({texto::aQt(ronda[0]), texto::aQt(ronda[1]), texto::aQt(ronda[2]), texto::aQt(ronda[3])});
}

// Defined here because destroying the unique_ptr needs the complete Ui::TForm09_DES, which
// ui_Form09_DES.h provides.
TForm09_DES::~TForm09_DES() = default;

// Under the grid.
colocacion::Lugar TForm09_DES::lugar() {
    return colocacion::despuesDe(ui->disposicionVentana, ui->Rejilla, ui->disposicionVentana);
}

void TForm09_DES::anadirAyudas() {
    auto linea = [&](const char* nombre, QWidget* despuesDe, const QFont& fuente) {
        auto* l = new QLabel(this);
        // The registration below lists these labels among the results under the same names, so
        // both must change together.
        l->setObjectName(QLatin1String(nombre));
        l->setFont(fuente);
        // Like the form's result lines, it keeps its room while hidden.
        presentacion::conservarSitio(l);
        l->hide();
        // Each line is placed straight after the widget given, so the order of creation counts:
        // the key line names the text line as its predecessor and needs it to exist.
        colocacion::colocarDespues(ui->disposicionVentana, despuesDe, l);
        return l;
    };
    // The text and key lines below the text's bit lines, in their monospaced
    // font; the output line below the decimal output, in its bold font.
    TextoHexadecimal_ = linea("TextoHexadecimal", ui->Label4, ui->Label4->font());
    ClaveHexadecimal_ = linea("ClaveHexadecimal", TextoHexadecimal_, ui->Label4->font());
    SalidaHexadecimal_ = linea("SalidaHexadecimal", ui->SalidaDecimal, ui->SalidaBinario->font());
    QPushButton* usar = new BotonIdaVuelta(this, ui->Descifrar, ui->SalidaASCII);
    // The 8 output characters, unchanged, become the text (as 16 digits with
    // the hexadecimal input); its change handler resets the window as typing
    // would.
    alPulsar(usar, [this] {
        const QString salida = ui->SalidaASCII->text();
        // While the box is checked the field holds digits, so the output characters have to be
        // turned into digits first: an output starting with 'A' gives a text starting with "41".
        const QString texto = EntradaHexadecimal_->isChecked() ? texto::aQt(DES_Hex::hexadecimal(texto::aAnsi(salida))) : salida;
        // Runs before setText so that the check on the length sees the whole text and not what the
        // field has kept of it.
        campos_limitados::comprobarCabe(ui->Txt_cifr_descifr, texto);
        ui->Txt_cifr_descifr->setText(texto);
    });

    // Hexadecimal input: the box under the fields, last in the tab order, and
    // a note beside each field.
    EntradaHexadecimal_ = new QCheckBox(QStringLiteral("Entrada hexadecimal"), this);
    EntradaHexadecimal_->setObjectName(QStringLiteral("EntradaHexadecimal"));
    ui->disposicionCampos->addRow(EntradaHexadecimal_);
    // The tab order can only be set once both widgets exist, hence after the button and the box
    // have been created.
    QWidget::setTabOrder(usar, EntradaHexadecimal_);
    NotaTextoHexadecimal_ = notaJunto("NotaTextoHexadecimal", ui->Txt_cifr_descifr);
    NotaClaveHexadecimal_ = notaJunto("NotaClaveHexadecimal", ui->Clave);
    // Connected after the two notes have been created, so the first toggle already finds the whole
    // input section in place.
    connect(EntradaHexadecimal_, &QCheckBox::toggled, this, [this] { proteger([this] { EntradaHexadecimalClick(); }); });
}

// Puts a note to the right of a field already laid out in the form, by taking its row out and
// inserting it again at the same index with a box in place of the bare field. The field must have
// a label, as the label's widget is reused.
NotaClave* TForm09_DES::notaJunto(const char* nombre, QWidget* campo) {
    auto* nota = new NotaClave(this);
    nota->setObjectName(QLatin1String(nombre));
    // The field's row gets a box holding the field and, after it, the note;
    // the field keeps room for 16 digits when the note takes its share.
    campo->setMinimumWidth(campo->fontMetrics().horizontalAdvance(QStringLiteral("0123456789ABCDEF00")));
    QFormLayout* campos = ui->disposicionCampos;
    int fila = -1;
    QFormLayout::ItemRole papel{};
    campos->getWidgetPosition(campo, &fila, &papel);
    // takeRow removes the row without deleting its widgets and hands the two layout items to the
    // caller.
    const QFormLayout::TakeRowResult quitada = campos->takeRow(fila);
    auto* caja = new QHBoxLayout;
    // The stretch of 1 gives the spare width to the field, while the note takes what it needs.
    caja->addWidget(campo, 1);
    caja->addWidget(nota);
    campos->insertRow(fila, quitada.labelItem->widget(), caja);
    // Only the layout items are deleted; the label and the field live on in the new row.
    delete quitada.labelItem;
    delete quitada.fieldItem;
    return nota;
}

void TForm09_DES::EntradaHexadecimalClick() {
    const bool hexadecimal = EntradaHexadecimal_->isChecked();
    // A complete field is rewritten: 8 characters as their 16 digits, or 16
    // digits as the 8 characters they stand for.
    auto otraForma = [hexadecimal](const std::string& t) -> std::optional<std::string> {
        // With the box newly checked the field still holds characters, so "12345678" becomes
        // "3132333435363738". Text of another length is left as typed.
        if (hexadecimal) return t.size() == 8 ? std::optional(DES_Hex::hexadecimal(t)) : std::nullopt;
        // Gives nothing unless the field holds exactly 16 digits, so a half-typed field stays as
        // it is when the box is cleared.
        return DES_Hex::bloque_hexadecimal(t);
    };
    // The two fields are converted independently: one can be rewritten while the other, still
    // incomplete, stays.
    if (const auto t = otraForma(textoDe(ui->Txt_cifr_descifr))) ui->Txt_cifr_descifr->setText(texto::aQt(*t));
    if (const auto k = otraForma(textoDe(ui->Clave))) ui->Clave->setText(texto::aQt(*k));
    // Called even when neither field was rewritten, because the same characters now mean something
    // else and results on show would no longer match them.
    ActualizarRejilla();
}

std::optional<std::string> TForm09_DES::bytesDe(const std::string& texto, NotaClave* nota) const {
    // Without the hexadecimal input the text passes whatever its length; a short one is refused
    // later, by des_bloque.
    if (!EntradaHexadecimal_->isChecked()) return texto;
    const auto bytes = DES_Hex::bloque_hexadecimal(texto);
    // The reason goes to the field's own note, and the empty result tells mostrar_bloque to stop.
    if (!bytes) nota->mostrar({texto::aQt(DES_Hex::problema_hexadecimal(texto))});
    return bytes;
}

QList<QLabel*> TForm09_DES::lineasHex() const { return {TextoHexadecimal_, ClaveHexadecimal_, SalidaHexadecimal_}; }

void TForm09_DES::iniciar_rejilla() {
    StringGrid* rejilla = ui->Rejilla;
    // Clears at least two rows, the header and the first data row, and does so before the count is
    // cut to 2, so that the old rows beyond are emptied as well.
    rejilla->clearRows(0, std::max(rejilla->rowCount(), 2) - 1);
    rejilla->setRowCount(2);
    const int anchos[] = {15, 210, 210, 300};
    for (int col = 0; col < 4; ++col) rejilla->setColumnWidthPx(col, anchos[col]);
    rejilla->setFontPointSize(7);
    const char* cabecera[] = {"i", "Li", "Ri", "Ki"};
    for (int col = 0; col < 4; ++col) rejilla->setCell(col, 0, QString::fromLatin1(cabecera[col]));
    for (QWidget* salida : std::initializer_list<QWidget*>{ui->Label3, ui->Label4, ui->Label6, ui->SalidaDecimal, ui->Tit,
                                                          ui->SalidaASCII, ui->SalidaBinario})
        salida->setVisible(false);
    // The pointers are tested because these labels and the notes below are made by anadirAyudas
    // and not by the form.
    for (QLabel* l : lineasHex())
        if (l) l->setVisible(false);
    for (NotaClave* nota : {NotaTextoHexadecimal_, NotaClaveHexadecimal_})
        if (nota) nota->mostrar({});
    // Withdraws the trace together with the results, so none remains published for a grid that has
    // been blanked.
    publicar(nullptr);
}

void TForm09_DES::mostrar_bloque(DES_Motor::Sentido sentido) {
    // Comes first so that input refused further down leaves a blank window and not the results of
    // the previous block.
    iniciar_rejilla();
    // With the hexadecimal input a field that holds no block is reported in
    // its note and nothing is computed.
    const auto bytesTexto = bytesDe(textoDe(ui->Txt_cifr_descifr), NotaTextoHexadecimal_);
    // Both fields are examined before the return, so two wrong fields show their two notes at
    // once.
    const auto bytesClave = bytesDe(textoDe(ui->Clave), NotaClaveHexadecimal_);
    if (!bytesTexto || !bytesClave) return;
    // trazar receives the fields as typed plus the flag, and does its own conversion; the bytes
    // obtained above only decide whether to go on.
    auto t = std::make_shared<const traza::Traza>(
        P09_DES::trazar(textoDe(ui->Txt_cifr_descifr), textoDe(ui->Clave), EntradaHexadecimal_->isChecked(), sentido));
    // The result is dereferenced untested, so each name used below has to exist in the trace. The
    // lambda holds t by reference and must not be called after t is moved away.
    const auto resultado = [&t](const char* nombre) { return texto::aQt(t->resultado(nombre)->texto); };

    ui->Label3->setVisible(true);
    ui->Label4->setVisible(true);
    ui->Label6->setVisible(true);
    ui->Label3->setTexto(t->resultado("Label3")->texto);  // a long text: only what fits is laid out
    ui->Label4->setText(resultado("Label4"));
    // Row 0 of the trace holds the halves after IP, and the rounds follow in the order they ran.
    for (std::size_t fila = 0; fila < t->filas(); ++fila) {
        QStringList celdas;
        for (int col = 0; col < t->tabla->columnas(); ++col) celdas << texto::aQt(t->tabla->texto(fila, col));
        ui->Rejilla->writeGrowingRow(celdas);
    }
    // Closes the run of writeGrowingRow calls, so it belongs after the last row.
    ui->Rejilla->finishGrowing();
    ui->SalidaDecimal->setText(resultado("SalidaDecimal"));
    ui->SalidaDecimal->setVisible(true);
    ui->Tit->setVisible(true);
    ui->SalidaASCII->setText(resultado("SalidaASCII"));
    ui->SalidaASCII->setVisible(true);
    ui->SalidaBinario->setText(resultado("SalidaBinario"));
    ui->SalidaBinario->setVisible(true);
    TextoHexadecimal_->setText(resultado("TextoHexadecimal"));
    ClaveHexadecimal_->setText(resultado("ClaveHexadecimal"));
    SalidaHexadecimal_->setText(resultado("SalidaHexadecimal"));
    for (QLabel* l : lineasHex()) l->setVisible(true);
    // Last, because the move empties t and everything above still reads from it.
    publicar(std::move(t));
}

// What the menu, the printout, the tooltips and the help know of this exercise.
namespace {
// Initialising this constant is what performs the registration; its value is not used here. The
// strings must match the object names in the form and in anadirAyudas, such as
// "EntradaHexadecimal".
const bool registrada = registro::registrar({
    .entrada = "DES",
    .ventana = "Form09_DES",
    .crear = registro::fabrica<TForm09_DES>(),
    .principal = "Cifrar",
    .cerrar = "Menu_principal",
    .primero = "Txt_cifr_descifr",
    .campos = {{"Txt_cifr_descifr", "Texto", "Bloque de 8 caracteres que se cifra o descifra (se usan los 8 primeros; en mayúsculas o minúsculas, tal cual); con «Entrada hexadecimal», 16 dígitos hexadecimales.", limites::kCorto},
        {"Clave", "Clave", "Clave de 8 caracteres (se usan los 8 primeros; el bit más bajo de cada carácter no interviene); con «Entrada hexadecimal», 16 dígitos hexadecimales.", limites::kCorto},
        {"SalidaASCII", "Salida en ASCII", "Los 8 caracteres de salida; se pueden copiar al texto para la operación contraria."},
        {"EntradaHexadecimal", "Entrada hexadecimal", "Texto y clave de 16 dígitos hexadecimales cada uno, los 8 bytes que representan, como en los ejemplos publicados del DES. Al marcarla o desmarcarla los campos completos se reescriben en la otra forma."}},
    .resultados = {{"Label3", ""}, {"Label4", ""}, {"TextoHexadecimal", ""}, {"ClaveHexadecimal", ""}, {"SalidaBinario", ""},
        {"SalidaDecimal", ""}, {"SalidaHexadecimal", ""}, {"SalidaASCII", "Salida en ASCII: "}},
    .ayuda = ":/ayuda/Form09_DES.html",
    .rejilla = "Rejilla",
    .ejemplos = Pasos09_DES::ejemplos,
    .pasosTraza = registro::PasosPorFilas{[](const traza::Traza& t, std::size_t fila) {
        // The registry counts rows as std::size_t while explicar takes an int, hence the cast.
        return Pasos09_DES::explicar(t, static_cast<int>(fila));
    }},
    .calculosTraza = [](const traza::Traza& t, int fila) { return Pasos09_DES::calculos(t, fila); },
    .practica = registro::Ejercitar{.plantilla = Ejercicios09_DES::plantilla,
                                    .comprobar = Ejercicios09_DES::comprobar,
                                    .resolver = Ejercicios09_DES::resolver,
                                    .ejercicio = Ejercicios09_DES::ejercicio,
                                    .enunciado = Ejercicios09_DES::enunciado,
                                    .pista = Ejercicios09_DES::pista},
    .dibujoCalculo = FormDibujo09_DES::junto_al_calculo,
});
} // namespace
