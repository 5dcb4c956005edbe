// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Aplicacion.h"

#include "Identidad.h"
#include "shell/FuentesIncluidas.h"
#include "widgets/Mensajes.h"

#include <QIcon>
#include <QTranslator>

namespace {

// The padlock at each size it is drawn in (the shell's resources).
QIcon iconoAplicacion() {
    QIcon icono;
    for (const int lado : {16, 32, 48, 64, 128, 256})
        icono.addFile(QStringLiteral(":/icono/%1.png").arg(lado), QSize(lado, lado));
    return icono;
}

} // namespace

bool cargarTraduccionesQt() {
    // The program speaks Spanish on every desktop, so Qt's dialogs do too:
    // their translation is built into the program's resources.
    auto* traductor = new QTranslator(QCoreApplication::instance());
    const bool cargadas = traductor->load(QStringLiteral("qtbase_es"), QStringLiteral(":/traducciones"));
    if (cargadas) QCoreApplication::installTranslator(traductor);
    else delete traductor;
    return cargadas;
}

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) {
    // Not the display name: on X11 Qt would append it to every window's caption.
    setApplicationName(QString::fromUtf8(identidad::nombre));
    setApplicationVersion(QString::fromLatin1(identidad::version));
    // Qt's about data has no field for the release date: it travels as a
    // property of the application object.
    setProperty("fechaVersion", QString::fromLatin1(identidad::fechaVersion));
    // Ties the windows to the installed desktop entry (and its icon).
    setDesktopFileName(QString::fromLatin1(identidad::idAplicacion));
    setWindowIcon(iconoAplicacion());
    // Before any window: the forms name these faces.
    cargarFuentesIncluidas(carpetaFuentesIncluidas());
    cargarTraduccionesQt();
    // The program ends when its main window is closed, and only then (the
    // main menu quits as it closes). Qt's own rule, quitting when the last
    // window closes, would end it when an exercise window is closed while
    // the main menu is hidden and a message box or menu of the exercise runs
    // a loop of its own: that loop would take the quit before the main menu
    // came back.
    setQuitOnLastWindowClosed(false);
}

bool Aplicacion::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& error) {
        mensajes::informarError(error);
        return false;
    }
}
