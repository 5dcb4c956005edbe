// SPDX-License-Identifier: GPL-3.0-or-later
#include "ensenanza/EstadoVentana.h"

#include "widgets/CampoLargo.h"
#include "widgets/Texto.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVariant>

#include <algorithm>
#include <map>

namespace estado_ventana {

namespace {

// Position of each control in the window's focus chain, for the tab order.
std::map<const QWidget*, int> posiciones(const QWidget* ventana) {
    std::map<const QWidget*, int> pos;
    int i = 0;
    // The focus chain is a ring that leads back to the window, which ends the walk; the limit of
    // 100000 bounds it if the window is never met again.
    for (QWidget* w = ventana->nextInFocusChain(); w && w != ventana && i < 100000; w = w->nextInFocusChain()) pos.emplace(w, i++);
    return pos;
}

// The controls named in `nombres`, in tab order (controls outside the focus
// chain after the others, in the order given).
std::vector<QWidget*> enOrdenDeTabulacion(const QWidget* ventana, const QStringList& nombres) {
    std::vector<QWidget*> controles;
    for (const QString& n : nombres)
        if (auto* w = ventana->findChild<QWidget*>(n)) controles.push_back(w);
    const auto pos = posiciones(ventana);
    auto posicion = [&](const QWidget* w) {
        const auto it = pos.find(w);
        // Positions count from 0, so with 12 controls in the chain one outside it gets 12 and
        // sorts after them all; the stable sort keeps several such controls in their given order.
        return it == pos.end() ? static_cast<int>(pos.size()) : it->second;
    };
    std::stable_sort(controles.begin(), controles.end(), [&](QWidget* a, QWidget* b) { return posicion(a) < posicion(b); });
    return controles;
}

void ponerTexto(QWidget* w, const std::string& texto) {
    const QString t = texto::aQt(texto);
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) {
        // A click toggles the box and runs its handlers, so it is sent only when the state
        // differs; a text other than "1" means unchecked.
        if (b->isChecked() != (texto == "1")) b->click();
    } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
        l->setText(t);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setPlainText(t);
    } else {
        w->setProperty("text", t);
    }
}

} // namespace

std::string textoDe(const QWidget* w) {
    // A button that cannot be checked falls through to the "text" property at the end.
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable()) return b->isChecked() ? "1" : "0";
    if (auto* l = qobject_cast<const QLineEdit*>(w)) return texto::aAnsi(l->text());
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return texto::aAnsi(m);
    if (auto* c = qobject_cast<const CampoLargo*>(w)) return texto::aAnsi(c->text());
    return texto::aAnsi(w->property("text").toString());
}

bool deLosDatosActuales(const QWidget* ventana, const traza::Traza& t) {
    // An input without a control of that name in the window is skipped, so it cannot make the
    // trace count as outdated.
    for (const auto& [nombre, texto] : t.entradas)
        if (auto* w = ventana->findChild<QWidget*>(QString::fromStdString(nombre)); w && textoDe(w) != texto) return false;
    return true;
}

pasos::Campos camposDe(const QWidget* ventana, const QStringList& campos) {
    pasos::Campos textos;
    for (const QWidget* w : enOrdenDeTabulacion(ventana, campos)) textos.emplace_back(w->objectName().toStdString(), textoDe(w));
    return textos;
}

void cargarEjemplo(QWidget* ventana, const pasos::Ejemplo& ejemplo) {
    QStringList nombres;
    for (const auto& [nombre, texto] : ejemplo.campos) nombres << QString::fromStdString(nombre);
    QWidget* ultimo = nullptr;
    for (QWidget* w : enOrdenDeTabulacion(ventana, nombres)) {
        // Tested inside the loop because the handlers of an earlier field may enable or disable
        // this one.
        if (!w->isEnabled()) continue;
        // The focus moves before the text is set: the previous field is left with its own text
        // already in place.
        w->setFocus(Qt::TabFocusReason);
        ponerTexto(w, pasos::campo(ejemplo.campos, w->objectName().toStdString()));
        ultimo = w;
    }
    if (!ultimo) return;
    // Leaving the last field as Tab would.
    for (QWidget* w = ultimo->nextInFocusChain(); w && w != ultimo; w = w->nextInFocusChain()) {
        // The chain also holds controls that Tab would skip, and it may hold those of other
        // windows; if none qualifies, the focus stays on the last field.
        if (w->isVisibleTo(ventana) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->window() == ventana) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace estado_ventana
