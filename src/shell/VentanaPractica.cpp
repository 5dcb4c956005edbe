// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/VentanaPractica.h"

#include "platform/Conversion.h"
#include "shell/CamposLimitados.h"
#include "widgets/BuclesAnidados.h"
#include "widgets/Colores.h"
#include "widgets/Mensajes.h"
#include "widgets/StringGrid.h"
#include "shell/Presentacion.h"
#include "widgets/Texto.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <limits>

namespace {

// The controls the student types into.
bool esCampo(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const CampoLargo*>(w);
}

} // namespace

VentanaPractica::VentanaPractica(QWidget* parent) : QDialog(parent) {}


void VentanaPractica::ajustarControles() {
    // QLineEdit keeps 32767 characters by default; students paste long sequences.
    for (QLineEdit* campo : findChildren<QLineEdit*>()) campo->setMaxLength(std::numeric_limits<int>::max());
    // A field is at least wide enough for its sample text (up to a limit),
    // however small the window is made.
    for (QLineEdit* campo : findChildren<QLineEdit*>()) {
        const QString muestra = campo->text().left(32);
        if (muestra.isEmpty()) continue;
        QStyleOptionFrame opcion;
        opcion.initFrom(campo);
        const int ancho = campo->style()
                              ->sizeFromContents(QStyle::CT_LineEdit, &opcion,
                                                 QSize(campo->fontMetrics().horizontalAdvance(muestra) + 8, campo->height()), campo)
                              .width();
        campo->setMinimumWidth(std::max(campo->minimumSizeHint().width(), ancho));
    }
    presentacion::sugerirEstilos(this);
    presentacion::escalarFuentes(this);
    presentacion::prepararSalidas(this);
    // The colours the form names, readable on a dark palette too.
    colores::adaptar(this);
    // A label's selection is copied by Ctrl+C pressed in whatever control has
    // the focus (the label never takes it): the fields and memos are watched.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (esCampo(w)) w->installEventFilter(this);
        if (auto* etiqueta = qobject_cast<QLabel*>(w); etiqueta && (etiqueta->textInteractionFlags() & Qt::TextSelectableByMouse))
            etiqueta->installEventFilter(this);
    }
    for (QLineEdit* campo : findChildren<QLineEdit*>())
        connect(campo, &QLineEdit::selectionChanged, this, [this, campo] {
            if (campo->hasSelectedText()) olvidarSeleccionDeEtiqueta();
        });
    for (CampoLargo* campo : findChildren<CampoLargo*>())
        connect(campo, &CampoLargo::selectionChanged, this, [this, campo] {
            if (campo->hasSelectedText()) olvidarSeleccionDeEtiqueta();
        });
}

void VentanaPractica::olvidarSeleccionDeEtiqueta() {
    if (etiquetaSeleccionada_) etiquetaSeleccionada_->setSelection(0, 0);
    etiquetaSeleccionada_ = nullptr;
}

bool VentanaPractica::copiarSeleccionDeEtiqueta() {
    if (!etiquetaSeleccionada_ || !etiquetaSeleccionada_->hasSelectedText()) return false;
    QApplication::clipboard()->setText(etiquetaSeleccionada_->selectedText());
    return true;
}

