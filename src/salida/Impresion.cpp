// SPDX-License-Identifier: GPL-3.0-or-later
#include "salida/Impresion.h"

#include "salida/Descarga.h"
#include "salida/Encabezado.h"
#include "salida/TablaImpresion.h"
#include "salida/TrabajoGrande.h"
#include "widgets/BuclesAnidados.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"

#include <QLocale>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace impresion {

namespace {

// The print dialog, titled for the printout.
using Dialogo = std::function<bool(QPrinter& impresora, QWidget* padre, const QString& titulo)>;

Dialogo& dialogoDeImpresion() {
    static Dialogo f = [](QPrinter& impresora, QWidget* padre, const QString& titulo) {
#ifdef Q_OS_WASM
        // The browser has no printer: the printout arrives as a PDF download.
        Q_UNUSED(titulo);
        descarga::imprimirADescarga(impresora, padre);
        return true;
#else
        bucles_anidados::Vigilado<QPrintDialog> dialogo(&impresora, padre);
        dialogo->setWindowTitle(titulo);
        return dialogo->exec() == QDialog::Accepted;
#endif
    };
    return f;
}

} // namespace

void setPrepararImpresora(PrepararImpresora f) {
    dialogoDeImpresion() = [f = std::move(f)](QPrinter& impresora, QWidget* padre, const QString&) { return f(impresora, padre); };
}

bool elegirImpresora(QPrinter& impresora, QWidget* padre, const QString& titulo) { return dialogoDeImpresion()(impresora, padre, titulo); }

void imprimirTabla(StringGrid* rejilla, const registro::Practica* practica) {
    // The window may go while one of the job's dialogs is open; the job then
    // stops there.
    const QPointer<StringGrid> vigilada(rejilla);
    QWidget* ventana = rejilla->window();
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(encabezado::nombrePropuesto(ventana, practica));
    if (!elegirImpresora(impresora, ventana, QStringLiteral("Imprimir tabla")) || !vigilada) return;
    const tabla::Encabezado encabezado = encabezado::de(ventana, practica);
    const int filas = tabla::filasConDatos(*rejilla);
    tabla::AlcanceImpresion alcance;
    const int umbral = trabajoGrande::umbrales().paginas;
    const tabla::Estimacion estimacion = tabla::estimar(*rejilla, encabezado, impresora, filas, umbral);
    const int paginas = estimacion.paginas;
    // The first rows offered are those that fill the threshold's pages:
    // the rows of a table need not all be as tall.
    const auto elegidas = trabajoGrande::filasATratar(ventana, filas, paginas, umbral,
                                                      QStringLiteral("unas %1 páginas").arg(QLocale(QLocale::Spanish).toString(paginas)),
                                                      QStringLiteral("imprimir"), estimacion.filasEnUmbral);
    if (!elegidas || !vigilada) return;
    alcance.filas = *elegidas;
    bool hecho = false;
    {
        trabajoGrande::Progreso progreso(ventana, QStringLiteral("Imprimiendo la tabla…"), 1);
        alcance.avance = [&progreso](qint64 hechos, qint64 total) {
            progreso.fijarTotal(total);
            return progreso.avanzar(hechos);
        };
        hecho = tabla::imprimir(*rejilla, encabezado, impresora, alcance);
    }
    if (!hecho && vigilada) mensajes::mostrar(mensajes::error(QStringLiteral("No se ha podido imprimir la tabla.")), ventana);
}

} // namespace impresion
