// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PanelDibujo.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Shows one picture on a sheet inside a scroll area and lets the user zoom it. A new picture, a
// step, a zoom change and a resize of the viewport all end in ajustar(), which lays the picture
// out for the available width, sizes the sheet, repaints it and scrolls the highlight into view.
// The layout is kept at zoom 1; the zoom enters only in the sheet's size, the painter's scale and
// the highlight's position.
constexpr double kZoomMinimo = 0.5, kZoomMaximo = 4, kPaso = 1.25;

QPushButton* boton(QWidget* padre, const QString& texto, const QString& nombre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter could then
    // press it.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

} // namespace

// The sheet the picture is painted on, inside the scroll area.
class PanelDibujo::Lamina : public QWidget {
public:
    explicit Lamina(PanelDibujo* panel) : QWidget(nullptr), panel_(panel) { setObjectName(QStringLiteral("LaminaDibujo")); }

    QSize tamano;  // the picture's size at zoom 1

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        if (!panel_->dibujo_) return;
        p.scale(panel_->zoom_, panel_->zoom_);
        // The font ajustar() measured with; with another one the picture would not match `tamano`.
        p.setFont(font());
        dibujo::Lienzo lienzo(p, palette());
        panel_->dibujo_->pintar(lienzo, tamano);
    }

private:
    PanelDibujo* panel_;
};

PanelDibujo::PanelDibujo(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("PanelDibujo"));
    area_ = new QScrollArea(this);
    area_->setObjectName(QStringLiteral("AreaDibujo"));
    // The sheet keeps the size ajustar() gives it instead of being stretched to the viewport.
    area_->setWidgetResizable(false);
    area_->setBackgroundRole(QPalette::Base);
    area_->setFocusPolicy(Qt::NoFocus);
    lamina_ = new Lamina(this);
    // The scroll area takes ownership of the sheet, which was created without a parent.
    area_->setWidget(lamina_);
    area_->viewport()->installEventFilter(this);

    acercar_ = boton(this, QStringLiteral("Acercar"), QStringLiteral("AcercarDibujo"));
    alejar_ = boton(this, QStringLiteral("Alejar"), QStringLiteral("AlejarDibujo"));
    guardar_ = boton(this, QStringLiteral("Guardar imagen…"), QStringLiteral("GuardarImagen"));
    imprimir_ = boton(this, QStringLiteral("Imprimir…"), QStringLiteral("ImprimirDibujo"));
    acercar_->setToolTip(QStringLiteral("Muestra el dibujo más grande (Ctrl y la rueda del ratón también)."));
    alejar_->setToolTip(QStringLiteral("Muestra el dibujo más pequeño."));
    guardar_->setToolTip(QStringLiteral("Guarda el dibujo como imagen PNG en el archivo que se elija."));
    imprimir_->setToolTip(QStringLiteral("Imprime el dibujo (en una impresora o en un PDF)."));
    connect(acercar_, &QPushButton::clicked, this, &PanelDibujo::acercar);
    connect(alejar_, &QPushButton::clicked, this, &PanelDibujo::alejar);
    connect(guardar_, &QPushButton::clicked, this, &PanelDibujo::guardarPedido);
    connect(imprimir_, &QPushButton::clicked, this, &PanelDibujo::imprimirPedido);

    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {acercar_, alejar_}) botones->addWidget(b);
    botones->addStretch(1);
    for (QPushButton* b : {guardar_, imprimir_}) botones->addWidget(b);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(area_, 1);
    capa->addLayout(botones);
    setTabOrder(acercar_, alejar_);
    setTabOrder(alejar_, guardar_);
    setTabOrder(guardar_, imprimir_);
    // Comes last because it reaches ajustar(), which uses the scroll area and the sheet, and it
    // disables the save and print buttons until there is a picture.
    setDibujo(nullptr);
}

PanelDibujo::~PanelDibujo() = default;

// Takes ownership and destroys the previous picture, so a pointer got earlier from dibujo() is no
// longer valid.
void PanelDibujo::setDibujo(std::unique_ptr<dibujo::Dibujo> dibujo) {
    dibujo_ = std::move(dibujo);
    for (QPushButton* b : {guardar_, imprimir_}) b->setEnabled(dibujo_ != nullptr);
    ajustar();
}