QWidget* VentanaPractica::primerCampo() const {
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (esCampo(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return w;
    }
    return nullptr;
}

void VentanaPractica::setVisible(bool visible) {
    // Closed while one of its message boxes, menus or dialogs runs: that loop
    // ends with the window, and the menu that opened the window gets it back
    // at once.
    if (!visible && isVisible()) bucles_anidados::terminarDentroDe(this);
    abriendo_ = visible && !isVisible();
    QDialog::setVisible(visible);
    abriendo_ = false;
}

void VentanaPractica::publicar(std::shared_ptr<const traza::Traza> t) {
    traza_ = std::move(t);
    emit trazaCambiada();
}

void VentanaPractica::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (activada_) return;
    activada_ = true;
    // The window's first state (its grid's rows and column widths) is there
    // before its size is taken.
    proteger([this] { activar(); });
    QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    // The window opens at its natural size (what was added to it at its first
    // showing included, and its grids' column widths), within the screen, and
    // centred on it.
    if (layout()) {
        for (StringGrid* rejilla : findChildren<StringGrid*>()) QCoreApplication::sendPostedEvents(rejilla, QEvent::MetaCall);
        layout()->activate();
        if (pantalla) desplazarSiNoCabe(sitioEn(pantalla));
        QSize natural = size().expandedTo(tamanoNatural());
        if (pantalla) natural = natural.boundedTo(sitioEn(pantalla));
        resize(natural.expandedTo(minimumSize()));
        anchoNatural_ = tamanoNatural().width();
    }
    if (pantalla) {
        QRect marco = frameGeometry();
        marco.moveCenter(pantalla->availableGeometry().center());
        move(marco.topLeft());
    }
    // The first field of the tab order has the focus, its sample text selected
    // so that typing replaces it. The window is not active yet: the field gets
    // the focus as the window's own when it activates, which runs no handler.
    if (QWidget* campo = primerCampo()) {
        campo->setFocus(Qt::ActiveWindowFocusReason);
        if (auto* linea = qobject_cast<QLineEdit*>(campo)) linea->selectAll();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(campo)) memo->selectAll();
        if (auto* largo = qobject_cast<CampoLargo*>(campo)) largo->selectAll();
    }
}

QSize VentanaPractica::sitioEn(const QScreen* pantalla) const {
    return pantalla->availableGeometry().size() - (frameGeometry().size() - size());
}

// A window whose least size is larger than the room the screen leaves it
// (a small screen, a large scale factor) would open partly off the screen,
// some of its controls out of reach. Its content goes into a scroll area
// instead, laid out as before at its own least size (grids keep their rows,
// columns their widths), and the window takes what the screen offers. A
// window that fits is left exactly as its form built it.
void VentanaPractica::desplazarSiNoCabe(const QSize& sitio) {
    QLayout* propio = layout();
    if (contenido_ || !propio) return;
    const QSize minimo = propio->totalMinimumSize();
    int alto = minimo.height();
    if (propio->hasHeightForWidth())
        alto = std::max(alto, propio->totalMinimumHeightForWidth(std::min(sitio.width(), propio->totalSizeHint().width())));
    if (minimo.width() <= sitio.width() && alto <= sitio.height()) return;
    contenido_ = new QWidget;
    contenido_->setObjectName(QStringLiteral("contenido"));
    // The form's layout moves with every control it holds; the tab order
    // stays, as the controls stay in the same window.
    contenido_->setLayout(propio);
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("desplazamiento"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(contenido_);
    setMinimumSize(0, 0);
    auto* marco = new QVBoxLayout(this);
    marco->setContentsMargins(0, 0, 0, 0);
    marco->addWidget(area);
    marco->activate();
}

// The size the window's content asks for; with a scroll area, with room for
// the scroll bars the content will need within the screen.
QSize VentanaPractica::tamanoNatural() const {
    if (!contenido_) return sizeHint();
    QSize natural = contenido_->sizeHint().expandedTo(contenido_->minimumSizeHint());
    const QScreen* pantalla = screen();
    if (!pantalla) return natural;
    const QSize sitio = sitioEn(pantalla);
    const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const bool vertical = natural.height() > sitio.height();
    const bool horizontal = natural.width() + (vertical ? barra : 0) > sitio.width();
    return natural + QSize(vertical ? barra : 0, horizontal ? barra : 0);
}

bool VentanaPractica::event(QEvent* evento) {
    const bool hecho = QDialog::event(evento);
    if (evento->type() == QEvent::LayoutRequest || evento->type() == QEvent::Resize) pedirAltoNecesario();
    if (evento->type() == QEvent::LayoutRequest) seguirAnchoNatural();
    return hecho;
}

// A grid whose columns widen for the results it shows asks for more width;
// the window grows to give it, within the screen. Only a grown width hint
// moves the window: a window the student narrowed stays as narrow.
void VentanaPractica::seguirAnchoNatural() {
    if (!layout() || !isVisible() || anchoNatural_ <= 0) return;
    const int natural = tamanoNatural().width();
    if (natural <= anchoNatural_) return;
    anchoNatural_ = natural;
    QScreen* pantalla = screen();
    const int tope = pantalla ? pantalla->availableGeometry().width() - (frameGeometry().width() - width()) : natural;
    const int ancho = std::min(natural, tope);
    if (ancho > width()) resize(ancho, height());
}

// A label that wraps its text (a result sentence, a note) asks for more
// height when its text grows or the window narrows. The window grows only
// where its controls would be squeezed below the least room they need (the
// label its whole text, a grid a few rows): otherwise the grid gives up the
// height, so the window does not jump when a result or a note appears.
void VentanaPractica::pedirAltoNecesario() {
    if (altoPendiente_ || !layout() || !layout()->hasHeightForWidth()) return;
    altoPendiente_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            altoPendiente_ = false;
            const int necesario = layout()->totalMinimumHeightForWidth(width());
            if (necesario > height()) resize(width(), necesario);
        },
        Qt::QueuedConnection);
}

