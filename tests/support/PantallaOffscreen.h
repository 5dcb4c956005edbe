// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A screen of a given size for the offscreen platform, for the tests that
// check windows on the screens students have.
#include <QDir>
#include <QFile>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// Before the application exists: when the platform is offscreen, gives it one
// screen of `tamano` device pixels at 96 dpi, described in a file in
// `carpeta` (named by a path relative to the current folder: a ':' in it
// would end the platform's options).
inline void fijarPantallaOffscreen(const QTemporaryDir& carpeta, const QSize& tamano, const QString& nombre) {
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")) || !carpeta.isValid()) return;
    QFile config(carpeta.filePath(QStringLiteral("pantalla.json")));
    if (!config.open(QIODevice::WriteOnly)) return;
    config.write(QString(R"({"screens": [{"name": "%1", "x": 0, "y": 0, "width": %2, "height": %3,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(nombre)
                     .arg(tamano.width())
                     .arg(tamano.height())
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QDir::current().relativeFilePath(config.fileName()).toLocal8Bit());
}