void PanelDibujo::irAPaso(int paso) {
    if (!dibujo_) return;
    dibujo_->irAPaso(paso);
    // Measured again, not just repainted, since a picture may take another size at another step.
    ajustar();
}

void PanelDibujo::setZoom(double zoom) {
    // Steps up from 1 reach about 3.81 after six; the seventh would give 4.77 and stops at 4. A
    // step down from there gives 3.2, not 3.81.
    zoom_ = std::clamp(zoom, kZoomMinimo, kZoomMaximo);
    acercar_->setEnabled(zoom_ < kZoomMaximo);
    alejar_->setEnabled(zoom_ > kZoomMinimo);
    ajustar();
}

void PanelDibujo::acercar() { setZoom(zoom_ * kPaso); }
void PanelDibujo::alejar() { setZoom(zoom_ / kPaso); }

int PanelDibujo::anchoDisponible() const {
    // The room inside the scroll area, less a vertical scroll bar's width so
    // that showing one does not lay the picture out again.
    const int barra = area_->verticalScrollBar()->sizeHint().width();
    // With a bar 15 wide and 500 of room, both cases give 485: hidden, 500 - 15; visible, the
    // viewport has already lost the 15. Never below 1, however narrow the pane.
    return std::max(1, area_->viewport()->width() - (area_->verticalScrollBar()->isVisible() ? 0 : barra));
}

QSize PanelDibujo::tamanoDibujo() const { return lamina_->tamano; }

void PanelDibujo::ajustar() {
    lamina_->tamano = dibujo_ ? dibujo_->tamanoPara(anchoDisponible(), lamina_->font()) : QSize(0, 0);
    const QSize escalado(static_cast<int>(std::ceil(lamina_->tamano.width() * zoom_)),
                         static_cast<int>(std::ceil(lamina_->tamano.height() * zoom_)));
    lamina_->resize(escalado);
    lamina_->update();
    mostrarResalte();
}

void PanelDibujo::mostrarResalte() {
    if (!dibujo_) return;
    const std::optional<QRectF> zona = dibujo_->zonaResaltada(lamina_->tamano, lamina_->font());
    if (!zona) return;
    // The highlight's box at the zoom, with a margin of a line height around
    // it; a box wider or taller than the view keeps its centre in view.
    const QRectF caja(zona->x() * zoom_, zona->y() * zoom_, zona->width() * zoom_, zona->height() * zoom_);
    const QSize vista = area_->viewport()->size();
    const int margen = lamina_->fontMetrics().height();
    // Half the box plus the margin, at most half the view. With a line height of 16 and a view 400
    // wide, a box 100 wide gives 66; one 600 wide would give 316 and is held to 200, which centres
    // it.
    const int mx = std::min(static_cast<int>(std::ceil(caja.width() / 2)) + margen, vista.width() / 2);
    const int my = std::min(static_cast<int>(std::ceil(caja.height() / 2)) + margen, vista.height() / 2);
    area_->ensureVisible(static_cast<int>(std::lround(caja.center().x())), static_cast<int>(std::lround(caja.center().y())), mx, my);
}

QRect PanelDibujo::zonaVisible() const {
    // Scrolling moves the sheet to negative positions: scrolled down by 120 it lies at y = -120,
    // so the part in view starts at 120.
    return QRect(-lamina_->pos(), area_->viewport()->size());
}

bool PanelDibujo::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == area_->viewport()) {
        if (evento->type() == QEvent::Resize) ajustar();
        if (evento->type() == QEvent::Wheel) {
            auto* rueda = static_cast<QWheelEvent*>(evento);
            if (rueda->modifiers() & Qt::ControlModifier) {
                if (rueda->angleDelta().y() > 0) acercar();
                if (rueda->angleDelta().y() < 0) alejar();
                // Consumed, so that zooming does not scroll the sheet too; a purely horizontal
                // turn with Ctrl also ends here, without a zoom.
                return true;
            }
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
