#include "shell/Aplicacion.h"

#include "Identidad.h"
#include "shell/Mensajes.h"

#include <QIcon>

namespace {

// The padlock at each size it is drawn in (the shell's resources).
QIcon iconoAplicacion() {
    QIcon icono;
    for (const int lado : {16, 32, 48, 64, 128, 256})
        icono.addFile(QStringLiteral(":/icono/%1.png").arg(lado), QSize(lado, lado));
    return icono;
}

} // namespace

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) {
    // Not the display name: on X11 Qt would append it to every window's caption.
    setApplicationName(QString::fromUtf8(identidad::nombre));
    setApplicationVersion(QString::fromLatin1(identidad::version));
    // Ties the windows to the installed desktop entry (and its icon).
    setDesktopFileName(QString::fromLatin1(identidad::idAplicacion));
    setWindowIcon(iconoAplicacion());
}

bool Aplicacion::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& error) {
        mensajes::informarError(error);
        return false;
    }
}
