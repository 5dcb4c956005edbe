// SPDX-License-Identifier: GPL-3.0-or-later
#include "ensenanza/VistaDibujos.h"

#include "ensenanza/PanelPasos.h"
#include "ensenanza/VistaPasos.h"
#include "salida/Encabezado.h"
#include "salida/Imagen.h"
#include "shell/VentanaPractica.h"
#include "widgets/BuclesAnidados.h"
#include "widgets/CursorOcupado.h"
#include "widgets/PanelDibujo.h"
#include "widgets/StringGrid.h"

#include <QAction>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <variant>

namespace {

// Asks the record for the pictures of the trace the window shows at the moment of the call. The
// list is empty when the window is no VentanaPractica, has no trace yet, or its record offers no
// pictures. Nothing is cached: the button and each rebuild ask again, so both go by the current
// trace.
std::vector<dibujo::DibujoOfrecido> ofrecidos(const QWidget* ventana, const registro::Practica& practica) {
    const auto* v = qobject_cast<const VentanaPractica*>(ventana);
    const auto t = v ? v->traza() : nullptr;
    if (!t || !practica.dibujos) return {};
    return practica.dibujos(t);
}

} // namespace

// Keeps `practica` by reference, so the record must outlive this window. `pasos` may be null: the
// picture then follows no steps and F8 is not bound here.
VentanaDibujo::VentanaDibujo(QDialog* ejercicio, const registro::Practica& practica, const QString& nombre, PanelPasos* pasos)
    : QDialog(ejercicio), ejercicio_(ejercicio), practica_(practica), nombre_(nombre), pasos_(pasos) {
    setObjectName(QStringLiteral("VentanaDibujo"));
    setWindowTitle(nombre);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    panel_ = new PanelDibujo(this);
    auto* botones = new QDialogButtonBox(this);
    QPushButton* cerrar = botones->addButton(QStringLiteral("&Cerrar"), QDialogButtonBox::RejectRole);
    cerrar->setObjectName(QStringLiteral("Cerrar"));
    // Push buttons in a QDialog are auto-default, so without this Enter could close the window.
    cerrar->setAutoDefault(false);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(panel_, 1);
    capa->addWidget(botones);

    connect(panel_, &PanelDibujo::guardarPedido, this, &VentanaDibujo::guardar);
    connect(panel_, &PanelDibujo::imprimirPedido, this, &VentanaDibujo::imprimir);
    if (pasos_) {
        // The signal's own step is ignored: pasoActual() asks the panel again and turns a grid row
        // into the table row the picture expects.
        connect(pasos_, &PanelPasos::pasoCambiado, this, [this] { panel_->irAPaso(pasoActual()); });
        // F8 and Shift+F8 step here as in the exercise window.
        auto* adelante = new QShortcut(QKeySequence(Qt::Key_F8), this);
        auto* atras = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8), this);
        // The shortcuts move only the step panel; the picture follows through pasoCambiado, so
        // both windows stay on the same step.
        connect(adelante, &QShortcut::activated, pasos_, &PanelPasos::siguiente);
        connect(atras, &QShortcut::activated, pasos_, &PanelPasos::anterior);
    }
    if (auto* v = qobject_cast<VentanaPractica*>(ejercicio)) connect(v, &VentanaPractica::trazaCambiada, this, &VentanaDibujo::construir);

    QSize tamano(760, 520);
    // Each side is capped at nine tenths of the free screen: with 800 x 480 available the window
    // opens at 720 x 432, not 760 x 520.
    if (const QScreen* pantalla = ejercicio ? ejercicio->screen() : QGuiApplication::primaryScreen())
        tamano = tamano.boundedTo(pantalla->availableGeometry().size() * 9 / 10);
    resize(tamano);
    construir();
}

int VentanaDibujo::pasoActual() const {
    if (!pasos_ || !pasos_->activo()) return -1;
    const int paso = pasos_->paso();
    // By rows the panel gives the grid row; the picture takes the table row.
    const bool porFilas = std::holds_alternative<registro::PasosPorFilas>(practica_.pasosTraza);
    const auto* rejilla = ejercicio_->findChild<StringGrid*>(practica_.rejilla);
    // The fixed header is grid row 0, so grid row 3 is table row 2. Steps by marks, and rows of a
    // grid without that header, pass unchanged.
    if (porFilas && rejilla && rejilla->hasFixedHeaderRow()) return paso - 1;
    return paso;
}

