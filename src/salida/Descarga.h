// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The web build's saving and printing: the program's files live in the
// browser's memory, so a saved table or a printout (a PDF file) is handed to
// the browser as a download under its file name, and removed from memory.
// Built into the web build only.
#include <QtGlobal>

#ifdef Q_OS_WASM
#include <QString>

class QObject;
class QPrinter;

namespace descarga {

// Hands the file at `ruta` to the browser and removes it.
void entregar(const QString& ruta);

// Hands the file at `ruta` to the browser once the handler that chose it
// has written it (from the event loop); nothing when it was not written.
void entregarLuego(const QString& ruta);

// Points the printer at a PDF file in memory named after its document and
// hands the file to the browser once the printout is complete (Qt writes
// the PDF trailer as the painter ends). Nothing arrives when nothing is
// printed; the watch ends with `dueno`.
void imprimirADescarga(QPrinter& impresora, QObject* dueno);

} // namespace descarga
#endif
