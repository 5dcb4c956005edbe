// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Colocacion.h"

#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace colocacion {

namespace {

// Measures the sample in a label like the one it serves, again whenever that
// one's font or style changes.
class ReservaSitio : public QObject {
public:
    // Being a child of the label, the object is destroyed with it, so nobody has to keep the
    // pointer that reservarSitio creates.
    ReservaSitio(QLabel* etiqueta, const QString& muestra) : QObject(etiqueta), etiqueta_(etiqueta), muestra_(muestra) {
        etiqueta->installEventFilter(this);
        medir();
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        // The event is only watched: returning false lets the label go on to handle it.
        if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange) medir();
        return false;
    }

private:
    void medir() {
        // The probe copies what shapes a label's size hint, so the sample is measured with the
        // same frame and margins as the real text.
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
    // Later calls find the panel by its object name and share its layout. The cast relies on the
    // panel being created below with a QVBoxLayout.
    if (auto* existente = ventana->findChild<QWidget*>(QStringLiteral("PanelAyudas")))
        return static_cast<QVBoxLayout*>(existente->layout());
    auto* caja = new QWidget(ventana);
    caja->setObjectName(QStringLiteral("PanelAyudas"));
    auto* capa = new QVBoxLayout(caja);
    capa->setContentsMargins(0, 0, 0, 0);
    QLayout* principal = ventana->layout() ? ventana->layout() : new QVBoxLayout(ventana);
    // A grid gets the panel as a new last row across its full width: with 3 rows and 4 columns it
    // goes to row 3, columns 0 to 3.
    if (auto* rejilla = qobject_cast<QGridLayout*>(principal))
        rejilla->addWidget(caja, rejilla->rowCount(), 0, 1, std::max(1, rejilla->columnCount()));
    else
        principal->addWidget(caja);
    return capa;
}

void colocarDespues(QBoxLayout* caja, QWidget* ancla, QWidget* nuevo) { caja->insertWidget(caja->indexOf(ancla) + 1, nuevo); }

QRect sitioSinTapar(const QRect& pantalla, const QRect& ventana, const QRect& evitar, const QSize& deseado, const QSize& minimo) {
    const auto medida = [](int sitio, int quiere, int menos) { return std::max(menos, std::min(quiere, sitio)); };
    const int alto = std::min(pantalla.height(), std::max(minimo.height(), deseado.height()));
    const auto dentro = [&](QRect r) {
        r.setWidth(std::min(r.width(), pantalla.width()));
        r.setHeight(std::min(r.height(), pantalla.height()));
        r.moveLeft(std::clamp(r.left(), pantalla.left(), pantalla.right() + 1 - r.width()));
        r.moveTop(std::clamp(r.top(), pantalla.top(), pantalla.bottom() + 1 - r.height()));
        return r;
    };
    // Beside the window.
    const int derecha = pantalla.right() - ventana.right();
    const int izquierda = ventana.left() - pantalla.left();
    if (std::max(derecha, izquierda) >= minimo.width()) {
        const bool aLaDerecha = derecha >= izquierda;
        const int ancho = medida(std::max(derecha, izquierda), deseado.width(), minimo.width());
        return dentro({aLaDerecha ? ventana.right() + 1 : ventana.left() - ancho, ventana.top(), ancho, alto});
    }
    // Over it, in the widest room beyond the line: the part of the screen to
    // its right, left, below or above, the one that gives the most of the
    // size wanted.
    const QRect linea = evitar.isEmpty() ? ventana : evitar;
    struct Opcion {
        QRect sitio;
        QRect ventana;
    };
    // There the window is as large as it wants within that room, smaller
    // than its least size if that is all the room there is: the line stays
    // in view.
    const int aDerecha = pantalla.right() - linea.right(), aIzquierda = linea.left() - pantalla.left();
    const int debajo = pantalla.bottom() - linea.bottom(), encima = linea.top() - pantalla.top();
    // Without a line to keep in view it keeps its least size, covering the
    // window's edge.
    const int quiere = std::max(minimo.width(), deseado.width()), quiereAlto = std::max(minimo.height(), deseado.height());
    const auto en = [&](int sitio, int quiere, int menos) { return evitar.isEmpty() ? medida(sitio, quiere, menos) : std::min(sitio, quiere); };
    const int anchoD = en(aDerecha, quiere, minimo.width()), anchoI = en(aIzquierda, quiere, minimo.width());
    const int anchoV = std::min(pantalla.width(), quiere);
    const int altoB = en(debajo, quiereAlto, minimo.height()), altoE = en(encima, quiereAlto, minimo.height());
    const Opcion opciones[] = {
        {{linea.right() + 1, pantalla.top(), aDerecha, pantalla.height()}, {pantalla.right() + 1 - anchoD, ventana.top(), anchoD, alto}},
        {{pantalla.left(), pantalla.top(), aIzquierda, pantalla.height()}, {pantalla.left(), ventana.top(), anchoI, alto}},
        {{pantalla.left(), linea.bottom() + 1, pantalla.width(), debajo}, {ventana.left(), linea.bottom() + 1, anchoV, altoB}},
        {{pantalla.left(), pantalla.top(), pantalla.width(), encima}, {ventana.left(), linea.top() - altoE, anchoV, altoE}},
    };
    // A room that takes the least size first, then the one that takes the
    // most of the size wanted.
    const auto cabe = [&](const Opcion& o) {
        const QSize s = o.sitio.size().boundedTo(deseado);
        const bool minima = o.sitio.width() >= minimo.width() && o.sitio.height() >= minimo.height();
        return std::pair(minima, static_cast<long long>(std::max(0, s.width())) * std::max(0, s.height()));
    };
    const Opcion* mejor = &opciones[0];
    for (const Opcion& o : opciones)
        if (cabe(o) > cabe(*mejor)) mejor = &o;
    return dentro(mejor->ventana);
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
