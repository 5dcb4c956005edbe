/*
 * Shows a message in a modal box over the given window, or over the active modal one when none is
 * given, and presents a caught exception the same way; override cursors are lifted while the box
 * is open and put back when it closes.
 */
#include "shell/Mensajes.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>

#include <vector>

namespace mensajes {
namespace {

// Lifts the busy cursor of a running handler while the student reads a
// message, and puts it back afterwards.
class SinCursorOcupado {
public:
    SinCursorOcupado() {
        while (const QCursor* c = QApplication::overrideCursor()) {
            cursores_.push_back(*c);
            QApplication::restoreOverrideCursor();
        }
    }
    ~SinCursorOcupado() {
        // The vector holds the topmost cursor first, so walking it backwards pushes the bottom one
        // first and rebuilds Qt's stack in its old order.
        for (auto it = cursores_.rbegin(); it != cursores_.rend(); ++it) QApplication::setOverrideCursor(*it);
    }
    SinCursorOcupado(const SinCursorOcupado&) = delete;
    SinCursorOcupado& operator=(const SinCursorOcupado&) = delete;

private:
    std::vector<QCursor> cursores_;
};

} // namespace

void mostrar(const QString& texto, QWidget* padre) {
    if (!padre) padre = QApplication::activeModalWidget();
    QMessageBox caja(QMessageBox::NoIcon, QStringLiteral("Prácticas de Criptografía"), texto, QMessageBox::Ok, padre);
    caja.setObjectName(QStringLiteral("Mensaje"));
    SinCursorOcupado sinCursor;
    caja.exec();
}

void informarError(const std::exception& error) { mostrar(QString::fromUtf8(error.what())); }

} // namespace mensajes
