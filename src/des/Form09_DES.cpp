#include "des/Form09_DES.h"

#include "des/DES_Hex.h"
#include "des/P09_DES.h"
#include "shell/AyudasPractica.h"
#include "shell/CamposLimitados.h"
#include "shell/Catalogo.h"
#include "shell/Texto.h"
#include "ui_Form09_DES.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TForm09_DES::TForm09_DES(QWidget* parent) : VentanaPractica(parent), ui(std::make_unique<Ui::TForm09_DES>()) {
    montar(*ui);
    alCambiar(ui->Txt_cifr_descifr, [this] { ActualizarRejilla(); });
    alCambiar(ui->Clave, [this] { ActualizarRejilla(); });
    alPulsar(ui->Cifrar, [this] { CifrarClick(); });
    alPulsar(ui->Descifrar, [this] { DescifrarClick(); });
    alCerrar(ui->Menu_principal);
    anadirAyudas();
}

TForm09_DES::~TForm09_DES() = default;

void TForm09_DES::anadirAyudas() {
    auto linea = [&](const char* nombre, QWidget* despuesDe, const QFont& fuente) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(nombre));
        l->setFont(fuente);
        l->hide();
        ayudas::colocarDespues(this, despuesDe, l);
        return l;
    };
    // The text and key lines below the text's bit lines, in their monospaced
    // font; the output line below the decimal output, in its bold font.
    TextoHexadecimal_ = linea("TextoHexadecimal", ui->Label4, ui->Label4->font());
    ClaveHexadecimal_ = linea("ClaveHexadecimal", TextoHexadecimal_, ui->Label4->font());
    SalidaHexadecimal_ = linea("SalidaHexadecimal", ui->SalidaDecimal, ui->SalidaBinario->font());
    QPushButton* usar = ayudas::botonIdaVuelta(this, ui->Descifrar, ui->SalidaASCII);
    // The 8 output characters, unchanged, become the text; its change handler
    // resets the window as typing would.
    alPulsar(usar, [this] {
        campos_limitados::comprobarCabe(ui->Txt_cifr_descifr, ui->SalidaASCII->text());
        ui->Txt_cifr_descifr->setText(ui->SalidaASCII->text());
    });
}

QList<QLabel*> TForm09_DES::lineasHex() const { return {TextoHexadecimal_, ClaveHexadecimal_, SalidaHexadecimal_}; }

void TForm09_DES::iniciar_rejilla() {
    StringGrid* rejilla = ui->Rejilla;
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
    for (QLabel* l : lineasHex())
        if (l) l->setVisible(false);
}

void TForm09_DES::mostrar_bloque(DES_Motor::Sentido sentido) {
    iniciar_rejilla();
    const std::string texto = textoDe(ui->Txt_cifr_descifr);
    const std::string clave = textoDe(ui->Clave);
    const auto traza = DES_Motor::des_bloque(texto, clave, sentido);
    const auto p = P09_DES::presentar(traza);

    ui->Label3->setVisible(true);
    ui->Label4->setVisible(true);
    ui->Label6->setVisible(true);
    ui->Label3->setTexto(p.texto_binario);  // a long text: only what fits is laid out
    ui->Label4->setText(texto::aQt(p.texto_permutado));
    for (const auto& fila : p.filas)
        ui->Rejilla->writeGrowingRow({texto::aQt(fila[0]), texto::aQt(fila[1]), texto::aQt(fila[2]), texto::aQt(fila[3])});
    ui->Rejilla->finishGrowing();
    ui->SalidaDecimal->setText(texto::aQt(p.salida_decimal));
    ui->SalidaDecimal->setVisible(true);
    ui->Tit->setVisible(true);
    ui->SalidaASCII->setText(texto::aQt(p.salida_ascii));
    ui->SalidaASCII->setVisible(true);
    ui->SalidaBinario->setText(texto::aQt(p.salida_binario));
    ui->SalidaBinario->setVisible(true);
    const DES_Hex::Lineas hex = DES_Hex::lineas(texto, clave, traza);
    TextoHexadecimal_->setText(texto::aQt(hex.texto));
    ClaveHexadecimal_->setText(texto::aQt(hex.clave));
    SalidaHexadecimal_->setText(texto::aQt(hex.salida));
    for (QLabel* l : lineasHex()) l->setVisible(true);
}

REGISTRAR_PRACTICA("DES", TForm09_DES)
