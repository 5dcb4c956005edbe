// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Colocacion.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGridLayout>

#include <algorithm>

namespace colocacion {

QVBoxLayout* panel(QDialog* ventana) {
    if (auto* existente = ventana->findChild<QWidget*>(QStringLiteral("PanelAyudas")))
        return static_cast<QVBoxLayout*>(existente->layout());
    auto* caja = new QWidget(ventana);
    caja->setObjectName(QStringLiteral("PanelAyudas"));
    auto* capa = new QVBoxLayout(caja);
    capa->setContentsMargins(0, 0, 0, 0);
    QLayout* principal = ventana->layout() ? ventana->layout() : new QVBoxLayout(ventana);
    if (auto* rejilla = qobject_cast<QGridLayout*>(principal))
        rejilla->addWidget(caja, rejilla->rowCount(), 0, 1, std::max(1, rejilla->columnCount()));
    else
        principal->addWidget(caja);
    return capa;
}

void colocarDespues(QDialog* ventana, QWidget* ancla, QWidget* nuevo) {
    for (QBoxLayout* caja : ventana->findChildren<QBoxLayout*>()) {
        const int i = caja->indexOf(ancla);
        if (i >= 0) {
            caja->insertWidget(i + 1, nuevo);
            return;
        }
    }
    panel(ventana)->addWidget(nuevo);
}

} // namespace colocacion