// Finds the picture by name, not by position, because the list is made anew for each trace. When
// no offer has that name, the panel is given null and the old picture goes.
void VentanaDibujo::construir() {
    CursorOcupado ocupado;
    std::unique_ptr<dibujo::Dibujo> d;
    for (const dibujo::DibujoOfrecido& o : ofrecidos(ejercicio_, practica_))
        if (o.nombre == nombre_) d = o.construir();
    // Set before the panel takes the picture, so it arrives already at the current step.
    if (d) d->irAPaso(pasoActual());
    panel_->setDibujo(std::move(d));
}

void VentanaDibujo::guardar() {
    // The panel may hold no picture, and the request is then ignored.
    if (const dibujo::Dibujo* d = panel_->dibujo())
        imagen::guardar(*d, this, encabezado::nombrePropuesto(ejercicio_, &practica_) + QStringLiteral(" - ") + d->titulo(),
                        panel_->anchoDisponible(), panel_->font(), panel_->palette());
}

void VentanaDibujo::imprimir() {
    if (const dibujo::Dibujo* d = panel_->dibujo())
        imagen::imprimir(*d, this, encabezado::nombrePropuesto(ejercicio_, &practica_) + QStringLiteral(" - ") + d->titulo(), panel_->font());
}

namespace vista_dibujos {

VentanaDibujo* abierta(const QWidget* ventana, const QString& nombre) {
    for (VentanaDibujo* v : ventana->findChildren<VentanaDibujo*>(Qt::FindDirectChildrenOnly))
        if (v->nombre() == nombre) return v;
    return nullptr;
}

// The name is the key: a second request for the same picture raises its open window instead of
// making another.
VentanaDibujo* abrir(QDialog* ventana, const registro::Practica& practica, const QString& nombre) {
    VentanaDibujo* v = abierta(ventana, nombre);
    if (!v) v = new VentanaDibujo(ventana, practica, nombre, ventana->findChild<PanelPasos*>());
    v->show();
    v->raise();
    return v;
}

void instalar(QDialog* ventana, const registro::Practica& practica) {
    if (!practica.dibujos) return;
    auto* pasos = ventana->findChild<PanelPasos*>();
    if (!pasos) return;
    // Taken before the new button exists, which could otherwise be found as the last control
    // itself.
    QWidget* ultimo = vista_pasos::ultimoEnTabulacion(ventana);
    QPushButton* ver = pasos->nuevoBoton(QStringLiteral("Ver dibujo"), QStringLiteral("VerDibujo"));
    ver->setToolTip(QStringLiteral("Abre en una ventana aparte el dibujo del cálculo, que sigue el paso a paso."));
    if (ultimo) QWidget::setTabOrder(ultimo, ver);
    // The record is captured by reference and must live as long as the window.
    QObject::connect(ver, &QPushButton::clicked, ventana, [ventana, &practica, ver] {
        const auto lista = ofrecidos(ventana, practica);
        if (lista.size() == 1) {
            abrir(ventana, practica, lista.front().nombre);
            return;
        }
        bucles_anidados::Vigilado<QMenu> menu(ver);
        if (lista.empty()) menu->addAction(QStringLiteral("No hay dibujos hasta que se calcule"))->setEnabled(false);
        for (const dibujo::DibujoOfrecido& o : lista) {
            QAction* a = menu->addAction(o.nombre);
            // The name is copied because `lista` is local to the click; the picture itself is
            // built later, from the trace shown then.
            QObject::connect(a, &QAction::triggered, ventana, [ventana, &practica, nombre = o.nombre] { abrir(ventana, practica, nombre); });
        }
        bucles_anidados::abrirMenu(menu, ver->mapToGlobal(QPoint(0, ver->height())));
    });
}

} // namespace vista_dibujos
