#include "shell/Mensajes.h"

#include <QApplication>
#include <QMessageBox>

namespace mensajes {

void mostrar(const QString& texto, QWidget* padre) {
    if (!padre) padre = QApplication::activeModalWidget();
    QMessageBox caja(QMessageBox::NoIcon, QStringLiteral("Prácticas de Criptografía"), texto, QMessageBox::Ok, padre);
    caja.setObjectName(QStringLiteral("Mensaje"));
    caja.exec();
}

void informarError(const std::exception& error) { mostrar(QString::fromUtf8(error.what())); }

} // namespace mensajes
