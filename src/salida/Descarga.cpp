// SPDX-License-Identifier: GPL-3.0-or-later
#include "salida/Descarga.h"

#ifdef Q_OS_WASM
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QTimer>

namespace descarga {

// The bytes are read whole before the file is removed, so the download no longer needs it. A path
// that cannot be opened, such as a file never written, ends here with no download.
void entregar(const QString& ruta) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly)) return;
    const QByteArray contenido = archivo.readAll();
    archivo.close();
    QFile::remove(ruta);
    QFileDialog::saveFileContent(contenido, QFileInfo(ruta).fileName());
}

void entregarLuego(const QString& ruta) {
    // `ruta` is captured by value, since this call has returned by the time the event loop runs
    // the lambda.
    QTimer::singleShot(0, [ruta] { entregar(ruta); });
}

void imprimirADescarga(QPrinter& impresora, QObject* dueno) {
    static int numero = 0;
    // A folder per printout, so that two printouts of one name do not meet.
    const QString carpeta = QDir::temp().filePath(QStringLiteral("impresion-%1").arg(++numero));
    QDir().mkpath(carpeta);
    QString nombre = impresora.docName().isEmpty() ? QStringLiteral("impresion") : impresora.docName();
    // A slash would be taken for a folder in the path: "A/B" gives "A-B.pdf".
    nombre.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString ruta = QDir(carpeta).filePath(nombre + QStringLiteral(".pdf"));
    impresora.setOutputFormat(QPrinter::PdfFormat);
    // The paper of Spain's printers (the desktop's print dialog takes it from the locale).
    impresora.setPageSize(QPageSize(QPageSize::A4));
    impresora.setOutputFileName(ruta);
    auto* reloj = new QTimer(dueno);
    reloj->setInterval(100);
    QObject::connect(reloj, &QTimer::timeout, reloj, [reloj, ruta] {
        QFile archivo(ruta);
        // Not there yet or still too short: the next tick, 100 ms later, looks again. Six bytes
        // are enough for "%%EOF" and one line end.
        if (!archivo.open(QIODevice::ReadOnly) || archivo.size() < 6) return;
        archivo.seek(archivo.size() - 6);
        if (!archivo.readAll().contains("%%EOF")) return;
        archivo.close();
        reloj->deleteLater();
        reloj->stop();
        // This must come before rmdir, which removes only an empty folder.
        entregar(ruta);
        QDir().rmdir(QFileInfo(ruta).path());
    });
    reloj->start();
}

} // namespace descarga
#endif
