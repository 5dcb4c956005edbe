#include "shell/Aplicacion.h"

#include "shell/Mensajes.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool cargarTraduccionesQt() {
    // The program speaks Spanish on every desktop, so Qt's dialogs do too.
    auto* traductor = new QTranslator(QCoreApplication::instance());
    const bool cargadas = traductor->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"),
                                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (cargadas) QCoreApplication::installTranslator(traductor);
    else delete traductor;
    return cargadas;
}

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Prácticas de Criptografía"));
    cargarTraduccionesQt();
}

bool Aplicacion::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& error) {
        mensajes::informarError(error);
        return false;
    }
}
