// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FuentesIncluidas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

// Registers the TrueType files of a folder with QFontDatabase, in name order, and gathers the
// families they bring without repeats; the second function gives the folder to read, a resource
// path in the web build and one beside the executable elsewhere.
QStringList cargarFuentesIncluidas(const QString& carpeta) {
    QStringList familias;
    const QDir dir(carpeta);
    const QStringList ficheros =
        dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.TTF")}, QDir::Files, QDir::Name);
    for (const QString& fichero : ficheros) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(fichero));
        // A negative id means Qt could not load the file; skipping it lets the remaining files
        // still load.
        if (id < 0) continue;
        for (const QString& familia : QFontDatabase::applicationFontFamilies(id))
            if (!familias.contains(familia)) familias.append(familia);
    }
    return familias;
}

QString carpetaFuentesIncluidas() {
#ifdef Q_OS_WASM
    // The web build carries them among its resources (cmake/Web.cmake).
    return QStringLiteral(":/fuentes");
#endif
    // applicationDirPath needs the application object, so call this after creating it.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fuentes"));
}
