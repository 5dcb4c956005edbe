// SPDX-License-Identifier: GPL-3.0-or-later
#include "AbrirVentana.h"

#include "MessageCatcher.h"
#include "ensenanza/EstadoVentana.h"

#include <QPushButton>

std::unique_ptr<QDialog> abrirConDatos(const registro::Practica& p, const QString& boton) {
    bool bastan = true;  // the texts it opens with are enough
    if (p.ejemplos && !p.ejemplos().empty()) {
        // The trial click happens in a throwaway window, so the one returned stays unclicked.
        const std::unique_ptr<QDialog> prueba(ayudas::abrir(p));
        prueba->show();
        if (auto* b = prueba->findChild<QPushButton*>(boton)) {
            // Armed before the click, since a modal box would otherwise hold click() up.
            MessageCatcher m;
            b->click();
            bastan = m.texts.isEmpty();
        }
    }
    std::unique_ptr<QDialog> w(ayudas::abrir(p));
    w->show();
    // bastan turns false only where the examples were found non-empty, so front() has an element.
    if (!bastan) estado_ventana::cargarEjemplo(w.get(), p.ejemplos().front());
    return w;
}
