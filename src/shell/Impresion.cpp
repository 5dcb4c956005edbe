// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Impresion.h"

#include "shell/Ayudas.h"
#include "shell/TablaImpresion.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"

#include <QPrintDialog>
#include <QPrinter>

namespace impresion {

namespace {

// Prints a grid's table on a printer the user sets up. The setup step is a replaceable function
// kept in a static, shared by elegirImpresora and imprimirTabla; when it answers false, nothing is
// printed. Otherwise the table and the window's heading go to tabla::imprimir, and a false result
// there brings up a message.
PrepararImpresora& prepararImpresora() {
    static PrepararImpresora f = [](QPrinter& impresora, QWidget* padre) {
        // The dialog writes the user's choices into `impresora` itself, the same object the caller
        // then prints with.
        QPrintDialog dialogo(&impresora, padre);
        dialogo.setWindowTitle(QStringLiteral("Imprimir tabla"));
        return dialogo.exec() == QDialog::Accepted;
    };
    return f;
}

} // namespace

void setPrepararImpresora(PrepararImpresora f) { prepararImpresora() = std::move(f); }

bool elegirImpresora(QPrinter& impresora, QWidget* padre) { return prepararImpresora()(impresora, padre); }

void imprimirTabla(StringGrid* rejilla) {
    QWidget* ventana = rejilla->window();
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(ventana->windowTitle());
    if (!prepararImpresora()(impresora, ventana)) return;
    if (!tabla::imprimir(*rejilla, ayudas::encabezadoDe(ventana), impresora))
        mensajes::mostrar(mensajes::error(QStringLiteral("No se ha podido imprimir la tabla.")), ventana);
}

} // namespace impresion
