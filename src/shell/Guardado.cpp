// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Guardado.h"

#include "shell/Ayudas.h"
#include "shell/TablaArchivo.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"

#include <QFileDialog>

namespace guardado {

namespace {

// Saves a grid's table to a file the user picks. The chooser is a function kept in a static behind
// an accessor, so setElegirArchivo can swap it and guardarTabla uses whichever is set when it
// runs. The chosen path goes to tabla::guardar with the window's heading, and a non-empty text
// coming back is shown as the error.
ElegirArchivo& elegirArchivo() {
    static ElegirArchivo f = [](QWidget* padre) {
        // The file type follows the chosen filter when the name is typed
        // without an extension.
        const QString csv = QStringLiteral("Tabla CSV (*.csv)"), html = QStringLiteral("Página HTML (*.html *.htm)");
        QFileDialog dialogo(padre, QStringLiteral("Guardar tabla"));
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setNameFilters({csv, html});
        dialogo.setDefaultSuffix(QStringLiteral("csv"));
        // `padre` must not be null: its objectName is the file name offered.
        dialogo.selectFile(padre->objectName() + QStringLiteral(".csv"));
        // The signal carries the filter's whole text, so `html` must be the same string given to
        // setNameFilters; with it selected, "notas" comes back as "notas.html".
        QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo, html](const QString& filtro) {
            dialogo.setDefaultSuffix(filtro == html ? QStringLiteral("html") : QStringLiteral("csv"));
        });
        return dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty() ? dialogo.selectedFiles().first()
                                                                                        : QString();
    };
    return f;
}

} // namespace

void setElegirArchivo(ElegirArchivo f) { elegirArchivo() = std::move(f); }

void guardarTabla(StringGrid* rejilla) {
    QWidget* ventana = rejilla->window();
    const QString ruta = elegirArchivo()(ventana);
    if (ruta.isEmpty()) return;
    const QString error = tabla::guardar(*rejilla, ayudas::encabezadoDe(ventana), ruta);
    if (!error.isEmpty()) mensajes::mostrar(error, ventana);
}

} // namespace guardado
