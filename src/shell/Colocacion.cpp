// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Colocacion.h"

#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace colocacion {

namespace {

// Measures the sample in a label like the one it serves, again whenever that
// one's font or style changes.
class ReservaSitio : public QObject {
public:
    ReservaSitio(QLabel* etiqueta, const QString& muestra) : QObject(etiqueta), etiqueta_(etiqueta), muestra_(muestra) {
        etiqueta->installEventFilter(this);
        medir();
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange) medir();
        return false;
    }

private:
    void medir() {
        QLabel sonda;
        sonda.setFont(etiqueta_->font());
        sonda.setFrameStyle(etiqueta_->frameStyle());
        sonda.setMargin(etiqueta_->margin());
        sonda.setIndent(etiqueta_->indent());
        sonda.setContentsMargins(etiqueta_->contentsMargins());
        sonda.setTextFormat(etiqueta_->textFormat());
        sonda.setText(muestra_);
        etiqueta_->setMinimumSize(sonda.sizeHint());
    }

    QLabel* etiqueta_;
    QString muestra_;
};

} // namespace

void reservarSitio(QLabel* etiqueta, const QString& muestra) { new ReservaSitio(etiqueta, muestra); }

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

void colocarDespues(QBoxLayout* caja, QWidget* ancla, QWidget* nuevo) { caja->insertWidget(caja->indexOf(ancla) + 1, nuevo); }

void colocarDespues(QDialog* ventana, QWidget* ancla, QWidget* nuevo) {
    for (QBoxLayout* caja : ventana->findChildren<QBoxLayout*>()) {
        if (caja->indexOf(ancla) >= 0) {
            colocarDespues(caja, ancla, nuevo);
            return;
        }
    }
    panel(ventana)->addWidget(nuevo);
}

Lugar despuesDe(QBoxLayout* columna, QWidget* ancla, QLayout* rejilla) { return {columna, columna->indexOf(ancla) + 1, rejilla}; }

Lugar despuesDe(QBoxLayout* columna, QLayout* ancla, QLayout* rejilla) {
    return {columna, columna->indexOf(static_cast<QLayoutItem*>(ancla)) + 1, rejilla};
}

void colocar(QDialog* ventana, const Lugar& lugar, QWidget* nuevo) {
    if (lugar.columna)
        lugar.columna->insertWidget(lugar.indice, nuevo);
    else
        panel(ventana)->addWidget(nuevo);
}

} // namespace colocacion
