// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's reference for the browser test (tests/web/navegador.js):
// prints, as JSON, what every exercise window shows on opening and after its
// first worked example is typed in and its button pressed (volcado::ventana),
// from the desktop build on Qt's offscreen platform. The browser test does
// the same in the page, with clicks and keys, and compares.
#include "MessageCatcher.h"
#include "ayudas/Ayudas.h"
#include "ensenanza/EstadoVentana.h"
#include "shell/Aplicacion.h"
#include "shell/Registro.h"
#include "web/Volcado.h"

#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Aplicacion aplicacion(argc, argv);
    QJsonArray ventanas;
    for (const registro::Practica* p : registro::todas()) {
        const std::unique_ptr<QDialog> w(ayudas::abrir(*p));
        w->show();
        QApplication::processEvents();
        QJsonObject v{{QStringLiteral("apertura"), volcado::ventana(w.get(), *p)}};
        const auto ejemplos = p->ejemplos ? p->ejemplos() : std::vector<pasos::Ejemplo>{};
        if (!ejemplos.empty()) {
            MessageCatcher mensajes;
            estado_ventana::cargarEjemplo(w.get(), ejemplos.front());
            const QString boton = ejemplos.front().boton.empty() ? p->principal : QString::fromStdString(ejemplos.front().boton);
            if (auto* b = w->findChild<QPushButton*>(boton)) b->click();
            QApplication::processEvents();
            v[QStringLiteral("ejemplo")] = volcado::ventana(w.get(), *p);
            v[QStringLiteral("mensajes")] = QJsonArray::fromStringList(mensajes.texts);
        }
        v[QStringLiteral("ventana")] = p->ventana;
        ventanas.append(v);
    }
    std::fputs(QJsonDocument(ventanas).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}
