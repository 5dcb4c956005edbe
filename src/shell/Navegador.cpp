// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Navegador.h"

#ifdef Q_OS_WASM
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

#include <emscripten.h>

namespace navegador {
namespace {

// Watches a window until it is hidden, then deletes it and runs the rest.
class AlOcultar : public QObject {
public:
    // As a child of the window the filter dies with it, and parent() tells eventFilter which
    // window it watches.
    AlOcultar(QDialog* ventana, std::function<void()> alCerrar) : QObject(ventana), alCerrar_(std::move(alCerrar)) {
        ventana->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Hide && objeto == parent()) {
            // Removed first, so that another Hide before the deletion cannot run `alCerrar_`
            // twice.
            objeto->removeEventFilter(this);
            // Deferred because the window is still handling this event, and because deleting it
            // now would destroy this filter, and `alCerrar_` with it, before the call below.
            objeto->deleteLater();
            if (alCerrar_) alCerrar_();
        }
        return false;
    }

private:
    std::function<void()> alCerrar_;
};

} // namespace

void mostrarModal(QDialog* ventana, std::function<void()> alCerrar) {
    new AlOcultar(ventana, std::move(alCerrar));
    // Has to come before show(): Qt ignores a change of modality on a visible window.
    ventana->setWindowModality(Qt::ApplicationModal);
    ventana->show();
}

void terminar() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    EM_ASM({
        if (typeof practicasTerminado === 'function') practicasTerminado();
    });
}

} // namespace navegador
#endif
