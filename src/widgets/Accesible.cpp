// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Accesible.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>

namespace accesible {

namespace {

// Tells a new text of the live line: its description changes, and the alert
// has it read out at once, wherever the focus is.
void anunciar(QLabel* linea) {
    if (linea->accessibleDescription() == linea->text()) return;
    linea->setAccessibleDescription(linea->text());
    QAccessibleEvent cambio(linea, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&cambio);
    if (linea->text().isEmpty()) return;
    QAccessibleEvent alerta(linea, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerta);
}

// A label has no signal for a new text, but paints every new text it is
// given while it is shown: the text is checked as it is painted.
class Vigia : public QObject {
public:
    explicit Vigia(QLabel* linea) : QObject(linea), linea_(linea) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) anunciar(linea_);
        return false;
    }

private:
    QLabel* linea_;
};

} // namespace

void regionViva(QLabel* linea, const QString& nombre) {
    linea->setAccessibleName(nombre);
    linea->setAccessibleDescription(linea->text());
    if (!linea->findChild<Vigia*>(QString(), Qt::FindDirectChildrenOnly)) linea->installEventFilter(new Vigia(linea));
}

} // namespace accesible
