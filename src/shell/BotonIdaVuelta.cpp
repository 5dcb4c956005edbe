// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/BotonIdaVuelta.h"

#include "shell/Colocacion.h"

#include <QDialog>
#include <QEvent>
#include <QVBoxLayout>

BotonIdaVuelta::BotonIdaVuelta(QDialog* ventana, QWidget* anterior, QWidget* salida, QBoxLayout* caja, QWidget* vecino)
    : QPushButton(QStringLiteral("&Usar la salida como entrada"), ventana), salida_(salida), ventana_(ventana) {
    setObjectName(QStringLiteral("UsarSalida"));
    setAutoDefault(false);
    setDefault(false);
    setToolTip(QStringLiteral("Pone la última salida donde la lee la operación contraria."));
    if (caja && vecino)
        colocacion::colocarDespues(caja, vecino, this);
    else
        colocacion::panel(ventana)->addWidget(this, 0, Qt::AlignLeft);
    QWidget::setTabOrder(anterior, this);
    // Enabled while there is an output to carry over.
    salida->installEventFilter(this);
    setEnabled(salida->isVisibleTo(ventana));
}

// Returning false lets `salida` still handle its own events; this filter just observes them.
bool BotonIdaVuelta::eventFilter(QObject*, QEvent* e) {
    if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) setEnabled(salida_->isVisibleTo(ventana_));
    return false;
}
