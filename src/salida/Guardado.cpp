// SPDX-License-Identifier: GPL-3.0-or-later
#include "salida/Guardado.h"

#include "salida/Descarga.h"
#include "salida/Encabezado.h"
#include "salida/TablaArchivo.h"
#include "salida/TrabajoGrande.h"
#include "widgets/BuclesAnidados.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"

#include <QFileDialog>
#include <QLocale>
#include <QPointer>

#include <cmath>

namespace guardado {

namespace {

ElegirArchivo& elegirArchivo() {
    static ElegirArchivo f;
    return f;
}

// The file dialog, offering `propuesto`.
QString dialogoGuardar(QWidget* padre, const QString& propuesto) {
    // The file type follows the chosen filter when the name is typed
    // without an extension.
    const QString csv = QStringLiteral("Tabla CSV (*.csv)"), html = QStringLiteral("Página HTML (*.html *.htm)");
    bucles_anidados::Vigilado<QFileDialog> dialogo(padre, QStringLiteral("Guardar tabla"));
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setNameFilters({csv, html});
    dialogo->setDefaultSuffix(QStringLiteral("csv"));
    dialogo->selectFile(propuesto + QStringLiteral(".csv"));
    QFileDialog* d = dialogo.get();
    QObject::connect(d, &QFileDialog::filterSelected, d, [d, html](const QString& filtro) {
        d->setDefaultSuffix(filtro == html ? QStringLiteral("html") : QStringLiteral("csv"));
    });
    // Accepted only while it is still there.
    return dialogo->exec() == QDialog::Accepted && !dialogo->selectedFiles().isEmpty() ? dialogo->selectedFiles().first()
                                                                                      : QString();
}

} // namespace

void setElegirArchivo(ElegirArchivo f) { elegirArchivo() = std::move(f); }

QString elegirRuta(QWidget* padre, const QString& titulo, const QString& filtro, const QString& sufijo, const QString& propuesto) {
    if (elegirArchivo()) return elegirArchivo()(padre);
    bucles_anidados::Vigilado<QFileDialog> dialogo(padre, titulo);
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setNameFilters({filtro});
    dialogo->setDefaultSuffix(sufijo);
    dialogo->selectFile(propuesto + QLatin1Char('.') + sufijo);
    const QString ruta = dialogo->exec() == QDialog::Accepted && !dialogo->selectedFiles().isEmpty() ? dialogo->selectedFiles().first()
                                                                                                    : QString();
#ifdef Q_OS_WASM
    // Written in the browser's memory by the caller: it then goes to the student as a download.
    if (!ruta.isEmpty()) descarga::entregarLuego(ruta);
#endif
    return ruta;
}

void guardarTabla(StringGrid* rejilla, const registro::Practica* practica) {
    // The window may go while one of the job's dialogs is open; the job then
    // stops there.
    const QPointer<StringGrid> vigilada(rejilla);
    QWidget* ventana = rejilla->window();
    const QString ruta = elegirArchivo() ? elegirArchivo()(ventana) : dialogoGuardar(ventana, encabezado::nombrePropuesto(ventana, practica));
    if (ruta.isEmpty() || !vigilada) return;
    const tabla::Encabezado encabezado = encabezado::de(ventana, practica);
    // What the file holds comes from the window's trace, taken once: the
    // questions below leave the window running.
    const tabla::Contenido contenido = tabla::contenidoDe(*rejilla, encabezado);
    const int filas = contenido.filas;
    tabla::Alcance alcance;
    const double bytes = tabla::bytesEstimados(contenido, tabla::formatoPara(ruta), filas);
    const double umbral = static_cast<double>(trabajoGrande::umbrales().bytes);
    const auto elegidas = trabajoGrande::filasATratar(
        ventana, filas, bytes, umbral,
        QStringLiteral("unos %1 MB").arg(QLocale(QLocale::Spanish).toString(std::ceil(bytes / 1e6), 'f', 0)),
        QStringLiteral("guardar"));
    if (!elegidas || !vigilada) return;
    alcance.filas = *elegidas;
    QString error;
    {
        trabajoGrande::Progreso progreso(ventana, QStringLiteral("Guardando la tabla…"), alcance.filas < 0 ? filas : alcance.filas);
        alcance.avance = [&progreso](int hechas) { return progreso.avanzar(hechas); };
        error = tabla::guardar(contenido, encabezado, ruta, alcance);
    }
    if (!error.isEmpty() && vigilada) mensajes::mostrar(error, ventana);
#ifdef Q_OS_WASM
    // The file was written in the browser's memory: it goes to the student as a download.
    if (error.isEmpty()) descarga::entregar(ruta);
#endif
}

} // namespace guardado