void VentanaPractica::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        evento->accept();
        return;
    }
    if (evento->matches(QKeySequence::Copy) && copiarSeleccionDeEtiqueta()) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void VentanaPractica::alEntrar(QWidget* control, std::function<void()> f) {
    alEntrar_[control] = std::move(f);
    control->installEventFilter(this);
}

void VentanaPractica::alSalir(QWidget* control, std::function<void()> f) {
    alSalir_[control] = std::move(f);
    control->installEventFilter(this);
}

bool VentanaPractica::eventFilter(QObject* objeto, QEvent* evento) {
    if (auto* etiqueta = qobject_cast<QLabel*>(objeto)) {
        if (evento->type() == QEvent::MouseButtonPress) olvidarSeleccionDeEtiqueta();
        if (evento->type() == QEvent::MouseButtonRelease && etiqueta->hasSelectedText()) etiquetaSeleccionada_ = etiqueta;
        return QDialog::eventFilter(objeto, evento);
    }
    if (evento->type() == QEvent::MouseButtonPress && objeto->isWidgetType()) olvidarSeleccionDeEtiqueta();
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Copy) &&
        copiarSeleccionDeEtiqueta())
        return true;
    // A field loses the focus for a moment while a message box, a context menu
    // or another application is in front, and gets it back afterwards: that is
    // not the student entering or leaving the field, so no handler runs.
    // Showing a dialog sends its focus widget a FocusIn of its own (so that
    // the default button is set up): that is not the student entering it.
    if (abriendo_ && evento->type() == QEvent::FocusIn) return QDialog::eventFilter(objeto, evento);
    if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason)
            return QDialog::eventFilter(objeto, evento);
    }
    if (evento->type() == QEvent::FocusIn) {
        if (auto it = alEntrar_.find(objeto); it != alEntrar_.end()) {
            auto f = it->second;
            proteger(f);
        }
    } else if (evento->type() == QEvent::FocusOut) {
        if (auto it = alSalir_.find(objeto); it != alSalir_.end()) {
            auto f = it->second;
            proteger(f);
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

bool VentanaPractica::hayCampoVacio(std::initializer_list<const QWidget*> campos) {
    for (const QWidget* campo : campos) {
        if (campo->property("text").toString().isEmpty()) {
            mensajes::mostrar(mensajes::kCampoVacio, this);
            return true;
        }
    }
    return false;
}

std::string VentanaPractica::textoDe(const QLineEdit* campo) { return texto::aAnsi(campo->text()); }

std::string VentanaPractica::textoDe(const CampoLargo* campo) { return texto::aAnsi(campo->text()); }

std::string VentanaPractica::textoDe(const QPlainTextEdit* memo) { return texto::aAnsi(memo); }

std::int32_t VentanaPractica::enteroDe(const QLineEdit* campo) { return conversion::texto_a_entero(textoDe(campo)); }

void VentanaPractica::alCerrar(QAbstractButton* boton) {
    connect(boton, &QAbstractButton::clicked, this, [this] { close(); });
}

void VentanaPractica::comprobarLimites() const { campos_limitados::comprobar(this); }

void VentanaPractica::informarError(const std::exception& error) { mensajes::informarError(error); }

void VentanaPractica::mostrarCampoNoNumerico() { mensajes::mostrar(mensajes::kNoNumero, this); }
