#include "shell/Aplicacion.h"

#include "shell/Mensajes.h"

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Prácticas de Criptografía"));
}

bool Aplicacion::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& error) {
        mensajes::informarError(error);
        return false;
    }
}
