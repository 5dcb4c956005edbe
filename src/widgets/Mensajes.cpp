// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Mensajes.h"

#include "platform/Errores.h"
#include "widgets/BuclesAnidados.h"

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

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
        for (auto it = cursores_.rbegin(); it != cursores_.rend(); ++it) QApplication::setOverrideCursor(*it);
    }
    SinCursorOcupado(const SinCursorOcupado&) = delete;
    SinCursorOcupado& operator=(const SinCursorOcupado&) = delete;

private:
    std::vector<QCursor> cursores_;
};

} // namespace

QString error(const QString& texto) { return QString::fromStdString(errores::mensaje(texto.toStdString())); }

void mostrar(const QString& texto, QWidget* padre) {
    if (!padre) padre = QApplication::activeModalWidget();
    bucles_anidados::Vigilado<QMessageBox> caja(QMessageBox::NoIcon, QStringLiteral("Prácticas de Criptografía"), texto,
                                                QMessageBox::Ok, padre);
    caja->setObjectName(QStringLiteral("Mensaje"));
    // The box is as wide as its text needs, which can be narrower than its
    // title: a spacer as wide as the title and the title bar's buttons keeps
    // the title whole.
    if (auto* rejilla = qobject_cast<QGridLayout*>(caja->layout())) {
        const int titulo = caja->fontMetrics().horizontalAdvance(caja->windowTitle()) +
                           4 * caja->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        rejilla->addItem(new QSpacerItem(titulo, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), rejilla->rowCount(),
                         0, 1, rejilla->columnCount());
    }
    SinCursorOcupado sinCursor;
    caja->exec();
}

void informarError(const std::exception& error) { mostrar(QString::fromUtf8(error.what())); }

} // namespace mensajes
